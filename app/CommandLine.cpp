#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace rv::app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string UsageText() {
    return "usage: ravelin [options]\n"
           "  --prefs PATH              preference store file (default: $XDG_DATA_HOME/ravelin/prefs.db)\n"
           "  --content DIR             content folder (default: the shipped content/)\n"
           "  --seed N                  seed the shared random generator\n"
           "  --headless                no window, no sound device\n"
           "  --fixed-dt S              advance the clock by S seconds every frame\n"
           "  --frames N                stop after N frames\n"
           "  --seconds S               stop after S seconds of game time\n"
           "  --scene NAME|INDEX        open this scene instead of the first-run scene\n"
           "  --mission MODE:LEVEL@MAP  play a mission (MODE: sniper assault tdm galting companion teamsup)\n"
           "  --autoplay                let the bot play\n"
           "  --missions N              with --autoplay: end the run after N missions\n"
           "  --mode NAME               with --autoplay: the mode the menu bot picks (default assault)\n"
           "  --screenshot-dir DIR      with --autoplay: save a picture of each menu screen reached\n"
           "  --tour                    with --autoplay: visit and use every menu screen, then end the run\n"
           "  --screenshot PATH         write the last frame as PNG when the run ends\n"
           "  --set NAME=VALUE          a setting for manual play (see README)\n"
           "  --dump-prefs              print every stored key and exit\n"
           "  --validate-content        check every content file and map and exit\n"
           "  --help                    this text\n"
           "  --version                 the version\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    using Handler = std::function<std::string(const std::string&)>;  // returns an error or ""

    const std::map<std::string, bool*> flags{
        {"--headless", &o.headless},
        {"--autoplay", &o.autoplay},
        {"--tour", &o.menuRoad.tour},
        {"--dump-prefs", &o.dumpPrefs},
        {"--validate-content", &o.validateContent},
        {"--help", &o.help},
        {"--version", &o.version},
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
             o.scene = v;
             return std::string();
         }},
        {"--mission",
         [&](const std::string& v) {
             const auto colon = v.find(':'), at = v.find('@');
             if (colon == std::string::npos || at == std::string::npos || at < colon)
                 return std::string("--mission expects MODE:LEVEL@MAP, for example assault:1@0");
             o.mission = v;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             uint64_t n = 0;
             if (!ParseNumber(v, n)) return std::string("--seed expects a whole number");
             o.seed = n;
             return std::string();
         }},
        {"--frames",
         [&](const std::string& v) {
             int64_t n = 0;
             if (!ParseNumber(v, n) || n < 0) return std::string("--frames expects a whole number of frames");
             o.frames = n;
             return std::string();
         }},
        {"--seconds",
         [&](const std::string& v) {
             float s = 0;
             if (!ParseFloat(v, s) || s < 0) return std::string("--seconds expects a number of seconds");
             o.seconds = s;
             return std::string();
         }},
        {"--fixed-dt",
         [&](const std::string& v) {
             float s = 0;
             if (!ParseFloat(v, s) || s <= 0 || s > 1)
                 return std::string("--fixed-dt expects a step in seconds, above 0 and at most 1");
             o.fixedDt = s;
             return std::string();
         }},
        {"--missions", [&](const std::string& v) { return ParseMissionsOption(v, o.menuRoad); }},
        {"--mode", [&](const std::string& v) { return ParseModeOption(v, o.menuRoad); }},
        {"--screenshot-dir", [&](const std::string& v) { return ParseScreenshotDirOption(v, o.menuRoad); }},
        {"--set",
         [&](const std::string& v) {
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
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        if (auto f = flags.find(arg); f != flags.end()) {
            if (hasInline) {
                result.error = arg + " takes no value";
                return result;
            }
            *f->second = true;
            continue;
        }
        auto v = valued.find(arg);
        if (v == valued.end()) {
            result.error = "unknown argument '" + args[i] + "'";
            return result;
        }
        std::string value;
        if (hasInline) {
            value = inlineValue;
        } else if (i + 1 < args.size()) {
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
    if (o.frames && o.seconds) result.error = "give --frames or --seconds, not both";
    return result;
}

}  // namespace rv::app
