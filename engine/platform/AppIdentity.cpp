/*
 * Joins the identity's fields into display strings and stamps the running build, turning file
 * lookup errors into an empty stamp.
 */
#include "engine/platform/AppIdentity.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/PlatformFolders.h"

namespace rv {

std::string AppIdentity::StorePageUrl() const {
    return "https://play.google.com/store/apps/details?id=" + identifier;
}

std::string AppIdentity::WindowTitle() const {
    return productName + " " + version;
}

std::string AppIdentity::BuildStamp() {
    const std::filesystem::path exe = ExecutablePath();
    if (exe.empty()) return {};
    std::error_code ec;
    const auto size = std::filesystem::file_size(exe, ec);
    if (ec) return {};
    const auto time = std::filesystem::last_write_time(exe, ec);
    if (ec) return {};
    // Version 1.2, 5000 bytes and a tick count of 77 give "1.2|5000|77"; the bars keep
    // neighbouring digits apart.
    return std::string(RAVELIN_VERSION) + "|" + std::to_string(size) + "|" +
           std::to_string(time.time_since_epoch().count());
}

}  // namespace rv
