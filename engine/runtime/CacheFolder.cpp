/*
 * Builds the path from the environment alone, passing over a variable that is unset, empty or
 * relative; it creates no folder.
 */
#include "engine/runtime/CacheFolder.h"

#include <cstdlib>

namespace rv {

std::filesystem::path CacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "ravelin";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".cache" / "ravelin";
    return {};
}

}  // namespace rv
