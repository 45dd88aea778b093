#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace rv::app {
namespace {

TEST(CommandLine, ReadsEveryOptionOfTheDocumentedForm) {
    auto r = ParseCommandLine({"--prefs",      "p.db",       "--content=c", "--seed",      "11",
                               "--headless",   "--fixed-dt", "0.02",        "--frames",    "5",
                               "--scene",      "Showcase",   "--mission",   "assault:1@0", "--autoplay",
                               "--screenshot", "o.png",      "--set",       "ads=ready",   "--tour"});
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
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.ok()) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = UsageText();
    for (const char* option : {"--prefs", "--content", "--seed", "--headless", "--fixed-dt", "--frames",
                               "--seconds", "--scene", "--mission", "--autoplay", "--screenshot",
                               "--dump-prefs", "--validate-content", "--help", "--version", "--tour"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace rv::app
