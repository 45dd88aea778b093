#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class Text;
}

namespace game {

// On the pause screen: what the keys and the mouse do, with the player's own
// keys, or the pad's buttons while a pad is being played. A player who
// plays by touch has nothing to learn here, so the list stays away from a
// touch screen unless the keyboard is in use.
class PauseKeyList : public rv::Component {
  public:
    rv::Ref<rv::SceneObject> panel;
    rv::Ref<rv::Text> heading, actions, presses;

    void OnEnabled() override { Fill(); }
    void Fill();
};

}  // namespace game
