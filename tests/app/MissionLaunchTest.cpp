/*
 * Takes texts of the form MODE:LEVEL@MAP through ParseMissionChoice, and one parsed choice on
 * through StoreMissionChoice into the game's stored values. Parsing needs the content and a world,
 * which LaunchFixture provides. An error comes without a choice, a warning beside one that can
 * still be used. The last test stands apart and asks WantsDemoMission when a run should fall back
 * to the demo.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/MissionLaunch.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "tests/support/GameWorld.h"

namespace rv::app {
namespace {

struct LaunchFixture {
    // Comes first because content and world below are references into it.
    test::GameWorld start{{.seed = 1}};
    const game::GameContent& content = start.content;
    World& world = start.world;
    std::string warning;
    // Expects the text to be refused and hands back the error, so the caller can check its
    // wording.
    std::string Fault(const std::string& text) {
        std::string error;
        EXPECT_FALSE(ParseMissionChoice(text, content, world, error, warning)) << text;
        return error;
    }
};

TEST(MissionLaunch, ReadsModeLevelAndMap) {
    LaunchFixture f;
    std::string error, warning;
    // Either spelling of the mode, in upper or lower case, leads to mode 3.
    for (const char* text : {"galting:3@0", "gatling:3@0", "Galting:3@0", "GATLING:3@0"}) {
        auto choice = ParseMissionChoice(text, f.content, f.world, error, warning);
        ASSERT_TRUE(choice) << text << ": " << error;
        EXPECT_EQ(choice->modeIndex, 3) << text;
        EXPECT_EQ(choice->level, 3);
        EXPECT_EQ(choice->SceneName(), "Gameplay0");
        EXPECT_TRUE(warning.empty()) << warning;
    }
}

TEST(MissionLaunch, ALevelForAModeWithoutLevelsIsIgnoredWithAWarning) {
    LaunchFixture f;
    std::string error, warning;
    // An empty level is fine for a mode without levels. A given one, like the 7 below, is dropped
    // with a warning and the choice still stands.
    EXPECT_TRUE(ParseMissionChoice("tdm:@0", f.content, f.world, error, warning)) << error;
    EXPECT_TRUE(warning.empty());
    EXPECT_TRUE(ParseMissionChoice("TeamsUp:7@0", f.content, f.world, error, warning)) << error;
    EXPECT_NE(warning.find("level 7 is ignored"), std::string::npos) << warning;
    EXPECT_NE(warning.find("sniper, assault, galting, companion"), std::string::npos) << warning;
}

TEST(MissionLaunch, NamesWhatIsWrongWithTheMission) {
    LaunchFixture f;
    // One letter short of "gatling": a mode's name must match whole, not by its beginning.
    EXPECT_NE(f.Fault("gatlin:1@0").find("unknown mode 'gatlin'"), std::string::npos);
    // Too large for 32 bits, so it has to be refused and not wrapped round to some other map.
    EXPECT_NE(f.Fault("assault:1@99999999999999").find("whole numbers"), std::string::npos);
    EXPECT_NE(f.Fault("assault:0@0").find("levels 1 to 24"), std::string::npos);
    EXPECT_NE(f.Fault("assault:99@0").find("not 99"), std::string::npos);
    EXPECT_NE(f.Fault("assault:one@0").find("whole numbers"), std::string::npos);
    EXPECT_NE(f.Fault("assault:1@7").find("no map 7"), std::string::npos);
    EXPECT_NE(f.Fault("assault-1-0").find("MODE:LEVEL@MAP"), std::string::npos);
}

TEST(MissionLaunch, StoresWhatTheModeSelectionWouldStore) {
    LaunchFixture f;
    MemoryPrefsStore store;
    // Makes the memory store the current one for this test; declared after store, it is gone
    // before the store is.
    ScopedPrefs current(store);
    std::string error, warning;
    auto choice = ParseMissionChoice("companion:4@0", f.content, f.world, error, warning);
    ASSERT_TRUE(choice) << error;
    StoreMissionChoice(*choice, f.content);
    using GC = game::GameConfiguration;
    // Levels count from 1 in the text but from 0 in the vector, so level 4 is levels[3].
    const auto& level = f.content.modes[4].levels[3];
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameModeKey), 4);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey), 4);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment), 0);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameLevelPP), level.perkPoints);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameLevelMinimumReward), level.minimumReward);
    EXPECT_EQ(GC::gameWeapons.size(), f.content.weapons.size());
    // These values are static and would otherwise carry over into later tests of the same process.
    GC::ClearCarriedValues();
}

TEST(MissionLaunch, AMachineWithoutADisplayGetsTheDemoUnlessTheRunSaysOtherwise) {
    Options plain;
    EXPECT_TRUE(WantsDemoMission(plain, /*noDisplay=*/true));
    EXPECT_FALSE(WantsDemoMission(plain, /*noDisplay=*/false));
    Options headless;
    headless.headless = true;
    // From here on the display is missing each time, so the refusal is due to the one option set.
    EXPECT_FALSE(WantsDemoMission(headless, true));
    Options scene;
    scene.scene = "MainMenu";
    EXPECT_FALSE(WantsDemoMission(scene, true));
    Options off;
    off.settings = {{"demo", "off"}};
    EXPECT_FALSE(WantsDemoMission(off, true));
}

}  // namespace
}  // namespace rv::app
