/*
 * Gathers the player's controls into plain fields and settles once per frame whether the weapon
 * fires. ReadThisFrame is the entry point: Sample refreshes the fields through ReadControls unless
 * they are driven by hand, then the player is asked for the fire decision, which is kept for
 * FireIntent. The stored frame number makes later calls in the same frame return at once, so
 * readers share one set of values. Without a living player the controls are not read and the
 * intent is false.
 */
#include "game/combat/InputControl.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/runtime/World.h"
#include "game/combat/FPSPlayer.h"

namespace game {

namespace {
constexpr float kTriggerFire = 0.1f;
constexpr float kStickSprint = 0.9f;
}  // namespace

// A slot outside 0..9 reads as not pressed, so callers need no range check.
bool InputControl::SelectWeaponPress(int n) const {
    switch (n) {
        case 0:
            return selectWeap0Press;
        case 1:
            return selectWeap1Press;
        case 2:
            return selectWeap2Press;
        case 3:
            return selectWeap3Press;
        case 4:
            return selectWeap4Press;
        case 5:
            return selectWeap5Press;
        case 6:
            return selectWeap6Press;
        case 7:
            return selectWeap7Press;
        case 8:
            return selectWeap8Press;
        case 9:
            return selectWeap9Press;
        default:
            return false;
    }
}

// Opposite keys cancel, and stick and keys add up before the clamp: stick 0.6 with the right key
// held gives 1.6, cut to 1, while with the left key held it gives -0.4.
float InputControl::MoveRight() const {
    return std::clamp(joystickMoveX + (rightHold ? 1.0f : 0.0f) - (leftHold ? 1.0f : 0.0f), -1.0f, 1.0f);
}

float InputControl::MoveForward() const {
    return std::clamp(joystickMoveY + (forwardHold ? 1.0f : 0.0f) - (backHold ? 1.0f : 0.0f), -1.0f, 1.0f);
}

// Stands in for a reading when there is no rig, so a button held or a stick tilted in an earlier
// frame does not stay in force. The object links and the manual flag are setup, not input, and
// must survive. An input field added to the class needs resetting here as well, or it would keep
// its old value.
void InputControl::Clear() {
    const bool keepManual = manual;
    const rv::Ref<FPSPlayer> keepPlayer = player;
    const rv::Ref<rv::Animator> keepCrossHair = crossHair;
    const RoleHandle<WeaponScope> keepScope = scope;
    // Reset every flag and value to its default by hand: the component
    // itself cannot be copied.
    fireHold = firePress = zoomHold = zoomPress = reloadPress = fireModePress = meleePress = flashlightPress =
        false;
    holsterPress = dropPress = bulletTimePress = deadzonePress = helpPress = menuPress = pausePress = false;
    jumpHold = jumpPress = crouchHold = proneHold = sprintHold = leanLeftHold = leanRightHold = grenadeHold =
        false;
    useHold = usePress = usePressUp = toggleCameraHold = toggleCameraDown = false;
    selectNextPress = selectPrevPress = selectGrenPress = false;
    selectWeap1Press = selectWeap2Press = selectWeap3Press = selectWeap4Press = selectWeap5Press = false;
    selectWeap6Press = selectWeap7Press = selectWeap8Press = selectWeap9Press = selectWeap0Press = false;
    leftHold = rightHold = forwardHold = backHold = false;
    joystickMoveX = joystickMoveY = joystickLookX = joystickLookY = 0.0f;
    mouseX = mouseY = mouseScrollWheel = xboxDpadX = xboxDpadY = xboxLTrigger = xboxRTrigger = 0.0f;
    manual = keepManual;
    player = keepPlayer;
    crossHair = keepCrossHair;
    scope = keepScope;
}

void InputControl::ReadControls() {
    const rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>();
    if (!rig) {
        Clear();
        return;
    }
    namespace c = rv::controls;
    auto held = [&](std::string_view n) { return rig->IsHeld(n); };
    auto down = [&](std::string_view n) { return rig->WasPressed(n); };
    auto up = [&](std::string_view n) { return rig->WasReleased(n); };
    auto axis = [&](std::string_view n) { return rig->AxisValue(n); };

    // The trigger is read first because fireHold depends on it. A pull beyond 0.1 counts as
    // holding fire; firePress follows the Fire control alone.
    xboxRTrigger = axis(c::XboxRTrigger);
    fireHold = held(c::Fire) || xboxRTrigger > kTriggerFire;
    firePress = down(c::Fire);
    zoomHold = held(c::Zoom);
    zoomPress = down(c::Zoom);
    reloadPress = down(c::Reload);
    fireModePress = down(c::FireMode);
    meleePress = down(c::MeleeAttack);
    flashlightPress = down(c::ToggleFlashlight);
    holsterPress = down(c::HolsterWeapon);
    dropPress = down(c::DropWeapon);
    bulletTimePress = down(c::BulletTime);
    deadzonePress = down(c::ToggleDeadzoneAiming);
    helpPress = down(c::Help);
    menuPress = down(c::MainMenu);
    pausePress = down(c::Pause);
    jumpHold = held(c::Jump);
    jumpPress = down(c::Jump);
    crouchHold = held(c::Crouch);
    proneHold = held(c::Prone);
    sprintHold = held(c::Sprint);
    leanLeftHold = held(c::LeanLeft);
    leanRightHold = held(c::LeanRight);
    grenadeHold = held(c::ThrowGrenade);
    useHold = held(c::Use);
    usePress = down(c::Use);
    usePressUp = up(c::Use);
    toggleCameraHold = held(c::ToggleCamera);
    toggleCameraDown = down(c::ToggleCamera);
    selectNextPress = down(c::SelectNextWeapon);
    selectPrevPress = down(c::SelectPreviousWeapon);
    selectGrenPress = down(c::SelectNextGrenade);
    // The position in this table is the slot number that indexes SelectWeapon, so the entries must
    // stay in order from 0 to 9.
    bool* const slots[10] = {&selectWeap0Press, &selectWeap1Press, &selectWeap2Press, &selectWeap3Press,
                             &selectWeap4Press, &selectWeap5Press, &selectWeap6Press, &selectWeap7Press,
                             &selectWeap8Press, &selectWeap9Press};
    for (int n = 0; n < 10; ++n) *slots[n] = down(c::SelectWeapon[static_cast<size_t>(n)]);
    leftHold = held(c::Left);
    rightHold = held(c::Right);
    forwardHold = held(c::Forward);
    backHold = held(c::Back);
    joystickMoveX = axis(c::JoystickMoveX);
    joystickMoveY = axis(c::JoystickMoveY);
    joystickLookX = axis(c::JoystickLookX);
    joystickLookY = axis(c::JoystickLookY);
    mouseX = axis(c::MouseX);
    mouseY = axis(c::MouseY);
    mouseScrollWheel = axis(c::MouseScrollWheel);
    xboxDpadX = axis(c::XboxDpadX);
    xboxDpadY = axis(c::XboxDpadY);
    xboxLTrigger = axis(c::XboxLTrigger);
}

void InputControl::Sample() {
    const FPSPlayer* p = player.Get();
    if (!p || p->IsDead()) {
        // Missing or restarting: nothing fires.
        fireHold = false;
    } else if (!manual) {
        ReadControls();
    }
    if (rv::Animator* animator = crossHair.Get()) animator->SetFlag("isWalk", joystickMoveY != 0.0f);
    if (zoomPress)
        if (WeaponScope* missionScope = scope.Get()) missionScope->ZoomToggle();
    // Has to follow ReadControls, which writes sprintHold from the button. Pushing the stick
    // forward to 0.9 or more then sprints without the button; a backward push is negative and does
    // not.
    if (joystickMoveY >= kStickSprint) sprintHold = true;
}

void InputControl::ReadThisFrame() {
    const int64_t frame = GetTime().frameCount;
    if (frame == m_readFrame) return;
    // Marked before sampling, so a call back into this method from the work below returns instead
    // of recursing.
    m_readFrame = frame;
    Sample();
    FPSPlayer* p = player.Get();
    m_fireIntent = p && !p->IsDead() && p->DecideFire(fireHold);
}

// Clearing fireHold alone would not be enough: the intent may already be decided for this frame,
// and ReadThisFrame does not decide it again until the frame number changes.
void InputControl::CeaseFire() {
    fireHold = false;
    m_fireIntent = false;
}

void InputControl::OnFrame() {
    ReadThisFrame();
}

}  // namespace game
