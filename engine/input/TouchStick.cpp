/*
 * Turns finger events into move axes, held directions and look motion on the input rig. A stick or
 * pad remembers the finger that landed first and ignores the rest until it is let go. The stick's
 * Update stores the shaped value and sends it to the rig, and Arrange later draws from that stored
 * value. Arrange also advances the fade clock, so it should run once a frame.
 */
#include "engine/input/TouchStick.h"

#include <algorithm>
#include <cmath>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"

namespace rv {

namespace {
// Compared with the shaped value, not the raw offset: with a dead zone of 0.12 the thumb has to
// pass 0.56 of the radius.
constexpr float kDirectionThreshold = 0.5f;
}

// Keeps the direction and reshapes the length: 0.56 with a dead zone of 0.12 gives 0.44 / 0.88 =
// 0.5. Capping the dead zone at 0.9 keeps the divisor above zero, and the length test covers a
// centred thumb with no dead zone.
glm::vec2 TouchStick::Shape(glm::vec2 offset, float dz) {
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    dz = std::clamp(dz, 0.0f, 0.9f);
    if (length <= dz || length <= 0.0f) return glm::vec2(0.0f);
    // Rescaled so the response starts from 0 at the dead zone's edge.
    return offset / length * std::min((length - dz) / (1.0f - dz), 1.0f);
}

Rect TouchStick::StickArea() const {
    const Rect home = placement.Place(Screen());
    if (!floating || !m_finger) return home;
    const glm::vec2 half = home.Size() * 0.5f;
    return {m_floatCentre - half, m_floatCentre + half};
}

Rect TouchStick::TouchArea() const {
    if (floating) return floatZone.Place(Screen());
    const Rect stick = StickArea();
    const glm::vec2 half = stick.Size() * 0.5f * zoneScale;
    return {stick.Center() - half, stick.Center() + half};
}

float TouchStick::ShownOpacity() const {
    if (m_finger || !floating) return opacity;
    // Half way through the fade the default stick shows 0.8 + (0.3 - 0.8) * 0.5 = 0.55. The min
    // below keeps a resting stick from being brighter than a held one.
    const float t = fadeSeconds > 0.0f ? std::clamp(m_sinceRelease / fadeSeconds, 0.0f, 1.0f) : 1.0f;
    return opacity + (std::min(idleOpacity, opacity) - opacity) * t;
}

void TouchStick::FingerDown(InputSource finger, glm::vec2 at) {
    if (m_finger || !Rig()) return;  // one thumb per stick
    // Set before Update, which does nothing without an owner and, through StickArea, needs it to
    // find the floating centre.
    m_finger = finger;
    if (floating) {
        // The stick comes up under the thumb, kept whole on the screen.
        const ScreenInfo screen = Screen();
        const float half = placement.Place(screen).Width() * 0.5f;
        m_floatCentre = {std::clamp(at.x, half, std::max(screen.size.x - half, half)),
                         std::clamp(at.y, half, std::max(screen.size.y - half, half))};
    }
    Update(at);
}

void TouchStick::FingerMoved(InputSource finger, glm::vec2 at) {
    if (m_finger == finger) Update(at);
}

void TouchStick::FingerUp(InputSource finger) {
    if (m_finger == finger) LetGo();
}

void TouchStick::Update(glm::vec2 at) {
    InputRig* rig = Rig();
    if (!rig || !m_finger) return;
    const Rect stick = StickArea();
    // At least one pixel, so the division below is never by zero.
    const float radius = std::max(stick.Width() * 0.5f, 1.0f);
    m_value = Shape((at - stick.Center()) / radius, deadZone);

    ControlSet& controls = rig->Controls();
    const InputSource finger = *m_finger;
    controls.SetAxis(axisX, finger, m_value.x);
    controls.SetAxis(axisY, finger, m_value.y);
    if (!holdDirections) return;
    // The state is sent on every update, false included, so a direction is dropped when the thumb
    // comes back. A diagonal push can hold two at once.
    controls.Hold(controls::Left, finger, m_value.x < -kDirectionThreshold);
    controls.Hold(controls::Right, finger, m_value.x > kDirectionThreshold);
    controls.Hold(controls::Forward, finger, m_value.y > kDirectionThreshold);
    controls.Hold(controls::Back, finger, m_value.y < -kDirectionThreshold);
}

void TouchStick::LetGo() {
    if (!m_finger) return;
    // Must come before the reset, as the rig's inputs are released by the finger that set them.
    // Without a rig the stick still returns to rest.
    if (InputRig* rig = Rig()) rig->Controls().Release(*m_finger);
    m_finger.reset();
    m_value = glm::vec2(0.0f);
    m_sinceRelease = 0.0f;
}

void TouchStick::Arrange() {
    // Real time, so the fade does not depend on the game clock.
    if (!m_finger) m_sinceRelease += GetTime().realDelta;
    const ScreenInfo screen = Screen();
    // The children are placed relative to this object's frame, so its own rectangle is set first.
    PlaceWidget(Object(), TouchArea(), screen);
    const Rect stick = StickArea();
    const float alpha = ShownOpacity();
    if (SceneObject* base = Object().FindChild("Base")) {
        PlaceWidget(*base, stick, screen);
        if (Image* image = base->Get<Image>()) image->color.a = alpha;
    }
    if (SceneObject* knob = Object().FindChild("Knob")) {
        // Follows the shaped value rather than the thumb itself, so the knob's centre stops at the
        // rim.
        const glm::vec2 centre = stick.Center() + m_value * stick.Width() * 0.5f;
        const glm::vec2 half = stick.Size() * 0.5f * knobScale;
        PlaceWidget(*knob, {centre - half, centre + half}, screen);
        if (Image* image = knob->Get<Image>()) image->color.a = alpha;
    }
}

void TouchLookPad::FingerDown(InputSource finger, glm::vec2 at) {
    if (m_finger) return;
    m_finger = finger;
    // Landing only sets the starting point, so a touch by itself turns nothing.
    m_last = at;
}

void TouchLookPad::FingerMoved(InputSource finger, glm::vec2 at) {
    InputRig* rig = Rig();
    if (m_finger != finger || !rig) return;
    // Movement since the last event, in inches: 80 pixels at 160 dpi is 0.5 inch, which adds 20 at
    // the default rate.
    const glm::vec2 inches = (at - m_last) / std::max(Screen().dpi, 1.0f);
    m_last = at;
    rig->Controls().AddAxisDelta(axisX, inches.x * lookPerInch);
    rig->Controls().AddAxisDelta(axisY, inches.y * lookPerInch);
}

void TouchLookPad::FingerUp(InputSource finger) {
    if (m_finger == finger) m_finger.reset();
}

}  // namespace rv
