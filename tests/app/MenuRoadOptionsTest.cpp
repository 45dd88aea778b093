/*
 * Checks that the menu bot's options land in menuRoad, that bad values are refused by name, and
 * that the usage lists them.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace rv::app {
namespace {

TEST(MenuRoadOptions, TheMenuBotsOptionsAreReadAndCheckedAndNamedInTheUsage) {
    auto r =
        ParseCommandLine({"--autoplay", "--missions", "3", "--mode=companion", "--screenshot-dir", "shots"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(*r.options.menuRoad.missions, 3);
    EXPECT_EQ(r.options.menuRoad.mode, "companion");
    EXPECT_EQ(*r.options.menuRoad.screenshotDir, "shots");
    // Without --mode the string is empty, so it can be compared without a dereference.
    EXPECT_EQ(ParseCommandLine({"--autoplay"}).options.menuRoad.mode, "") << "the campaign";
    // "0" is a number but too few missions, and "deathmatch" is a word but not a mode; being well
    // formed is not enough.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--missions", "0"},
                                               {"--missions", "two"},
                                               {"--mode", "deathmatch"},
                                               {"--screenshot-dir", ""}}) {
        auto rejected = ParseCommandLine(bad);
        EXPECT_FALSE(rejected.ok()) << bad[0] << " " << bad[1];
        // The message has to name the option at fault, here bad[0].
        EXPECT_NE(rejected.error.find(bad[0]), std::string::npos) << rejected.error;
    }
    for (const char* option : {"--missions", "--mode", "--screenshot-dir"})
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace rv::app
