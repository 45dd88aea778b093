/*
 * Turns the fingers on the widget into holds on one named control, with each finger as its own
 * source, so the control stays held until the last one lifts. The same finger list decides the lit
 * state and which finger steers the look.
 */
#include "engine/input/TouchButton.h"

#include <algorithm>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/ui/Image.h"

namespace rv {

void TouchButton::FingerDown(InputSource finger, glm::vec2 at) {
    InputRig* rig = Rig();
    if (!rig) return;
    m_fingers.push_back({finger, at});
    rig->Controls().Hold(control, finger, true);
}

void TouchButton::FingerMoved(InputSource finger, glm::vec2 at) {
    auto it =
        std::find_if(m_fingers.begin(), m_fingers.end(), [&](const Touch& t) { return t.finger == finger; });
    if (it == m_fingers.end()) return;
    InputRig* rig = Rig();
    if (dragLooks && rig && it == m_fingers.begin()) {
        // A slide of 16 pixels at 160 dpi is 0.1 inch, or 4 units of look at the default 40 per
        // inch.
        const glm::vec2 inches = (at - it->last) / std::max(Screen().dpi, 1.0f);
        rig->Controls().AddAxisDelta(controls::JoystickLookX, inches.x * lookPerInch);
        rig->Controls().AddAxisDelta(controls::JoystickLookY, inches.y * lookPerInch);
    }
    // Kept up for fingers that do not steer too, so one that becomes first in the list starts
    // without a jump.
    it->last = at;
}

void TouchButton::FingerUp(InputSource finger) {
    const auto removed = std::erase_if(m_fingers, [&](const Touch& t) { return t.finger == finger; });
    if (InputRig* rig = Rig(); rig && removed > 0) rig->Controls().Hold(control, finger, false);
}

void TouchButton::LetGo() {
    if (InputRig* rig = Rig())
        for (const Touch& t : m_fingers) rig->Controls().Hold(control, t.finger, false);
    m_fingers.clear();
}

void TouchButton::Arrange() {
    PlaceWidget(Object(), TouchArea(), Screen());
    if (Image* image = Get<Image>()) image->color.a = IsPressed() ? pressedAlpha : idleAlpha;
}

}  // namespace rv
