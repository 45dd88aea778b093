/*
 * Maps a mission's mode index to a weapon class, picks the table entry handed for that class and
 * gives the words for it; no state is kept, and ownership is asked through the caller's callback.
 */
#include "game/core/MissionWeapon.h"

namespace game {

WeaponType MissionWeapon::ClassOfMode(int modeIndex) {
    switch (modeIndex) {
        case 0:
            return WeaponType::sniper;
        case 3:
            return WeaponType::heavy;
        default:
            return WeaponType::assault;
    }
}

int MissionWeapon::HandedIndex(const std::vector<Weapon>& table, WeaponType weaponClass, int equipped,
                               const std::function<bool(size_t)>& owned) {
    // The range test comes first, so an equipped index of -1 never reaches the table or the
    // callback.
    if (equipped >= 0 && static_cast<size_t>(equipped) < table.size() &&
        table[static_cast<size_t>(equipped)].type == weaponClass && owned(static_cast<size_t>(equipped)))
        return equipped;
    int last = -1;
    // Runs on past a match: with owned ones at 1 and 4 it returns 4.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].type == weaponClass && owned(i)) last = static_cast<int>(i);
    return last;
}

const char* MissionWeapon::ClassWords(WeaponType weaponClass) {
    switch (weaponClass) {
        case WeaponType::sniper:
            return "sniper rifle";
        case WeaponType::heavy:
            return "heavy weapon";
        case WeaponType::assault:
            return "assault rifle";
        default:
            return "weapon";
    }
}

}  // namespace game
