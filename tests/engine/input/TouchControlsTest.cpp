#include <gtest/gtest.h>

#include "engine/input/ControlNames.h"
#include "engine/input/TouchControlSet.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/support/HeadlessWorld.h"

namespace rv {
namespace {

namespace c = controls;

// A phone held sideways: 1000 x 500 pixels at 160 dots per inch (6.25 by 3.1
// inches), the touch controls on their canvas over a menu-like canvas whose
// full-screen button catches every touch the controls leave.
struct Touch : ::testing::Test, test::HeadlessWorld {
    UISystem& ui = AddUI(ScreenInfo{{1000.0f, 500.0f}, 160.0f});
    InputRig& rig = world.AddSubsystem(std::make_unique<InputRig>(&world));
    TouchControlSet controls;
    int backgroundClicks = 0;

    Touch() : HeadlessWorld({.seed = 1, .scene = nullptr}) {
        world.RegisterScene("Hud", 0, [](World&) {});
        world.LoadSceneNow("Hud");
        Canvas& menu = CreateCanvas(world, "Menu", {1000.0f, 500.0f}, 0);
        WidgetRect& background = CreateWidget(menu.Object(), "Background");
        background.Stretch();
        background.Object().Add<Image>();
        background.Object().Add<Button>().clicked.Connect([this] { ++backgroundClicks; });
        controls = TouchControlSet::BuildOnCanvas(world);
        Frame();
    }

    // Positions are in widget space (pixels, y up); SDL reports fractions from the top left.
    void Send(Uint32 type, SDL_FingerID id, glm::vec2 px) {
        rig.HandleEvent(test::Finger(type, id, px.x / 1000.0f, 1.0f - px.y / 500.0f));
    }
    void Down(SDL_FingerID id, glm::vec2 px) { Send(SDL_FINGERDOWN, id, px); }
    void Move(SDL_FingerID id, glm::vec2 px) { Send(SDL_FINGERMOTION, id, px); }
    void Up(SDL_FingerID id, glm::vec2 px) { Send(SDL_FINGERUP, id, px); }
    void Frame() { world.Frame(1.0f / 60.0f); }

    static glm::vec2 Centre(const Ref<TouchButton>& b) { return b->TouchArea().Center(); }
    glm::vec2 StickCentre() const { return controls.move->StickArea().Center(); }
    float StickRadius() const { return controls.move->StickArea().Width() * 0.5f; }
};

TEST_F(Touch, AFingerOnTheFireButtonHoldsFireUntilItLifts) {
    Down(1, Centre(controls.fire));
    Frame();
    EXPECT_TRUE(rig.IsHeld(c::Fire));
    EXPECT_TRUE(rig.WasPressed(c::Fire));
    EXPECT_TRUE(controls.fire->IsPressed());
    Frame();
    EXPECT_TRUE(rig.IsHeld(c::Fire));
    EXPECT_FALSE(rig.WasPressed(c::Fire));
    Up(1, Centre(controls.fire));
    Frame();
    EXPECT_FALSE(rig.IsHeld(c::Fire));
    EXPECT_TRUE(rig.WasReleased(c::Fire));
    EXPECT_EQ(backgroundClicks, 0);
}

TEST_F(Touch, EveryButtonHoldsItsOwnControl) {
    const std::pair<Ref<TouchButton>, std::string_view> cases[] = {
        {controls.zoom, c::Zoom},
        {controls.reload, c::Reload},
        {controls.jump, c::Jump},
        {controls.crouch, c::Crouch},
        {controls.grenade, c::ThrowGrenade},
        {controls.weaponSwitch, c::SelectNextWeapon},
        {controls.pause, c::Pause},
    };
    SDL_FingerID id = 10;
    for (const auto& [button, control] : cases) {
        Down(++id, Centre(button));
        Frame();
        EXPECT_TRUE(rig.WasPressed(control)) << control;
        Up(id, Centre(button));
        Frame();
        EXPECT_TRUE(rig.WasReleased(control)) << control;
    }
}

TEST_F(Touch, MovingLookingAndFiringAtOnce) {
    const glm::vec2 stick = StickCentre();
    Down(1, stick);
    Move(1, stick + glm::vec2(0.0f, StickRadius()));  // thumb pushed all the way up
    Down(2, {700, 350});
    Move(2, {716, 350});  // a tenth of an inch to the right
    Down(3, Centre(controls.fire));
    Frame();
    EXPECT_NEAR(rig.AxisValue(c::JoystickMoveY), 1.0f, 1e-4f);
    EXPECT_TRUE(rig.IsHeld(c::Forward));
    EXPECT_NEAR(rig.AxisValue(c::JoystickLookX), 4.0f, 1e-3f);
    EXPECT_TRUE(rig.IsHeld(c::Fire));
    EXPECT_EQ(rig.FingersDown(), 3u);
}

TEST_F(Touch, ASecondFingerOnTheLookPadDoesNotDisturbTheMoveStick) {
    const glm::vec2 stick = StickCentre();
    Down(1, stick);
    Move(1, stick + glm::vec2(StickRadius() * 0.5f, 0.0f));
    Down(2, {700, 300});
    Frame();
    const float moveX = rig.AxisValue(c::JoystickMoveX);
    const float dz = controls.move->deadZone;
    EXPECT_NEAR(moveX, (0.5f - dz) / (1.0f - dz), 1e-4f);  // half way, less the dead zone

    Down(3, {800, 250});  // another finger on the pad
    Move(3, {960, 400});
    Move(2, {708, 300});
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveX), moveX);
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveY), 0.0f);
    EXPECT_NEAR(rig.AxisValue(c::JoystickLookX), 2.0f, 1e-3f);  // only the pad's own finger looks
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickLookY), 0.0f);
    Up(2, {708, 300});
    Up(3, {960, 400});
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveX), moveX);
    EXPECT_TRUE(controls.move->IsHeld());
}

