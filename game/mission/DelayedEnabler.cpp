/*
 * Starts a wait at each enable and looks the target up only afterwards, skipping one that is gone
 * by then.
 */
#include "game/mission/DelayedEnabler.h"

#include "engine/runtime/SceneObject.h"

namespace game {

void DelayedEnabler::OnEnabled() { StartSequence(EnableLater()); }

rv::Sequence DelayedEnabler::EnableLater() {
    co_await rv::Wait(waitTime);
    if (rv::SceneObject* o = obj.Get()) o->SetOn(true);
}

}  // namespace game
