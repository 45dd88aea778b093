#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class BoxCollider;
}

namespace game {

// When anything enters its volume, enables `triggerToActivate`.
class EdgeClimbTriggerActivate : public rv::Component {
public:
    rv::Ref<rv::BoxCollider> triggerToActivate;

    void OnColliderEntered(rv::Collider& other) override;
};

}  // namespace game
