/*
 * Builds a weapon's display name from its enumerator on the first read and keeps it in the record.
 */
#include "game/core/Weapon.h"

#include "engine/runtime/Log.h"

namespace game {

std::string Weapon::BuildName(GameWeapons key) {
    const std::string_view full = EnumName(key);
    std::string name;
    // Each round takes the piece between two underscores: heavy_M134_GAU_17 gives "M134 GAU 17 ".
    // Without an underscore the loop is skipped and the name stays empty.
    size_t start = full.find('_');
    while (start != std::string_view::npos) {
        const size_t next = full.find('_', start + 1);
        const size_t end = next == std::string_view::npos ? full.size() : next;
        name.append(full.substr(start + 1, end - start - 1));
        name += ' ';
        start = next;
    }
    return name;
}

const std::string& Weapon::WeaponName() {
    if (weaponName.empty()) weaponName = BuildName(weaponKey);
    return weaponName;
}

void Weapon::WeaponName(std::string value) {
    weaponName = std::move(value);
    rv::Log::Debug("[Weapon] WeaponName: " + weaponName);
}

}  // namespace game
