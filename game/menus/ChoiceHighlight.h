#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

// Marks the current choice among several (the profile's avatars): while
// enabled its ring shows, disabled it hides. Still, so an idle screen does
// not draw new frames.
class ChoiceHighlight : public rv::Component {
  public:
    rv::Ref<rv::SceneObject> ring;

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace game
