#pragma once
#include <string>
#include <vector>

#include "engine/input/TouchPlacement.h"

namespace rv {

// An on-screen button: holds its named control while any finger is on it.
// With dragLooks, a finger resting on it also steers the look as it slides,
// so a player can fire and aim with one thumb.
class TouchButton : public TouchControl {
public:
    std::string control = "Fire";
    TouchPlacement placement;
    bool dragLooks = false;
    float lookPerInch = 40.0f;
    int order = 10;  // above the look pad and the stick

    bool IsPressed() const { return !m_fingers.empty(); }

    std::optional<ScreenRect> TouchArea() const override;
    int TouchOrder() const override { return order; }
    void FingerDown(InputSource finger, glm::vec2 at) override;
    void FingerMoved(InputSource finger, glm::vec2 at) override;
    void FingerUp(InputSource finger) override;

protected:
    void LetGo() override;

private:
    struct Touch {
        InputSource finger;
        glm::vec2 last;
    };
    std::vector<Touch> m_fingers;
};

}  // namespace rv
