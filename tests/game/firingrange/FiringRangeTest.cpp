/*
 * Plays the firing range for two simulated minutes with a bot in charge of the player and judges
 * the fight as a whole. The seeded world is stepped frame by frame, and the loop gathers what the
 * end state no longer shows: which states the enemies passed through, the lowest health and the
 * number of reloads. Kills, wave and grenades are read from the master and the bot after the last
 * frame. The scene has to be loaded before the player and the master can be looked up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <set>

#include "engine/audio/AudioBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Environment.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "game/bots/FiringRangeBot.h"
#include "game/combat/AI.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"
#include "game/firingrange/FiringRangeMaster.h"
#include "game/scenes/FiringRangeScene.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameWorld.h"

namespace game {
namespace {

TEST(FiringRange, EnemiesNoticeHuntAndShootBackAndThePlayerWins) {
    rv::test::GameWorld game({.seed = 11});
    rv::World& world = game.world;
    rv::MemoryPrefsStore& store = game.store;
    // The last expectation compares the stored count with this 5, so the two numbers must change
    // together.
    store.SetInt(GameConfiguration::gameGrenade, 5);
    ASSERT_TRUE(world.HasScene(kFiringRangeSceneName));
    ASSERT_TRUE(world.LoadSceneNow(kFiringRangeSceneName));
    FPSPlayer* player = world.FindComponent<FPSPlayer>();
    FiringRangeMaster* master = world.FindComponent<FiringRangeMaster>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(master, nullptr);
    FiringRangeBot* bot = FiringRangeBot::AttachIfFiringRange(world);
    ASSERT_NE(bot, nullptr);

    std::set<NpcState> states;
    float lowestHealth = player->hitPoints;
    int reloads = 0;
    bool wasReloading = false;
    const float dt = 1.0f / 30.0f;
    // 30 * 120 is 3600 frames of 1/30 s, which makes 120 s of game time.
    for (int frame = 0; frame < 30 * 120; ++frame) {
        world.Frame(dt);
        // The lookup is repeated in each frame, so enemies that join in a later wave are counted
        // too. Faction 0 is skipped, or its states could satisfy the expectations about enemies.
        for (AI* ai : world.FindComponents<AI>())
            if (ai->factionNum != 0) states.insert(ai->Brain().State());
        lowestHealth = std::min(lowestHealth, player->hitPoints);
        // With RANGE_TRACE set to any text, 150 frames at 30 a second give a report at t=0, 5, 10
        // and so on.
        if (!rv::ReadEnvironment("RANGE_TRACE").empty() && frame % 150 == 0) {
            const glm::vec3 p = player->Object().Position();
            std::printf("t=%.0f player (%.1f %.1f %.1f) hp %.0f\n", frame * dt, p.x, p.y, p.z,
                        player->hitPoints);
            for (AI* ai : world.FindComponents<AI>()) {
                const glm::vec3 q = ai->Object().Position();
                std::printf("   %s %s (%.1f %.1f %.1f) alive %d target %s\n", ai->Object().name.c_str(),
                            std::string(NpcStateName(ai->Brain().State())).c_str(), q.x, q.y, q.z,
                            ai->IsAlive(), ai->target ? ai->target->name.c_str() : "-");
            }
        }
        // A missing weapon counts as not reloading. Only the step from not reloading to reloading
        // is counted, so a reload that lasts 60 frames adds one and not 60.
        const WeaponBehavior* w = player->CurrentWeapon();
        const bool reloading = w && w->reloading;
        if (reloading && !wasReloading) ++reloads;
        wasReloading = reloading;
    }
    std::printf("kills %d, wave %d, lowest health %.0f, reloads %d, grenades %d, switches %d\n",
                master->Kills(), master->Wave(), lowestHealth, reloads, bot->GrenadesThrown(),
                bot->Switches());
    EXPECT_GE(master->Kills(), 4);
    EXPECT_GE(master->Wave(), 2);
    EXPECT_LT(lowestHealth, 100.0f) << "the enemies shoot back";
    EXPECT_TRUE(states.count(NpcState::Patrol)) << "patrollers walk their routes";
    EXPECT_TRUE(states.count(NpcState::Engage)) << "enemies fight";
    EXPECT_TRUE(states.count(NpcState::Hunt) || states.count(NpcState::Investigate)) << "they come looking";
    EXPECT_GT(reloads, 0);
    EXPECT_GT(bot->GrenadesThrown(), 0);
    EXPECT_LT(store.GetInt(GameConfiguration::gameGrenade), 5) << "grenades were thrown";
}

}  // namespace
}  // namespace game
