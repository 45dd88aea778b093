/*
 * Sets off the explosive through its own damage path, dealing one point more than its hit points:
 * 51 for 50.
 */
#include "game/mission/EffectHandler.h"

#include "engine/runtime/SceneObject.h"
#include "game/combat/ExplosiveObject.h"

namespace game {

void EffectHandler::OnEnabled() {
    ExplosiveObjectComponent.Reset(Get<ExplosiveObject>());
    if (ExplosiveObject* explosive = ExplosiveObjectComponent.Get())
        explosive->ApplyDamage(explosive->hitPoints + 1.0f);
    if (destroyObject) Object().Destroy(3.0f);
}

}  // namespace game
