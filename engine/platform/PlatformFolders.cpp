#include "engine/platform/PlatformFolders.h"

#include <system_error>

#include "engine/platform/Environment.h"

#ifdef __ANDROID__
#include <SDL.h>
#include <SDL_system.h>
#endif

namespace rv {

#ifdef __ANDROID__

// The base folders of the desktop mean nothing to an Android app: it owns a
// files folder and, beside it, a cache folder the system may empty.
std::filesystem::path CacheFolder() {
    const char* files = SDL_AndroidGetInternalStoragePath();
    if (!files || !*files) return {};
    return std::filesystem::path(files).parent_path() / "cache";
}

std::filesystem::path DataFolder() {
    const char* files = SDL_AndroidGetInternalStoragePath();
    return files && *files ? std::filesystem::path(files) : std::filesystem::path();
}

#else

// The XDG rules say a relative base folder is to be ignored.
std::filesystem::path CacheFolder() {
    if (const std::string xdg = ReadEnvironment("XDG_CACHE_HOME"); xdg.starts_with('/'))
        return std::filesystem::path(xdg) / "ravelin";
    if (const std::string home = ReadEnvironment("HOME"); home.starts_with('/'))
        return std::filesystem::path(home) / ".cache" / "ravelin";
    return {};
}

std::filesystem::path DataFolder() {
    if (const std::string xdg = ReadEnvironment("XDG_DATA_HOME"); std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "ravelin";
    if (const std::string home = ReadEnvironment("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "ravelin";
    return {};
}

#endif

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

}  // namespace rv
