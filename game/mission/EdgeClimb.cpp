#include "game/mission/EdgeClimb.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/SceneObject.h"
#include "game/combat/FPSPlayer.h"

namespace game {
namespace {
// The player's place is the middle of its standing capsule.
constexpr float kCapsuleMiddle = 0.9f;
}  // namespace

void EdgeClimb::OnColliderEntered(rv::Collider& other) {
    if (other.Object().tag != "Player") return;
    FPSPlayer* player = FPSPlayer::Find(GetWorld());
    if (!player) return;
    const glm::vec3 at = top + glm::vec3(0.0f, kCapsuleMiddle, 0.0f);
    if (!player->Teleport(at)) player->Object().SetPosition(at);
    ++m_climbs;
}

}  // namespace game
