/*
 * Checks a slider's value rules and its pointer handling on a track 400 pixels wide. The fixture
 * records each value the slider announces, so a test can tell a silent update from a reported one.
 * Pointer positions map along the track to a fraction of the range, which then becomes the value.
 */
#include <cmath>
#include <limits>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UITestSupport.h"

namespace rv::test {
namespace {

// The members initialise in declaration order and each needs the one before it: the canvas holds
// the track, and the track's object holds the slider.
struct SliderFixture : UIFixture {
    Canvas& canvas = MakeCanvas();
    WidgetRect& track = MakePanel(canvas.Object(), "Sensitivity", {0, 0}, {400, 40});  // x 440..840
    Slider& slider = track.Object().Add<Slider>();
    std::vector<float> heard;
    SliderFixture() {
        slider.valueChanged.Connect([this](float v) { heard.push_back(v); });
    }
};

TEST_F(SliderFixture, TheValueAlwaysLiesWithinTheRange) {
    struct Case {
        const char* label;
        float set;
        bool whole;
        float expected;
    } const cases[] = {
        {"below the minimum", -1.0f, false, 0.5f},
        {"above the maximum", 3.0f, false, 2.0f},
        {"inside", 1.25f, false, 1.25f},
        {"not a number leaves it", std::numeric_limits<float>::quiet_NaN(), false, 1.25f},
        {"whole numbers round", 1.6f, true, 2.0f},
    };
    slider.SetRange(0.5f, 2.0f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.5f);  // an unset value starts at a higher minimum
    // The cases share one slider and their order matters: the not-a-number case expects the 1.25
    // that "inside" left behind.
    for (const Case& c : cases) {
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.GetValue(), c.expected) << c.label;
    }
}

TEST_F(SliderFixture, ListenersHearChangesOnly) {
    slider.SetRange(0.0f, 10.0f);
    slider.SetValue(4.0f);
    slider.SetValue(4.0f);
    slider.SetValueQuietly(6.0f);
    slider.SetRange(0.0f, 5.0f);  // pulls the value inside, which is a change
    // The range becomes 2 to 8. The value 5 already fits, so nothing is announced, and it now sits
    // at (5 - 2) / (8 - 2) = 0.5.
    slider.SetRange(8.0f, 2.0f);  // reversed: put right
    EXPECT_EQ(heard, (std::vector<float>{4.0f, 5.0f}));
    EXPECT_FLOAT_EQ(slider.GetMinValue(), 2.0f);
    EXPECT_FLOAT_EQ(slider.GetNormalizedValue(), 0.5f);
}

TEST_F(SliderFixture, PressingAndDraggingAlongTheTrackSetsTheValue) {
    WidgetRect& fill = CreateWidget(track.Object(), "Fill");
    fill.Stretch();
    slider.fillRect.Reset(&fill);
    slider.SetRange(0.0f, 100.0f);
    ui.PointerDown(0, {540, 360});  // a quarter along
    StepFrames(1);
    EXPECT_NEAR(slider.GetValue(), 25.0f, 1e-3f);
    EXPECT_NEAR(fill.anchorTopRight.x, 0.25f, 1e-5f);
    ui.PointerMove(0, {740, 300});  // past the threshold, off the track vertically
    ui.PointerMove(0, {900, 300});  // beyond its end
    ui.PointerUp(0, {900, 300});
    StepFrames(1);
    EXPECT_FLOAT_EQ(slider.GetValue(), 100.0f);

    // Counted from the right end, 540 is (840 - 540) / 400 = 0.75 of the way.
    slider.direction = SliderDirection::RightToLeft;
    Tap({540, 360});
    EXPECT_NEAR(slider.GetValue(), 75.0f, 1e-3f);

    slider.sensitive = false;
    Tap({840 - 1, 360});
    EXPECT_NEAR(slider.GetValue(), 75.0f, 1e-3f);
}

}  // namespace
}  // namespace rv::test
