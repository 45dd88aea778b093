/*
 * Reports the player's first touch to the controller and puts out the smoke; istrigger is set
 * beforehand, so later contacts are ignored.
 */
#include "game/mission/LootBox.h"

#include "engine/physics/Collider.h"
#include "game/mission/GamePlayController.h"

namespace game {

void LootBox::OnColliderEntered(rv::Collider& other) {
    if (other.Object().tag != "Player" || istrigger) return;
    istrigger = true;
    if (GamePlayController* controller = GamePlayController::Instance()) controller->LootBoxTriggered(*this);
    if (rv::SceneObject* s = smoke.Get()) s->SetOn(false);
}

}  // namespace game
