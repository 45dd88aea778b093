/*
 * Collects the control names into one list of buttons and one of axes, handed out as read-only
 * spans. ControlSet's constructor walks both to create each control untouched, so a listed name
 * can be read before any source has fed it. A name left out would be created only when first fed,
 * and reading it earlier would log a warning and give not held or 0.
 */
#include "engine/input/ControlNames.h"

namespace rv::controls {

namespace {

// The array takes its size from the entries, so adding a name needs no count changed. The
// SelectWeapon names go in one by one because each element must be a string_view, not an array.
constexpr std::array kButtons{Fire,
                              Zoom,
                              Reload,
                              FireMode,
                              MeleeAttack,
                              ToggleFlashlight,
                              HolsterWeapon,
                              DropWeapon,
                              BulletTime,
                              ToggleDeadzoneAiming,
                              Help,
                              MainMenu,
                              Pause,
                              Jump,
                              Crouch,
                              Prone,
                              Sprint,
                              LeanLeft,
                              LeanRight,
                              ThrowGrenade,
                              Use,
                              ToggleCamera,
                              SelectNextWeapon,
                              SelectPreviousWeapon,
                              SelectNextGrenade,
                              SelectWeapon[0],
                              SelectWeapon[1],
                              SelectWeapon[2],
                              SelectWeapon[3],
                              SelectWeapon[4],
                              SelectWeapon[5],
                              SelectWeapon[6],
                              SelectWeapon[7],
                              SelectWeapon[8],
                              SelectWeapon[9],
                              Left,
                              Right,
                              Forward,
                              Back,
                              DeviceBack};

constexpr std::array kAxes{JoystickMoveX, JoystickMoveY,    JoystickLookX, JoystickLookY, MouseX,
                           MouseY,        MouseScrollWheel, XboxDpadX,     XboxDpadY,     XboxLTrigger,
                           XboxRTrigger,  GyroLookX,        GyroLookY};

}  // namespace

// The span points at static storage and stays valid for the whole run.
std::span<const std::string_view> ButtonNames() {
    return kButtons;
}
std::span<const std::string_view> AxisNames() {
    return kAxes;
}

}  // namespace rv::controls
