#pragma once
#include <filesystem>

namespace rv {

// Where the game keeps its files on this platform. Each folder is the game's
// own ("ravelin" under the desktop's base folders, the app's own folders on
// Android); empty when the platform names none, and callers then keep
// nothing there.

// Things the game can make again (sounds, pictures, the maps' passed checks):
// $XDG_CACHE_HOME/ravelin, else ~/.cache/ravelin.
std::filesystem::path CacheFolder();

// What the player would miss (the preference store): $XDG_DATA_HOME/ravelin,
// else ~/.local/share/ravelin.
std::filesystem::path DataFolder();

// The running executable; empty when it cannot be found.
std::filesystem::path ExecutablePath();

}  // namespace rv
