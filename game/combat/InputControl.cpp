/*
 * Turns the rig's named controls into plain fields once per frame and decides from them whether
 * the weapon fires. ReadThisFrame is the gate: its first call in a frame samples the controls,
 * then passes the held state to the player's DecideFire, and later calls in that frame return at
 * once. Sampling skips the rig when manual is set or the player is missing or dead. Control names
 * are resolved to handles once for each control set, so the per-frame reads need no name lookup.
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
// The trigger must be pulled past this value, not just to it, to count as a held fire button.
constexpr float kTriggerFire = 0.1f;
// Forward stick travel from which the player sprints without the sprint button.
constexpr float kStickSprint = 0.9f;
}  // namespace

// A slot outside 0..9 reads as not pressed.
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

// Opposite keys cancel out and leave the stick's value. The clamp keeps stick and key together
// within full speed: 0.6 on the stick plus the right key is 1.6, returned as 1.
float InputControl::MoveRight() const {
    return std::clamp(joystickMoveX + (rightHold ? 1.0f : 0.0f) - (leftHold ? 1.0f : 0.0f), -1.0f, 1.0f);
}

// Works as MoveRight does: a stick at -0.5 with the forward key held gives 0.5.
float InputControl::MoveForward() const {
    return std::clamp(joystickMoveY + (forwardHold ? 1.0f : 0.0f) - (backHold ? 1.0f : 0.0f), -1.0f, 1.0f);
}

// Puts the input back to rest but keeps the wiring and the manual flag. The frame number, the fire
// intent and the cached handles aren't touched, so the once-per-frame rule still holds. A new
// input field has to be added to this list, or it would keep its old value when the rig is gone.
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
    gyroLookX = gyroLookY = 0.0f;
    manual = keepManual;
    player = keepPlayer;
    crossHair = keepCrossHair;
    scope = keepScope;
}

void InputControl::FindHandles(rv::ControlSet& set) {
    namespace c = rv::controls;
    auto b = [&set](std::string_view name) { return set.HandleOfButton(name); };
    auto a = [&set](std::string_view name) { return set.HandleOfAxis(name); };
    Handles& h = m_handles;
    // Remembers which set the handles came from; ReadControls compares this address to know when
    // to look them up again.
    h.set = &set;
    h.fire = b(c::Fire);
    h.zoom = b(c::Zoom);
    h.reload = b(c::Reload);
    h.fireMode = b(c::FireMode);
    h.melee = b(c::MeleeAttack);
    h.flashlight = b(c::ToggleFlashlight);
    h.holster = b(c::HolsterWeapon);
    h.drop = b(c::DropWeapon);
    h.bulletTime = b(c::BulletTime);
    h.deadzone = b(c::ToggleDeadzoneAiming);
    h.help = b(c::Help);
    h.menu = b(c::MainMenu);
    h.pause = b(c::Pause);
    h.jump = b(c::Jump);
    h.crouch = b(c::Crouch);
    h.prone = b(c::Prone);
    h.sprint = b(c::Sprint);
    h.leanLeft = b(c::LeanLeft);
    h.leanRight = b(c::LeanRight);
    h.grenade = b(c::ThrowGrenade);
    h.use = b(c::Use);
    h.toggleCamera = b(c::ToggleCamera);
    h.selectNext = b(c::SelectNextWeapon);
    h.selectPrevious = b(c::SelectPreviousWeapon);
    h.selectGrenade = b(c::SelectNextGrenade);
    // Array index and slot number are the same, 0 to 9; ReadControls relies on that.
    for (size_t n = 0; n < h.selectWeapon.size(); ++n) h.selectWeapon[n] = b(c::SelectWeapon[n]);
    h.left = b(c::Left);
    h.right = b(c::Right);
    h.forward = b(c::Forward);
    h.back = b(c::Back);
    h.rTrigger = a(c::XboxRTrigger);
    h.lTrigger = a(c::XboxLTrigger);
    h.moveX = a(c::JoystickMoveX);
    h.moveY = a(c::JoystickMoveY);
    h.lookX = a(c::JoystickLookX);
    h.lookY = a(c::JoystickLookY);
    h.mouseX = a(c::MouseX);
    h.mouseY = a(c::MouseY);
    h.wheel = a(c::MouseScrollWheel);
    h.gyroX = a(c::GyroLookX);
    h.gyroY = a(c::GyroLookY);
    h.dpadX = a(c::XboxDpadX);
    h.dpadY = a(c::XboxDpadY);
}

void InputControl::ReadControls() {
    rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>();
    if (!rig) {
        // Without a rig the fields go to rest, so a button held in the last reading doesn't stay
        // held.
        Clear();
        return;
    }
    rv::ControlSet& set = rig->Controls();
    // The stored set starts as null, so the first read looks the handles up; after that only a
    // different set does.
    if (m_handles.set != &set) FindHandles(set);
    const Handles& h = m_handles;
    auto held = [&set](rv::ButtonHandle b) { return set.Held(b); };
    auto down = [&set](rv::ButtonHandle b) { return set.Pressed(b); };
    auto up = [&set](rv::ButtonHandle b) { return set.Released(b); };
    auto axis = [&set](rv::AxisHandle a) { return set.Axis(a); };

    xboxRTrigger = axis(h.rTrigger);
    // The trigger counts as holding fire, while firePress below comes from the button alone.
    fireHold = held(h.fire) || xboxRTrigger > kTriggerFire;
    firePress = down(h.fire);
    zoomHold = held(h.zoom);
    zoomPress = down(h.zoom);
    reloadPress = down(h.reload);
    fireModePress = down(h.fireMode);
    meleePress = down(h.melee);
    flashlightPress = down(h.flashlight);
    holsterPress = down(h.holster);
    dropPress = down(h.drop);
    bulletTimePress = down(h.bulletTime);
    deadzonePress = down(h.deadzone);
    helpPress = down(h.help);
    menuPress = down(h.menu);
    pausePress = down(h.pause);
    jumpHold = held(h.jump);
    jumpPress = down(h.jump);
    crouchHold = held(h.crouch);
    proneHold = held(h.prone);
    sprintHold = held(h.sprint);
    leanLeftHold = held(h.leanLeft);
    leanRightHold = held(h.leanRight);
    grenadeHold = held(h.grenade);
    useHold = held(h.use);
    usePress = down(h.use);
    usePressUp = up(h.use);
    toggleCameraHold = held(h.toggleCamera);
    toggleCameraDown = down(h.toggleCamera);
    selectNextPress = down(h.selectNext);
    selectPrevPress = down(h.selectPrevious);
    selectGrenPress = down(h.selectGrenade);
    // The order must follow the slot numbers, since entry n receives the press of handle n. Slot 0
    // comes first here, though the header declares it last.
    bool* const slots[10] = {&selectWeap0Press, &selectWeap1Press, &selectWeap2Press, &selectWeap3Press,
                             &selectWeap4Press, &selectWeap5Press, &selectWeap6Press, &selectWeap7Press,
                             &selectWeap8Press, &selectWeap9Press};
    for (size_t n = 0; n < 10; ++n) *slots[n] = down(h.selectWeapon[n]);
    leftHold = held(h.left);
    rightHold = held(h.right);
    forwardHold = held(h.forward);
    backHold = held(h.back);
    joystickMoveX = axis(h.moveX);
    joystickMoveY = axis(h.moveY);
    joystickLookX = axis(h.lookX);
    joystickLookY = axis(h.lookY);
    mouseX = axis(h.mouseX);
    mouseY = axis(h.mouseY);
    mouseScrollWheel = axis(h.wheel);
    gyroLookX = axis(h.gyroX);
    gyroLookY = axis(h.gyroY);
    xboxDpadX = axis(h.dpadX);
    xboxDpadY = axis(h.dpadY);
    xboxLTrigger = axis(h.lTrigger);
}

void InputControl::Sample() {
    const FPSPlayer* p = player.Get();
    // IsDead is asked before manual, so a dead player's fire is dropped even when a pilot wrote
    // the field.
    if (!p || p->IsDead()) {
        // Missing or restarting: nothing fires.
        fireHold = false;
    } else if (!manual) {
        ReadControls();
    }
    // From here on the steps also run in manual mode, so a pilot's stick and zoom press act like
    // real ones. Moving back counts as walking too.
    if (rv::Animator* animator = crossHair.Get()) animator->SetFlag("isWalk", joystickMoveY != 0.0f);
    if (zoomPress)
        if (WeaponScope* missionScope = scope.Get()) missionScope->ZoomToggle();
    // Has to come after ReadControls, which would overwrite it with the button's state. A stick at
    // 0.95 sprints; at 0.85 the button's value stands.
    if (joystickMoveY >= kStickSprint) sprintHold = true;
}

void InputControl::ReadThisFrame() {
    const int64_t frame = GetTime().frameCount;
    if (frame == m_readFrame) return;
    // Stored before sampling, so a call that comes back here during the work below returns at once
    // instead of recursing.
    m_readFrame = frame;
    Sample();
    FPSPlayer* p = player.Get();
    // Needs the fireHold that Sample has just settled. With no player or a dead one, DecideFire
    // isn't called and the intent is false.
    m_fireIntent = p && !p->IsDead() && p->DecideFire(fireHold);
}

// Both values are cleared because the intent may already be decided for this frame, and
// ReadThisFrame won't work it out again until the next. From then on the IsDead checks keep it
// false.
void InputControl::CeaseFire() {
    fireHold = false;
    m_fireIntent = false;
}

void InputControl::OnFrame() {
    // Does nothing if another reader came first this frame; otherwise it makes sure the input is
    // read even when nobody else asks.
    ReadThisFrame();
}

}  // namespace game
