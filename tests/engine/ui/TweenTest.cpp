/*
 * Runs moves of a widget's anchored position frame by frame and checks where it stands, when the
 * completion is called and what cancels a move. The expected positions rest on a frame of 0.02 s,
 * so 25 frames make half a second. The last test needs no world, as it evaluates the easing curves
 * directly.
 */
#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/ui/TweenRunner.h"
#include "tests/engine/ui/UITestSupport.h"

namespace rv::test {
namespace {

struct TweenFixture : UIFixture {
    Canvas& canvas = MakeCanvas();
    WidgetRect& popup = CreateWidget(canvas.Object(), "Popup", {300, 200});
    int completed = 0;
    // Returns the id that IsRunning and Cancel take. The callback only counts, so a test can tell
    // a move that ended from one that was dropped or called back twice.
    uint64_t Move(glm::vec2 to, float duration, Ease ease, float delay = 0.0f) {
        return ui.Tweens().MoveAnchored(popup, to, duration, ease, delay, [this] { ++completed; });
    }
};

TEST_F(TweenFixture, AMoveArrivesExactlyAtItsEnd) {
    Move({300, 40}, 0.5f, Ease::Linear);
    StepFrames(12);
    // 12 frames are 0.24 s of 0.5 s: 300 * 0.48 = 144. After 24 frames it stands at 288, still
    // short of the end.
    EXPECT_NEAR(popup.anchoredPosition.x, 144.0f, 1e-2f);
    StepFrames(12);
    EXPECT_LT(popup.anchoredPosition.x, 300.0f);
    EXPECT_EQ(completed, 0);
    StepFrames(1);  // 0.5 s
    // Compared exactly: the last step has to land on the target itself, whatever rounding the
    // steps before it gathered.
    EXPECT_EQ(popup.anchoredPosition, glm::vec2(300, 40));
    EXPECT_EQ(completed, 1);
    StepFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ui.Tweens().Count(), 0u);
}

TEST_F(TweenFixture, EaseOutBackOvershootsOnTheWay) {
    popup.anchoredPosition = {-1280, 0};
    Move({0, 0}, 0.4f, Ease::OutBack);
    float furthest = -1280;
    for (int i = 0; i < 20; ++i) {
        StepFrames(1);
        // Keeps the largest x seen on the way, as the final position alone would not show the
        // overshoot.
        furthest = std::max(furthest, popup.anchoredPosition.x);
    }
    EXPECT_GT(furthest, 50.0f);  // about a tenth of the way past
    EXPECT_EQ(popup.anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, ScaledMovesStandStillWhileTheGameIsPaused) {
    Move({100, 0}, 0.2f, Ease::Linear);
    StepFrames(5);
    // Half-way through the move: 0.1 s of 0.2 s. The other half runs only after timeScale is back
    // at 1.
    const glm::vec2 held = popup.anchoredPosition;
    world.GetTime().timeScale = 0.0f;
    StepFrames(100);
    EXPECT_EQ(popup.anchoredPosition, held);
    EXPECT_EQ(completed, 0);

    // A realtime move runs on in the pause.
    WidgetRect& banner = CreateWidget(canvas.Object(), "Banner");
    bool bannerDone = false;
    ui.Tweens().MoveAnchored(
        banner, {0, 50}, 0.1f, Ease::OutCubic, 0.0f, [&] { bannerDone = true; }, TweenClock::Realtime);
    StepFrames(5);
    EXPECT_TRUE(bannerDone);

    world.GetTime().timeScale = 1.0f;
    StepFrames(5);
    EXPECT_EQ(popup.anchoredPosition, glm::vec2(100, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, ADelayedMoveStartsFromWhereTheWidgetIsThen) {
    Move({300, 0}, 0.5f, Ease::Linear, 0.2f);
    // 0.18 s, one frame short of the delay's end, so the widget has not moved yet.
    StepFrames(9);
    EXPECT_EQ(popup.anchoredPosition, glm::vec2(0, 0));
    popup.anchoredPosition = {100, 0};  // placed during the wait
    StepFrames(14);                     // 0.46 s: 0.26 s into the move
    // The start is read when the delay ends, not when the move is asked for: 100 + 200 * 0.52 =
    // 204.
    EXPECT_NEAR(popup.anchoredPosition.x, 100.0f + 200.0f * 0.26f / 0.5f, 1e-2f);
    StepFrames(12);
    EXPECT_EQ(popup.anchoredPosition, glm::vec2(300, 0));
}

TEST_F(TweenFixture, CancelledMovesStopWhereTheyAreAndNeverCallBack) {
    const uint64_t first = Move({500, 0}, 1.0f, Ease::Linear);
    StepFrames(10);
    const uint64_t second = Move({0, 300}, 0.2f, Ease::Linear);  // replaces the first
    // A widget has one position move at a time. The replaced one ends without its callback, which
    // the zero count further down confirms.
    EXPECT_FALSE(ui.Tweens().IsRunning(first));
    StepFrames(2);
    ui.Tweens().Cancel(second);
    const glm::vec2 stopped = popup.anchoredPosition;
    StepFrames(20);
    EXPECT_EQ(popup.anchoredPosition, stopped);
    EXPECT_EQ(completed, 0);

    Move({1, 1}, 0.2f, Ease::Linear);
    // Destroying the widget has to drop its move too, or the runner would go on writing to a
    // widget that is gone.
    popup.Object().Destroy();
    StepFrames(20);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ui.Tweens().Count(), 0u);
}

TEST_F(TweenFixture, ACompletionMayStartTheNextMove) {
    ui.Tweens().MoveAnchored(popup, {100, 0}, 0.1f, Ease::Linear, 0.0f, [this] {
        TweenAnchoredPosition(popup, {100, 100}, 0.1f, Ease::InOutQuad, 0.0f, [this] { ++completed; });
    });
    // Two moves of five frames each, with two frames to spare. Only the inner callback counts, so
    // a count of 1 proves that the second move was started from within the first one's completion
    // and ran to its end.
    StepFrames(12);
    EXPECT_EQ(popup.anchoredPosition, glm::vec2(100, 100));
    EXPECT_EQ(completed, 1);

    World bare(1);
    WidgetRect& lone = bare.CreateObject("lone").Add<WidgetRect>();
    // Has to exist before the call, whose message it is to catch. An id of 0 means that no move
    // was started.
    LogCapture log;
    EXPECT_EQ(TweenAnchoredPosition(lone, {1, 1}, 1.0f, Ease::Linear), 0u);
    EXPECT_TRUE(log.Contains("no UISystem"));
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
          Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::InOutSine, Ease::OutBounce}) {
        EXPECT_NEAR(TweenRunner::Evaluate(e, 0.0f), 0.0f, 1e-5f) << static_cast<int>(e);
        EXPECT_NEAR(TweenRunner::Evaluate(e, 1.0f), 1.0f, 1e-5f) << static_cast<int>(e);
    }
    // The Back curves leave the range 0 to 1 on purpose in between, so callers must not take the
    // result for a clamped fraction.
    EXPECT_LT(TweenRunner::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(TweenRunner::Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

}  // namespace
}  // namespace rv::test
