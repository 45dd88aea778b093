/*
 * Runs a panel with a row of 400-wide pages on a fixed step and checks how it glides from page to
 * page. Build makes the canvas, strip and pages inside one batch; the first test then steps frame
 * by frame, watches startMoving change, and notes where each glide rests and when it begins. The
 * second test covers a panel with no pages.
 */
#include <gtest/gtest.h>

#include "engine/ui/SizeHints.h"
#include "game/ui/UIMoveablePanel.h"
#include "tests/game/ui/UiTestSupport.h"

namespace game {
namespace {

struct PanelTest : test::UiWorld, ::testing::Test {
    UIMoveablePanel* Build(int children) {
        world.BeginBatch();
        rv::Canvas& canvas = rv::CreateCanvas(world, "Canvas");
        rv::WidgetRect& strip = rv::CreateWidget(canvas.Object(), "Strip");
        auto& panel = strip.Object().Add<UIMoveablePanel>();
        panel.axis = MovingAxis::x;
        panel.speed = 0.2f;
        for (int i = 0; i < children; ++i) {
            rv::SceneObject& page = rv::CreateWidget(strip.Object(), "Page" + std::to_string(i)).Object();
            page.Add<rv::SizeHints>().widthHint = 400.0f;
        }
        world.EndBatch();
        return &panel;
    }
};

TEST_F(PanelTest, ThreePagesAreVisitedInTurnWithPausesOfTwoToFiveSeconds) {
    UIMoveablePanel* panel = Build(3);
    rv::WidgetRect* rect = panel->Get<rv::WidgetRect>();
    StepFrames(1);
    EXPECT_EQ(panel->steps, 3);
    EXPECT_EQ(panel->offset, 400.0f);

    std::vector<float> restingPlaces;
    std::vector<int> startFrames;
    bool wasMoving = false;
    // 1800 frames are 30 s; with at most about 5 s from start to start, that leaves room for the
    // five rests checked below.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        StepFrames(1);
        if (panel->startMoving && !wasMoving) startFrames.push_back(frame);
        if (!panel->startMoving && wasMoving) {
            restingPlaces.push_back(rect->anchoredPosition.x);
            EXPECT_EQ(rect->anchoredPosition.x, panel->targetVal);
        }
        wasMoving = panel->startMoving;
    }
    // Page 0 is where it starts, so the first "glide" ends at once.
    ASSERT_GE(restingPlaces.size(), 5u);
    const std::vector<float> expected{0.0f, -400.0f, -800.0f, 0.0f, -400.0f};
    EXPECT_EQ(std::vector<float>(restingPlaces.begin(), restingPlaces.begin() + 5), expected);
    for (size_t i = 1; i < startFrames.size(); ++i) {
        // Measured from start to start, so the glide's own time is counted too; 120 frames make
        // 2.0 s. The 0.02 s slack is a little over one frame of 1/60 s, because starts are seen
        // only on whole frames.
        const float pause = static_cast<float>(startFrames[i] - startFrames[i - 1]) * test::kFrame;
        EXPECT_GE(pause, 2.0f - 0.02f);
        EXPECT_LE(pause, 5.0f + 0.02f);
    }
}

TEST_F(PanelTest, APanelWithoutChildrenStaysPut) {
    UIMoveablePanel* panel = Build(0);
    Step(10.0f);
    EXPECT_FALSE(panel->startMoving);
    EXPECT_EQ(panel->Get<rv::WidgetRect>()->anchoredPosition.x, 0.0f);
}

}  // namespace
}  // namespace game
