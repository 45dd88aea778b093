#include <gtest/gtest.h>

#include "engine/input/ControlNames.h"
#include "engine/input/TouchControlSet.h"
#include "engine/runtime/World.h"
#include "tests/engine/input/InputTestSupport.h"

namespace rv {
namespace {

namespace c = controls;
using test::Finger;

// A phone-like window: 1000 x 500 pixels at 160 dots per inch, 6.25 by 3.1 inches.
struct Touch : ::testing::Test {
    World world{1};
    InputRig& rig = world.AddSubsystem(std::make_unique<InputRig>());
    test::PointerLog widgets;
    SceneObject& hud = world.CreateObject("hud");
    TouchControlSet controls;

    Touch() {
        rig.SetScreen({1000, 500, 160.0f});
        rig.SetPointerSink(&widgets);
        controls = TouchControlSet::Build(world, hud);
    }
    glm::vec2 Fraction(glm::vec2 px) const { return {px.x / 1000.0f, px.y / 500.0f}; }
    void Down(SDL_FingerID id, glm::vec2 px) { Send(SDL_FINGERDOWN, id, px); }
    void Move(SDL_FingerID id, glm::vec2 px) { Send(SDL_FINGERMOTION, id, px); }
    void Up(SDL_FingerID id, glm::vec2 px) { Send(SDL_FINGERUP, id, px); }
    void Send(Uint32 type, SDL_FingerID id, glm::vec2 px) {
        const glm::vec2 f = Fraction(px);
        rig.HandleEvent(Finger(type, id, f.x, f.y));
    }
    void Frame() { world.Frame(1.0f / 60.0f); }
    glm::vec2 Centre(const Ref<TouchButton>& b) const { return b->TouchArea()->Centre(); }
    glm::vec2 StickCentre() const { return controls.move->placement.Place(rig.Screen()).Centre(); }
};

TEST_F(Touch, AFingerOnTheFireButtonHoldsFireUntilItLifts) {
    Down(1, Centre(controls.fire));
    Frame();
    EXPECT_TRUE(rig.GetButton(c::Fire));
    EXPECT_TRUE(rig.GetButtonDown(c::Fire));
    EXPECT_TRUE(controls.fire->IsPressed());
    Frame();
    EXPECT_TRUE(rig.GetButton(c::Fire));
    EXPECT_FALSE(rig.GetButtonDown(c::Fire));
    Up(1, Centre(controls.fire));
    Frame();
    EXPECT_FALSE(rig.GetButton(c::Fire));
    EXPECT_TRUE(rig.GetButtonUp(c::Fire));
    EXPECT_TRUE(widgets.events.empty());
}

TEST_F(Touch, EveryButtonHoldsItsOwnControl) {
    const std::pair<Ref<TouchButton>, std::string_view> cases[] = {
        {controls.zoom, c::Zoom},       {controls.reload, c::Reload},        {controls.jump, c::Jump},
        {controls.crouch, c::Crouch},   {controls.grenade, c::ThrowGrenade}, {controls.weaponSwitch, c::SelectNextWeapon},
        {controls.pause, c::Pause},
    };
    SDL_FingerID id = 10;
    for (const auto& [button, control] : cases) {
        Down(++id, Centre(button));
        Frame();
        EXPECT_TRUE(rig.GetButtonDown(control)) << control;
        Up(id, Centre(button));
        Frame();
        EXPECT_TRUE(rig.GetButtonUp(control)) << control;
    }
}

TEST_F(Touch, MovingLookingAndFiringAtOnce) {
    const glm::vec2 stick = StickCentre();
    const float radius = controls.move->placement.Place(rig.Screen()).Size().x * 0.5f;
    Down(1, stick);
    Move(1, stick + glm::vec2(0.0f, -radius));  // thumb pushed all the way up
    Down(2, {700, 150});
    Move(2, {716, 150});  // a tenth of an inch to the right
    Down(3, Centre(controls.fire));
    Frame();
    EXPECT_NEAR(rig.GetAxis(c::JoystickMoveY), 1.0f, 1e-4f);
    EXPECT_TRUE(rig.GetButton(c::Forward));
    EXPECT_NEAR(rig.GetAxis(c::JoystickLookX), 4.0f, 1e-3f);
    EXPECT_TRUE(rig.GetButton(c::Fire));
    EXPECT_EQ(rig.FingersDown(), 3u);
}

TEST_F(Touch, ASecondFingerOnTheLookPadDoesNotDisturbTheMoveStick) {
    const glm::vec2 stick = StickCentre();
    const float radius = controls.move->placement.Place(rig.Screen()).Size().x * 0.5f;
    Down(1, stick);
    Move(1, stick + glm::vec2(radius * 0.5f, 0.0f));
    Down(2, {700, 200});
    Frame();
    const float moveX = rig.GetAxis(c::JoystickMoveX);
    EXPECT_NEAR(moveX, 0.5f, 1e-4f);

    Down(3, {800, 250});  // another finger on the pad
    Move(3, {960, 100});
    Move(2, {708, 200});
    Frame();
    EXPECT_FLOAT_EQ(rig.GetAxis(c::JoystickMoveX), moveX);
    EXPECT_FLOAT_EQ(rig.GetAxis(c::JoystickMoveY), 0.0f);
    EXPECT_NEAR(rig.GetAxis(c::JoystickLookX), 2.0f, 1e-3f);  // only the pad's own finger looks
    EXPECT_FLOAT_EQ(rig.GetAxis(c::JoystickLookY), 0.0f);
    Up(2, {708, 200});
    Up(3, {960, 100});
    Frame();
    EXPECT_FLOAT_EQ(rig.GetAxis(c::JoystickMoveX), moveX);
    EXPECT_TRUE(controls.move->IsHeld());
}

TEST_F(Touch, AThumbSlidingOffTheStickKeepsSteeringIt) {
    const glm::vec2 stick = StickCentre();
    Down(1, stick);
    Move(1, {900, stick.y});  // far to the right, over the look pad
    Frame();
    EXPECT_NEAR(rig.GetAxis(c::JoystickMoveX), 1.0f, 1e-4f);
    EXPECT_TRUE(rig.GetButton(c::Right));
    EXPECT_FLOAT_EQ(rig.GetAxis(c::JoystickLookX), 0.0f);
    Up(1, {900, stick.y});
    Frame();
    EXPECT_FLOAT_EQ(rig.GetAxis(c::JoystickMoveX), 0.0f);
    EXPECT_TRUE(rig.GetButtonUp(c::Right));
}

TEST_F(Touch, FireCanAimByDraggingAndButtonsSitAboveTheLookPad) {
    const glm::vec2 fire = Centre(controls.fire);
    ASSERT_TRUE(controls.look->TouchArea()->Contains(fire));
    Down(1, fire);
    Move(1, fire + glm::vec2(-16.0f, 32.0f));
    Frame();
    EXPECT_TRUE(rig.GetButton(c::Fire));
    EXPECT_FALSE(controls.look->IsHeld());
    EXPECT_NEAR(rig.GetAxis(c::JoystickLookX), -4.0f, 1e-3f);
    EXPECT_NEAR(rig.GetAxis(c::JoystickLookY), -8.0f, 1e-3f);
}

TEST_F(Touch, HiddenControlsLetGoAndTakeNoTouches) {
    Down(1, Centre(controls.fire));
    const glm::vec2 stick = StickCentre();
    Down(2, stick);
    Move(2, stick + glm::vec2(0.0f, -100.0f));
    Frame();
    hud.SetOn(false);  // a screen hides its controls (the pause menu opens)
    Frame();
    EXPECT_FALSE(rig.GetButton(c::Fire));
    EXPECT_TRUE(rig.GetButtonUp(c::Fire));
    EXPECT_FLOAT_EQ(rig.GetAxis(c::JoystickMoveY), 0.0f);
    Up(1, Centre(controls.fire));
    Up(2, stick);
    Down(3, Centre(controls.fire));
    Frame();
    EXPECT_FALSE(rig.GetButton(c::Fire));
    ASSERT_EQ(widgets.events.size(), 1u);  // the widgets underneath get it
    EXPECT_EQ(widgets.events[0].phase, PointerEvent::Phase::Down);

    hud.SetOn(true);
    Up(3, Centre(controls.fire));
    Down(4, Centre(controls.fire));
    Frame();
    EXPECT_TRUE(rig.GetButton(c::Fire));
}

TEST_F(Touch, ControlsKeepTheirPhysicalSizeOnEveryScreen) {
    struct Case {
        ScreenMetrics screen;
        float fireEdgePixels;
    };
    const Case cases[] = {
        {{1000, 500, 160.0f}, 128.0f},   // phone: 0.8 inch
        {{2000, 1000, 320.0f}, 256.0f},  // the same phone at twice the density
        {{2048, 1536, 264.0f}, 211.2f},  // tablet: still 0.8 inch
        {{400, 240, 400.0f}, 72.0f},     // a tiny dense window: no more than 30% of its height
    };
    for (const Case& k : cases) {
        rig.SetScreen(k.screen);
        const ScreenRect fire = *controls.fire->TouchArea();
        EXPECT_NEAR(fire.Size().x, k.fireEdgePixels, 0.01f) << k.screen.width;
        EXPECT_GE(fire.min.x, 0.0f);
        EXPECT_LE(fire.max.y, static_cast<float>(k.screen.height));
    }
}

TEST_F(Touch, TouchesOffTheControlsAndTheFreeMouseReachTheWidgets) {
    Down(1, {300, 60});  // top left: no control there
    Move(1, {310, 70});
    Up(1, {310, 70});
    rig.HandleEvent(test::MouseButton(SDL_BUTTON_LEFT, true, 200, 40));
    rig.HandleEvent(test::MouseMotion(5, 0, 205, 40));
    rig.HandleEvent(test::MouseButton(SDL_BUTTON_LEFT, false, 205, 40));
    ASSERT_EQ(widgets.events.size(), 6u);
    using P = PointerEvent::Phase;
    const P phases[] = {P::Down, P::Moved, P::Up, P::Down, P::Moved, P::Up};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(widgets.events[i].phase, phases[i]) << i;
    EXPECT_EQ(widgets.events[0].pointer, widgets.events[2].pointer);
    EXPECT_EQ(widgets.events[3].pointer, 0);  // the mouse
    EXPECT_NE(widgets.events[0].pointer, 0);
    EXPECT_FLOAT_EQ(widgets.events[1].position.x, 310.0f);

    // SDL's copies of mouse clicks as touches, and of touches as mouse clicks, are not counted twice.
    SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 9, 0.3f, 0.1f, SDL_MOUSE_TOUCHID);
    SDL_Event fromTouch = test::MouseButton(SDL_BUTTON_LEFT, true, 300, 50);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    rig.HandleEvent(fromMouse);
    rig.HandleEvent(fromTouch);
    EXPECT_EQ(widgets.events.size(), 6u);
}

TEST_F(Touch, GoingToTheBackgroundLiftsEveryFinger) {
    Down(1, Centre(controls.fire));
    Down(2, {300, 60});
    Frame();
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    rig.HandleEvent(background);
    Frame();
    EXPECT_FALSE(rig.GetButton(c::Fire));
    EXPECT_EQ(rig.FingersDown(), 0u);
    EXPECT_EQ(widgets.events.back().phase, PointerEvent::Phase::Cancelled);
}

}  // namespace
}  // namespace rv
