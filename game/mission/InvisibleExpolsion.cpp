/*
 * Spawns damageObject at its own position whenever it is enabled; with no template set, nothing
 * happens.
 */
#include "game/mission/InvisibleExpolsion.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace game {

void InvisibleExpolsion::OnEnabled() {
    if (!damageObject) return;
    GetWorld().Spawn(damageObject, Object().Position());
    rv::Log::Debug("object Instantiated");
}

}  // namespace game
