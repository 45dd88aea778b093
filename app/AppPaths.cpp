#include "app/AppPaths.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Environment.h"
#include "engine/platform/PlatformFolders.h"

namespace rv::app {
namespace fs = std::filesystem;

std::string ResolvePrefsPath(const Options& options, std::string& error) {
    if (options.prefsPath) return *options.prefsPath;
    const fs::path folder = DataFolder();
    if (folder.empty()) {
        error = "Neither XDG_DATA_HOME nor HOME is set, so there is no folder for the preference store";
        return {};
    }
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
    if (const std::string env = ReadEnvironment("RAVELIN_CONTENT_DIR"); !env.empty()) return env;
    std::error_code ec;
    const fs::path source = fs::path(RAVELIN_SOURCE_DIR) / "content";
    if (fs::is_directory(source, ec)) return source.string();
    const fs::path exe = ExecutablePath();
    return exe.empty() ? std::string("content") : (exe.parent_path() / "content").string();
}

std::filesystem::path ResolveCachePath(const std::string& name) {
    const fs::path folder = CacheFolder();
    return folder.empty() ? folder : folder / name;
}

std::string ResolveAssetsDir(const std::string& sub) {
    std::error_code ec;
    const fs::path source = fs::path(RAVELIN_SOURCE_DIR) / "assets" / sub;
    if (fs::is_directory(source, ec)) return source.string();
    const fs::path exe = ExecutablePath();
    return exe.empty() ? (fs::path("assets") / sub).string() : (exe.parent_path() / "assets" / sub).string();
}

}  // namespace rv::app
