#pragma once
#include <filesystem>

namespace rv {

// The game's own folder for things it can make again (sounds, pictures, the
// maps' passed checks): $XDG_CACHE_HOME/ravelin, else ~/.cache/ravelin.
// Empty when neither names an absolute path; callers then keep no cache.
std::filesystem::path CacheFolder();

}  // namespace rv
