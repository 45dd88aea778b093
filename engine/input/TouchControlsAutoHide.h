#pragma once
#include "engine/runtime/Component.h"

namespace rv {

// On the parent of the touch controls, beside an OpacityGroup: hides them
// through that group while the player uses a gamepad or the keyboard and
// mouse, and shows them again at the next touch. Hidden controls still take a touch, so that touch already
// works.
class TouchControlsAutoHide : public Component {
  public:
    bool Hidden() const { return m_hidden; }
    void OnEnabled() override { Apply(); }
    void OnFrame() override { Apply(); }

  private:
    void Apply();
    bool m_hidden = false;
};

}  // namespace rv
