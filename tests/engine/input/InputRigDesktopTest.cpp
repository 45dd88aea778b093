/*
 * Feeds SDL keyboard, mouse and window events to the input rig and checks the named controls that
 * come out. Send delivers an event and Frame closes a frame; buttons and axes are read after
 * Frame, and a press or release shows for one frame. The pointer lock decides whether mouse motion
 * and buttons reach the game's controls. Unlocking the pointer or losing focus has to let go of
 * what was held, even though no release event has arrived.
 */
#include <gtest/gtest.h>

#include "engine/input/ControlNames.h"
#include "tests/engine/input/InputTestSupport.h"

namespace rv {
namespace {

namespace c = controls;
using test::KeyEvent;

struct Desktop : test::RigFixture, ::testing::Test {};

TEST_F(Desktop, KeysHoldTheirControlsAndMoveKeysPushTheMoveAxes) {
    struct Case {
        SDL_Scancode key;
        std::string_view button;
        std::string_view axis;
        float value;
    };
    // Move keys drive a button and an axis; the other rows leave the axis empty and skip the axis
    // checks. W and Up share Forward.
    const Case cases[] = {
        {SDL_SCANCODE_W, c::Forward, c::JoystickMoveY, 1.0f},
        {SDL_SCANCODE_S, c::Back, c::JoystickMoveY, -1.0f},
        {SDL_SCANCODE_A, c::Left, c::JoystickMoveX, -1.0f},
        {SDL_SCANCODE_D, c::Right, c::JoystickMoveX, 1.0f},
        {SDL_SCANCODE_UP, c::Forward, c::JoystickMoveY, 1.0f},
        {SDL_SCANCODE_SPACE, c::Jump, {}, 0},
        {SDL_SCANCODE_C, c::Crouch, {}, 0},
        {SDL_SCANCODE_LSHIFT, c::Sprint, {}, 0},
        {SDL_SCANCODE_Q, c::LeanLeft, {}, 0},
        {SDL_SCANCODE_E, c::LeanRight, {}, 0},
        {SDL_SCANCODE_R, c::Reload, {}, 0},
        {SDL_SCANCODE_G, c::ThrowGrenade, {}, 0},
        {SDL_SCANCODE_V, c::MeleeAttack, {}, 0},
        {SDL_SCANCODE_P, c::Pause, {}, 0},
        {SDL_SCANCODE_1, c::SelectWeapon[1], {}, 0},
        {SDL_SCANCODE_9, c::SelectWeapon[9], {}, 0},
        {SDL_SCANCODE_0, c::SelectWeapon[0], {}, 0},
    };
    for (const Case& k : cases) {
        Send(KeyEvent(k.key, true));
        Frame();
        EXPECT_TRUE(rig.IsHeld(k.button)) << k.button;
        EXPECT_TRUE(rig.WasPressed(k.button)) << k.button;
        if (!k.axis.empty()) {
            EXPECT_FLOAT_EQ(rig.AxisValue(k.axis), k.value) << k.button;
        }
        // Letting go before the next row matters where two keys share a control: a Forward still
        // held from W would give no new press for Up.
        Send(KeyEvent(k.key, false));
        Frame();
        EXPECT_FALSE(rig.IsHeld(k.button)) << k.button;
        EXPECT_TRUE(rig.WasReleased(k.button)) << k.button;
        if (!k.axis.empty()) {
            EXPECT_FLOAT_EQ(rig.AxisValue(k.axis), 0.0f) << k.button;
        }
    }
}

TEST_F(Desktop, OppositeKeysCancelAndKeyRepeatIsNotANewPress) {
    Send(KeyEvent(SDL_SCANCODE_W, true));
    Send(KeyEvent(SDL_SCANCODE_S, true));
    // The axis adds +1 and -1 to 0 while both buttons stay held.
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveY), 0.0f);
    EXPECT_TRUE(rig.IsHeld(c::Forward) && rig.IsHeld(c::Back));
    Send(KeyEvent(SDL_SCANCODE_W, true, true));
    Frame();
    EXPECT_FALSE(rig.WasPressed(c::Forward));
    EXPECT_TRUE(rig.IsHeld(c::Forward));
}

