#pragma once
#include <optional>
#include <string>

#include "engine/input/TouchControl.h"
#include "engine/input/TouchPlacement.h"
#include "engine/runtime/Ref.h"

namespace rv {

class Image;

// The on-screen move stick. The thumb that lands in its zone owns it until
// it lifts; its offset from the stick's centre, as a fraction of the stick's
// radius (at most 1, with a dead zone in the middle), drives the two move
// axes, and pushing past half way also holds the direction buttons (Left,
// Right, Forward, Back). Its object takes the touches (an invisible Image
// over the zone); the children "Base" and "Knob" are drawn, the knob
// following the thumb.
//
// Fixed, the zone is a little larger than the drawn stick. Floating, the
// zone is a whole part of the screen (floatZone) and the stick comes up
// under the thumb wherever it lands there; let go, it fades back to its
// resting place.
class TouchStick : public TouchControl {
  public:
    std::string axisX = "Joystick Move X";
    std::string axisY = "Joystick Move Y";
    bool holdDirections = true;
    TouchPlacement placement{{0.0f, 0.0f}, {1.1f, 1.1f}, 1.2f};
    float zoneScale = 1.6f;   // the zone that catches a thumb, relative to the stick
    float knobScale = 0.45f;  // the knob's size, relative to the stick
    // The middle of the stick, as a fraction of its radius, that moves nothing,
    // so a resting thumb does not creep.
    float deadZone = 0.12f;
    bool floating = false;
    ScreenFraction floatZone{{0.0f, 0.0f}, {0.42f, 0.75f}};
    float opacity = 0.8f;      // while a thumb is on it
    float idleOpacity = 0.3f;  // at rest: floating sticks step back
    float fadeSeconds = 0.5f;

    glm::vec2 Deflection() const { return m_value; }  // right and forward positive
    bool IsHeld() const { return m_finger.has_value(); }
    // Where the stick is drawn now: under the thumb while a floating stick is held.
    Rect StickArea() const;
    Rect TouchArea() const override;
    // The drawn stick's opacity this frame.
    float ShownOpacity() const;

    // A thumb's offset from the centre (fractions of the radius) to the
    // stick's value: clamped to the rim, the dead zone taken out.
    static glm::vec2 Shape(glm::vec2 offset, float deadZone);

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
    glm::vec2 m_floatCentre{0.0f};  // widget space, while a floating stick is held
    float m_sinceRelease = 1e6f;    // seconds since a thumb last let go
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
