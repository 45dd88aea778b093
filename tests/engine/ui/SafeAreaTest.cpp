// A notch and rounded corners: what keeps out of them, what still reaches
// every edge, and how the insets are asked for.
#include <cmath>
#include <optional>

#include "engine/ui/HBoxLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SizeHints.h"
#include "tests/engine/ui/UITestSupport.h"

namespace rv::test {
namespace {

TEST(SafeInsets, FourPixelCountsAreReadAndAnythingElseIsRefused) {
    const struct {
        const char* text;
        std::optional<glm::vec4> read;
    } cases[] = {
        {"132,0,88,0", glm::vec4(132, 0, 88, 0)},
        {"0,0,0,0", glm::vec4(0)},
        {"1.5,2,3,40", glm::vec4(1.5f, 2, 3, 40)},
        {"", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,2,3,4,5", std::nullopt},
        {"1,2,3,4x", std::nullopt},
        {"-1,0,0,0", std::nullopt},
        {"a,b,c,d", std::nullopt},
        {"nan,0,0,0", std::nullopt},
        {"1e40,0,0,0", std::nullopt},
        {"1;2;3;4", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<glm::vec4> read = ParseSafeInsets(c.text);
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.read);
        }
    }
}

using SafeAreaFixture = UIFixture;

// One unit a pixel; the notch on the left, round corners on the right, a
// status bar on top and a gesture bar below.
TEST_F(SafeAreaFixture, AWidgetKeepsOutOfTheInsetsWhileABackdropFillsTheScreen) {
    Canvas& canvas = MakeCanvas();
    canvas.scaleMode = CanvasScaleMode::FixedPixels;
    ui.SetSafeArea({100.0f, 20.0f, 60.0f, 40.0f});
    WidgetRect& backdrop = MakePanel(canvas.Object(), "Backdrop", {0, 0}, {0, 0});
    backdrop.Stretch();
    WidgetRect& screen = CreateWidget(canvas.Object(), "Screen");
    screen.Stretch();
    screen.Object().Add<SafeArea>();
    Button& corner = MakeButton(screen.Object(), "Corner", {0, 0}, {100, 50});
    WidgetRect& cornerRect = *corner.Get<WidgetRect>();
    cornerRect.anchorBottomLeft = cornerRect.anchorTopRight = {0, 1};
    cornerRect.placementPoint = {0, 1};
    // A row laid out in what the insets leave: its one child takes the width.
    WidgetRect& list = CreateWidget(screen.Object(), "List");
    list.Stretch();
    auto& strip = list.Object().Add<HBoxLayout>();
    strip.childAlign = Align::BottomLeft;
    strip.sizeChildWidth = true;
    WidgetRect& row = CreateWidget(list.Object(), "Row", {200, 30});
    row.Object().Add<SizeHints>().widthStretch = 1.0f;
    ui.RunLayout();

    ExpectRect(backdrop.ScreenRect(), {{0, 0}, {1280, 720}}, "the backdrop reaches every edge");
    ExpectRect(screen.ScreenRect(), {{100, 40}, {1220, 700}}, "the screen keeps out of the insets");
    ExpectRect(cornerRect.ScreenRect(), {{100, 650}, {200, 700}}, "its top-left button below the bar");
    ExpectRect(row.ScreenRect(), {{100, 40}, {1220, 70}}, "the row between the notch and the corners");
    // Hits see the same places as the layout.
    EXPECT_EQ(ui.WidgetAt({150, 680}), &corner.Object());
    EXPECT_EQ(ui.WidgetAt({50, 680}), &backdrop.Object()) << "the notch is the backdrop's";

    ui.SetScreen({1280, 720}, 200.0f);
    ui.RunLayout();
    ExpectRect(screen.ScreenRect(), {{100, 40}, {1220, 700}}, "a new screen size keeps the insets");
}

// The design size fits in what a notch leaves, so a layout made for it
// never loses its edges to the notch.
TEST_F(SafeAreaFixture, AScaledCanvasFitsItsDesignSizeIntoTheSafeArea) {
    Canvas& canvas = MakeCanvas();
    canvas.scaleMode = CanvasScaleMode::FitWhole;
    ui.SetScreen({1920, 1080}, 400.0f);
    ui.SetSafeArea({0.0f, 0.0f, 0.0f, 120.0f});
    WidgetRect& screen = CreateWidget(canvas.Object(), "Screen");
    screen.Stretch();
    screen.Object().Add<SafeArea>();
    ui.RunLayout();
    EXPECT_NEAR(canvas.ScaleFactorFor(ui.Screen()), 960.0f / 720.0f, 1e-4f);
    ExpectRect(screen.LocalRect(), {{0, 90}, {1440, 810}}, "720 units tall above the 120-pixel bar");
    ExpectRect(screen.ScreenRect(), {{0, 120}, {1920, 1080}}, "on the screen");
}

TEST_F(SafeAreaFixture, NegativeOrOddInsetsCountAsNoneAndInsetsWiderThanTheScreenAreIgnored) {
    ui.SetSafeArea({-5.0f, std::nanf(""), 3.0f, INFINITY});
    EXPECT_EQ(ui.Screen().safeInsets, glm::vec4(0.0f, 0.0f, 3.0f, 0.0f));
    // Nothing would be left to show the menus in: they take the whole screen.
    Canvas& canvas = MakeCanvas();
    canvas.scaleMode = CanvasScaleMode::FitWhole;
    ui.SetSafeArea({900.0f, 0.0f, 400.0f, 0.0f});
    WidgetRect& screen = CreateWidget(canvas.Object(), "Screen");
    screen.Stretch();
    screen.Object().Add<SafeArea>();
    ui.RunLayout();
    ExpectRect(screen.ScreenRect(), {{0, 0}, {1280, 720}}, "the whole screen");
}

}  // namespace
}  // namespace rv::test
