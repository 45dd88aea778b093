#pragma once
#include <array>
#include <cstdint>

#include "engine/input/ControlSet.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/MissionRoles.h"

namespace rv {
class Animator;
}

namespace game {

class FPSPlayer;

// The player's input, read once per frame from the named controls of the
// touch-input rig (on-screen sticks and buttons, keys, mouse and gamepad all
// map to the same names), and the fire intent decided from it. Whoever needs
// the input first in a frame (this component, the player, the look, the
// weapon set or a weapon) calls ReadThisFrame; later readers get the same
// values, so the order the components were created in does not matter.
class InputControl : public rv::Component {
  public:
    rv::Ref<FPSPlayer> player;
    rv::Ref<rv::Animator> crossHair;
    RoleHandle<WeaponScope> scope;  // the mission's scope, toggled by the zoom press

    bool fireHold = false, firePress = false;  // the fire button (or the trigger) itself
    bool zoomHold = false, zoomPress = false;
    bool reloadPress = false, fireModePress = false, meleePress = false, flashlightPress = false;
    bool holsterPress = false, dropPress = false, bulletTimePress = false, deadzonePress = false;
    bool helpPress = false, menuPress = false, pausePress = false;
    bool jumpHold = false, jumpPress = false;
    bool crouchHold = false, proneHold = false, sprintHold = false;
    bool leanLeftHold = false, leanRightHold = false, grenadeHold = false;
    bool useHold = false, usePress = false, usePressUp = false;
    bool toggleCameraHold = false, toggleCameraDown = false;
    bool selectNextPress = false, selectPrevPress = false, selectGrenPress = false;
    bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false;
    bool selectWeap4Press = false, selectWeap5Press = false, selectWeap6Press = false;
    bool selectWeap7Press = false, selectWeap8Press = false, selectWeap9Press = false;
    bool selectWeap0Press = false;
    bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
    float joystickMoveX = 0.0f, joystickMoveY = 0.0f;
    float joystickLookX = 0.0f, joystickLookY = 0.0f;
    float mouseX = 0.0f, mouseY = 0.0f, mouseScrollWheel = 0.0f;
    float gyroLookX = 0.0f, gyroLookY = 0.0f;  // degrees the device or pad turned this frame
    float xboxDpadX = 0.0f, xboxDpadY = 0.0f, xboxLTrigger = 0.0f, xboxRTrigger = 0.0f;

    // Tests and the bot drive the player by setting fields; while set,
    // sampling leaves every field as written.
    bool manual = false;

    // The weapon-select press for slot n (0..9), as "Select Weapon n".
    bool SelectWeaponPress(int n) const;
    // Move input in the player's frame: x right, y forward, -1..1 each,
    // from the stick and the direction keys together.
    float MoveRight() const;
    float MoveForward() const;

    // Reads the controls and decides the fire intent, once per frame.
    void ReadThisFrame();
    // Whether the weapon in hand fires this frame: the fire button held, or
    // auto-shoot on an enemy (the player decides that part, see FPSPlayer::DecideFire).
    bool FireIntent() const { return m_fireIntent; }
    // The player died: nothing fires from now on, this frame included.
    void CeaseFire();

    void OnFrame() override;

  private:
    void Sample();
    void ReadControls();
    void Clear();

    // The controls read every frame, found once in the rig's set.
    struct Handles {
        const rv::ControlSet* set = nullptr;
        rv::ButtonHandle fire, zoom, reload, fireMode, melee, flashlight, holster, drop, bulletTime, deadzone,
            help, menu, pause, jump, crouch, prone, sprint, leanLeft, leanRight, grenade, use, toggleCamera,
            selectNext, selectPrevious, selectGrenade, left, right, forward, back;
        std::array<rv::ButtonHandle, 10> selectWeapon;
        rv::AxisHandle rTrigger, lTrigger, moveX, moveY, lookX, lookY, mouseX, mouseY, wheel, gyroX, gyroY,
            dpadX, dpadY;
    };
    void FindHandles(rv::ControlSet& set);

    int64_t m_readFrame = -1;
    bool m_fireIntent = false;
    Handles m_handles;
};

}  // namespace game
