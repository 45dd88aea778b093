#include "engine/input/TouchStick.h"

#include <cmath>

#include "engine/input/ControlNames.h"

namespace rv {

namespace {
constexpr float kDirectionThreshold = 0.5f;
}

std::optional<ScreenRect> TouchStick::TouchArea() const {
    const InputRig* rig = Rig();
    if (!rig) return std::nullopt;
    const ScreenRect stick = placement.Place(rig->Screen());
    const glm::vec2 half = stick.Size() * 0.5f * zoneScale;
    return ScreenRect{stick.Centre() - half, stick.Centre() + half};
}

void TouchStick::FingerDown(InputSource finger, glm::vec2 at) {
    InputRig* rig = Rig();
    if (!rig || m_finger) return;  // one thumb per stick
    m_finger = finger;
    m_centre = floating ? at : placement.Place(rig->Screen()).Centre();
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
    const float radius = std::max(placement.Place(rig->Screen()).Size().x * 0.5f, 1.0f);
    glm::vec2 offset = at - m_centre;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (length > radius) offset *= radius / length;
    m_knobOffset = offset;
    m_value = {offset.x / radius, -offset.y / radius};  // screen y grows downwards
    Feed(*rig, *m_finger);
}

void TouchStick::Feed(InputRig& rig, InputSource finger) {
    ControlSet& controls = rig.Controls();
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
    m_value = m_knobOffset = glm::vec2(0.0f);
    if (InputRig* rig = Rig()) rig->Controls().Release(*m_finger);
    m_finger.reset();
}

std::optional<ScreenRect> TouchLookPad::TouchArea() const {
    const InputRig* rig = Rig();
    if (!rig) return std::nullopt;
    return area.Place(rig->Screen());
}

void TouchLookPad::FingerDown(InputSource finger, glm::vec2 at) {
    if (m_finger) return;
    m_finger = finger;
    m_last = at;
}

void TouchLookPad::FingerMoved(InputSource finger, glm::vec2 at) {
    InputRig* rig = Rig();
    if (m_finger != finger || !rig) return;
    const glm::vec2 inches = (at - m_last) / std::max(rig->Screen().dpi, 1.0f);
    m_last = at;
    rig->Controls().AddAxisDelta(axisX, inches.x * lookPerInch);
    rig->Controls().AddAxisDelta(axisY, -inches.y * lookPerInch);
}

void TouchLookPad::FingerUp(InputSource finger) {
    if (m_finger == finger) m_finger.reset();
}

}  // namespace rv
