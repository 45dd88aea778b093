#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class ExplosiveObject;

// Each time its object is switched on, detonates the explosive on the same
// object at once, and optionally removes itself 3 s later.
class EffectHandler : public rv::Component {
public:
    rv::Ref<ExplosiveObject> ExplosiveObjectComponent;
    bool destroyObject = false;

    void OnEnabled() override;
};

}  // namespace game
