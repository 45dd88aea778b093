#pragma once
#include <string>

#include "engine/render/Bitmap.h"

namespace rv {
class PictureRegistry;
}

namespace rv::art {

// Soldier portraits, "spr_Avatar_00" .. "spr_Avatar_15", 128 x 128: each a
// different face, headgear, kit colour and badge background.
constexpr int kAvatarCount = 16;
std::string AvatarPictureName(int index);
// Companion portraits for the store's tiles, "spr_Campanion_0" onwards.
constexpr int kCompanionPortraitCount = 8;
std::string CompanionPictureName(int index);
Bitmap DrawAvatar(int index);
void RegisterAvatarPictures(PictureRegistry& registry);

}  // namespace rv::art
