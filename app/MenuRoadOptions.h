#pragma once
#include <optional>
#include <string>

namespace rv::app {

// How the menu bot of --autoplay plays the road through the menus: how many
// missions before the run ends (all of them when unset), which mode it
// picks (none: the campaign, every mode in turn), and where it saves a
// picture of each screen it reaches.
struct MenuRoadOptions {
    std::optional<int> missions;
    std::string mode;  // empty: the campaign
    std::optional<std::string> screenshotDir;
    // --tour: instead of the road, visit every menu screen, use it, and end the run.
    bool tour = false;
};

// The values of --missions, --mode and --screenshot-dir; each returns an
// error text, or an empty one when the value was taken.
std::string ParseMissionsOption(const std::string& value, MenuRoadOptions& out);
std::string ParseModeOption(const std::string& value, MenuRoadOptions& out);
std::string ParseScreenshotDirOption(const std::string& value, MenuRoadOptions& out);

}  // namespace rv::app
