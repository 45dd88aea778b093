#pragma once
#include <array>
#include <span>
#include <string_view>

// The named controls of the touch-input rig, as the game reads them every
// frame. Buttons are read held, pressed this frame or released this frame;
// axes as a value.
namespace rv::controls {

// Buttons.
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view Zoom = "Zoom";
inline constexpr std::string_view Reload = "Reload";
inline constexpr std::string_view FireMode = "Fire Mode";
inline constexpr std::string_view MeleeAttack = "Melee Attack";
inline constexpr std::string_view ToggleFlashlight = "Toggle Flashlight";
inline constexpr std::string_view HolsterWeapon = "Holster Weapon";
inline constexpr std::string_view DropWeapon = "Drop Weapon";
inline constexpr std::string_view BulletTime = "Bullet Time";
inline constexpr std::string_view ToggleDeadzoneAiming = "Toggle Deadzone Aiming";
inline constexpr std::string_view Help = "Help";
inline constexpr std::string_view MainMenu = "Main Menu";
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Crouch = "Crouch";
inline constexpr std::string_view Prone = "Prone";
inline constexpr std::string_view Sprint = "Sprint";
inline constexpr std::string_view LeanLeft = "Lean Left";
inline constexpr std::string_view LeanRight = "Lean Right";
inline constexpr std::string_view ThrowGrenade = "Throw Grenade";
inline constexpr std::string_view Use = "Use";
inline constexpr std::string_view ToggleCamera = "Toggle Camera";
inline constexpr std::string_view SelectNextWeapon = "Select Next Weapon";
inline constexpr std::string_view SelectPreviousWeapon = "Select Previous Weapon";
inline constexpr std::string_view SelectNextGrenade = "Select Next Grenade";
// SelectWeapon[n] is "Select Weapon n", n = 0..9.
inline constexpr std::array<std::string_view, 10> SelectWeapon{
    "Select Weapon 0", "Select Weapon 1", "Select Weapon 2", "Select Weapon 3", "Select Weapon 4",
    "Select Weapon 5", "Select Weapon 6", "Select Weapon 7", "Select Weapon 8", "Select Weapon 9"};
inline constexpr std::string_view Left = "Left";
inline constexpr std::string_view Right = "Right";
inline constexpr std::string_view Forward = "Forward";
inline constexpr std::string_view Back = "Back";
// The rig's own: the device back key (Escape; Android's back button; a
// gamepad's Back). Read it released this frame, through BackKeyReleased().
inline constexpr std::string_view DeviceBack = "Device Back";

// Axes. Move values are -1..1 (right and forward positive). Look values are
// deltas for this frame (right and up positive): 0.1 per mouse pixel, about
// 40 per inch dragged on the look pad, 150 per second of full right stick.
inline constexpr std::string_view JoystickMoveX = "Joystick Move X";
inline constexpr std::string_view JoystickMoveY = "Joystick Move Y";
inline constexpr std::string_view JoystickLookX = "Joystick Look X";
inline constexpr std::string_view JoystickLookY = "Joystick Look Y";
inline constexpr std::string_view MouseX = "Mouse X";
inline constexpr std::string_view MouseY = "Mouse Y";
inline constexpr std::string_view MouseScrollWheel = "Mouse Scroll Wheel";  // 0.1 per notch, up positive
inline constexpr std::string_view XboxDpadX = "Xbox Dpad X";
inline constexpr std::string_view XboxDpadY = "Xbox Dpad Y";
inline constexpr std::string_view XboxLTrigger = "Xbox L Trigger";  // 0..1
inline constexpr std::string_view XboxRTrigger = "Xbox R Trigger";  // 0..1
// The gyroscope's turn in this frame, in degrees (right and up positive): the
// device's own where there is one, a gamepad's where SDL reads it.
inline constexpr std::string_view GyroLookX = "Gyro Look X";
inline constexpr std::string_view GyroLookY = "Gyro Look Y";

std::span<const std::string_view> ButtonNames();
std::span<const std::string_view> AxisNames();

}  // namespace rv::controls
