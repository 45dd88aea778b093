#include <gtest/gtest.h>

#include <cstdlib>

#include "app/MissionLaunch.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "tests/support/HeadlessWorld.h"

namespace rv::app {
namespace {

struct LaunchFixture {
    game::GameContent content;
    World world{1};
    LaunchFixture() {
        std::string error;
        EXPECT_TRUE(game::LoadGameContent(rv::test::HeadlessWorld::ContentDir(), content, error)) << error;
        world.RegisterScene("Gameplay0", 2, [](World&) {});
    }
    std::string Fault(const std::string& text) {
        std::string error;
        EXPECT_FALSE(ParseMissionChoice(text, content, world, error)) << text;
        return error;
    }
};

TEST(MissionLaunch, ReadsModeLevelAndMap) {
    LaunchFixture f;
    std::string error;
    auto choice = ParseMissionChoice("galting:3@0", f.content, f.world, error);
    ASSERT_TRUE(choice) << error;
    EXPECT_EQ(choice->modeIndex, 3);
    EXPECT_EQ(choice->level, 3);
    EXPECT_EQ(choice->SceneName(), "Gameplay0");
    EXPECT_TRUE(ParseMissionChoice("tdm:1@0", f.content, f.world, error)) << "team matches take any level";
}

TEST(MissionLaunch, NamesWhatIsWrongWithTheMission) {
    LaunchFixture f;
    EXPECT_NE(f.Fault("gatling:1@0").find("unknown mode 'gatling'"), std::string::npos);
    EXPECT_NE(f.Fault("assault:0@0").find("levels 1 to 24"), std::string::npos);
    EXPECT_NE(f.Fault("assault:99@0").find("not 99"), std::string::npos);
    EXPECT_NE(f.Fault("assault:one@0").find("whole numbers"), std::string::npos);
    EXPECT_NE(f.Fault("assault:1@7").find("no map 7"), std::string::npos);
    EXPECT_NE(f.Fault("assault-1-0").find("MODE:LEVEL@MAP"), std::string::npos);
}

TEST(MissionLaunch, StoresWhatTheModeSelectionWouldStore) {
    LaunchFixture f;
    MemoryPrefsStore store;
    ScopedPrefs current(store);
    std::string error;
    auto choice = ParseMissionChoice("companion:4@0", f.content, f.world, error);
    ASSERT_TRUE(choice) << error;
    StoreMissionChoice(*choice, f.content);
    using GC = game::GameConfiguration;
    const auto& level = f.content.modes[4].levels[3];
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameModeKey), 4);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey), 4);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment), 0);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameLevelPP), level.perkPoints);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameLevelMinimumReward), level.minimumReward);
    EXPECT_EQ(GC::gameWeapons.size(), f.content.weapons.size());
    GC::ClearCarriedValues();
}

TEST(MissionLaunch, AMachineWithoutADisplayGetsTheDemoUnlessTheRunSaysOtherwise) {
    Options plain;
    EXPECT_TRUE(WantsDemoMission(plain, /*noDisplay=*/true));
    EXPECT_FALSE(WantsDemoMission(plain, /*noDisplay=*/false));
    Options headless;
    headless.headless = true;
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
