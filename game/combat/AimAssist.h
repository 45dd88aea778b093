#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

// Turns its object to face a target while aim assist is on. Starting it
// stores "on" for aim assist, over the player's choice in the settings.
class AimAssist : public rv::Component {
  public:
    rv::Ref<rv::SceneObject> target;
    bool isAimAssist = false;

    void SetTarget(rv::SceneObject* t);

    void OnFirstFrame() override;
    void OnAfterFrame() override;
};

}  // namespace game
