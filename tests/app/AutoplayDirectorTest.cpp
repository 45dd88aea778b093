#include <gtest/gtest.h>

#include <memory>

#include "app/AutoplayDirector.h"
#include "engine/runtime/World.h"
#include "game/bots/MissionBot.h"
#include "game/core/GameConfiguration.h"
#include "tests/support/GameWorld.h"

namespace rv::app {
namespace {

using GC = game::GameConfiguration;

// --missions N counts missions: the scene a TeamsUp match loads again for
// its next round is the same mission, or a run of 200 would stop dozens short.
TEST(AutoplayDirector, ATeamsUpMatchCountsOnceOverItsRounds) {
    test::GameWorld start{{.seed = 1}};
    World& world = start.world;
    MenuRoadOptions road;
    road.missions = 3;
    auto& director = world.AddSubsystem(std::make_unique<AutoplayDirector>(false, road));
    GC::gameWeapons = start.content.weapons;
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
    GC::SetintegerGameValue(GC::gameModeKey, 5);
    const struct {
        int round;
        int counted;
        bool continues;  // the result screen leads on to the menu
    } loads[] = {{0, 1, true}, {1, 1, true}, {2, 1, true}, {0, 2, true}, {1, 2, true}, {0, 3, false}};
    for (const auto& load : loads) {
        GC::SetintegerGameValue(GC::gameTeamsRoundKey, load.round);
        ASSERT_TRUE(world.LoadSceneNow("Gameplay0"));
        EXPECT_EQ(director.MissionsStarted(), load.counted) << "round " << load.round;
        const game::MissionBot* bot = world.FindComponent<game::MissionBot>(true);
        ASSERT_NE(bot, nullptr);
        EXPECT_EQ(bot->continueAfterResult, load.continues);
    }
}

}  // namespace
}  // namespace rv::app
