#include "game/mission/PerchSightKeeper.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/combat/NPCRegistry.h"
#include "game/combat/PlayerView.h"
#include "game/mission/MovementLock.h"

namespace game {

bool PerchSightKeeper::InSight(const PlayerView& player, AI& ai) const {
    rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>();
    if (!physics) return true;
    const glm::vec3 eye = player.CameraPosition();
    const rv::SceneObject& body = ai.Object();
    // The chest or the head: a head over a wall can be shot.
    for (const glm::vec3& point : {ai.AimPoint(), body.Position() + glm::vec3(0.0f, 1.6f, 0.0f)}) {
        const glm::vec3 to = point - eye;
        const float distance = glm::length(to);
        if (distance < 1e-3f) return true;
        const auto hit = physics->RayTest(eye, to / distance, distance + 0.5f, player.ShotMask());
        if (hit && hit->object && (hit->object == &body || hit->object->IsDescendantOf(body))) return true;
    }
    return false;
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
            m_watched.push_back({rv::Ref<AI>(&ai), ai.Object().Position(), 0.0f});
            return;
        }
        if (InSight(*player, ai)) {
            it->hidden = 0.0f;
            return;
        }
        it->hidden += elapsed;
        if (it->hidden < hiddenSeconds) return;
        it->hidden = 0.0f;
        ai.OrderMoveTo(it->post);
    });
}

}  // namespace game
