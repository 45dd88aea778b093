#include "game/mission/EdgeClimb.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/runtime/SceneObject.h"
#include "game/character/FPSWalker.h"
#include "game/combat/FPSPlayer.h"

namespace game {
namespace {
// The player's place is the middle of its standing capsule.
constexpr float kCapsuleMiddle = 0.9f;
// A body touching the box counts, not only one whose middle is in it.
constexpr float kBodyRadius = 0.4f;
}  // namespace

void EdgeClimb::OnFrame() {
    const rv::BoxCollider* volume = Get<rv::BoxCollider>();
    if (!volume || !volume->enabled()) return;
    FPSPlayer* player = FPSPlayer::Find(GetWorld());
    const FPSWalker* walker = player ? player->FPSWalkerComponent.Get() : nullptr;
    if (!walker || walker->IsGrounded()) return;
    const glm::vec3 feet = player->Object().Position() - glm::vec3(0.0f, kCapsuleMiddle, 0.0f);
    const glm::vec3 local = glm::inverse(Object().Rotation()) * (feet - Object().Position());
    const glm::vec3 half = volume->size * 0.5f;
    if (std::abs(local.x) > half.x + kBodyRadius || std::abs(local.z) > half.z + kBodyRadius ||
        local.y < -half.y - kBodyRadius || local.y > half.y)
        return;
    const glm::vec3 at = top + glm::vec3(0.0f, kCapsuleMiddle, 0.0f);
    if (!player->Teleport(at)) player->Object().SetPosition(at);
    ++m_climbs;
}

}  // namespace game
