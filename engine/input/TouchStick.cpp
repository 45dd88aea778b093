#include "engine/input/TouchStick.h"

#include <cmath>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/runtime/SceneObject.h"

namespace rv {

namespace {
constexpr float kDirectionThreshold = 0.5f;
}

Rect TouchStick::TouchArea() const {
    const Rect stick = StickArea();
    const glm::vec2 half = stick.Size() * 0.5f * zoneScale;
    return {stick.Center() - half, stick.Center() + half};
}

void TouchStick::FingerDown(InputSource finger, glm::vec2 at) {
    if (m_finger || !Rig()) return;  // one thumb per stick
    m_finger = finger;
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
    const float radius = std::max(stick.Width() * 0.5f, 1.0f);
    glm::vec2 offset = (at - stick.Center()) / radius;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (length > 1.0f) offset /= length;
    m_value = offset;

    ControlSet& controls = rig->Controls();
    const InputSource finger = *m_finger;
    controls.SetAxis(axisX, finger, m_value.x);
    controls.SetAxis(axisY, finger, m_value.y);
    if (!holdDirections) return;
    controls.Hold(controls::Left, finger, m_value.x < -kDirectionThreshold);
    controls.Hold(controls::Right, finger, m_value.x > kDirectionThreshold);
    controls.Hold(controls::Forward, finger, m_value.y > kDirectionThreshold);
    controls.Hold(controls::Back, finger, m_value.y < -kDirectionThreshold);
}

void TouchStick::LetGo() {
    if (!m_finger) return;
    if (InputRig* rig = Rig()) rig->Controls().Release(*m_finger);
    m_finger.reset();
    m_value = glm::vec2(0.0f);
}

void TouchStick::Arrange() {
    const ScreenInfo screen = Screen();
    PlaceWidget(Object(), TouchArea(), screen);
    const Rect stick = StickArea();
    if (SceneObject* base = Object().FindChild("Base")) PlaceWidget(*base, stick, screen);
    if (SceneObject* knob = Object().FindChild("Knob")) {
        const glm::vec2 centre = stick.Center() + m_value * stick.Width() * 0.5f;
        const glm::vec2 half = stick.Size() * 0.5f * knobScale;
        PlaceWidget(*knob, {centre - half, centre + half}, screen);
    }
}

void TouchLookPad::FingerDown(InputSource finger, glm::vec2 at) {
    if (m_finger) return;
    m_finger = finger;
    m_last = at;
}

void TouchLookPad::FingerMoved(InputSource finger, glm::vec2 at) {
    InputRig* rig = Rig();
    if (m_finger != finger || !rig) return;
    const glm::vec2 inches = (at - m_last) / std::max(Screen().dpi, 1.0f);
    m_last = at;
    rig->Controls().AddAxisDelta(axisX, inches.x * lookPerInch);
    rig->Controls().AddAxisDelta(axisY, inches.y * lookPerInch);
}

void TouchLookPad::FingerUp(InputSource finger) {
    if (m_finger == finger) m_finger.reset();
}

}  // namespace rv
