/*
 * Enables a second trigger on entry, without checking what entered; nothing here disables it
 * again.
 */
#include "game/mission/EdgeClimbTriggerActivate.h"

#include "engine/physics/BoxCollider.h"

namespace game {

void EdgeClimbTriggerActivate::OnColliderEntered(rv::Collider& /*other*/) {
    if (rv::BoxCollider* trigger = triggerToActivate.Get()) trigger->SetEnabled(true);
}

}  // namespace game
