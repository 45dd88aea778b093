/*
 * Supplies two constant tables that tie physical keys and gamepad buttons to named controls.
 * InputRig walks them on key and pad button events and feeds each matching row to its ControlSet,
 * with the key or button as the source. Several rows may name one control, since the set tracks
 * holders by source: with C and left Ctrl both down, letting go of one leaves Crouch held. Fire
 * and Zoom have no row; the rig feeds them from the locked mouse's buttons and the pad's triggers.
 */
#include "engine/input/Bindings.h"

#include <array>

#include "engine/input/ControlNames.h"

namespace rv {

namespace c = controls;

std::span<const KeyBinding> DefaultKeyBindings() {
    // Movement rows give a button and a signed axis share, and the shares of held keys are summed
    // and then clamped: W with Up gives 1 + 1, read as 1, while W with S gives 0. Rows that stop
    // at the button leave the axes alone.
    static const std::array kKeys{
        KeyBinding{SDL_SCANCODE_W, c::Forward, c::JoystickMoveY, 1.0f},
        KeyBinding{SDL_SCANCODE_UP, c::Forward, c::JoystickMoveY, 1.0f},
        KeyBinding{SDL_SCANCODE_S, c::Back, c::JoystickMoveY, -1.0f},
        KeyBinding{SDL_SCANCODE_DOWN, c::Back, c::JoystickMoveY, -1.0f},
        KeyBinding{SDL_SCANCODE_A, c::Left, c::JoystickMoveX, -1.0f},
        KeyBinding{SDL_SCANCODE_LEFT, c::Left, c::JoystickMoveX, -1.0f},
        KeyBinding{SDL_SCANCODE_D, c::Right, c::JoystickMoveX, 1.0f},
        KeyBinding{SDL_SCANCODE_RIGHT, c::Right, c::JoystickMoveX, 1.0f},
        KeyBinding{SDL_SCANCODE_SPACE, c::Jump},
        KeyBinding{SDL_SCANCODE_C, c::Crouch},
        KeyBinding{SDL_SCANCODE_LCTRL, c::Crouch},
        KeyBinding{SDL_SCANCODE_Z, c::Prone},
        KeyBinding{SDL_SCANCODE_LSHIFT, c::Sprint},
        KeyBinding{SDL_SCANCODE_RSHIFT, c::Sprint},
        KeyBinding{SDL_SCANCODE_Q, c::LeanLeft},
        KeyBinding{SDL_SCANCODE_E, c::LeanRight},
        KeyBinding{SDL_SCANCODE_R, c::Reload},
        KeyBinding{SDL_SCANCODE_G, c::ThrowGrenade},
        KeyBinding{SDL_SCANCODE_V, c::MeleeAttack},
        KeyBinding{SDL_SCANCODE_F, c::Use},
        KeyBinding{SDL_SCANCODE_B, c::FireMode},
        KeyBinding{SDL_SCANCODE_L, c::ToggleFlashlight},
        KeyBinding{SDL_SCANCODE_H, c::HolsterWeapon},
        KeyBinding{SDL_SCANCODE_X, c::DropWeapon},
        KeyBinding{SDL_SCANCODE_T, c::BulletTime},
        KeyBinding{SDL_SCANCODE_K, c::ToggleDeadzoneAiming},
        KeyBinding{SDL_SCANCODE_TAB, c::ToggleCamera},
        KeyBinding{SDL_SCANCODE_N, c::SelectNextGrenade},
        KeyBinding{SDL_SCANCODE_1, c::SelectWeapon[1]},
        KeyBinding{SDL_SCANCODE_2, c::SelectWeapon[2]},
        KeyBinding{SDL_SCANCODE_3, c::SelectWeapon[3]},
        KeyBinding{SDL_SCANCODE_4, c::SelectWeapon[4]},
        KeyBinding{SDL_SCANCODE_5, c::SelectWeapon[5]},
        KeyBinding{SDL_SCANCODE_6, c::SelectWeapon[6]},
        KeyBinding{SDL_SCANCODE_7, c::SelectWeapon[7]},
        KeyBinding{SDL_SCANCODE_8, c::SelectWeapon[8]},
        KeyBinding{SDL_SCANCODE_9, c::SelectWeapon[9]},
        KeyBinding{SDL_SCANCODE_0, c::SelectWeapon[0]},
        KeyBinding{SDL_SCANCODE_P, c::Pause},
        KeyBinding{SDL_SCANCODE_M, c::MainMenu},
        KeyBinding{SDL_SCANCODE_F1, c::Help},
        KeyBinding{SDL_SCANCODE_ESCAPE, c::DeviceBack},
        KeyBinding{SDL_SCANCODE_AC_BACK, c::DeviceBack},
    };
    // The static array outlives the call, so the returned span stays valid and callers need not
    // copy it.
    return kKeys;
}

std::span<const PadButtonBinding> DefaultPadBindings() {
    // D-pad buttons do not belong here: OnPadButton turns them into axis values and returns before
    // it looks at this table, so a row for one would have no effect.
    static const std::array kPad{
        PadButtonBinding{SDL_CONTROLLER_BUTTON_A, c::Jump},
        PadButtonBinding{SDL_CONTROLLER_BUTTON_B, c::Crouch},
        PadButtonBinding{SDL_CONTROLLER_BUTTON_X, c::Reload},
        PadButtonBinding{SDL_CONTROLLER_BUTTON_Y, c::SelectNextWeapon},
        PadButtonBinding{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, c::SelectPreviousWeapon},
        PadButtonBinding{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, c::ThrowGrenade},
        PadButtonBinding{SDL_CONTROLLER_BUTTON_LEFTSTICK, c::Sprint},
        PadButtonBinding{SDL_CONTROLLER_BUTTON_RIGHTSTICK, c::MeleeAttack},
        PadButtonBinding{SDL_CONTROLLER_BUTTON_START, c::Pause},
        PadButtonBinding{SDL_CONTROLLER_BUTTON_BACK, c::DeviceBack},
    };
    return kPad;
}

}  // namespace rv
