#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/InputSource.h"
#include "engine/runtime/Component.h"

namespace rv {

class InputRig;

// An axis-aligned area of the window, in window pixels (y down).
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
};

// An on-screen control that takes fingers: a stick, a look pad, a button.
// While enabled it is registered with the world's input rig, which gives it
// every finger that lands inside its touch area, and that finger's moves and
// lift, even when the finger slides off the control.
class TouchControl : public Component {
public:
    // Where the control takes touches now; nothing while it takes none.
    virtual std::optional<ScreenRect> TouchArea() const = 0;
    // Among overlapping controls the highest order takes the finger.
    virtual int TouchOrder() const { return 0; }

    virtual void FingerDown(InputSource finger, glm::vec2 at) = 0;
    virtual void FingerMoved(InputSource /*finger*/, glm::vec2 /*at*/) {}
    virtual void FingerUp(InputSource finger) = 0;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    InputRig* Rig() const;
    // Lets go of whatever the control's fingers hold; run when it is switched off.
    virtual void LetGo() {}
};

}  // namespace rv
