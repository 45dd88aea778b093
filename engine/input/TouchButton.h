#pragma once
#include <string>
#include <vector>

#include "engine/input/TouchControl.h"
#include "engine/input/TouchPlacement.h"

namespace rv {

class Image;

// An on-screen button: holds its named control while any finger is on it,
// and shows it by lighting up. With dragLooks, the finger resting on it also
// steers the look as it slides, so a player can fire and aim with one thumb.
// Needs an Image on its object (the picture, and what takes the touch).
class TouchButton : public TouchControl {
  public:
    std::string control = "Fire";
    TouchPlacement placement;
    bool dragLooks = false;
    float lookPerInch = 40.0f;
    float idleAlpha = 0.7f;
    float pressedAlpha = 1.0f;

    bool IsPressed() const { return !m_fingers.empty(); }
    Rect TouchArea() const override { return placement.Place(Screen()); }

  protected:
    void FingerDown(InputSource finger, glm::vec2 at) override;
    void FingerMoved(InputSource finger, glm::vec2 at) override;
    void FingerUp(InputSource finger) override;
    void LetGo() override;
    void Arrange() override;

  private:
    struct Touch {
        InputSource finger;
        glm::vec2 last;
    };
    std::vector<Touch> m_fingers;
};

}  // namespace rv
