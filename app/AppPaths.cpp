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

namespace {

// The first of: the installed game's data folder (next to bin/ under its
// prefix), the source tree's, the folder beside the executable. An
// installed game never reads a source tree the build happened to leave.
fs::path ShippedFolder(const fs::path& sub) {
    std::error_code ec;
    const fs::path exe = ExecutablePath();
    if (!exe.empty()) {
        const fs::path installed = (exe.parent_path() / RAVELIN_DATA_FROM_BIN / sub).lexically_normal();
        if (fs::is_directory(installed, ec)) return installed;
    }
    const fs::path source = fs::path(RAVELIN_SOURCE_DIR) / sub;
    if (fs::is_directory(source, ec)) return source;
    return exe.empty() ? sub : exe.parent_path() / sub;
}

}  // namespace

std::string ResolveContentDir(const Options& options) {
    if (options.contentDir) return *options.contentDir;
    if (const std::string env = ReadEnvironment("RAVELIN_CONTENT_DIR"); !env.empty()) return env;
    return ShippedFolder("content").string();
}

std::filesystem::path ResolveCachePath(const std::string& name) {
    const fs::path folder = CacheFolder();
    return folder.empty() ? folder : folder / name;
}

std::string ResolveAssetsDir(const std::string& sub) {
    return ShippedFolder(fs::path("assets") / sub).string();
}

}  // namespace rv::app