TEST_F(Desktop, EscapeIsTheBackKeyReadWhenReleased) {
    Send(KeyEvent(SDL_SCANCODE_ESCAPE, true));
    Frame();
    EXPECT_FALSE(rig.BackKeyReleased());
    EXPECT_TRUE(rig.WasKeyPressed(SDLK_ESCAPE));
    // A frame with the key still down: holding it does not count as going back.
    Frame();
    EXPECT_FALSE(rig.BackKeyReleased());
    Send(KeyEvent(SDL_SCANCODE_ESCAPE, false));
    Frame();
    EXPECT_TRUE(rig.BackKeyReleased());
    EXPECT_TRUE(rig.WasKeyReleased(SDLK_ESCAPE));
    Frame();
    EXPECT_FALSE(rig.BackKeyReleased());
    EXPECT_FALSE(rig.WasKeyReleased(SDLK_ESCAPE));
}

TEST_F(Desktop, TheMouseLooksAndFiresOnlyWhileThePointerIsLocked) {
    Send(test::MouseMotion(40, 20));
    Send(test::MouseButton(SDL_BUTTON_LEFT, true));
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::MouseX), 0.0f);
    EXPECT_FALSE(rig.IsHeld(c::Fire));
    // Lifted again so that the press sent after locking is a new one.
    Send(test::MouseButton(SDL_BUTTON_LEFT, false));

    rig.SetPointerLocked(true);
    Send(test::MouseMotion(40, 20));
    Send(test::MouseMotion(-10, 0));
    Send(test::MouseButton(SDL_BUTTON_LEFT, true));
    Send(test::MouseButton(SDL_BUTTON_RIGHT, true));
    Frame();
    // Motion within a frame adds up and is scaled by 0.1: (40 - 10) * 0.1 = 3.0. Y is scaled alike
    // and negated, as SDL counts downwards.
    EXPECT_FLOAT_EQ(rig.AxisValue(c::MouseX), 3.0f);
    EXPECT_FLOAT_EQ(rig.AxisValue(c::MouseY), -2.0f);  // the mouse moved down
    EXPECT_TRUE(rig.IsHeld(c::Fire) && rig.WasPressed(c::Fire));
    EXPECT_TRUE(rig.IsHeld(c::Zoom) && rig.WasPressed(c::Zoom));
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::MouseX), 0.0f);
    EXPECT_TRUE(rig.IsHeld(c::Fire));

    // A menu taking the pointer back must not leave the gun firing.
    rig.SetPointerLocked(false);
    Frame();
    // No button-up was sent; unlocking alone lets go of Fire and still gives the release edge.
    EXPECT_FALSE(rig.IsHeld(c::Fire));
    EXPECT_TRUE(rig.WasReleased(c::Fire));
}

TEST_F(Desktop, TheWheelScrollsAndWhileLockedSwitchesWeapons) {
    Send(test::MouseWheel(1.0f));
    Frame();
    // One notch reads as 0.1 even without the lock; switching weapons needs the lock.
    EXPECT_FLOAT_EQ(rig.AxisValue(c::MouseScrollWheel), 0.1f);
    EXPECT_FALSE(rig.WasPressed(c::SelectNextWeapon));
    rig.SetPointerLocked(true);
    Send(test::MouseWheel(1.0f));
    Frame();
    EXPECT_TRUE(rig.WasPressed(c::SelectNextWeapon));
    // The flag reverses the same notch, so the axis turns negative and the previous weapon is
    // chosen.
    Send(test::MouseWheel(1.0f, true));
    Frame();
    EXPECT_TRUE(rig.WasPressed(c::SelectPreviousWeapon));
    EXPECT_FLOAT_EQ(rig.AxisValue(c::MouseScrollWheel), -0.1f);
    // A wheel has no release event, so its press has to end by itself after one frame.
    Frame();
    EXPECT_FALSE(rig.IsHeld(c::SelectPreviousWeapon));
}

TEST_F(Desktop, LosingFocusLetsGoOfEveryKeyAndButton) {
    rig.SetPointerLocked(true);
    Send(KeyEvent(SDL_SCANCODE_W, true));
    Send(test::MouseButton(SDL_BUTTON_LEFT, true));
    Frame();
    Send(test::WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_FALSE(rig.IsHeld(c::Forward));
    EXPECT_FALSE(rig.IsHeld(c::Fire));
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveY), 0.0f);
    // The late key-up of a key let go elsewhere changes nothing.
    Send(KeyEvent(SDL_SCANCODE_W, false));
    // The release belonged to the frame after the focus loss, so this one must show no second
    // edge.
    Frame();
    EXPECT_FALSE(rig.WasReleased(c::Forward));
}

TEST_F(Desktop, TheRigKeepsTheWindowSizeFromWindowEvents) {
    Send(test::WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080));
    // Read straight after Send: the size does not wait for a Frame.
    EXPECT_EQ(rig.WindowSize(), glm::ivec2(1920, 1080));
}

}  // namespace
}  // namespace rv
