#include "game/mission/TriggerPoint.h"

#include "engine/physics/Collider.h"
#include "game/combat/AI.h"
#include "game/combat/LocationDamage.h"
#include "game/mission/GamePlayController.h"

namespace game {

void TriggerPoint::OnColliderEntered(rv::Collider& other) {
    if (other.Object().tag != "Flesh" || isTriggered) return;
    // Set by the first "Flesh" collider even when it is no body part, so the
    // spot never fires again.
    isTriggered = true;
    LocationDamage* part = other.Object().Get<LocationDamage>();
    if (!part) return;
    if (AI* npc = part->AIComponent.Get()) npc->Object().SetOn(false);
    if (GamePlayController* controller = GamePlayController::Instance()) controller->OnGameFail();
}

}  // namespace game
