#pragma once

namespace rv {
class PictureRegistry;
}

namespace rv::art {

// Defines every picture the game generates (see PictureNames.h). Each is
// drawn the first time something asks for it.
void RegisterGamePictures(PictureRegistry& registry);

}  // namespace rv::art
