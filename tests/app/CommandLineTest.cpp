/*
 * Feeds argument lists to ParseCommandLine and checks the options it fills in or the error it
 * gives. Parsed options go on to SettingWarnings, which reports setting names the parser let
 * through but nothing knows. The README and the usage text are searched as well, so that what
 * players are told stays in step with the code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/CommandLine.h"

namespace rv::app {
namespace {

TEST(CommandLine, ReadsEveryOptionOfTheDocumentedForm) {
    // Both spellings are mixed on purpose: "--content=c" carries its value, "--prefs" takes the
    // next argument. A flag such as --headless must leave the argument after it to be read as an
    // option.
    auto r = ParseCommandLine({"--prefs",      "p.db",       "--content=c", "--seed",      "11",
                               "--headless",   "--fixed-dt", "0.02",        "--frames",    "5",
                               "--scene",      "Showcase",   "--mission",   "assault:1@0", "--autoplay",
                               "--screenshot", "o.png",      "--set",       "ads=ready",   "--tour"});
    // Stops here on a failed parse, since the lines below dereference values that would then be
    // missing.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(*r.options.prefsPath, "p.db");
    EXPECT_EQ(*r.options.contentDir, "c");
    EXPECT_EQ(*r.options.seed, 11u);
    EXPECT_TRUE(r.options.headless);
    EXPECT_FLOAT_EQ(*r.options.fixedDt, 0.02f);
    EXPECT_EQ(*r.options.frames, 5);
    EXPECT_EQ(*r.options.scene, "Showcase");
    EXPECT_EQ(*r.options.mission, "assault:1@0");
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_TRUE(r.options.menuRoad.tour);
    EXPECT_EQ(*r.options.screenshotPath, "o.png");
    ASSERT_EQ(r.options.settings.size(), 1u);
    EXPECT_EQ(r.options.settings[0].second, "ready");
}

TEST(CommandLine, RejectsBadArgumentsWithAMessage) {
    // Among the less plain cases, "nan" fails every comparison with a bound, 18446744073709551616
    // is 2^64, one more than 64 bits hold, and 1e400 is beyond a double. --frames and --seconds
    // are refused as a pair.
    const std::vector<std::vector<std::string>> bad{
        {"--bogus"},
        {"--seed"},
        {"--seed", "x"},
        {"--frames", "-1"},
        {"--seconds", "abc"},
        {"--fixed-dt", "0"},
        {"--mission", "assault"},
        {"--frames", "2", "--seconds", "1"},
        {"--headless=1"},
        {"--set", "=x"},
        {"--fixed-dt", "nan"},
        {"--scene", "99999999999999"},
        {"--seed", "18446744073709551616"},
        {"--seed", "-1"},
        {"--frames", "99999999999999999999"},
        {"--seconds", "1e400"},
        {"--fixed-dt", "1e-30"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.ok()) << args[0];
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
    const auto scene = ParseCommandLine({"--scene", "99999999999999"});
    EXPECT_EQ(scene.error, "--scene expects a whole number from 0 to 9999, not '99999999999999'");
    // The accepted side of the limits: 12 lies within 0 to 9999, and 2^64 - 1 is the largest
    // 64-bit seed.
    EXPECT_TRUE(ParseCommandLine({"--scene", "12"}).ok());
    EXPECT_TRUE(ParseCommandLine({"--seed", "18446744073709551615"}).ok());
}

TEST(CommandLine, WarnsAboutSettingsNothingReads) {
    // An unknown name leaves the parse ok, so a typo costs a warning and not the start. Of these
    // three names one is reported.
    auto r = ParseCommandLine({"--set", "ads=ready", "--set", "controls=open", "--set", "windw=800x600"});
    ASSERT_TRUE(r.ok());
    const auto warnings = SettingWarnings(r.options);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("windw"), std::string::npos);
    EXPECT_NE(warnings[0].find("window"), std::string::npos) << "names the known settings";
}

// A setting the README tells players to use must never be warned about.
TEST(CommandLine, EverySettingTheReadmeNamesIsKnown) {
    std::ifstream in(std::string(RAVELIN_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in) << "no README.md in the source tree";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The group takes the letters before the equals sign, so "--set window=800x600" yields
    // "window".
    const std::regex setting(R"(--set ([A-Za-z]+)=)");
    const auto& known = KnownSettingNames();
    int found = 0;
    // The iterators point into text, which therefore has to be a named string that outlives the
    // loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), setting); it != std::sregex_iterator();
         ++it) {
        const std::string name = (*it)[1];
        ++found;
        EXPECT_NE(std::find(known.begin(), known.end(), name), known.end()) << "--set " << name;
    }
    // Without this, a README whose wording no longer fits the pattern would pass with nothing
    // checked.
    EXPECT_GT(found, 5) << "the README's settings were not found";
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = UsageText();
    // This list is kept by hand: a new option is covered once it is added here.
    for (const char* option : {"--prefs", "--content", "--seed", "--headless", "--fixed-dt", "--frames",
                               "--seconds", "--scene", "--mission", "--autoplay", "--screenshot",
                               "--dump-prefs", "--validate-content", "--help", "--version", "--tour"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace rv::app
