/*
 * Turns pointer events into the clicked event; Click() checks sensitivity first, so an insensitive
 * button never reaches its listeners.
 */
#include "engine/ui/Button.h"

namespace rv {

bool Button::Click() {
    if (!IsSensitive()) return false;
    clicked.Emit();
    return true;
}

void Button::OnPointerPressed(const PointerEvent&) {
    m_pressed = IsSensitive();
}

void Button::OnPointerReleased(const PointerEvent&) {
    m_pressed = false;
}

void Button::OnPointerClicked(const PointerEvent&) {
    Click();
}

}  // namespace rv