TEST_F(Touch, AThumbSlidingOffTheStickKeepsSteeringIt) {
    const glm::vec2 stick = StickCentre();
    Down(1, stick);
    Move(1, {900, stick.y});  // far to the right, over the look pad
    Frame();
    EXPECT_NEAR(rig.AxisValue(c::JoystickMoveX), 1.0f, 1e-4f);
    EXPECT_TRUE(rig.IsHeld(c::Right));
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickLookX), 0.0f);
    // The knob is drawn where the thumb pushes it, at the stick's rim.
    const Rect knob = controls.move->Object().FindChild("Knob")->Get<WidgetRect>()->ScreenRect();
    EXPECT_NEAR(knob.Center().x, stick.x + StickRadius(), 0.5f);
    Up(1, {900, stick.y});
    Frame();
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveX), 0.0f);
    EXPECT_TRUE(rig.WasReleased(c::Right));
}

TEST_F(Touch, FireAimsWhenDraggedAndButtonsSitAboveTheLookPad) {
    const glm::vec2 fire = Centre(controls.fire);
    ASSERT_TRUE(controls.look->TouchArea().Contains(fire));
    Down(1, fire);
    Move(1, fire + glm::vec2(-16.0f, -32.0f));
    Frame();
    EXPECT_TRUE(rig.IsHeld(c::Fire));
    EXPECT_FALSE(controls.look->IsHeld());
    EXPECT_NEAR(rig.AxisValue(c::JoystickLookX), -4.0f, 1e-3f);
    EXPECT_NEAR(rig.AxisValue(c::JoystickLookY), -8.0f, 1e-3f);
}

TEST_F(Touch, HiddenControlsLetGoAndTheTouchesGoToTheWidgetsBeneath) {
    Down(1, Centre(controls.fire));
    const glm::vec2 stick = StickCentre();
    Down(2, stick);
    Move(2, stick + glm::vec2(0.0f, 100.0f));
    Frame();
    controls.root->SetOn(false);  // a screen hides its controls (the pause menu opens)
    Frame();
    EXPECT_FALSE(rig.IsHeld(c::Fire));
    EXPECT_TRUE(rig.WasReleased(c::Fire));
    EXPECT_FLOAT_EQ(rig.AxisValue(c::JoystickMoveY), 0.0f);
    Up(1, Centre(controls.fire));
    Up(2, stick);
    Down(3, Centre(controls.fire));
    Up(3, Centre(controls.fire));
    Frame();
    EXPECT_FALSE(rig.IsHeld(c::Fire));
    EXPECT_EQ(backgroundClicks, 1);

    controls.root->SetOn(true);
    Down(4, Centre(controls.fire));
    Frame();
    EXPECT_TRUE(rig.IsHeld(c::Fire));
}

