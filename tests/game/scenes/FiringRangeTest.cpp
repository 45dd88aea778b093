/*
 * Plays two simulated minutes of the firing range and checks that the enemies fight back and the
 * player still wins. Each frame a bot looks at the world, writes the player's input fields and
 * turns the view, and then the world advances by the same time step. The test samples enemy
 * states, health and reloads after each frame and judges the totals at the end. The grenade count
 * goes through the preferences store, set before the scene loads and read back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include <glm/geometric.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/AI.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"
#include "game/scenes/FiringRangeMaster.h"
#include "game/scenes/FiringRangeScene.h"
#include "game/scenes/GameScenes.h"

namespace game {
namespace {

// Plays the range through the player's input fields, the way a thumb would:
// turns toward the nearest enemy it can see at a limited rate and fires
// once the crosshair is on it.
class RangeBot {
public:
    RangeBot(rv::World& world, FPSPlayer& player) : m_world(world), m_player(player) {}

    // Has to run before the world's frame, so that the input it writes is in place for that frame.
    // A visible enemy takes priority: the bot stands still while it aims and walks only when
    // nobody is in sight.
    void Tick(float dt) {
        InputControl& in = *m_player.InputComponent;
        // A press lasts one tick: all are cleared here and set again below if wanted. This comes
        // before the death check, so a dead player is left with no button held.
        in.firePress = in.zoomPress = in.reloadPress = in.grenadeHold = false;
        for (int n = 0; n < 10; ++n) SelectPress(in, n, false);
        in.fireHold = false;
        in.joystickMoveY = 0.0f;
        if (m_player.IsDead()) return;
        m_time += dt;
        AI* target = NearestVisibleEnemy();
        if (!target) {
            // Nobody in sight: walk toward the nearest enemy there is.
            AI* any = NearestEnemy();
            if (!any) return;
            const glm::vec3 to = any->Object().Position() - m_player.Object().Position();
            SmoothMouseLook& look = *m_player.MouseLookComponent;
            // Yaw 0 looks along -z and grows toward +x, so an enemy straight along +x gives 90
            // degrees.
            const float yaw = glm::degrees(std::atan2(to.x, -to.z));
            // Takes the short way round: yaw 170 against rotationX -170 differs by 340, which
            // remainder turns into -20.
            const float dy = std::remainder(yaw - look.rotationX, 360.0f);
            // At 30 ticks a second the turn is at most 200 / 30, about 6.7 degrees a tick. Pitch
            // left over from aiming is eased back toward level by a tenth each tick.
            look.Turn(std::clamp(dy, -200.0f * dt, 200.0f * dt), -look.rotationY * 0.1f);
            look.Apply();
            // Walks only if the heading was less than 30 degrees off before this turn; otherwise
            // it turns on the spot.
            in.joystickMoveY = std::abs(dy) < 30.0f ? 0.7f : 0.0f;
            return;
        }
        // The same 1.25 lift as in NearestVisibleEnemy, so the bot aims at the point its sight ray
        // was sent to. Change both together.
        const glm::vec3 aimAt = target->Object().Position() + glm::vec3(0.0f, 1.25f, 0.0f);
        const glm::vec3 d = glm::normalize(aimAt - m_player.CameraPosition());
        SmoothMouseLook& look = *m_player.MouseLookComponent;
        const float yaw = glm::degrees(std::atan2(d.x, -d.z));
        const float pitch = glm::degrees(std::asin(d.y));
        float dy = std::remainder(yaw - look.rotationX, 360.0f);
        float dp = pitch - look.rotationY;
        const float step = 240.0f * dt;
        look.Turn(std::clamp(dy, -step, step), std::clamp(dp, -step, step));
        look.Apply();
        // Both errors date from before the turn. At 30 ticks a second a tick may turn 8 degrees,
        // so an error under 1.5 has already been taken up in full.
        if (std::abs(dy) < 1.5f && std::abs(dp) < 1.5f) {
            in.fireHold = true;
            in.firePress = !m_wasFiring;
            m_wasFiring = !m_wasFiring;  // pull again and again for a semi-automatic
        }
        const float dist = glm::distance(target->Object().Position(), m_player.Object().Position());
        // With m_lastGrenade starting at 5, the first throw comes after 25 seconds, and later ones
        // are more than 20 seconds apart.
        if (dist < 25.0f && m_time - m_lastGrenade > 20.0f) {
            m_lastGrenade = m_time;
            in.grenadeHold = true;
            ++grenades;
        }
        // Try another gun now and then.
        if (m_time - m_lastSwitch > 15.0f) {
            m_lastSwitch = m_time;
            // The first switch selects slot 9, the next slot 3, and so on in turn. The press is
            // cleared by the next tick.
            SelectPress(in, (switches++ % 2) ? 3 : 9, true);
        }
    }
    int grenades = 0;
    int switches = 0;

private:
    // Maps a slot number to its separate input field; n must be 0 to 9, as nothing checks it.
    static void SelectPress(InputControl& in, int n, bool v) {
        bool* slots[10] = {&in.selectWeap0Press, &in.selectWeap1Press, &in.selectWeap2Press, &in.selectWeap3Press,
                           &in.selectWeap4Press, &in.selectWeap5Press, &in.selectWeap6Press, &in.selectWeap7Press,
                           &in.selectWeap8Press, &in.selectWeap9Press};
        *slots[n] = v;
    }
    // Pays no heed to walls, as it only gives a direction to walk in. Returns null when no enabled
    // enemy is alive.
    AI* NearestEnemy() {
        AI* best = nullptr;
        float bestDistance = 1e9f;
        for (AI* ai : m_world.FindComponents<AI>()) {
            if (ai->factionNum == 0 || !ai->IsAlive() || !ai->enabled()) continue;
            const float d = glm::distance(ai->Object().Position(), m_player.Object().Position());
            if (d < bestDistance) {
                bestDistance = d;
                best = ai;
            }
        }
        return best;
    }
    AI* NearestVisibleEnemy() {
        rv::PhysicsWorld* physics = m_world.GetSubsystem<rv::PhysicsWorld>();
        AI* best = nullptr;
        float bestDistance = 1e9f;
        const glm::vec3 eye = m_player.CameraPosition();
        for (AI* ai : m_world.FindComponents<AI>()) {
            if (ai->factionNum == 0 || !ai->IsAlive() || !ai->enabled()) continue;
            const glm::vec3 at = ai->Object().Position() + glm::vec3(0.0f, 1.25f, 0.0f);
            const glm::vec3 to = at - eye;
            const float d = glm::length(to);
            // The ray runs one unit past the aim point so that it does not stop short of the body.
            // A hit counts as sight only if the object struck carries LocationDamage, so plain
            // scenery in between hides the enemy.
            const auto hit = physics->Raycast(eye, to / d, d + 1.0f, m_player.bulletMask);
            if (!hit || !hit->object || !hit->object->Get<LocationDamage>()) continue;
            if (d < bestDistance) {
                bestDistance = d;
                best = ai;
            }
        }
        return best;
    }

    rv::World& m_world;
    FPSPlayer& m_player;
    float m_time = 0.0f;
    float m_lastGrenade = 5.0f;
    float m_lastSwitch = 0.0f;
    bool m_wasFiring = false;
};

TEST(FiringRange, EnemiesNoticeHuntAndShootBackAndThePlayerWins) {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current(store);
    // Stored before the scene loads; the last check expects fewer than these five to remain.
    store.SetInt(GameConfiguration::gameGrenade, 5);
    GameContent content;
    rv::World world(11);
    world.AddSubsystem(std::make_unique<rv::NullAudioBackend>(&world));
    RegisterGameScenes(world, content);
    ASSERT_TRUE(world.HasScene(kFiringRangeSceneName));
    ASSERT_TRUE(world.LoadSceneNow(kFiringRangeSceneName));
    FPSPlayer* player = world.FindComponent<FPSPlayer>();
    FiringRangeMaster* master = world.FindComponent<FiringRangeMaster>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(master, nullptr);
    player->InputComponent->manual = true;
    RangeBot bot(world, *player);

    std::set<NpcState> states;
    float lowestHealth = player->hitPoints;
    int reloads = 0;
    bool wasReloading = false;
    const float dt = 1.0f / 30.0f;
    // 3600 frames of 1/30 second make 120 seconds of play.
    for (int frame = 0; frame < 30 * 120; ++frame) {
        bot.Tick(dt);
        world.Frame(dt);
        // Sampled after every frame because a state may be brief; the set remembers each one seen,
        // whichever enemy was in it.
        for (AI* ai : world.FindComponents<AI>())
            if (ai->factionNum != 0) states.insert(ai->Brain().State());
        lowestHealth = std::min(lowestHealth, player->hitPoints);
        // With RANGE_TRACE set in the environment, positions and states are printed every 150
        // frames, which is every 5 seconds.
        if (std::getenv("RANGE_TRACE") && frame % 150 == 0) {
            const glm::vec3 p = player->Object().Position();
            std::printf("t=%.0f player (%.1f %.1f %.1f) hp %.0f\n", frame * dt, p.x, p.y, p.z, player->hitPoints);
            for (AI* ai : world.FindComponents<AI>()) {
                const glm::vec3 q = ai->Object().Position();
                std::printf("   %s %s (%.1f %.1f %.1f) alive %d target %s\n", ai->Object().name.c_str(),
                            std::string(NpcStateName(ai->Brain().State())).c_str(), q.x, q.y, q.z, ai->IsAlive(),
                            ai->target ? ai->target->name.c_str() : "-");
            }
        }
        const WeaponBehavior* w = player->CurrentWeapon();
        const bool reloading = w && w->reloading;
        // Counts only the change from not reloading to reloading, so a reload lasting many frames
        // counts once. Having no current weapon counts as not reloading.
        if (reloading && !wasReloading) ++reloads;
        wasReloading = reloading;
    }
    std::printf("kills %d, wave %d, lowest health %.0f, reloads %d, grenades %d, switches %d\n", master->Kills(),
                master->Wave(), lowestHealth, reloads, bot.grenades, bot.switches);
    EXPECT_GE(master->Kills(), 4);
    EXPECT_GE(master->Wave(), 2);
    EXPECT_LT(lowestHealth, 100.0f) << "the enemies shoot back";
    EXPECT_TRUE(states.count(NpcState::Patrol)) << "patrollers walk their routes";
    EXPECT_TRUE(states.count(NpcState::Engage)) << "enemies fight";
    EXPECT_TRUE(states.count(NpcState::Hunt) || states.count(NpcState::Investigate)) << "they come looking";
    EXPECT_GT(reloads, 0);
    EXPECT_GT(bot.grenades, 0);
    EXPECT_LT(store.GetInt(GameConfiguration::gameGrenade), 5) << "grenades were thrown";
}

}  // namespace
}  // namespace game
