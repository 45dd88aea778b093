#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/character/NpcMover.h"
#include "game/character/Perception.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/DeathReport.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCRegistry.h"

namespace game {

namespace {
constexpr float kSenseInterval = 0.2f;  // seconds between sight checks of one NPC
constexpr float kHurtMemory = 1.5f;

bool PlayerAlive(const rv::SceneObject* o) {
    const FPSPlayer* player = o ? o->Get<FPSPlayer>() : nullptr;
    return player && !player->IsDead();
}
}  // namespace

bool AI::TargetAlive() const {
    const rv::SceneObject* t = target.Get();
    if (!t || !t->IsOnInTree()) return false;
    if (const AI* other = t->Get<AI>()) return other->IsAlive();
    if (t->Get<FPSPlayer>()) return PlayerAlive(t);
    return true;
}

glm::vec3 AI::TargetAimPoint() const {
    const rv::SceneObject* t = target.Get();
    if (!t) return Object().Position();
    if (const AI* other = t->Get<AI>()) return other->AimPoint();
    if (const FPSPlayer* player = t->Get<FPSPlayer>())
        return t->Position() + glm::vec3(0.0f, player->CapsuleHeight() * 0.25f, 0.0f);
    return t->Position() + glm::vec3(0.0f, targetEyeHeight, 0.0f);
}

bool AI::CanSee(const glm::vec3& point, rv::SceneObject* ignore) const {
    const rv::SceneObject& self = Object();
    const glm::vec3 eye = self.Position() + glm::vec3(0.0f, lookHeight, 0.0f);
    SightCheck check;
    check.eye = eye;
    check.forward = self.Forward();
    check.fieldOfViewDegrees = fieldOfViewDegrees;
    check.range = sightRange;
    check.blockMask = combat_layers::kSightBlockMask;
    (void)ignore;
    return Sees(GetWorld().GetSubsystem<rv::PhysicsWorld>(), check, point);
}

void AI::ChooseTarget() {
    // The game's choice stands while it lives; otherwise the nearest
    // opponent in sight: the player (for the other side) or a hostile NPC.
    // In a team match a bot whose given target is out of sight fights
    // whoever of the other side it does see, and still knows where its own
    // target is afterwards.
    if (TargetAlive()) {
        const bool teamMatch = IsTeamDeathMatch() || IsTeamsUp();
        if (!teamMatch || !m_targetGiven || CanSee(TargetAimPoint(), target.Get())) return;
        if (const auto seen = NearestVisibleOpponent(); seen.object) TakeTarget(seen);
        return;
    }
    target.Reset();
    TargetAIComponent.Reset();
    if (const auto seen = NearestVisibleOpponent(); seen.object) TakeTarget(seen);
}

AI::SeenOpponent AI::NearestVisibleOpponent() const {
    const glm::vec3 here = Object().Position();
    float best = sightRange;
    SeenOpponent seen;
    if (factionNum != 0 && PlayerAlive(playerObj.Get())) {
        const glm::vec3 at = playerObj->Position();
        const float d = glm::distance(here, at);
        if (d < best && CanSee(at + glm::vec3(0.0f, 0.4f, 0.0f), playerObj.Get())) {
            best = d;
            seen.object = playerObj.Get();
        }
    }
    NPCRegistry* registry = m_registry.Get();
    if (!registry) return seen;
    // Nearest first, so only the opponents up to the first one in sight cost a
    // ray; the sort is stable, so of two at the same distance the one that
    // registered first wins, as a walk in registry order would choose.
    std::vector<std::pair<float, AI*>>& candidates = m_sightCandidates;
    candidates.clear();
    registry->ForEachMember([&](AI& other) {
        if (&other == this || other.factionNum == factionNum || !other.IsAlive() || !other.Started()) return;
        const float d = glm::distance(here, other.Object().Position());
        if (d < best) candidates.emplace_back(d, &other);
    });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [d, other] : candidates) {
        if (!CanSee(other->AimPoint(), &other->Object())) continue;
        seen.object = &other->Object();
        seen.ai = other;
        break;
    }
    return seen;
}

void AI::TakeTarget(const SeenOpponent& seen) {
    target.Reset(seen.object);
    TargetAIComponent.Reset(seen.ai);
    if (seen.ai) {
        targetEyeHeight = seen.ai->eyeHeight;
    } else {
        NoticePlayer();
    }
}

void AI::UpdatePlayerIsBehind() {
    playerIsBehind = false;
    const rv::SceneObject* player = playerObj.Get();
    if (!player) return;
    glm::vec3 to = player->Position() - Object().Position();
    to.y = 0.0f;
    const float d = glm::length(to);
    if (d > 3.0f || d < 1e-3f) return;
    glm::vec3 forward = Object().Forward();
    forward.y = 0.0f;
    if (glm::length(forward) < 1e-4f) return;
    playerIsBehind = glm::dot(glm::normalize(forward), to / d) < -0.2f;
}

NpcSenses AI::Sense(float dt) {
    NpcSenses s = m_lastSenses;
    const rv::SceneObject& self = Object();
    s.now = GetTime().time();
    s.position = self.Position();
    glm::vec3 forward = self.Forward();
    forward.y = 0.0f;
    s.forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, -1.0f);
    UpdatePlayerIsBehind();

    m_senseTimer -= dt;
    if (m_senseTimer <= 0.0f) {
        m_senseTimer += kSenseInterval;
        ChooseTarget();
        s.hasTarget = TargetAlive();
        s.targetVisible = s.hasTarget && CanSee(TargetAimPoint(), target.Get());
        if (s.targetVisible) {
            m_lastSeenPos = TargetAimPoint();
            m_lastSeenTime = s.now;
        }
    }
    s.hasTarget = TargetAlive();
    if (!s.hasTarget) s.targetVisible = false;
    // Hunters and NPCs sent after a target always know where it is.
    s.targetKnown = s.hasTarget && (m_targetGiven || (huntPlayer && target.Get() == playerObj.Get()));
    if (s.hasTarget) {
        s.targetPosition = (s.targetVisible || s.targetKnown) ? TargetAimPoint() : m_lastSeenPos;
        s.targetDistance = glm::distance(s.position, TargetAimPoint());
    }

    s.heardNoise = m_noiseFresh;
    s.noisePosition = m_noisePos;
    m_noiseFresh = false;

    const CharacterDamage* health = CharacterDamageComponent.Get();
    s.healthRatio = health ? health->HealthRatio() : 1.0f;
    s.hurtRecently = attackedTime >= 0.0 && s.now - attackedTime < kHurtMemory;

    s.hasLeader = isPlayerCampanion && playerObj;
    if (s.hasLeader) {
        s.leaderPosition = playerObj->Position();
        glm::vec3 lf = playerObj->Forward();
        lf.y = 0.0f;
        s.leaderForward = glm::length(lf) > 1e-4f ? glm::normalize(lf) : glm::vec3(0.0f, 0.0f, -1.0f);
    }
    const NpcMover* mover = Mover();
    // Only a move under way can arrive; a standing NPC has not reached anything.
    s.arrived = mover && mover->IsMoving() && mover->Arrived();
    m_lastSenses = s;
    return s;
}

}  // namespace game
