/*
 * Checks how anchors, placement point, offset and scale turn into a rectangle on the screen, and
 * how a canvas picks its pixels per unit. The expected rectangles are in pixels with y going up.
 * At 1280x720 a unit is one pixel, so layout numbers can be read straight off the screen; at
 * 1920x1080 each is 1.5 times as large. Rectangles are read straight after a change, without
 * stepping a frame.
 */
#include <cmath>

#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/HeadlessWorld.h"

namespace rv::test {
namespace {

// One layout and the rectangle it must give on two screens. The anchors are fractions of the
// parent, and sizeOffset is added to the span between them: the bottom bar is 1280 - 40 = 1240
// units wide. The placement point is the spot of the widget that lands on the anchor plus
// anchoredPosition. For the right anchor that is (1280 - 10, 360 + 20) = (1270, 380), the middle
// of the widget's right side, so it spans (1170, 360) to (1270, 400).
struct Placement {
    const char* label;
    glm::vec2 anchorBottomLeft, anchorTopRight, placementPoint, anchoredPosition, sizeOffset;
    Rect at720p;   // 1280x720, one unit per pixel
    Rect at1080p;  // 1920x1080, 1.5 pixels per unit
};

using WidgetRectFixture = UIFixture;

TEST_F(WidgetRectFixture, AnchorsAndPivotPlaceTheWidgetOnTwoScreenSizes) {
    const Placement cases[] = {
        {"centred, fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {{540, 310}, {740, 410}},
         {{810, 465}, {1110, 615}}},
        {"top-left corner, placementPoint on its corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {100, 50},
         {{20, 640}, {120, 690}},
         {{30, 960}, {180, 1035}}},
        {"bottom bar stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {-40, 80},
         {{20, 10}, {1260, 90}},
         {{30, 15}, {1890, 135}}},
        {"placementPoint bottom right on the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 0},
         {0, 0},
         {100, 100},
         {{540, 360}, {640, 460}},
         {{810, 540}, {960, 690}}},
        {"offset from a right anchor",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {-10, 20},
         {100, 40},
         {{1170, 360}, {1270, 400}},
         {{1755, 540}, {1905, 600}}},
    };
    Canvas& canvas = MakeCanvas();
    for (const Placement& c : cases) {
        WidgetRect& rect = CreateWidget(canvas.Object(), c.label);
        rect.anchorBottomLeft = c.anchorBottomLeft;
        rect.anchorTopRight = c.anchorTopRight;
        rect.placementPoint = c.placementPoint;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeOffset = c.sizeOffset;
        ui.SetScreen({1280, 720}, 160);
        ExpectRect(rect.ScreenRect(), c.at720p, std::string(c.label) + " at 720p");
        // Both sides grow by 1.5, so the scale is 1.5 however width and height are balanced. The
        // size in units is compared with the 720p rectangle, where units and pixels agree.
        ui.SetScreen({1920, 1080}, 240);
        ExpectRect(rect.ScreenRect(), c.at1080p, std::string(c.label) + " at 1080p");
        // Layout units do not change with the screen.
        EXPECT_NEAR(rect.Size().x, c.at720p.Width(), 1e-3f) << c.label;
    }
}

TEST_F(WidgetRectFixture, StretchLeavesTheInsetsOnEverySide) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& rect = CreateWidget(canvas.Object(), "panel");
    rect.placementPoint = {0.3f, 0.8f};  // the insets do not depend on the placementPoint
    // The arguments are left, right, top and bottom. The right edge lies at 1280 - 20 = 1260 and
    // the top at 720 - 30 = 690. At 1080p the insets scale as well, so the left one becomes 15
    // pixels.
    rect.Stretch(10, 20, 30, 40);
    ExpectRect(rect.ScreenRect(), {{10, 40}, {1260, 690}}, "720p");
    ui.SetScreen({1920, 1080}, 240);
    ExpectRect(rect.ScreenRect(), {{15, 60}, {1890, 1035}}, "1080p");
}

TEST_F(WidgetRectFixture, ScaleShrinksTheWidgetAndItsChildrenAboutThePivot) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& popup = CreateWidget(canvas.Object(), "popup", {600, 400});
    WidgetRect& button = CreateWidget(popup.Object(), "button", {100, 50});
    button.anchoredPosition = {200, 0};
    // Unscaled, the popup spans (340, 160) to (940, 560); at half size it shrinks toward its
    // centre. The button's offset of 200 halves too, which puts its centre at 640 + 100 = 740, and
    // its 100x50 box becomes 50x25.
    popup.Object().localScale = glm::vec3(0.5f);
    ExpectRect(popup.ScreenRect(), {{490, 260}, {790, 460}}, "popup");
    ExpectRect(button.ScreenRect(), {{715, 347.5f}, {765, 372.5f}}, "button");
    // Layout still sees the unscaled sizes.
    EXPECT_FLOAT_EQ(button.Size().x, 100.0f);
}

TEST_F(WidgetRectFixture, AnObjectWithoutWidgetRectTakesItsParentsRectangle) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& panel = CreateWidget(canvas.Object(), "panel", {300, 200});
    // A plain child without a rectangle of its own. The stretched widget below it has to look past
    // it to the panel, and the two rectangles are compared exactly, without a tolerance.
    SceneObject& group = panel.Object().CreateChild("group");
    WidgetRect& inner = CreateWidget(group, "inner", {0, 0});
    inner.Stretch();
    EXPECT_EQ(inner.ScreenRect(), panel.ScreenRect());
}

