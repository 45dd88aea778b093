#pragma once
#include <optional>
#include <string>

#include "engine/input/TouchControl.h"
#include "engine/input/TouchPlacement.h"
#include "engine/runtime/Ref.h"

namespace rv {

class Image;

// The on-screen move stick. The thumb that lands in its zone (a little
// larger than the drawn stick) owns it until it lifts; its offset from the
// stick's centre, as a fraction of the stick's radius (at most 1), drives the
// two move axes, and pushing past half way also holds the direction buttons
// (Left, Right, Forward, Back). Its object takes the touches (an invisible
// Image over the zone); the children "Base" and "Knob" are drawn, the knob
// following the thumb.
class TouchStick : public TouchControl {
  public:
    std::string axisX = "Joystick Move X";
    std::string axisY = "Joystick Move Y";
    bool holdDirections = true;
    TouchPlacement placement{{0.0f, 0.0f}, {1.1f, 1.1f}, 1.2f};
    float zoneScale = 1.6f;   // the zone that catches a thumb, relative to the stick
    float knobScale = 0.45f;  // the knob's size, relative to the stick

    glm::vec2 Deflection() const { return m_value; }  // right and forward positive
    bool IsHeld() const { return m_finger.has_value(); }
    Rect StickArea() const { return placement.Place(Screen()); }
    Rect TouchArea() const override;

  protected:
    void FingerDown(InputSource finger, glm::vec2 at) override;
    void FingerMoved(InputSource finger, glm::vec2 at) override;
    void FingerUp(InputSource finger) override;
    void LetGo() override;
    void Arrange() override;

  private:
    void Update(glm::vec2 at);

    std::optional<InputSource> m_finger;
    glm::vec2 m_value{0.0f};
};

// The look pad: the drags of the finger that owns it become look motion for
// the frame ("Joystick Look X/Y", right and up positive, lookPerInch per inch
// dragged). Further fingers landing on the pad are kept by it and change
// nothing. Its Image covers the pad's area of the screen.
class TouchLookPad : public TouchControl {
  public:
    std::string axisX = "Joystick Look X";
    std::string axisY = "Joystick Look Y";
    ScreenFraction area;  // the right half of the screen by default
    float lookPerInch = 40.0f;

    bool IsHeld() const { return m_finger.has_value(); }
    Rect TouchArea() const override { return area.Place(Screen()); }

  protected:
    void FingerDown(InputSource finger, glm::vec2 at) override;
    void FingerMoved(InputSource finger, glm::vec2 at) override;
    void FingerUp(InputSource finger) override;
    void LetGo() override { m_finger.reset(); }
    void Arrange() override { PlaceWidget(Object(), TouchArea(), Screen()); }

  private:
    std::optional<InputSource> m_finger;
    glm::vec2 m_last{0.0f};
};

}  // namespace rv
