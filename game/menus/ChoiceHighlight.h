#pragma once
#include <string>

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

// The mark of a chosen tile, flag or tab: a bright frame along the widget's
// edges, hidden until shown. It leaves what the widget holds as it is, since
// a shade over a choice reads as "disabled".
rv::SceneObject& ChoiceOutline(rv::SceneObject& parent, const std::string& name, float thickness = 4.0f);

}  // namespace game
