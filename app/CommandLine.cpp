/*
 * Turns the argument strings into an Options in one pass from left to right, stopping at the first
 * error. Each argument is looked up in one of two tables: switches that set a bool, and options
 * that hand their value to a small handler, which checks it, stores it and returns an error text
 * or an empty string. Rules that span several options are checked after the pass. Names given to
 * --set are not checked while parsing; a separate step compares them with the known list and
 * yields warnings, so a misspelt setting does not stop a run.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "app/NumberArgument.h"

namespace rv::app {
namespace {

// Build positions and frame counts far past anything real are typing slips.
constexpr int64_t kLargestScenePosition = 9999;
// 2^40 frames, about 580 years at 60 frames a second.
constexpr int64_t kMostFrames = int64_t{1} << 40;
// About 115 days. It is below 2^24 (16777216), up to which a float holds every whole number, so
// narrowing to the float in Options loses no whole second.
constexpr double kMostSeconds = 1e7;

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may hold on to
// the reference. Its order matters only to the warning text, since the lookup is a plain search.
const std::vector<std::string>& KnownSettingNames() {
    static const std::vector<std::string> names{"adAppKey",    "adVideoSeconds", "ads",
                                                "controls",    "demo",           "frameCap",
                                                "frameReport", "fullscreen",     "leaderboardTestLink",
                                                "mouseTouch",  "pose",           "quality",
                                                "safeArea",    "showFps",        "timing",
                                                "window"};
    return names;
}

// Gives one line per unknown entry, so a name misspelt twice is reported twice.
std::vector<std::string> SettingWarnings(const Options& options) {
    std::vector<std::string> warnings;
    const auto& known = KnownSettingNames();
    for (const auto& [name, value] : options.settings) {
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        std::string list;
        for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
        warnings.push_back("--set " + name + ": no such setting, so it does nothing (the settings are " +
                           list + ")");
    }
    return warnings;
}

// Kept by hand apart from the tables in ParseCommandLine: a new option has to be added in both
// places.
std::string UsageText() {
    return "usage: ravelin [options]\n"
           "  --prefs PATH              preference store file (default: $XDG_DATA_HOME/ravelin/prefs.db)\n"
           "  --content DIR             content folder (default: the shipped content/)\n"
           "  --seed N                  seed the shared random generator\n"
           "  --headless                no window, no sound device\n"
           "  --fixed-dt S              advance the clock by S seconds every frame\n"
           "  --frames N                stop after N frames\n"
           "  --seconds S               stop after S seconds of game time (paused time counts)\n"
           "  --scene NAME|INDEX        open this scene instead of the first-run scene\n"
           "  --mission MODE:LEVEL@MAP  play a mission (MODE: sniper assault tdm galting companion teamsup)\n"
           "  --autoplay                let the bot play\n"
           "  --missions N              with --autoplay: end the run after N missions\n"
           "  --mode NAME               with --autoplay: the mode the menu bot picks (default: all in turn)\n"
           "  --screenshot-dir DIR      with --autoplay: save a picture of each menu screen reached\n"
           "  --tour                    with --autoplay: visit and use every menu screen, then end the run\n"
           "  --screenshot PATH         write the last frame as PNG when the run ends\n"
           "  --set NAME=VALUE          a setting for manual play (see README)\n"
           "  --stats                   print the run's frame figures as one JSON line at exit\n"
           "  --dump-prefs              print every stored key and exit\n"
           "  --validate-content        check every content file and map and exit\n"
           "  --help                    this text\n"
           "  --version                 the version\n";
}

// Expects the arguments without the program's name, which would be refused as an unknown argument.
// On an error the options read so far stay in the result, so check ok() before using them.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    using Handler = std::function<std::string(const std::string&)>;  // returns an error or ""

    // These pointers, like the handlers' captures below, point into the local result, so both
    // tables must stay inside this call.
    const std::map<std::string, bool*> flags{
        {"--headless", &o.headless},
        {"--autoplay", &o.autoplay},
        {"--tour", &o.menuRoad.tour},
        {"--dump-prefs", &o.dumpPrefs},
        {"--validate-content", &o.validateContent},
        {"--help", &o.help},
        {"--version", &o.version},
        {"--stats", &o.stats},
    };
    const std::map<std::string, Handler> valued{
        {"--prefs",
         [&](const std::string& v) {
             o.prefsPath = v;
             return std::string();
         }},
        {"--content",
         [&](const std::string& v) {
             o.contentDir = v;
             return std::string();
         }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshotPath = v;
             return std::string();
         }},
        {"--scene",
         [&](const std::string& v) {
             // Digits alone mean a build position, and the range check here lets LoadFirstScene
             // read them into an int without overflow. Any other text is kept as a name, to be
             // looked up once the scenes exist.
             if (!v.empty() && v.find_first_not_of("0123456789") == std::string::npos) {
                 int64_t position = 0;
                 if (std::string error = ReadWholeNumber("--scene", v, 0, kLargestScenePosition, position);
                     !error.empty())
                     return error;
             }
             o.scene = v;
             return std::string();
         }},
        {"--mission",
         [&](const std::string& v) {
             // Checks only the shape: in assault:1@0 the colon is at 7 and the @ at 9, while
             // 1@0:assault is refused because its @ comes first.
             const auto colon = v.find(':'), at = v.find('@');
             if (colon == std::string::npos || at == std::string::npos || at < colon)
                 return std::string("--mission expects MODE:LEVEL@MAP, for example assault:1@0");
             o.mission = v;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             uint64_t n = 0;
             std::string error = ReadWholeNumber("--seed", v, uint64_t{0}, UINT64_MAX, n);
             if (error.empty()) o.seed = n;
             return error;
         }},
        {"--frames",
         [&](const std::string& v) {
             int64_t n = 0;
             std::string error = ReadWholeNumber("--frames", v, 0, kMostFrames, n);
             if (error.empty()) o.frames = n;
             return error;
         }},
        {"--seconds",
         [&](const std::string& v) {
             double s = 0;
             std::string error = ReadRealNumber("--seconds", v, 0.0, kMostSeconds, false, s);
             if (error.empty()) o.seconds = static_cast<float>(s);
             return error;
         }},
        {"--fixed-dt",
         [&](const std::string& v) {
             double s = 0;
             // The lower bound keeps the step above zero: the run loop adds up steps to reach
             // --seconds, and a zero step would never get there.
             std::string error = ReadRealNumber("--fixed-dt", v, 0.0001, 1.0, false, s);
             if (error.empty()) o.fixedDt = static_cast<float>(s);
             return error;
         }},
        {"--missions", [&](const std::string& v) { return ParseMissionsOption(v, o.menuRoad); }},
        {"--mode", [&](const std::string& v) { return ParseModeOption(v, o.menuRoad); }},
        {"--screenshot-dir", [&](const std::string& v) { return ParseScreenshotDirOption(v, o.menuRoad); }},
        {"--set",
         [&](const std::string& v) {
             // Splits at the first =, so the value may be empty or hold further = signs, but the
             // name may not be empty. Repeated names are all kept, in the order given.
             const auto eq = v.find('=');
             if (eq == std::string::npos || eq == 0) return std::string("--set expects NAME=VALUE");
             o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
             return std::string();
         }},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string inlineValue;
        bool hasInline = false;
        // --set=pose=x is cut at its first = into --set and pose=x, which the --set handler then
        // cuts again.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        if (auto f = flags.find(arg); f != flags.end()) {
            // Tests the flag, not the text, so --stats= is refused too, though nothing follows the
            // sign.
            if (hasInline) {
                result.error = arg + " takes no value";
                return result;
            }
            *f->second = true;
            continue;
        }
        auto v = valued.find(arg);
        if (v == valued.end()) {
            // Quotes the argument as typed, because arg may have lost its =value part by now.
            result.error = "unknown argument '" + args[i] + "'";
            return result;
        }
        std::string value;
        if (hasInline) {
            value = inlineValue;
        } else if (i + 1 < args.size()) {
            // Moves i on as well, so the value is not parsed again as an option of its own.
            value = args[++i];
        } else {
            result.error = arg + " needs a value";
            return result;
        }
        if (std::string error = v->second(value); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    // Done after the loop so that the order of the two does not matter. It asks whether each was
    // given, not its size, so --frames 0 counts.
    if (o.frames && o.seconds) result.error = "give --frames or --seconds, not both";
    return result;
}

}  // namespace rv::app
