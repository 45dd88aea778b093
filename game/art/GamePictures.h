#pragma once
#include <string>
#include <vector>

namespace rv {
class PictureRegistry;
}

namespace rv::art {

// Defines every picture the game generates (see PictureNames.h). Each is
// drawn the first time something asks for it.
void RegisterGamePictures(PictureRegistry& registry);

// What the window's icon and the first screens a player sees (the name
// prompt, the main menu) are drawn with: worth making while the window opens.
std::vector<std::string> FirstScreenPictures();

// The big pictures the main menu may open on (it picks its background at
// random): worth having in the cache before it opens.
std::vector<std::string> MenuPictures();

}  // namespace rv::art
