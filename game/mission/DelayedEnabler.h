#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

// Each time its object is switched on, switches `obj` on `waitTime` seconds later.
class DelayedEnabler : public rv::Component {
public:
    rv::Ref<rv::SceneObject> obj;
    float waitTime = 0.0f;

    void OnEnabled() override;

private:
    rv::Sequence EnableLater();
};

}  // namespace game
