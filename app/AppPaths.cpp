/*
 * Works out where the preference store, the content and the assets are. Explicit options win, then
 * environment variables where they apply, then built-in places. ResolvePrefsPath can fail and says
 * so through error; the other two return a path in every case, even one where no folder exists.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace rv::app {
namespace fs = std::filesystem;

namespace {

// Unset and empty variables look the same to callers: both give an empty string.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string ResolvePrefsPath(const Options& options, std::string& error) {
    if (options.prefsPath) return *options.prefsPath;
    fs::path base;
    // The XDG rules say a relative $XDG_DATA_HOME is to be ignored.
    if (const std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else if (const std::string home = Env("HOME"); !home.empty()) {
        base = fs::path(home) / ".local" / "share";
    } else {
        error = "Neither XDG_DATA_HOME nor HOME is set, so there is no folder for the preference store";
        return {};
    }
    const fs::path folder = base / "ravelin";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "Cannot create " + folder.string() + ": " + ec.message();
        return {};
    }
    return (folder / "prefs.db").string();
}

std::string ResolveContentDir(const Options& options) {
    if (options.contentDir) return *options.contentDir;
    if (const std::string env = Env("RAVELIN_CONTENT_DIR"); !env.empty()) return env;
    std::error_code ec;
    const fs::path source = fs::path(RAVELIN_SOURCE_DIR) / "content";
    if (fs::is_directory(source, ec)) return source.string();
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // ec now holds the result of read_symlink, so the failed folder test above does not count
    // here. If the link cannot be read, the path is relative to the working directory.
    return ec ? std::string("content") : (exe.parent_path() / "content").string();
}

std::string ResolveAssetsDir(const std::string& sub) {
    std::error_code ec;
    const fs::path source = fs::path(RAVELIN_SOURCE_DIR) / "assets" / sub;
    if (fs::is_directory(source, ec)) return source.string();
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? (fs::path("assets") / sub).string() : (exe.parent_path() / "assets" / sub).string();
}

}  // namespace rv::app
