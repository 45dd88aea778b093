#pragma once
#include <glm/vec2.hpp>

#include "engine/input/InputSource.h"
#include "engine/runtime/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetFrame.h"

namespace rv {

class InputRig;

// An on-screen control: a widget (on an object under a canvas, with an Image
// that takes the touches) that turns the fingers pressing it into the named
// controls of the world's input rig. The UISystem gives each finger to the
// widget it landed on until it lifts, even when it slides off, so a stick, a
// look pad and a button each keep their own thumb.
//
// Every frame the control puts its widget where its placement says, sized in
// inches for the screen's density. Switching the control (or its object) off
// lets go of whatever its fingers held.
class TouchControl : public Component, public PointerListener {
  public:
    // Where the control takes touches now, in widget space (pixels, y up).
    virtual Rect TouchArea() const = 0;

    void OnPointerPressed(const PointerEvent& e) override { FingerDown(FingerOf(e.pointerId), e.position); }
    void OnPointerMoved(const PointerEvent& e) override { FingerMoved(FingerOf(e.pointerId), e.position); }
    void OnPointerReleased(const PointerEvent& e) override { FingerUp(FingerOf(e.pointerId)); }

    void OnEnabled() override { Arrange(); }
    void OnAfterFrame() override { Arrange(); }
    void OnDisabled() override { LetGo(); }

  protected:
    static InputSource FingerOf(int pointerId) {
        return MakeSource(SourceKind::Touch, 0, static_cast<uint32_t>(pointerId));
    }
    InputRig* Rig() const;
    ScreenInfo Screen() const;

    virtual void FingerDown(InputSource finger, glm::vec2 at) = 0;
    virtual void FingerMoved(InputSource /*finger*/, glm::vec2 /*at*/) {}
    virtual void FingerUp(InputSource finger) = 0;
    // Lets go of whatever the control's fingers hold.
    virtual void LetGo() = 0;
    // Places the widget and its parts, and shows the control's state.
    virtual void Arrange() = 0;
};

}  // namespace rv
