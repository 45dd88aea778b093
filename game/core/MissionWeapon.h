#pragma once
#include <functional>
#include <vector>

#include "game/core/GameEnums.h"
#include "game/core/Weapon.h"

namespace game {

// Which weapon a mission puts in the player's hands, told before it starts:
// the mode screen says it, the mission hands it (the weapon set follows the
// weapon table's order, so "last in set order" is "last in the table").
struct MissionWeapon {
    // The class of weapon each mode index equips: sniper for Sniper, heavy
    // for Galting, assault for the rest.
    static WeaponType ClassOfMode(int modeIndex);

    // The table index of the weapon handed for `weaponClass`: the equipped
    // one when it is of the class and owned, else the last owned one of the
    // class; -1 when none of the class is owned (the pistol is handed then).
    // `owned` answers for a table index.
    static int HandedIndex(const std::vector<Weapon>& table, WeaponType weaponClass, int equipped,
                           const std::function<bool(size_t)>& owned);

    // "sniper rifle", "heavy weapon", "assault rifle".
    static const char* ClassWords(WeaponType weaponClass);
};

}  // namespace game
