/*
 * Checks one option value at a time and writes it to the shared options only once it has passed,
 * so a rejected value leaves the earlier setting in place.
 */
#include "app/MenuRoadOptions.h"

#include <charconv>

#include "game/core/ModeTable.h"

namespace rv::app {

std::string ParseMissionsOption(const std::string& value, MenuRoadOptions& out) {
    int n = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, n);
    // from_chars stops at the first character it cannot use, so "3x" yields 3 and only the ptr
    // test rejects it.
    if (value.empty() || ec != std::errc() || ptr != end || n < 1)
        return "--missions expects a whole number of missions, 1 or more";
    out.missions = n;
    return {};
}

std::string ParseModeOption(const std::string& value, MenuRoadOptions& out) {
    if (game::ModeIndexOfWord(value) < 0)
        return "--mode: unknown mode '" + value +
               "'; the modes are sniper, assault, tdm, galting, companion and teamsup";
    out.mode = value;
    return {};
}

std::string ParseScreenshotDirOption(const std::string& value, MenuRoadOptions& out) {
    if (value.empty()) return "--screenshot-dir expects a folder";
    out.screenshotDir = value;
    return {};
}

}  // namespace rv::app
