#pragma once
#include <optional>
#include <string>

#include "engine/input/TouchPlacement.h"

namespace rv {

// The on-screen move stick. The thumb that lands in its zone owns it until it
// lifts; its offset from the stick's centre, as a fraction of the stick's
// radius (at most 1), drives the two move axes, and pushing past half way
// also holds the direction buttons (Left, Right, Forward, Back). A floating
// stick centres itself where the thumb lands.
class TouchStick : public TouchControl {
public:
    std::string axisX = "Joystick Move X";
    std::string axisY = "Joystick Move Y";
    bool holdDirections = true;
    bool floating = false;
    TouchPlacement placement{{0.0f, 1.0f}, {1.1f, -1.1f}, 1.2f};
    float zoneScale = 1.6f;  // the zone that catches a thumb, relative to the stick
    int order = 5;

    glm::vec2 Value() const { return m_value; }           // right and forward positive
    glm::vec2 KnobOffset() const { return m_knobOffset; }  // window pixels from the centre, for drawing
    bool IsHeld() const { return m_finger.has_value(); }

    std::optional<ScreenRect> TouchArea() const override;
    int TouchOrder() const override { return order; }
    void FingerDown(InputSource finger, glm::vec2 at) override;
    void FingerMoved(InputSource finger, glm::vec2 at) override;
    void FingerUp(InputSource finger) override;

protected:
    void LetGo() override;

private:
    void Update(glm::vec2 at);
    void Feed(InputRig& rig, InputSource finger);

    std::optional<InputSource> m_finger;
    glm::vec2 m_centre{0.0f};
    glm::vec2 m_value{0.0f};
    glm::vec2 m_knobOffset{0.0f};
};

// The look pad: drags of the finger that owns it become look motion for the
// frame ("Joystick Look X/Y", right and up positive). Further fingers landing
// on the pad are kept by it and change nothing.
class TouchLookPad : public TouchControl {
public:
    std::string axisX = "Joystick Look X";
    std::string axisY = "Joystick Look Y";
    ScreenFraction area;  // the right half of the screen by default
    float lookPerInch = 40.0f;
    int order = 0;

    bool IsHeld() const { return m_finger.has_value(); }

    std::optional<ScreenRect> TouchArea() const override;
    int TouchOrder() const override { return order; }
    void FingerDown(InputSource finger, glm::vec2 at) override;
    void FingerMoved(InputSource finger, glm::vec2 at) override;
    void FingerUp(InputSource finger) override;

protected:
    void LetGo() override { m_finger.reset(); }

private:
    std::optional<InputSource> m_finger;
    glm::vec2 m_last{0.0f};
};

}  // namespace rv
