/*
 * Switches the ring on and off together with the component; an unset ring is skipped.
 */
#include "game/menus/ChoiceHighlight.h"

#include "engine/runtime/SceneObject.h"

namespace game {

void ChoiceHighlight::OnEnabled() {
    if (rv::SceneObject* r = ring.Get()) r->SetOn(true);
}

void ChoiceHighlight::OnDisabled() {
    if (rv::SceneObject* r = ring.Get()) r->SetOn(false);
}

}  // namespace game
