/*
 * Checks how a panel slides between two positions: placement on enabling, the overshoot, the
 * initial wait and the random repeat. The fixture leaves the component disabled, so each test can
 * set its options first and then start the slide by enabling it. Results are read from the panel's
 * anchored position after stepping frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/game/ui/UiTestSupport.h"

namespace game {
namespace {

struct SlideTest : test::UiWorld, ::testing::Test {
    UIElementAnimationController* slide = nullptr;
    rv::WidgetRect* rect = nullptr;
    SlideTest() {
        world.BeginBatch();
        rv::Canvas& canvas = rv::CreateCanvas(world, "Canvas");
        rect = &rv::CreateWidget(canvas.Object(), "Panel");
        slide = &rect->Object().Add<UIElementAnimationController>();
        slide->startPos = {-500.0f, 40.0f, 0.0f};
        slide->moveToPos = {0.0f, 40.0f, 0.0f};
        slide->speed = 0.5f;
        slide->SetEnabled(false);
        world.EndBatch();
    }
};

TEST_F(SlideTest, EnablingPlacesAtTheStartAndSlidesToTheEndWithAnOvershoot) {
    // Neither end of the slide, so finding the start position afterwards proves that enabling
    // wrote it.
    rect->anchoredPosition = {123.0f, 456.0f};
    slide->SetEnabled(true);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(-500.0f, 40.0f));
    float furthest = -500.0f;
    // 30 frames are 0.5 s, the value of speed, which therefore acts as a duration and not a rate.
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        furthest = std::max(furthest, rect->anchoredPosition.x);
    }
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f, 40.0f));
    EXPECT_GT(furthest, 0.0f);  // ease-out-back passes the end before settling
}

TEST_F(SlideTest, StartWaitDelaysTheSlide) {
    slide->startWait = 0.5f;
    slide->SetEnabled(true);
    Step(0.4f);
    EXPECT_EQ(rect->anchoredPosition.x, -500.0f);
    // Reaches 1.1 s in total, past the 0.5 s wait plus the 0.5 s slide.
    Step(0.7f);
    EXPECT_EQ(rect->anchoredPosition.x, 0.0f);
}

TEST_F(SlideTest, RepeatRestartsEveryThreeToFiveWholeSeconds) {
    slide->repeat = true;
    slide->SetEnabled(true);
    std::vector<int> restartFrames;
    // Covers 40 seconds. Even if each gap were the longest, 300 frames, at least seven restarts
    // would fit.
    for (int frame = 1; frame <= 60 * 40; ++frame) {
        const float before = rect->anchoredPosition.x;
        StepFrames(1);
        // A restart is a jump back to the start from elsewhere; frames spent standing there aren't
        // counted again.
        if (rect->anchoredPosition.x == -500.0f && before != -500.0f) restartFrames.push_back(frame);
    }
    ASSERT_GE(restartFrames.size(), 6u);
    std::set<int> gaps;
    for (size_t i = 1; i < restartFrames.size(); ++i) {
        const int gap = restartFrames[i] - restartFrames[i - 1];
        EXPECT_TRUE(gap == 180 || gap == 240 || gap == 300) << gap;
        gaps.insert(gap);
    }
    // Two different lengths rule out a fixed interval.
    EXPECT_GE(gaps.size(), 2u);
    slide->SetEnabled(false);
    const glm::vec2 stopped = rect->anchoredPosition;
    // Longer than the longest gap of 5 s, so a repeat still pending after disabling would move the
    // panel.
    Step(6.0f);
    EXPECT_EQ(rect->anchoredPosition, stopped);
}

}  // namespace
}  // namespace game
