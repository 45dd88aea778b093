#pragma once
#include "engine/runtime/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Pressable.h"

namespace rv {

// A pressable widget. A click is a press and a release on the button, routed
// by the UISystem; Click() runs the same listeners directly, for code and
// tests whose point is the listener rather than the hit test.
class Button : public Pressable, public PointerListener {
  public:
    Event<> clicked;

    // Runs the listeners when the button is sensitive and active.
    // Returns whether it did.
    bool Click();

    void OnPointerPressed(const PointerEvent&) override;
    void OnPointerReleased(const PointerEvent&) override;
    void OnPointerClicked(const PointerEvent&) override;
};

}  // namespace rv
