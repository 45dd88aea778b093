#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class SceneObject;
class Text;
}  // namespace rv

namespace game {

// The gold balance as the store holds it, kept current while its screen is
// in view: a purchase shows at once what is left.
class GoldBalance : public rv::Component {
  public:
    rv::Ref<rv::Text> txt_Gold;

    void OnEnabled() override { Refresh(); }
    void OnFrame() override { Refresh(); }
    void Refresh();
};

// A coin and the balance in the top right corner of a screen.
GoldBalance& BuildGoldBalance(rv::SceneObject& screen);

}  // namespace game
