/*
 * Feeds simulated presses, moves and releases to the UI system and checks which widgets hear them.
 * The tests lay small canvases on a 1280x720 screen, where widget positions count from the centre,
 * pixel (640, 360), and y grows upward. Buttons append their names to a click list, so its order
 * and length show both who was reached and how often. A probe component does the same for raw
 * pointer events. Where a test makes the pointer calls by hand, it steps a frame before reading
 * the result.
 */
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

namespace rv::test {
namespace {

using Clicks = std::vector<std::string>;
using PointerRouting = UIFixture;

// "below" spans x 540 to 740 and "above" 590 to 790, so 640 lies in both and 560 only in the lower
// one. One entry per tap shows that a covered button hears nothing.
TEST_F(PointerRouting, APressOnOverlappingButtonsReachesOnlyTheTopmost) {
    Clicks clicks;
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.Object(), "below", {0, 0}, {200, 100}, &clicks);
    MakeButton(canvas.Object(), "above", {50, 0}, {200, 100}, &clicks);  // later sibling: drawn on top
    Tap({640, 360});
    Tap({560, 360});  // only the lower one is there
    EXPECT_EQ(clicks, (Clicks{"above", "below"}));

    // A canvas of higher sort order covers one made later.
    clicks.clear();
    Canvas& popup = MakeCanvas("Popup", 5);
    MakeButton(popup.Object(), "popup", {0, 0}, {300, 300}, &clicks);
    // Made last but with sort order 0. All three canvases now have a button under the tap, and the
    // popup's order of 5 wins over creation order.
    Canvas& later = MakeCanvas("Later", 0);
    MakeButton(later.Object(), "later", {0, 0}, {300, 300}, &clicks);
    Tap({640, 360});
    EXPECT_EQ(clicks, (Clicks{"popup"}));
}

TEST_F(PointerRouting, SwitchedOffWidgetsAreNeitherHitNorInTheWay) {
    Clicks clicks;
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.Object(), "below", {0, 0}, {200, 100}, &clicks);
    Button& above = MakeButton(canvas.Object(), "above", {0, 0}, {200, 100}, &clicks);
    // Switched off, the upper button drops out of hit testing, so this first tap gives the list
    // its only entry. The second tap must add none.
    above.Object().SetOn(false);
    Tap({640, 360});
    above.Object().SetOn(true);
    above.SetEnabled(false);  // the picture still covers, but nothing handles it
    Tap({640, 360});
    EXPECT_EQ(clicks, (Clicks{"below"}));
}

TEST_F(PointerRouting, ANonInteractableGroupSwallowsPressesWithoutClicking) {
    Clicks clicks;
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.Object(), "behind", {0, 0}, {400, 400}, &clicks);
    WidgetRect& screen = MakePanel(canvas.Object(), "screen", {0, 0}, {400, 400});
    OpacityGroup& group = screen.Object().Add<OpacityGroup>();
    Button& play = MakeButton(screen.Object(), "play", {0, 0}, {200, 100}, &clicks);
    // The group sits on the parent, yet it makes the child button insensitive although the
    // button's own flag is never touched. The press stops there and does not fall through to
    // "behind".
    group.sensitive = false;
    Tap({640, 360});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(play.IsSensitive());
    EXPECT_FALSE(play.Click());  // the direct path obeys the group too

    // Letting hits through sends them to what lies behind.
    group.blocksPointer = false;
    Tap({640, 360});
    EXPECT_EQ(clicks, (Clicks{"behind"}));

    // With both flags back on, the same tap reaches "play" again and no longer "behind".
    group.sensitive = true;
    group.blocksPointer = true;
    Tap({640, 360});
    EXPECT_EQ(clicks, (Clicks{"behind", "play"}));
}

// The buttons span x 390 to 490 and 790 to 890, and (10, 10) lies in neither. The first gesture
// starts on a and ends on b, the second starts on nothing and ends on a. Both use pointer 0, so a
// press left over from the first would show up as a click in the second.
TEST_F(PointerRouting, AClickNeedsPressAndReleaseOnTheSameWidget) {
    Clicks clicks;
    Canvas& canvas = MakeCanvas();
    Button& a = MakeButton(canvas.Object(), "a", {-200, 0}, {100, 100}, &clicks);
    Button& b = MakeButton(canvas.Object(), "b", {200, 0}, {100, 100}, &clicks);
    const glm::vec2 pa = CenterOf(a), pb = CenterOf(b), nowhere{10, 10};

    ui.PointerDown(0, pa);
    ui.PointerMove(0, pb);
    ui.PointerUp(0, pb);
    ui.PointerDown(0, nowhere);
    ui.PointerUp(0, pa);
    StepFrames(1);
    EXPECT_TRUE(clicks.empty());

    // Wandering off and coming back before the release still clicks.
    ui.PointerDown(0, pa);
    StepFrames(1);
    EXPECT_TRUE(a.IsPressed());
    ui.PointerMove(0, nowhere);
    ui.PointerMove(0, pa);
    ui.PointerUp(0, pa);
    StepFrames(1);
    EXPECT_EQ(clicks, (Clicks{"a"}));
    EXPECT_FALSE(a.IsPressed());
}

