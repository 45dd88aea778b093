#pragma once
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace rv {
class PictureRegistry;
}

namespace rv::art {

// Side views of every weapon of the game's weapon table, keyed by the
// weapon's identity name (assault_AK47, sniper_Barrett_M82, ...):
// "spr_Weapon_<key>" is the shaded icon for lists, "sil_Weapon_<key>" the
// plain white silhouette (tinted where shown). Both are 320 x 120.
const std::vector<std::string>& WeaponKeys();
std::string WeaponIconName(const std::string& key);
std::string WeaponSilhouetteName(const std::string& key);
Bitmap DrawWeaponIcon(const std::string& key);
Bitmap DrawWeaponSilhouette(const std::string& key);
void RegisterWeaponPictures(PictureRegistry& registry);

}  // namespace rv::art
