#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rv::app {

// Everything the command line can say. Unset options keep their defaults.
struct Options {
    std::optional<std::string> prefsPath;
    std::optional<std::string> contentDir;
    std::optional<uint64_t> seed;
    bool headless = false;
    std::optional<float> fixedDt;
    std::optional<int64_t> frames;
    std::optional<float> seconds;
    std::optional<std::string> scene;    // a name, or a build position in digits
    std::optional<std::string> mission;  // MODE:LEVEL@MAP
    bool autoplay = false;
    std::optional<std::string> screenshotPath;
    bool dumpPrefs = false;
    bool validateContent = false;
    bool help = false;
    bool version = false;
    // Extra settings for manual play and tests: name=value pairs (--set).
    std::vector<std::pair<std::string, std::string>> settings;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were understood
    bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The names --set understands; add a name here when a service reads a new one.
const std::vector<std::string>& KnownSettingNames();
// One warning line for every --set name nothing reads.
std::vector<std::string> SettingWarnings(const Options& options);
std::string UsageText();

}  // namespace rv::app
