#include "game/mission/PerchSightKeeper.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/character/CharacterPose.h"
#include "game/combat/AI.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/NPCRegistry.h"
#include "game/combat/PlayerView.h"
#include "game/mission/MovementLock.h"

namespace game {

bool PerchSightKeeper::InSight(const PlayerView& player, AI& ai) const {
    rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>();
    if (!physics) return true;
    const glm::vec3 eye = player.CameraPosition();
    const rv::SceneObject& body = ai.Object();
    // The chest or the head, where the figure holds it: a head over a wall
    // can be shot, but a ray over a crouched one grazes only the body's
    // outline, and counting that as seen kept such an enemy in cover for good.
    const rv::SceneObject* model = ai.objectWithAnims.Get();
    const CharacterPose* pose = model ? model->Get<CharacterPose>() : nullptr;
    const rv::SceneObject* head = pose ? pose->parts.head.Get() : nullptr;
    const glm::vec3 top = head ? head->Position() : body.Position() + glm::vec3(0.0f, 1.6f, 0.0f);
    for (const glm::vec3& point : {ai.AimPoint(), top}) {
        const glm::vec3 to = point - eye;
        const float distance = glm::length(to);
        if (distance < 1e-3f) return true;
        const auto hit = physics->RayTest(eye, to / distance, distance + 0.5f, player.ShotMask());
        if (hit && hit->object && (hit->object == &body || hit->object->IsDescendantOf(body))) return true;
    }
    return false;
}

std::optional<glm::vec3> PerchSightKeeper::SpotInSight(const PlayerView& player,
                                                       const glm::vec3& near) const {
    rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>();
    const rv::NavigationSystem* navigation = GetWorld().GetSubsystem<rv::NavigationSystem>();
    const rv::NavMesh* mesh = navigation ? navigation->Mesh() : nullptr;
    if (!physics || !mesh) return std::nullopt;
    const glm::vec3 eye = player.CameraPosition();
    auto clear = [&](const glm::vec3& to) {
        const glm::vec3 d = to - eye;
        const float length = glm::length(d);
        return length < 1e-3f || !physics->RayTest(eye, d / length, length, combat_layers::kSightBlockMask);
    };
    // Rings around the spot, nearest first; both the chest and the head, and
    // half a step to either side, so a line that grazes a corner is not taken.
    for (float radius : {0.0f, 2.0f, 4.0f, 6.0f, 9.0f, 12.0f})
        for (int step = 0; step < (radius > 0.0f ? 12 : 1); ++step) {
            const float angle = glm::radians(30.0f * static_cast<float>(step));
            const glm::vec3 guess = near + radius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
            const auto onMesh = mesh->SamplePosition(guess, 1.5f, 1);
            if (!onMesh) continue;
            const glm::vec3 p = *onMesh;
            const glm::vec3 side = glm::normalize(glm::cross(p - eye, glm::vec3(0.0f, 1.0f, 0.0f))) * 0.35f;
            if (clear(p + glm::vec3(0.0f, 1.2f, 0.0f)) && clear(p + glm::vec3(0.0f, 1.6f, 0.0f)) &&
                clear(p + glm::vec3(0.0f, 1.2f, 0.0f) + side) &&
                clear(p + glm::vec3(0.0f, 1.2f, 0.0f) - side))
                return p;
        }
    return std::nullopt;
}

void PerchSightKeeper::OnFrame() {
    m_sinceCheck += GetTime().delta;
    if (m_sinceCheck < checkInterval) return;
    const float elapsed = m_sinceCheck;
    m_sinceCheck = 0.0f;
    const MovementLock* held = lock.Get();
    if (!held || !held->Locked()) return;
    if (!m_player) m_player = PlayerView::Find(GetWorld());
    const PlayerView* player = m_player.Get();
    const NPCRegistry* registry = NPCRegistry::Find(GetWorld());
    if (!player || !registry) return;

    std::erase_if(m_watched, [](const Watched& w) {
        const AI* ai = w.ai.Get();
        return !ai || !ai->IsAlive();
    });
    registry->ForEachMember([&](AI& ai) {
        if (ai.factionNum == 0 || ai.isPlayerCampanion || !ai.Started() || !ai.IsAlive()) return;
        auto it = std::find_if(m_watched.begin(), m_watched.end(),
                               [&ai](const Watched& w) { return w.ai.Get() == &ai; });
        if (it == m_watched.end()) {
            m_watched.push_back({rv::Ref<AI>(&ai), ai.Object().Position(), std::nullopt, 0.0f});
            return;
        }
        if (InSight(*player, ai)) {
            it->hidden = 0.0f;
            return;
        }
        it->hidden += elapsed;
        if (it->hidden < hiddenSeconds) return;
        it->hidden = 0.0f;
        // Where it appeared is in sight of the perch, or near a spot that is.
        if (!it->inSight) it->inSight = SpotInSight(*player, it->post);
        if (it->inSight) ai.OrderMoveTo(*it->inSight);
    });
}

}  // namespace game
