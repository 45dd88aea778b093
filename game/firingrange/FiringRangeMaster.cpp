/*
 * Drives the range from two sides: sequences that wait and then act (NextWave, RespawnPlayer), and
 * OnFrame, which counts the fallen and starts the next sequence once nobody is left. They share
 * m_enemies and two flags: m_waveComing keeps OnFrame from starting a wave while one is on its
 * way, and m_respawning does the same for deaths. The first wave is started by OnFirstFrame, and
 * every later one by OnFrame. The refs in m_enemies may be empty, so each use checks them first.
 */
#include "game/firingrange/FiringRangeMaster.h"

#include <algorithm>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/input/InputRig.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/NpcTemplates.h"
#include "game/combat/WaypointGroup.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"

namespace game {

void FiringRangeMaster::OnFirstFrame() {
    if (rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>()) rig->SetPointerLocked(true);
    if (FPSPlayer* p = player.Get())
        p->onDeath.Connect([this] {
            // A death reported while a respawn is already waiting starts no second one.
            if (!m_respawning) StartSequence(RespawnPlayer());
        });
    StartSequence(NextWave());
}

// Skips refs that are empty, either because OnFrame reset them after counting the kill or because
// the NPC is gone.
int FiringRangeMaster::EnemiesLeft() const {
    int n = 0;
    for (const auto& ai : m_enemies)
        if (ai && ai->IsAlive()) ++n;
    return n;
}

AI& FiringRangeMaster::SpawnEnemy(const rv::Template& kind, const glm::vec3& at, float yawDegrees) {
    rv::World& world = GetWorld();
    // The angle is negated because a positive turn about +Y runs anticlockwise seen from above,
    // while yawDegrees counts clockwise.
    rv::SceneObject& npc =
        world.Spawn(kind, at, glm::angleAxis(glm::radians(-yawDegrees), glm::vec3(0, 1, 0)));
    // The counter runs on across waves, so each NPC's name ends in a number of its own.
    npc.name += " " + std::to_string(++m_spawnCount);
    AI& ai = *npc.Get<AI>();
    m_enemies.emplace_back(&ai);
    return ai;
}

rv::Sequence FiringRangeMaster::NextWave() {
    // Raised before the wait: during the break no enemy is alive, and OnFrame would otherwise
    // start another wave every frame.
    m_waveComing = true;
    co_await rv::Wait(m_wave == 0 ? 1.0f : waveBreak);
    ++m_wave;
    // Drops the refs of earlier waves so the list doesn't grow for as long as the range runs.
    std::erase_if(m_enemies, [](const rv::Ref<AI>& ai) { return !ai || !ai->IsAlive(); });
    rv::Random& random = GetWorld().GetRandom();
    const rv::Template enemy = MakeNpcTemplate(NpcKind::Enemy);
    // Patrollers walk the routes.
    const int patrols = std::min<int>(static_cast<int>(routes.size()), 1 + m_wave / 2);
    // One patroller in wave 1, two in waves 2 and 3, three in wave 4, but never more than there
    // are routes. Adding the wave number shifts which routes are used. With no routes the loop
    // doesn't run, so the modulo never divides by zero.
    for (int i = 0; i < patrols; ++i) {
        WaypointGroup* route = routes[static_cast<size_t>((i + m_wave) % routes.size())].Get();
        // A patroller starts on its route's first waypoint, so a route without one is passed over
        // and the wave has one patroller fewer.
        if (!route || route->wayPoints.empty() || !route->wayPoints[0]) continue;
        AI& ai = SpawnEnemy(enemy, route->wayPoints[0]->Position(), 0.0f);
        ai.SetMyReady(route, true, false, false, false, 100.0f, 2.0f, "genericShooter", EnemyType::Simple);
    }
    // Watchers hold posts behind cover.
    const int watchers = std::min<int>(static_cast<int>(watchPosts.size()), 1 + m_wave);
    for (int i = 0; i < watchers; ++i) {
        // Steps of three spread the watchers out: with 7 posts, wave 2 uses posts 2, 5 and 1. The
        // posts within a wave are distinct as long as their number isn't a multiple of three.
        const Post& post = watchPosts[static_cast<size_t>((i * 3 + m_wave) % watchPosts.size())];
        AI& ai = SpawnEnemy(enemy, post.position, post.yawDegrees);
        ai.SetMyReady(nullptr, false, true, false, false, 100.0f, 2.0f, "genericShooter", EnemyType::Simple);
    }
    // Hunters come looking for the player from the second wave on.
    for (int i = 0; i < m_wave - 1 && !huntStarts.empty(); ++i) {
        const glm::vec3 at =
            huntStarts[static_cast<size_t>(random.Between(0, static_cast<int>(huntStarts.size())))];
        AI& ai = SpawnEnemy(enemy, at, 180.0f);
        ai.SetMyReady(nullptr, false, false, true, false, 100.0f, 2.0f, "genericShooter", EnemyType::Simple);
    }
    if (m_wave % 3 == 0 && !huntStarts.empty()) {
        AI& boss = SpawnEnemy(MakeNpcTemplate(NpcKind::Boss), huntStarts.front(), 180.0f);
        boss.SetMyReady(nullptr, false, false, true, false, 300.0f, 6.0f, "genericShooter", EnemyType::Boss);
    }
    // Lowered only after the whole wave is in m_enemies. Nothing waits between the spawns, so the
    // wave arrives in one go.
    m_waveComing = false;
    rv::Log::Info("[FiringRange] wave " + std::to_string(m_wave) + ": " + std::to_string(EnemiesLeft()) +
                  " enemies; " + std::to_string(m_kills) + " down so far");
}

rv::Sequence FiringRangeMaster::RespawnPlayer() {
    m_respawning = true;
    co_await rv::Wait(respawnDelay);
    // The player is looked up after the wait, not before it, because the object may have gone in
    // the meantime.
    FPSPlayer* p = player.Get();
    if (p) {
        p->RestoreHitPoints();
        // The protection starts before the move and lasts two seconds beyond it, so enemies near
        // the start can't kill the player on arrival.
        p->SetInvulnerable(true);
        p->Teleport(playerStart);
        p->SetLookYaw(0.0f);
        p->LevelLook();
        p->Rearm(std::nullopt);
    }
    // Lowered before the second wait, so a death after this point can start a new respawn.
    m_respawning = false;
    co_await rv::Wait(2.0f);
    if (FPSPlayer* again = player.Get()) again->SetInvulnerable(false);
}

// Each enemy that has fallen is counted once, then the frame decides about the next wave, handles
// the mouse and refreshes the text.
void FiringRangeMaster::OnFrame() {
    int alive = 0;
    for (auto& ai : m_enemies) {
        if (!ai) continue;
        if (ai->IsAlive()) {
            ++alive;
        } else if (ai->Started()) {
            ++m_kills;
            ai.Reset();  // counted once
        }
    }
    // The check on m_wave leaves the first wave to OnFirstFrame.
    if (alive == 0 && !m_waveComing && m_wave > 0) StartSequence(NextWave());
    if (rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>()) {
        // The back key toggles the capture: one press frees the mouse, the next takes it again.
        if (rig->BackKeyReleased()) rig->SetPointerLocked(!rig->IsPointerLocked());
    }
    UpdateHud();
}

void FiringRangeMaster::UpdateHud() {
    const FPSPlayer* p = player.Get();
    if (!p) return;
    char line[160];
    if (rv::Text* status = txt_Status.Get()) {
        // Hit points below zero show as 0, and a fraction is cut off, so 57.9 reads 57. snprintf
        // stops at the buffer's end, so a long text is shortened and can't overrun it.
        std::snprintf(line, sizeof line, "Health %d   Grenades %d   Kills %d",
                      static_cast<int>(std::max(0.0f, p->hitPoints)),
                      GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGrenade), m_kills);
        status->text = p->IsDead() ? std::string("Down - back in a moment") : std::string(line);
    }
    if (rv::Text* weaponText = txt_Weapon.Get()) {
        const WeaponBehavior* w = p->CurrentWeapon();
        if (!w) {
            weaponText->text.clear();
        } else if (w->IsGrenade()) {
            std::snprintf(line, sizeof line, "%s  %d", w->name.c_str(), w->ammo);
            weaponText->text = line;
        } else {
            std::snprintf(line, sizeof line, "%s  %d / %d%s", w->name.c_str(), w->bulletsLeft,
                          w->stats.clipSize, w->reloading ? "  reloading" : "");
            weaponText->text = line;
        }
    }
    if (rv::Text* wave = txt_Wave.Get()) {
        std::snprintf(line, sizeof line, "Wave %d   Enemies %d", m_wave, EnemiesLeft());
        wave->text = line;
    }
}

}  // namespace game
