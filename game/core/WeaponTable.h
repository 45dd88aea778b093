#pragma once
#include <vector>

#include "game/core/ContentReader.h"
#include "game/core/Weapon.h"

namespace game {

// The weapon awarded once by the main menu sits at this table position; the
// award's popup names the M-134, so that is what must stand there.
inline constexpr int kAwardedWeaponIndex = 5;
inline constexpr GameWeapons kAwardedWeaponKey = GameWeapons::heavy_M134_GAU_17;

// Reads the "weapons" array of weapons.json into `out` and checks it as a
// table: each weaponIndex equals its position (the equipped weapon is found
// by position), identities and display names (ownership keys) are unique,
// bars are fractions, prices make sense, and the weapons a new player owns
// and has equipped are in it. The first fault goes to the reader.
void ReadWeaponTable(ContentReader::Object& root, std::vector<Weapon>& out);

}  // namespace game
