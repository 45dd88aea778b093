#pragma once
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace rv {
class PictureRegistry;
}

namespace rv::art {

// Country flags, "spr_Flag_<Country>", 120 x 80, with a cloth sheen and
// rounded corners. The order of FlagCountries() is the region index order.
const std::vector<std::string>& FlagCountries();
std::string FlagPictureName(const std::string& country);
Bitmap DrawFlag(const std::string& country);
void RegisterFlagPictures(PictureRegistry& registry);

}  // namespace rv::art
