// Sniper levels where the player is held on a perch, played by the bot on
// the real scenes: each ends, even when an enemy goes out of sight.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/World.h"
#include "game/bots/MissionBot.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "tests/support/GameWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// What --mission sniper:LEVEL@MAP --autoplay does, on a store owning `rifle`
// (or nothing but the first-run weapons). Returns the bot's result line.
std::string PlaySniper(int level, int map, uint32_t seed, const char* rifle) {
    rv::test::GameWorld game({.seed = seed, .frameSeconds = 0.02f});
    rv::World& world = game.world;
    EXPECT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
    if (rifle) GC::SetintegerGameValue(rifle, 1);
    GC::SetintegerGameValue(GC::gameModeKey, 0);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, level);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, map);
    GC::gameWeapons = game.content.weapons;
    EXPECT_TRUE(world.LoadSceneNow("Gameplay" + std::to_string(map)));
    MissionBot* bot = MissionBot::AttachIfGameplayScene(world, false);
    if (!bot) return "no bot";
    bot->timeLimit = 300.0f;
    bot->printResult = false;
    while (!world.IsQuitting()) world.Frame(0.02f);
    return bot->ResultLine();
}

// Each of these once sat until the time limit with an enemy hidden from the
// perch (or, on map 2, failed as it began with an enemy in the loading bay);
// in sniper 15 of the village a crouched enemy whose outline alone showed
// over its cover was taken as seen, and so never sent back into sight.
TEST(PerchScenario, HeldOnThePerchEveryMissionEnds) {
    struct Case {
        int level, map;
        uint32_t seed;
        const char* rifle;
    };
    const Case cases[] = {
        {9, 1, 1, nullptr},       {9, 1, 2, "Barrett M82"},  {15, 1, 2, "Barrett M82"},
        {9, 2, 1, "Barrett M82"}, {15, 2, 1, "Barrett M82"}, {21, 2, 1, "Barrett M82"},
        {16, 0, 1, "TAC-50"},     {15, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        const std::string line = PlaySniper(c.level, c.map, c.seed, c.rifle);
        EXPECT_NE(line.find("\"outcome\":\"completed\""), std::string::npos)
            << "sniper " << c.level << "@" << c.map << " seed " << c.seed << ": " << line;
    }
}

}  // namespace
}  // namespace game::test