// The two refusals have different causes: the button's own flag, then its object being off. After
// the listeners are disconnected the last call has nobody to tell, so the list keeps its single
// entry.
TEST_F(PointerRouting, ClickCallsListenersOnlyWhenInteractableAndActive) {
    Clicks clicks;
    Canvas& canvas = MakeCanvas();
    Button& b = MakeButton(canvas.Object(), "b", {0, 0}, {100, 100}, &clicks);
    b.sensitive = false;
    EXPECT_FALSE(b.Click());
    b.sensitive = true;
    b.Object().SetOn(false);
    EXPECT_FALSE(b.Click());
    b.Object().SetOn(true);
    EXPECT_TRUE(b.Click());
    b.clicked.DisconnectAll();
    b.Click();
    EXPECT_EQ(clicks, (Clicks{"b"}));
}

TEST_F(PointerRouting, ALabelOverAButtonDoesNotHideIt) {
    Clicks clicks;
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.Object(), "b", {0, 0}, {200, 100}, &clicks);
    // A later sibling whose 400x200 box covers the whole 200x100 button, so by drawing order alone
    // it would take the tap.
    WidgetRect& label = CreateWidget(canvas.Object(), "label", {400, 200});
    label.Object().Add<Text>().text = "PLAY";
    Tap({640, 360});
    EXPECT_EQ(clicks, (Clicks{"b"}));
}

// Records what a touch control hears, with the pointer id.
class TouchProbe : public Component, public PointerListener {
  public:
    std::vector<std::string> heard;
    glm::vec2 lastPosition{0.0f};
    void OnPointerPressed(const PointerEvent& d) override { Note("down", d); }
    void OnPointerMoved(const PointerEvent& d) override { Note("move", d); }
    void OnPointerReleased(const PointerEvent& d) override { Note("up", d); }
    void OnPointerClicked(const PointerEvent& d) override { Note("click", d); }

  private:
    // Every event overwrites lastPosition, so it holds where the last one happened, even if that
    // is outside the widget.
    void Note(const char* what, const PointerEvent& d) {
        heard.push_back(std::string(what) + ":" + std::to_string(d.pointerId));
        lastPosition = d.position;
    }
};

// The stick covers (90, 60) to (390, 360) and the pad (640, 0) to (1240, 720). They do not
// overlap, so a finger that crosses over is plainly on the other widget.
TEST_F(PointerRouting, EachFingerStaysWithTheWidgetItPressed) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& stickArea = MakePanel(canvas.Object(), "stick", {-400, -150}, {300, 300});
    WidgetRect& padArea = MakePanel(canvas.Object(), "pad", {300, 0}, {600, 720});
    auto& stick = stickArea.Object().Add<TouchProbe>();
    auto& pad = padArea.Object().Add<TouchProbe>();
    const glm::vec2 onStick = CenterOf(stickArea), onPad = CenterOf(padArea);

    ui.PointerDown(3, onStick);
    ui.PointerMove(3, onStick + glm::vec2(40, 0));
    ui.PointerDown(7, onPad);
    ui.PointerMove(7, onStick);  // the look finger crosses over the stick
    ui.PointerMove(3, onPad);    // and the move finger runs onto the pad
    ui.PointerUp(7, onStick);
    StepFrames(1);
    // Pointer 7 comes up away from the pad, so the pad hears "up:7" without a click. Pointer 3 is
    // still down and stays captured by the stick, which goes on receiving its true position over
    // the pad.
    EXPECT_EQ(stick.heard, (std::vector<std::string>{"down:3", "move:3", "move:3"}));
    EXPECT_EQ(pad.heard, (std::vector<std::string>{"down:7", "move:7", "up:7"}));
    EXPECT_TRUE(ui.IsPointerCaptured(3));
    EXPECT_EQ(ui.PressTarget(3), &stickArea.Object());
    EXPECT_FALSE(ui.IsPointerDown(7));
    EXPECT_EQ(stick.lastPosition, onPad);

    ui.PointerCancel(3);
    StepFrames(1);
    EXPECT_EQ(stick.heard.back(), "up:3");  // released, but no click
    EXPECT_FALSE(ui.IsPointerDown(3));
}

TEST_F(PointerRouting, AClickThatReplacesTheSceneAtOnceIsSafe) {
    int built = 0;
    // The button loads its own scene again from inside its click handler. The handler captures the
    // World and no widget, because the button being clicked is replaced during the call.
    world.RegisterScene("Gameplay1", 2, [&](World& w) {
        ++built;
        Canvas& c = CreateCanvas(w, "Hud");
        WidgetRect& r = CreateWidget(c.Object(), "pause", {300, 300});
        r.Object().Add<Image>();
        r.Object().Add<Button>().clicked.Connect([&w] { w.LoadSceneNow("Gameplay1"); });
    });
    world.LoadSceneNow("Gameplay1");
    // The direct load builds once and each tap once more, which makes 3. No frame is stepped
    // between the taps.
    ui.Tap({640, 360});
    ui.Tap({640, 360});  // lands in the scene the first tap built
    ui.PointerMove(kMousePointerId, {650, 360});
    StepFrames(1);
    EXPECT_EQ(built, 3);
}

TEST_F(PointerRouting, WhatTheInputLayerCanAsk) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& panel = MakePanel(canvas.Object(), "panel", {0, 0}, {100, 100});
    EXPECT_EQ(ui.WidgetAt({640, 360}), &panel.Object());
    EXPECT_FALSE(ui.IsOverWidget({10, 10}));
    // SDL's window pixels have y going down.
    EXPECT_EQ(ui.FromTopLeft({100, 20}), glm::vec2(100, 700));
    // A press on a plain picture is over a widget but captured by none.
    ui.PointerDown(1, {640, 360});
    StepFrames(1);
    EXPECT_TRUE(ui.IsPointerDown(1));
    EXPECT_FALSE(ui.IsPointerCaptured(1));
}

}  // namespace
}  // namespace rv::test
