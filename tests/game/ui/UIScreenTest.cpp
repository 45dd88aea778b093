/*
 * Checks how a screen fades its opacity group in and out and when it reports back. Show and Hide
 * set a target opacity and may bring a callback; frames then move the opacity until it lands on
 * the target, where the callback runs. The fixture builds a lone screen beside its group on one
 * object, without a menu or manager.
 */
#include <gtest/gtest.h>

#include "tests/game/ui/UiTestSupport.h"

namespace game {
namespace {

struct UIScreenTest : test::UiWorld, ::testing::Test {
    UIScreen* screen = nullptr;
    rv::OpacityGroup* group = nullptr;
    UIScreenTest() {
        world.BeginBatch();
        rv::SceneObject& o = world.CreateObject("Screen");
        group = &o.Add<rv::OpacityGroup>();
        screen = &o.Add<UIScreen>();
        world.EndBatch();
    }
};

TEST_F(UIScreenTest, FadesEndExactlyOnTheTargetAndCallBackOnceInThatFrame) {
    for (bool show : {false, true}) {
        int calls = 0;
        // Lies outside the opacity range, so a callback that never ran cannot pass for one that
        // ran at the target 0.
        float alphaAtCall = -1.0f;
        auto callback = [&] {
            ++calls;
            alphaAtCall = group->opacity;
        };
        show ? screen->Show(callback) : screen->Hide(callback);
        const float target = show ? 1.0f : 0.0f;
        int frames = 0;
        // The cap of 300 frames, 5 s, turns a fade that never ends into a failed check instead of
        // an endless loop.
        while (screen->isFading && frames < 300) {
            StepFrames(1);
            ++frames;
            if (screen->isFading) {
                EXPECT_EQ(calls, 0);
                // Until the end the fade is still at least the tolerance away.
                EXPECT_GE(std::fabs(group->opacity - target), 0.01f);
            }
        }
        EXPECT_EQ(group->opacity, target);
        EXPECT_EQ(alphaAtCall, target);
        EXPECT_EQ(calls, 1);
        EXPECT_LT(frames, 60) << "a fade with a smoothing time of 0.15 s lasts well under a second";
        StepFrames(10);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(UIScreenTest, ToleranceIsStrict) {
    // The values are exact in binary, so |0.5 - 0.25| is exactly the tolerance 0.25 and must not
    // count as near, while a difference of 0.125 does. The last case swaps the order to show that
    // the sign of the difference plays no part.
    EXPECT_FALSE(UIScreen::IsApproximately(0.5f, 0.25f, 0.25f));
    EXPECT_TRUE(UIScreen::IsApproximately(0.5f, 0.375f, 0.25f));
    EXPECT_TRUE(UIScreen::IsApproximately(0.25f, 0.375f, 0.25f));
}

TEST_F(UIScreenTest, TouchesFollowShowAndHideAtOnceButNotTheVisibleFlag) {
    screen->Hide();
    EXPECT_FALSE(group->sensitive);
    EXPECT_FALSE(group->blocksPointer);
    EXPECT_FALSE(screen->isVisible());
    screen->Show();
    EXPECT_TRUE(group->sensitive);
    EXPECT_TRUE(group->blocksPointer);

    int calls = 0;
    screen->Hide([&] { ++calls; });
    screen->isVisible(true);
    EXPECT_TRUE(screen->isFading);
    EXPECT_EQ(screen->targetAlpha, 1.0f);
    EXPECT_FALSE(group->blocksPointer);  // writing the flag leaves touches alone
    StepFrames(60);
    EXPECT_EQ(group->opacity, 1.0f);
    EXPECT_EQ(calls, 1);  // and keeps the callback
}

TEST_F(UIScreenTest, ANewRequestReplacesThePendingCallback) {
    std::vector<std::string> ran;
    screen->Hide([&] { ran.push_back("hide"); });
    StepFrames(3);
    screen->Show([&] { ran.push_back("show"); });
    StepFrames(60);
    EXPECT_EQ(ran, std::vector<std::string>{"show"});
}

TEST_F(UIScreenTest, ShowAndHideNotifyTheirHandlers) {
    std::vector<std::string> heard;
    screen->OnShow.Connect([&] { heard.push_back("show"); });
    // Records the flag as the handler sees it: 0 means it was already false when OnHide fired.
    screen->OnHide.Connect([&] { heard.push_back("hide:" + std::to_string(screen->isVisible())); });
    screen->Hide();
    screen->Show();
    EXPECT_EQ(heard, (std::vector<std::string>{"hide:0", "show"}));
}

}  // namespace
}  // namespace game
