/*
 * Checks ControlSet, which gathers what keys, mouse buttons and sticks do to named controls and
 * turns it into one steady state per frame. Input sources feed it through Hold, SetAxis,
 * AddAxisDelta and SetAxisRate. Latch then closes the frame, and Held, Pressed, Released and Axis
 * read the result until the next Latch. Because each control remembers which source did what,
 * several can act on it together and one can be let go without disturbing the others. Controls are
 * reached by name or by handle with the same effect.
 */
#include <gtest/gtest.h>

#include "engine/input/ControlNames.h"
#include "engine/input/ControlSet.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace {

// Three different sources, so the tests can have two of them work one control and let go of just
// one.
const InputSource kKey = MakeSource(SourceKind::Key, 0, 7);
const InputSource kMouse = MakeSource(SourceKind::MouseButton, 0, 1);
const InputSource kStick = MakeSource(SourceKind::Gamepad, 3, 0x101);

TEST(ControlSet, KnowsEveryControlNameTheGameReads) {
    // Nothing is registered here: a new set has to know these names already, and IsButton and
    // IsAxis only look them up.
    ControlSet set;
    const char* buttons[] = {"Fire",
                             "Zoom",
                             "Reload",
                             "Fire Mode",
                             "Melee Attack",
                             "Toggle Flashlight",
                             "Holster Weapon",
                             "Drop Weapon",
                             "Bullet Time",
                             "Toggle Deadzone Aiming",
                             "Help",
                             "Main Menu",
                             "Pause",
                             "Jump",
                             "Crouch",
                             "Prone",
                             "Sprint",
                             "Lean Left",
                             "Lean Right",
                             "Throw Grenade",
                             "Use",
                             "Toggle Camera",
                             "Select Next Weapon",
                             "Select Previous Weapon",
                             "Select Next Grenade",
                             "Select Weapon 0",
                             "Select Weapon 1",
                             "Select Weapon 2",
                             "Select Weapon 3",
                             "Select Weapon 4",
                             "Select Weapon 5",
                             "Select Weapon 6",
                             "Select Weapon 7",
                             "Select Weapon 8",
                             "Select Weapon 9",
                             "Left",
                             "Right",
                             "Forward",
                             "Back"};
    const char* axes[] = {"Joystick Move X", "Joystick Move Y", "Joystick Look X",    "Joystick Look Y",
                          "Mouse X",         "Mouse Y",         "Mouse Scroll Wheel", "Xbox Dpad X",
                          "Xbox Dpad Y",     "Xbox L Trigger",  "Xbox R Trigger"};
    for (const char* name : buttons) EXPECT_TRUE(set.IsButton(name)) << name;
    for (const char* name : axes) EXPECT_TRUE(set.IsAxis(name)) << name;
    EXPECT_EQ(controls::SelectWeapon[7], "Select Weapon 7");
}

TEST(ControlSet, AButtonIsPressedInItsFirstFrameHeldUntilLetGoAndReleasedInTheNext) {
    ControlSet set;
    // hold is what the key does before Latch; the other three are what the set must report after
    // it.
    struct Step {
        bool hold;
        bool held, pressed, released;
    };
    // The second row holds a key that is already down, which is no new press. The release shows
    // for one frame only, and the last row proves that a full cycle leaves the control ready to be
    // pressed again.
    const Step steps[] = {{true, true, true, false},
                          {true, true, false, false},
                          {false, false, false, true},
                          {false, false, false, false},
                          {true, true, true, false}};
    int frame = 0;
    for (const Step& s : steps) {
        set.Hold(controls::Fire, kKey, s.hold);
        set.Latch(0.02f);
        EXPECT_EQ(set.Held(controls::Fire), s.held) << "frame " << frame;
        EXPECT_EQ(set.Pressed(controls::Fire), s.pressed) << "frame " << frame;
        EXPECT_EQ(set.Released(controls::Fire), s.released) << "frame " << frame;
        ++frame;
    }
}

TEST(ControlSet, ATapShorterThanAFrameIsStillAPressAndAHold) {
    ControlSet set;
    set.Hold(controls::Jump, kKey, true);
    // Both calls fall between two latches, so the key is already up when the frame closes. The tap
    // must still be reported, which puts its release one frame later.
    set.Hold(controls::Jump, kKey, false);
    set.Latch(0.02f);
    EXPECT_TRUE(set.Pressed(controls::Jump));
    EXPECT_TRUE(set.Held(controls::Jump));
    set.Latch(0.02f);
    EXPECT_TRUE(set.Released(controls::Jump));
    EXPECT_FALSE(set.Held(controls::Jump));
}

TEST(ControlSet, AControlStaysHeldWhileAnySourceHoldsIt) {
    ControlSet set;
    set.Hold(controls::Fire, kKey, true);
    set.Hold(controls::Fire, kMouse, true);
    set.Latch(0.02f);
    // Only the key lets go. The mouse button still holds the control, so there is no release yet.
    set.Hold(controls::Fire, kKey, false);
    set.Latch(0.02f);
    EXPECT_TRUE(set.Held(controls::Fire));
    EXPECT_FALSE(set.Released(controls::Fire));
    EXPECT_FALSE(set.Pressed(controls::Fire));  // the second holder is not a new press
    // Names a source and no control: everything that source was holding is let go at once.
    set.Release(kMouse);
    set.Latch(0.02f);
    EXPECT_TRUE(set.Released(controls::Fire));
}

