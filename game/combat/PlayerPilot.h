#pragma once
#include "game/combat/RoleHandle.h"

namespace rv {
class World;
}

namespace game {

// The controls a script presses in a frame, as a thumb would: the rest of
// the player's input is left as it was.
struct PilotInput {
    bool fireHold = false;
    bool firePress = false;
    bool zoomPress = false;
    bool reloadPress = false;
    bool grenadeHold = false;
    bool selectWeap3Press = false;
    bool selectWeap9Press = false;
    float joystickMoveY = 0.0f;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
};

// What drives the player's hands and look from outside: a bot that steers
// the input, the controls editor that changes the look's sensitivity.
class PlayerPilot {
  public:
    // Whether the player has an input to steer.
    virtual bool Steerable() const = 0;
    // From now on the input keeps what Steer writes instead of sampling the controls.
    virtual void TakeControls() = 0;
    virtual void Steer(const PilotInput& input) = 0;
    // The stored look sensitivity changed.
    virtual void ReadLookSensitivity() = 0;

    static RoleHandle<PlayerPilot> Find(const rv::World& world);

  protected:
    ~PlayerPilot() = default;
};

}  // namespace game
