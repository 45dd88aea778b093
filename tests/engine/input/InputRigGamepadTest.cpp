/*
 * Feeds SDL game controller events to the input rig and checks the controls they drive. Stick and
 * trigger positions stay in force until another event changes them, so a later Frame keeps using
 * them without new input. The left stick sets the move axes directly, while the right one sets a
 * turning rate scaled by frame time. Holds are tracked per pad, so unplugging one must leave the
 * other's alone.
 */
#include <gtest/gtest.h>

#include "engine/input/ControlNames.h"
#include "tests/engine/input/InputTestSupport.h"

namespace rv {
namespace {

namespace c = controls;
using test::PadAxis;
using test::PadButton;

// The events only need a consistent instance id; kPad + 1 serves as a second pad.
constexpr SDL_JoystickID kPad = 4;

struct Gamepad : test::RigFixture, ::testing::Test {};

TEST_F(Gamepad, TheLeftStickMovesPastItsDeadZone) {
    // SDL's stick Y is negative upwards, so the rig flips the sign to make forward +1.
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, -1.0f));  // pushed fully up
    Frame();
    EXPECT_NEAR(rig.AxisValue(c::JoystickMoveY), 1.0f, 1e-4f);
    EXPECT_TRUE(rig.IsHeld(c::Forward));
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, 0.0f));
    // 0.1 lies inside the 0.2 dead zone and reads as exactly 0, so a resting stick does not creep.
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 0.1f));  // resting slightly off centre
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveX), 0.0f);
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveY), 0.0f);
    EXPECT_TRUE(rig.WasReleased(c::Forward));
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 0.6f));
    Frame();
    // Rescaling makes the output start from 0 at the edge of the dead zone and still reach 1 at
    // full deflection.
    EXPECT_NEAR(rig.AxisValue(c::JoystickMoveX), 0.5f, 1e-3f);  // (0.6 - 0.2) / 0.8
}

TEST_F(Gamepad, TheRightStickTurnsTheViewAtARate) {
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_RIGHTX, 1.0f));
    Frame(0.1f);
    // Full deflection turns at 150 per second: 150 * 0.1 = 15, then 150 * 0.05 = 7.5 with no new
    // event.
    EXPECT_NEAR(rig.AxisValue(c::JoystickLookX), 15.0f, 0.01f);
    Frame(0.05f);
    EXPECT_NEAR(rig.AxisValue(c::JoystickLookX), 7.5f, 0.01f);
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_RIGHTX, 0.0f));
    Frame(0.1f);
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickLookX), 0.0f);
}

TEST_F(Gamepad, TriggersReadAsAxesAndFullyPulledHoldFireAndZoom) {
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.2f));
    Frame();
    EXPECT_GT(rig.AxisValue(c::XboxRTrigger), 0.1f);  // how the game reads a gentle pull as firing
    // The same 0.2 that shows on the axis is too little to hold the button.
    EXPECT_FALSE(rig.IsHeld(c::Fire));
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9f));
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.9f));
    Frame();
    EXPECT_TRUE(rig.WasPressed(c::Fire));
    EXPECT_TRUE(rig.WasPressed(c::Zoom));
    EXPECT_NEAR(rig.AxisValue(c::XboxLTrigger), 0.9f, 1e-3f);
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.45f));  // eased a little: still firing
    Frame();
    EXPECT_TRUE(rig.IsHeld(c::Fire));
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f));
    Frame();
    EXPECT_TRUE(rig.WasReleased(c::Fire));
    EXPECT_FLOAT_EQ(rig.AxisValue(c::XboxRTrigger), 0.0f);
}

TEST_F(Gamepad, FaceButtonsAndThePadFollowTheUsualLayout) {
    const std::pair<SDL_GameControllerButton, std::string_view> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, c::Jump},           {SDL_CONTROLLER_BUTTON_B, c::Crouch},
        {SDL_CONTROLLER_BUTTON_X, c::Reload},         {SDL_CONTROLLER_BUTTON_Y, c::SelectNextWeapon},
        {SDL_CONTROLLER_BUTTON_START, c::Pause},      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, c::ThrowGrenade},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, c::Sprint},
    };
    for (const auto& [button, control] : cases) {
        Send(PadButton(kPad, button, true));
        Frame();
        EXPECT_TRUE(rig.WasPressed(control)) << control;
        Send(PadButton(kPad, button, false));
        Frame();
        EXPECT_TRUE(rig.WasReleased(control)) << control;
    }
    // The directional pad is read as two axes, with left as -1 and up as +1.
    Send(PadButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    Send(PadButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_UP, true));
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::XboxDpadX), -1.0f);
    EXPECT_FLOAT_EQ(rig.AxisValue(c::XboxDpadY), 1.0f);
}

TEST_F(Gamepad, BackIsTheDeviceBackKey) {
    Send(PadButton(kPad, SDL_CONTROLLER_BUTTON_BACK, true));
    Frame();
    // As with Escape on the keyboard, the back key counts on release, not on press.
    EXPECT_FALSE(rig.BackKeyReleased());
    Send(PadButton(kPad, SDL_CONTROLLER_BUTTON_BACK, false));
    Frame();
    EXPECT_TRUE(rig.BackKeyReleased());
}

TEST_F(Gamepad, UnpluggingAPadLetsGoOfWhatItHeld) {
    Send(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, true));
    Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 1.0f));
    Send(PadButton(kPad + 1, SDL_CONTROLLER_BUTTON_A, true));
    Frame();
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal SDL puts the instance id in which, the same number the pad's button and axis
    // events carry. No button-up or stick event is sent for this pad, so the removal alone has to
    // clear its holds.
    removed.cdevice.which = kPad;
    Send(removed);
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveX), 0.0f);
    EXPECT_TRUE(rig.IsHeld(c::Jump));  // the other pad still holds it
    // The second pad was the last holder, so Jump ends here.
    Send(PadButton(kPad + 1, SDL_CONTROLLER_BUTTON_A, false));
    Frame();
    EXPECT_FALSE(rig.IsHeld(c::Jump));
}

}  // namespace
}  // namespace rv