TEST_F(Touch, ControlsKeepTheirPhysicalSizeOnEveryScreen) {
    struct Case {
        ScreenInfo screen;
        float fireEdgePixels;
    };
    const Case cases[] = {
        {{{1000, 500}, 160.0f}, 128.0f},   // phone: 0.8 inch
        {{{2000, 1000}, 320.0f}, 256.0f},  // the same phone at twice the density
        {{{2048, 1536}, 264.0f}, 211.2f},  // tablet: still 0.8 inch
        {{{400, 240}, 400.0f}, 72.0f},     // a tiny dense window: no more than 30% of its height
    };
    for (const Case& k : cases) {
        ui.SetScreen(k.screen.size, k.screen.dpi);
        Frame();
        const Rect drawn = controls.fire->Get<WidgetRect>()->ScreenRect();
        EXPECT_NEAR(drawn.Width(), k.fireEdgePixels, 0.05f) << k.screen.size.x;
        EXPECT_NEAR(drawn.Height(), k.fireEdgePixels, 0.05f) << k.screen.size.x;
        EXPECT_GE(drawn.min.x, -0.01f);
        EXPECT_LE(drawn.max.x, k.screen.size.x + 0.01f);
        // 1.1 inch in from the bottom right corner, unless the screen is too small for that.
        if (k.screen.size.y > 400.0f) {
            EXPECT_NEAR(drawn.Center().y, 1.1f * k.screen.dpi, 0.05f);
        }
    }
}

TEST_F(Touch, TouchesOffTheControlsAndTheFreeMouseReachTheWidgets) {
    Down(1, {300, 450});  // top left: no control there
    Up(1, {300, 450});
    Frame();
    EXPECT_EQ(backgroundClicks, 1);
    rig.HandleEvent(test::MouseButton(SDL_BUTTON_LEFT, true, 200, 40));
    rig.HandleEvent(test::MouseButton(SDL_BUTTON_LEFT, false, 200, 40));
    Frame();
    EXPECT_EQ(backgroundClicks, 2);
    rig.SetPointerLocked(true);  // during play the mouse fires instead
    rig.HandleEvent(test::MouseButton(SDL_BUTTON_LEFT, true, 200, 40));
    rig.HandleEvent(test::MouseButton(SDL_BUTTON_LEFT, false, 200, 40));
    Frame();
    EXPECT_EQ(backgroundClicks, 2);
    EXPECT_TRUE(rig.WasPressed(c::Fire));

    // SDL's copies of mouse clicks as touches, and of touches as mouse clicks, are not counted twice.
    rig.SetPointerLocked(false);
    rig.HandleEvent(test::Finger(SDL_FINGERDOWN, 9, 0.3f, 0.1f, SDL_MOUSE_TOUCHID));
    rig.HandleEvent(test::Finger(SDL_FINGERUP, 9, 0.3f, 0.1f, SDL_MOUSE_TOUCHID));
    SDL_Event fromTouch = test::MouseButton(SDL_BUTTON_LEFT, true, 300, 50);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    rig.HandleEvent(fromTouch);
    Frame();
    EXPECT_EQ(backgroundClicks, 2);
}

TEST_F(Touch, AFreeMouseCanPressTheOnScreenControls) {
    // The window is half the size of the drawable surface (a high-density screen).
    rig.SetWindowSize({500, 250});
    const glm::vec2 fire = Centre(controls.fire);
    const int x = static_cast<int>(fire.x / 2.0f), y = static_cast<int>((500.0f - fire.y) / 2.0f);
    rig.HandleEvent(test::MouseButton(SDL_BUTTON_LEFT, true, x, y));
    Frame();
    EXPECT_TRUE(rig.IsHeld(c::Fire));
    rig.HandleEvent(test::MouseButton(SDL_BUTTON_LEFT, false, x, y));
    Frame();
    EXPECT_TRUE(rig.WasReleased(c::Fire));
}

TEST_F(Touch, GoingToTheBackgroundLiftsEveryFinger) {
    Down(1, Centre(controls.fire));
    Down(2, {300, 450});
    Frame();
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    rig.HandleEvent(background);
    Frame();
    EXPECT_FALSE(rig.IsHeld(c::Fire));
    EXPECT_EQ(rig.FingersDown(), 0u);
    EXPECT_FALSE(ui.IsPointerDown(2));
    EXPECT_EQ(backgroundClicks, 0);  // a cancelled touch is no click
}

}  // namespace
}  // namespace rv