TEST(ControlSet, AxesAddTheirSourcesClampedAndFrameMotionOnTop) {
    ControlSet set;
    // The two sources add up to 1.5, which is clamped to 1.
    set.SetAxis(controls::JoystickMoveY, kKey, 1.0f);
    set.SetAxis(controls::JoystickMoveY, kStick, 0.5f);
    set.AddAxisDelta(controls::MouseX, 2.5f);
    // Motion adds up over the frame and is not clamped: 2.5 + 1.0 reads as 3.5.
    set.AddAxisDelta(controls::MouseX, 1.0f);
    // A rate is multiplied by the frame time given to Latch: 100 over 0.1 s reads 10, and over
    // 0.05 s reads 5. It stays in force from frame to frame, unlike the mouse motion.
    set.SetAxisRate(controls::JoystickLookX, kStick, 100.0f);
    set.Latch(0.1f);
    EXPECT_FLOAT_EQ(set.Axis(controls::JoystickMoveY), 1.0f);
    EXPECT_FLOAT_EQ(set.Axis(controls::MouseX), 3.5f);
    EXPECT_FLOAT_EQ(set.Axis(controls::JoystickLookX), 10.0f);
    // With the key at 0 only the stick's 0.5 is left, so the set keeps each source's own value and
    // not just the clamped sum.
    set.SetAxis(controls::JoystickMoveY, kKey, 0.0f);
    set.Latch(0.05f);
    EXPECT_FLOAT_EQ(set.Axis(controls::JoystickMoveY), 0.5f);
    EXPECT_FLOAT_EQ(set.Axis(controls::MouseX), 0.0f);  // motion lasts one frame
    EXPECT_FLOAT_EQ(set.Axis(controls::JoystickLookX), 5.0f);
    // The stick fed two axes, one by value and one by rate, and this call clears both.
    set.Release(kStick);
    set.Latch(0.05f);
    EXPECT_FLOAT_EQ(set.Axis(controls::JoystickMoveY), 0.0f);
    EXPECT_FLOAT_EQ(set.Axis(controls::JoystickLookX), 0.0f);
}

TEST(ControlSet, AHandleReadsAndFeedsTheControlItsNameDoes) {
    ControlSet set;
    const ButtonHandle fire = set.HandleOfButton(controls::Fire);
    const AxisHandle moveX = set.HandleOfAxis(controls::JoystickMoveX);
    const AxisHandle look = set.HandleOfAxis(controls::MouseX);
    EXPECT_EQ(set.HandleOfButton(controls::Fire), fire) << "one control, one handle";
    EXPECT_NE(set.HandleOfButton(controls::Jump), fire);
    // Some controls are fed by handle and read by name, others the reverse, so both ways must lead
    // to the same state.
    set.Hold(fire, kKey, true);
    set.SetAxis(moveX, kStick, 0.5f);
    set.AddAxisDelta(look, 2.0f);
    set.Hold(controls::Jump, kMouse, true);
    set.Latch(0.02f);
    EXPECT_TRUE(set.Held(controls::Fire));
    EXPECT_TRUE(set.Pressed(fire));
    EXPECT_FLOAT_EQ(set.Axis(controls::JoystickMoveX), 0.5f);
    EXPECT_FLOAT_EQ(set.Axis(moveX), 0.5f);
    EXPECT_FLOAT_EQ(set.Axis(look), 2.0f);
    EXPECT_TRUE(set.Held(set.HandleOfButton(controls::Jump)));
    set.Hold(controls::Fire, kKey, false);
    set.Latch(0.02f);
    EXPECT_TRUE(set.Released(fire));
    EXPECT_FALSE(set.Held(fire));

    // A name no one knew becomes a control of its own; a handle from
    // nowhere reads untouched and feeds nothing.
    EXPECT_EQ(set.KnownButton("Medical Kit Key"), ButtonHandle{}) << "only looked for, not made";
    EXPECT_FALSE(set.IsButton("Medical Kit Key"));
    EXPECT_EQ(set.KnownButton(controls::Fire), fire);
    const size_t count = set.ButtonCount();
    // Unlike KnownButton, asking for the handle of an unknown name adds the control, which raises
    // the count by one.
    const ButtonHandle own = set.HandleOfButton("Medical Kit Key");
    EXPECT_EQ(set.ButtonCount(), count + 1);
    EXPECT_TRUE(set.IsButton("Medical Kit Key"));
    set.Hold(own, kKey, true);
    // A default-built handle refers to no control. It equals what KnownButton returned above for a
    // name it did not find.
    const ButtonHandle nowhere;
    set.Hold(nowhere, kKey, true);
    set.SetAxis(AxisHandle{}, kKey, 1.0f);
    set.Latch(0.02f);
    EXPECT_TRUE(set.Held("Medical Kit Key"));
    EXPECT_FALSE(set.Held(nowhere));
    EXPECT_EQ(set.Axis(AxisHandle{}), 0.0f);
}

TEST(ControlSet, AMisspelledNameReadsUntouchedAndIsReportedOnce) {
    ControlSet set;
    LogCapture log;
    // The capture is in place before these reads. Two different queries of the same wrong name add
    // up to one log line.
    EXPECT_FALSE(set.Held("Fier"));
    EXPECT_FALSE(set.Pressed("Fier"));
    EXPECT_EQ(set.Axis("Mouse Z"), 0.0f);
    EXPECT_EQ(log.Count("Fier"), 1);
    EXPECT_EQ(log.Count("Mouse Z"), 1);
}

}  // namespace
}  // namespace rv