TEST_F(WidgetRectFixture, EdgePlacementAnchorsToThatEdge) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& panel = CreateWidget(canvas.Object(), "panel", {400, 300});
    WidgetRect& row = CreateWidget(panel.Object(), "row");
    row.placementPoint = {0.25f, 0.75f};
    // Each call settles one axis and leaves the other alone. Top gives y from 510 - 20 - 50 = 440
    // to 490, Right gives x from 840 - 10 - 80 = 750 to 830. The uneven placement point must not
    // shift either of them.
    row.SetInsetAndSizeFromParentEdge(RectEdge::Top, 20, 50);
    row.SetInsetAndSizeFromParentEdge(RectEdge::Right, 10, 80);
    // Panel spans (440,210)-(840,510).
    ExpectRect(row.ScreenRect(), {{750, 440}, {830, 490}}, "top right");
    row.SetSizeWithCurrentAnchors(Axis::Horizontal, 120);
    EXPECT_FLOAT_EQ(row.Size().x, 120.0f);
}

struct ScaleCase {
    const char* label;
    CanvasScaleMode mode;
    glm::vec2 screen;
    float dpi;
    float match;
    float expected;
};

// The width and height ratios are blended by their logarithms, so twice as wide and equally high
// gives the square root of 2 at halfway, where a plain average would give 1.5. FitWhole takes the
// smaller ratio instead: 2400x1080 gives 1.875 and 1.5, so 1.5. A screen of zero size gives 1.
TEST(CanvasScaling, BlendsWidthAndHeightInLogSpace) {
    const ScaleCase cases[] = {
        {"reference screen", CanvasScaleMode::FitDesignSize, {1280, 720}, 160, 0.5f, 1.0f},
        {"twice the size", CanvasScaleMode::FitDesignSize, {2560, 1440}, 160, 0.5f, 2.0f},
        {"wide, match width", CanvasScaleMode::FitDesignSize, {2560, 720}, 160, 0.0f, 2.0f},
        {"wide, match height", CanvasScaleMode::FitDesignSize, {2560, 720}, 160, 1.0f, 1.0f},
        {"wide, halfway", CanvasScaleMode::FitDesignSize, {2560, 720}, 160, 0.5f, std::sqrt(2.0f)},
        {"narrow, halfway", CanvasScaleMode::FitDesignSize, {640, 720}, 160, 0.5f, std::sqrt(0.5f)},
        {"match out of range is held to 0..1", CanvasScaleMode::FitDesignSize, {2560, 720}, 160, 7.0f, 1.0f},
        {"no screen yet", CanvasScaleMode::FitDesignSize, {0, 0}, 160, 0.5f, 1.0f},
        {"physical size on a dense screen", CanvasScaleMode::FixedDpi, {1280, 720}, 320, 0.5f, 2.0f},
        {"fixed pixels", CanvasScaleMode::FixedPixels, {2560, 1440}, 160, 0.5f, 1.25f},
        {"whole on a 20:9 phone: by the height", CanvasScaleMode::FitWhole, {2400, 1080}, 160, 0.5f, 1.5f},
        {"whole on a 4:3 tablet: by the width", CanvasScaleMode::FitWhole, {800, 600}, 160, 0.5f, 0.625f},
        {"whole without a screen yet", CanvasScaleMode::FitWhole, {0, 0}, 160, 0.5f, 1.0f},
    };
    test::HeadlessWorld headless({.seed = 1, .scene = nullptr});
    World& world = headless.world;
    for (const ScaleCase& c : cases) {
        Canvas& canvas = world.CreateObject(c.label).Add<Canvas>();
        canvas.scaleMode = c.mode;
        canvas.widthHeightBalance = c.match;
        // Set in every case, though only the fixed-pixels one expects it back; the other modes
        // must ignore it.
        canvas.scaleFactor = 1.25f;
        EXPECT_NEAR(canvas.ScaleFactorFor(c.screen, c.dpi), c.expected, 1e-4f) << c.label;
    }
}

TEST_F(WidgetRectFixture, ARightAnchoredWidgetKeepsToTheRightEdgeOfAWideScreen) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& pause = CreateWidget(canvas.Object(), "pause", {100, 100});
    // With anchors and placement point all at (1, 1), the widget's top-right corner sits on the
    // canvas's own, whatever the scale.
    pause.anchorBottomLeft = pause.anchorTopRight = pause.placementPoint = {1, 1};
    ui.SetScreen({2560, 1080}, 400);
    const float scale = canvas.ScaleFactorFor({2560, 1080}, 400);
    EXPECT_NEAR(scale, std::sqrt(3.0f), 1e-4f);  // 2 wide and 1.5 high, blended
    // The blended scale of about 1.732 fits neither side exactly, yet the widget must still touch
    // both edges and measure about 173.2 pixels across.
    const Rect r = pause.ScreenRect();
    EXPECT_NEAR(r.max.x, 2560.0f, 1e-2f);
    EXPECT_NEAR(r.max.y, 1080.0f, 1e-2f);
    EXPECT_NEAR(r.Width(), 100.0f * scale, 1e-2f);
}

}  // namespace
}  // namespace rv::test
