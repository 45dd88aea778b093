#pragma once
#include "engine/runtime/Component.h"

namespace game {

// A guarded spot: the first enemy body part that reaches it removes that
// enemy and fails the mission. It fires once.
class TriggerPoint : public rv::Component {
public:
    bool isTriggered = false;

    void OnColliderEntered(rv::Collider& other) override;
};

}  // namespace game
