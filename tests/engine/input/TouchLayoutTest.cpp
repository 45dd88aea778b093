/*
 * Checks where the on-screen controls are placed and when they show. The first tests call the
 * layout and stick functions directly with worked numbers and need no world. The Controls fixture
 * builds the whole set on a canvas, feeds SDL events to an InputRig, runs a frame and only then
 * reads axes, areas and opacity. The last tests drive a rig through gyro reports and rumble
 * requests. Screen positions are in pixels with y up; sizes and offsets are in inches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/ControlNames.h"
#include "engine/input/TouchControlSet.h"
#include "engine/input/TouchControlsAutoHide.h"
#include "engine/input/TouchLayout.h"
#include "engine/runtime/World.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/support/HeadlessWorld.h"

namespace rv {
namespace {

namespace c = controls;

// 6.25 by 3.125 inches. A control is capped at 30% of the short side, 150 px here, so a 0.8 inch
// fire button keeps its full 128 px.
const ScreenInfo kPhone{{1000.0f, 500.0f}, 160.0f};

bool Inside(const Rect& r, const ScreenInfo& s) {
    return r.min.x >= -0.5f && r.min.y >= -0.5f && r.max.x <= s.size.x + 0.5f && r.max.y <= s.size.y + 0.5f;
}

// The name goes to Parse beside the text, which holds six numbers. Five or seven numbers, words,
// nan and inf must give no slot at all rather than a half-read one.
TEST(TouchLayout, ASlotReadsBackAsItWasWrittenAndBadTextIsRefused) {
    TouchSlot slot{"TouchFire", {{1.0f, 0.0f}, {-1.25f, 0.9f}, 0.85f}, 0.55f};
    const auto back = TouchLayout::Parse("TouchFire", TouchLayout::Format(slot));
    ASSERT_TRUE(back.has_value());
    EXPECT_FLOAT_EQ(back->placement.anchor.x, 1.0f);
    EXPECT_FLOAT_EQ(back->placement.offsetInches.x, -1.25f);
    EXPECT_FLOAT_EQ(back->placement.offsetInches.y, 0.9f);
    EXPECT_FLOAT_EQ(back->placement.sizeInches, 0.85f);
    EXPECT_FLOAT_EQ(back->opacity, 0.55f);
    for (const char* bad :
         {"", "1 0 -1 1 0.8", "1 0 -1 1 0.8 0.5 7", "a b c d e f", "1 0 nan 1 0.8 0.5", "1 0 -1 1 inf 0.5"})
        EXPECT_FALSE(TouchLayout::Parse("TouchFire", bad).has_value()) << bad;
}

// Compares placed pixels, not just stored numbers: a control centred 824 px from the left must
// come out at 1000 - 824 = 176 px, at the same height.
TEST(TouchLayout, TheMirrorSwapsSidesAndTwiceIsTheSameLayout) {
    const TouchLayout layout = TouchControlSet::DefaultLayout();
    const TouchLayout mirrored = layout.Mirrored();
    EXPECT_TRUE(mirrored.leftHanded);
    for (const TouchSlot& s : layout.slots) {
        const Rect a = s.placement.Place(kPhone);
        const Rect b = mirrored.Find(s.name)->placement.Place(kPhone);
        EXPECT_NEAR(b.Center().x, kPhone.size.x - a.Center().x, 0.01f) << s.name;
        EXPECT_NEAR(b.Center().y, a.Center().y, 0.01f) << s.name;
    }
    const TouchLayout twice = mirrored.Mirrored();
    EXPECT_FALSE(twice.leftHanded);
    for (const TouchSlot& s : layout.slots)
        EXPECT_NEAR(twice.Find(s.name)->placement.offsetInches.x, s.placement.offsetInches.x, 1e-6f);
}

// ClampToScreen corrects the slot in place and returns text naming what it found, empty when
// nothing was wrong. Whatever a row spoils, all the limits are checked afterwards.
TEST(TouchLayout, ClampingPutsEveryStrayValueBackOnTheScreen) {
    struct Case {
        const char* what;
        TouchSlot slot;
        const char* fault;
    };
    const Case cases[] = {
        {"off the right", {"a", {{1.0f, 0.0f}, {40.0f, 1.0f}, 0.6f}, 0.7f}, "off the screen"},
        {"below", {"b", {{0.0f, 0.0f}, {1.0f, -9.0f}, 0.6f}, 0.7f}, "off the screen"},
        {"negative size", {"c", {{0.0f, 0.0f}, {1.0f, 1.0f}, -0.5f}, 0.7f}, "size"},
        {"giant size", {"d", {{0.0f, 0.0f}, {1.0f, 1.0f}, 80.0f}, 0.7f}, "size"},
        {"opacity above 1", {"e", {{0.0f, 0.0f}, {1.0f, 1.0f}, 0.6f}, 1.7f}, "opacity"},
        {"opacity below 0", {"f", {{0.0f, 0.0f}, {1.0f, 1.0f}, 0.6f}, -0.2f}, "opacity"},
        {"anchor outside", {"g", {{3.0f, -1.0f}, {0.5f, 0.5f}, 0.6f}, 0.7f}, "anchor"},
    };
    for (const Case& k : cases) {
        TouchSlot slot = k.slot;
        const std::string faults = TouchLayout::ClampToScreen(slot, kPhone);
        // Searched, not compared, because one bad value can bring a second fault: the anchor row
        // also asks for a centre at 3 * 1000 + 0.5 * 160 = 3080 px.
        EXPECT_NE(faults.find(k.fault), std::string::npos) << k.what << ": " << faults;
        EXPECT_GE(slot.placement.sizeInches, TouchLayout::kMinSizeInches) << k.what;
        EXPECT_LE(slot.placement.sizeInches, TouchLayout::kMaxSizeInches) << k.what;
        EXPECT_GE(slot.opacity, 0.0f) << k.what;
        EXPECT_LE(slot.opacity, 1.0f) << k.what;
        // The stored centre is the shown centre, whole on the screen.
        const glm::vec2 wanted =
            slot.placement.anchor * kPhone.size + slot.placement.offsetInches * kPhone.dpi;
        // Place limits what it shows by itself, so a slot could look right while its stored offset
        // still pointed far off the screen.
        EXPECT_NEAR(wanted.x, slot.placement.Place(kPhone).Center().x, 0.5f) << k.what;
        EXPECT_NEAR(wanted.y, slot.placement.Place(kPhone).Center().y, 0.5f) << k.what;
        EXPECT_TRUE(Inside(slot.placement.Place(kPhone), kPhone)) << k.what;
        EXPECT_TRUE(TouchLayout::ClampToScreen(slot, kPhone).empty())
            << k.what << " is sound after one clamp";
    }
}

TEST(TouchLayout, ADraggedControlSnapsToTheGridAndStaysOnTheScreen) {
    const TouchPlacement fire{{1.0f, 0.0f}, {-1.1f, 1.1f}, 0.8f};
    const TouchPlacement snapped = PlacedAt(fire, {700.0f, 230.0f}, kPhone, 0.25f);
    // 300 px from the right is 1.875 in, snapped to 2.0; 230 px up is 1.4375 in, snapped to 1.5.
    EXPECT_NEAR(snapped.offsetInches.x, -2.0f, 1e-4f);
    EXPECT_NEAR(snapped.offsetInches.y, 1.5f, 1e-4f);
    EXPECT_NEAR(PlacedAt(fire, {700.0f, 230.0f}, kPhone).offsetInches.x, -300.0f / 160.0f, 1e-4f);
    // The screen limit wins over the grid: half of the 128 px button keeps its centre at 936 px,
    // an offset of -0.4 inch, which is no multiple of 0.25.
    const TouchPlacement flung = PlacedAt(fire, {5000.0f, -900.0f}, kPhone, 0.25f);
    EXPECT_TRUE(Inside(flung.Place(kPhone), kPhone));
    const glm::vec2 centre = flung.anchor * kPhone.size + flung.offsetInches * kPhone.dpi;
    EXPECT_NEAR(centre.x, kPhone.size.x - flung.Place(kPhone).Width() * 0.5f, 0.5f);
}

// A 6-inch 20:9 phone is 2.5 inches tall: the jump button's 1.95 inches up
// would reach the strip where the pause and aid buttons sit.
TEST(TouchLayout, ABottomControlStaysUnderTheTopStripUnlessThePlayerPutsItThere) {
    // Here 1.95 inches up is 856 px, and half the button's 220 px brings its top to 966, over the
    // limit of 0.84 * 1080 = 907. Place has to lower it by about 59 px. On kPhone the top is at
    // 352 px, under 420, and nothing moves.
    const ScreenInfo wide{{2400.0f, 1080.0f}, 439.0f};
    const TouchPlacement jump{{1.0f, 0.0f}, {-0.45f, 1.95f}, 0.5f};
    const Rect placed = jump.Place(wide);
    EXPECT_LE(placed.max.y, 0.84f * wide.size.y + 0.5f);
    EXPECT_NEAR(placed.Height(), 0.5f * wide.dpi, 0.5f) << "its size is kept";
    EXPECT_NEAR(jump.Place(kPhone).Center().y, 1.95f * kPhone.dpi, 0.5f) << "a taller screen has room";

    // Dropped here the button reaches about 1010 px, past the 907 limit but still on the screen.
    // With its bottom anchor kept, Place would pull it down again.
    const glm::vec2 high{2200.0f, 900.0f};
    const TouchPlacement moved = PlacedAt(jump, high, wide);
    EXPECT_EQ(moved.anchor.y, 1.0f) << "held from the top edge, so the strip's limit no longer applies";
    EXPECT_NEAR(moved.Place(wide).Center().y, high.y, 0.5f);
    const std::optional<TouchSlot> stored =
        TouchLayout::Parse("TouchJump", TouchLayout::Format({"TouchJump", moved, 1.0f}));
    ASSERT_TRUE(stored);
    EXPECT_NEAR(stored->placement.Place(wide).Center().y, high.y, 0.5f)
        << "and it stays there after a restart";
}

// In the hand a control is sized in inches; a desktop window counts as a
// phone of its height, so a fire button keeps its share of a large window on
// a 96-dpi monitor instead of shrinking to a speck.
TEST(TouchLayout, ControlsAreInchesInTheHandAndAShareOfTheHeightOnADesktop) {
    struct Case {
        const char* what;
        ScreenInfo screen;
        float dpi;
    };
    // ControlDpi gives the pixels per inch that controls are sized with. A screen flagged true
    // uses its own density, or 160 when that is 0; a desktop window goes by its height, and the
    // 240 px one falls back to its monitor's 96.
    const Case cases[] = {
        {"20:9 phone", {{2340.0f, 1080.0f}, 429.0f, true}, 429.0f},
        {"10-inch tablet", {{2560.0f, 1600.0f}, 300.0f, true}, 300.0f},
        {"desktop window", {{2340.0f, 1080.0f}, 96.0f, false}, 1080.0f / kPhoneShortSideInches},
        {"small desktop window", {{320.0f, 240.0f}, 96.0f, false}, 96.0f},
        {"no density known", {{1280.0f, 720.0f}, 0.0f, true}, 160.0f},
    };
    const TouchPlacement fire{{1.0f, 0.0f}, {-1.1f, 1.1f}, 0.8f};
    for (const Case& c : cases) {
        EXPECT_NEAR(ControlDpi(c.screen), c.dpi, 0.01f) << c.what;
        // The cap of 30% of the short side cuts the phone's 0.8 * 429 = 343 px to 324, and the
        // small window's 77 px to 72.
        EXPECT_NEAR(fire.Place(c.screen).Width(),
                    std::min(0.8f * c.dpi, 0.3f * std::min(c.screen.size.x, c.screen.size.y)), 0.5f)
            << c.what;
    }
}

// Shape takes the thumb's offset in stick radii. The length is rescaled to run from 0 at the dead
// zone's edge to 1 at the rim, so 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5; (3, 4) has length 5 and
// is held to 1. The zero offset has no direction, and a NaN from dividing by its length would fail
// the check.
TEST(TouchStickShape, TheDeadZoneIsTakenOutAndTheRimHolds) {
    struct Case {
        glm::vec2 offset;
        float expectedX, expectedY;
    };
    const float dz = 0.2f;
    const Case cases[] = {
        {{0.1f, 0.0f}, 0.0f, 0.0f},    // inside the dead zone
        {{0.2f, 0.0f}, 0.0f, 0.0f},    // on its edge
        {{0.6f, 0.0f}, 0.5f, 0.0f},    // half way between edge and rim
        {{0.0f, -1.0f}, 0.0f, -1.0f},  // the rim
        {{3.0f, 4.0f}, 0.6f, 0.8f},    // past the rim: held to it, direction kept
        {{0.0f, 0.0f}, 0.0f, 0.0f},
    };
    for (const Case& k : cases) {
        const glm::vec2 v = TouchStick::Shape(k.offset, dz);
        EXPECT_NEAR(v.x, k.expectedX, 1e-5f) << k.offset.x << "," << k.offset.y;
        EXPECT_NEAR(v.y, k.expectedY, 1e-5f) << k.offset.x << "," << k.offset.y;
    }
}

// The controls on a phone-sized screen, driven by SDL's finger events.
struct Controls : ::testing::Test, test::HeadlessWorld {
    UISystem& ui = AddUI(kPhone);
    InputRig& rig = world.AddSubsystem(std::make_unique<InputRig>(&world));
    TouchControlSet set;

    Controls() : HeadlessWorld({.seed = 1, .scene = nullptr}) {
        world.RegisterScene("Hud", 0, [](World&) {});
        world.LoadSceneNow("Hud");
        set = TouchControlSet::BuildOnCanvas(world);
        Frame();
    }
    // SDL counts finger positions as fractions from the top left, so y is turned over: (300, 100)
    // goes out as (0.3, 0.8).
    void Send(Uint32 type, SDL_FingerID id, glm::vec2 px) {
        rig.HandleEvent(test::Finger(type, id, px.x / kPhone.size.x, 1.0f - px.y / kPhone.size.y));
    }
    void Frame(float dt = 1.0f / 60.0f) { world.Frame(dt); }
    float RootOpacity() const { return set.root->Get<OpacityGroup>()->opacity; }
};

TEST_F(Controls, AFloatingStickComesUpUnderTheThumbAndFadesWhenLetGo) {
    TouchLayout layout = set.Layout();
    layout.floatingStick = true;
    set.ApplyLayout(layout);
    Frame();
    const float radius = set.move->StickArea().Width() * 0.5f;
    const glm::vec2 thumb{300.0f, 250.0f};  // well away from the stick's resting place
    Send(SDL_FINGERDOWN, 1, thumb);
    Frame();
    EXPECT_TRUE(set.move->IsHeld());
    EXPECT_NEAR(set.move->StickArea().Center().x, thumb.x, 0.01f);
    // The stick's centre has moved under the thumb, so the first touch is a push of zero and only
    // movement from there steers.
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveX), 0.0f);
    EXPECT_FLOAT_EQ(set.move->ShownOpacity(), set.move->opacity);
    Send(SDL_FINGERMOTION, 1, thumb + glm::vec2(0.0f, radius));
    Frame();
    EXPECT_NEAR(rig.AxisValue(c::JoystickMoveY), 1.0f, 1e-4f);
    Send(SDL_FINGERUP, 1, thumb + glm::vec2(0.0f, radius));
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveY), 0.0f);
    // One frame after the lift the fade is not finished yet; the 60 frames below make one second,
    // enough for it to settle.
    EXPECT_GT(set.move->ShownOpacity(), set.move->idleOpacity);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(set.move->ShownOpacity(), set.move->idleOpacity);
    EXPECT_NEAR(set.move->StickArea().Center().x, set.move->placement.Place(kPhone).Center().x, 0.01f);
    // A thumb on the other half is the look pad's, not the stick's.
    Send(SDL_FINGERDOWN, 2, {800.0f, 250.0f});
    Frame();
    EXPECT_FALSE(set.move->IsHeld());
}

// The thumb lands a full radius right of the centre. A floating stick would come up there and read
// 0; a fixed one stays home and reads 1 at once.
TEST_F(Controls, AFixedStickStaysWhereItIs) {
    const glm::vec2 home = set.move->StickArea().Center();
    Send(SDL_FINGERDOWN, 1, home + glm::vec2(set.move->StickArea().Width() * 0.5f, 0.0f));
    Frame();
    EXPECT_NEAR(set.move->StickArea().Center().x, home.x, 0.01f);
    EXPECT_NEAR(rig.AxisValue(c::JoystickMoveX), 1.0f, 1e-4f);
}

TEST_F(Controls, TheLeftHandedLayoutPutsTheStickAndItsZoneOnTheRight) {
    set.ApplyLayout(set.Layout().Mirrored());
    Frame();
    EXPECT_GT(set.move->StickArea().Center().x, kPhone.size.x * 0.5f);
    EXPECT_LT(set.fire->TouchArea().Center().x, kPhone.size.x * 0.5f);
    EXPECT_LT(set.look->TouchArea().Center().x, kPhone.size.x * 0.5f);
    EXPECT_TRUE(set.Layout().leftHanded);
}

TEST_F(Controls, AGamepadHidesTheTouchControlsAndTheNextTouchBringsThemBack) {
    EXPECT_FLOAT_EQ(RootOpacity(), 1.0f);
    rig.HandleEvent(test::PadButton(3, SDL_CONTROLLER_BUTTON_A, true));
    Frame();
    EXPECT_TRUE(rig.GamepadInUse());
    EXPECT_FLOAT_EQ(RootOpacity(), 0.0f);
    rig.HandleEvent(test::PadButton(3, SDL_CONTROLLER_BUTTON_A, false));
    Send(SDL_FINGERDOWN, 1, set.fire->TouchArea().Center());
    Frame();
    EXPECT_FALSE(rig.GamepadInUse());
    EXPECT_FLOAT_EQ(RootOpacity(), 1.0f);
    EXPECT_TRUE(rig.IsHeld(c::Fire)) << "the touch that brings them back already works";
    // A stick resting a little off centre does not count as playing the pad.
    rig.HandleEvent(test::PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 0.3f));
    // Finger 1 is still down: 0.3 leaves touch in charge, while the 0.9 below takes over even with
    // that finger held.
    Frame();
    EXPECT_FALSE(rig.GamepadInUse());
    rig.HandleEvent(test::PadAxis(3, SDL_CONTROLLER_AXIS_RIGHTX, 0.9f));
    Frame();
    EXPECT_TRUE(rig.GamepadInUse());
}

// The mouse rows lock the pointer before their event, since a free mouse is a pointer that presses
// the on-screen controls and widgets instead.
TEST_F(Controls, KeysAndTheLockedMouseHideTheTouchControlsAndTheNextTouchBringsThemBack) {
    struct Use {
        const char* what;
        SDL_Event event;
        bool locked;
    };
    const Use uses[] = {
        {"a key that moves", test::KeyEvent(SDL_SCANCODE_W, true), false},
        {"the locked mouse looking", test::MouseMotion(4, 0), true},
        {"the locked mouse firing", test::MouseButton(SDL_BUTTON_LEFT, true), true},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        rig.SetPointerLocked(use.locked);
        rig.HandleEvent(use.event);
        Frame();
        EXPECT_TRUE(rig.KeyboardMouseInUse());
        EXPECT_FLOAT_EQ(RootOpacity(), 0.0f);
        rig.SetPointerLocked(false);
        // No key-up or button-up is sent, so the touch has to win while W or the mouse button is
        // still down.
        Send(SDL_FINGERDOWN, 1, set.fire->TouchArea().Center());
        Frame();
        EXPECT_EQ(rig.DeviceInUse(), InputRig::Device::Touch);
        EXPECT_FLOAT_EQ(RootOpacity(), 1.0f);
        Send(SDL_FINGERUP, 1, set.fire->TouchArea().Center());
        Frame();
    }
    // A phone's back key is no keyboard.
    SDL_Event back = test::KeyEvent(SDL_SCANCODE_AC_BACK, true);
    back.key.keysym.sym = SDLK_AC_BACK;
    rig.HandleEvent(back);
    Frame();
    // The loop ended on a touch with the controls shown, so 1 here means the back key left the
    // device in use alone.
    EXPECT_FLOAT_EQ(RootOpacity(), 1.0f);
}

SDL_Event DeviceGyro(float x, float y, float z) {
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    e.sensor.which = 7;
    e.sensor.data[0] = x;
    e.sensor.data[1] = y;
    e.sensor.data[2] = z;
    return e;
}

// SDL reports a pad's accelerometer with this event type too, so the sensor field has to say gyro.
SDL_Event PadGyro(SDL_JoystickID pad, float pitch, float yaw, float roll) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERSENSORUPDATE;
    e.csensor.which = pad;
    e.csensor.sensor = SDL_SENSOR_GYRO;
    e.csensor.data[0] = pitch;
    e.csensor.data[1] = yaw;
    e.csensor.data[2] = roll;
    return e;
}

TEST(InputRigGyro, GyroRatesBecomeDegreesTurnedInTheFrame) {
    test::RigFixture f;
    // A pad turned to the left (positive about its up axis) and tilted up.
    f.Send(PadGyro(2, 0.5f, 1.0f, 0.0f));
    // 1 radian is 57.3 degrees, so 0.1 s at a yaw of 1.0 gives 5.73 degrees. Left is positive for
    // the pad but negative on the look axis, hence the changed sign; the pitch of 0.5 gives 2.86
    // and keeps its sign.
    f.Frame(0.1f);
    EXPECT_NEAR(f.rig.AxisValue(c::GyroLookX), -1.0f * 57.29578f * 0.1f, 1e-3f);
    EXPECT_NEAR(f.rig.AxisValue(c::GyroLookY), 0.5f * 57.29578f * 0.1f, 1e-3f);
    // The rate lasts until the next report; a still hand reads as no turn.
    f.Frame(0.1f);
    EXPECT_NEAR(f.rig.AxisValue(c::GyroLookX), -5.729578f, 1e-3f);
    f.Send(PadGyro(2, 0.005f, -0.01f, 0.3f));
    // Rates this small must read exactly 0, not the 0.03 and 0.06 degrees they would come to, and
    // the 0.3 of roll must not leak into either axis.
    f.Frame(0.1f);
    EXPECT_FLOAT_EQ(f.rig.AxisValue(c::GyroLookX), 0.0f);
    EXPECT_FLOAT_EQ(f.rig.AxisValue(c::GyroLookY), 0.0f);
    // A phone held sideways: its right edge up turns the view about the screen's up.
    f.Send(DeviceGyro(-2.0f, 0.0f, 0.0f));
    f.Frame(0.05f);
    EXPECT_NEAR(f.rig.AxisValue(c::GyroLookX), 2.0f * 57.29578f * 0.05f, 1e-3f);
    f.Send(test::PadButton(2, SDL_CONTROLLER_BUTTON_A, true));
    f.Send(SDL_Event{.type = SDL_APP_WILLENTERBACKGROUND});
    // No gyro report has come since the phone's -2, and a rate outlasts its frame, so 0 here means
    // the old rate was dropped.
    f.Frame(0.05f);
    EXPECT_FLOAT_EQ(f.rig.AxisValue(c::GyroLookX), 0.0f) << "going to the background lets go of the gyro";
}

// The rig has no world and has seen no pad, so the count follows the request itself: zero strength
// or zero duration adds nothing.
TEST(InputRigRumble, ARumbleIsCountedOnlyWhenItAsksForSomething) {
    InputRig rig;
    rig.Rumble(0.5f, 40);
    rig.Rumble(0.0f, 40);
    rig.Rumble(0.5f, 0);
    EXPECT_EQ(rig.RumblesSent(), 1);
}

}  // namespace
}  // namespace rv
