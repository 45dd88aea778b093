/*
 * Checks a vertical scroll list by dragging, flicking and setting its position, then reading the
 * content's offset and velocity. Ten rows of 100 under a fitter make the content 1000 high in a
 * viewport of 300, so the offset runs from 0 at the top to 700 at the bottom. Velocity builds up
 * and fades over frames, so the drags step one frame per move.
 */
#include "engine/ui/FitToContent.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeHints.h"
#include "engine/ui/VBoxLayout.h"
#include "tests/engine/ui/UITestSupport.h"

namespace rv::test {
namespace {

using Clicks = std::vector<std::string>;

// A 400x300 list in the middle of the screen (x 440..840, y 210..510) with
// ten rows of 100 as buttons.
struct ScrollFixture : UIFixture {
    Canvas& canvas = MakeCanvas();
    ScrollViewParts view = CreateScrollView(canvas.Object(), "Leaderboard", {400, 300});
    Clicks clicks;
    std::vector<Button*> rows;

    ScrollFixture() {
        auto& list = view.content->Object().Add<VBoxLayout>();
        list.sizeChildWidth = list.sizeChildHeight = list.expandChildWidth = true;
        view.content->Object().Add<FitToContent>().verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            Button& row =
                MakeButton(view.content->Object(), "row" + std::to_string(i), {0, 0}, {0, 0}, &clicks);
            row.Object().Add<SizeHints>().heightHint = 100;
            rows.push_back(&row);
        }
        StepFrames(1);
    }
    // Rises from 0 as the content is pushed up, which brings the lower rows into view.
    float Offset() const { return view.content->anchoredPosition.y; }
    // Moves evenly from the start point, one frame per step, and leaves the pointer down: the
    // caller sends PointerUp, after any check it wants to make during the drag.
    void Drag(int pointer, glm::vec2 from, glm::vec2 by, int steps) {
        ui.PointerDown(pointer, from);
        StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            ui.PointerMove(pointer, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            StepFrames(1);
        }
    }
};

TEST_F(ScrollFixture, RowsAreClippedToTheViewport) {
    EXPECT_FLOAT_EQ(view.content->Size().y, 1000.0f);
    const WidgetNode* row0 = nullptr;
    for (const CanvasLayer& layer : ui.Resolve())
        for (const WidgetNode& n : layer.nodes)
            if (n.object == &rows[0]->Object()) row0 = &n;
    ASSERT_NE(row0, nullptr);
    EXPECT_TRUE(row0->clipped);
    // The clip is the viewport's rectangle, not the row's own.
    EXPECT_EQ(row0->clip, (Rect{{440, 210}, {840, 510}}));

    Tap({640, 460});  // row 0
    // Row 3 spans y 110 to 210, all of it under the viewport's edge at 210, so clipping has to
    // hold for hits as well as for drawing.
    Tap({640, 200});  // row 3 lies here, below the viewport's edge
    EXPECT_EQ(clicks, (Clicks{"row0"}));
}

TEST_F(ScrollFixture, DraggingMovesTheContentWithinItsEnds) {
    Drag(0, {640, 460}, {0, 250}, 5);
    ui.PointerUp(0, {640, 710});
    StepFrames(1);
    EXPECT_NEAR(Offset(), 250.0f, 30.0f);  // where the finger left it, plus a little glide
    EXPECT_TRUE(clicks.empty()) << "the row the drag started on is not clicked";

    Drag(1, {640, 300}, {0, 2000}, 4);
    // The finger went 2000 up, but the content stops at 1000 - 300 = 700, with no stretch past the
    // end even while the finger is still down.
    EXPECT_FLOAT_EQ(Offset(), 700.0f);  // the last row rests on the bottom edge
    ui.PointerUp(1, {640, 2300});
    Drag(2, {640, 300}, {0, -3000}, 4);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    ui.PointerUp(2, {640, -2700});
    StepFrames(1);
}

TEST_F(ScrollFixture, AFlickGlidesOnAndSlowsToAStop) {
    Drag(0, {640, 250}, {0, 200}, 10);
    const float released = Offset();
    ui.PointerUp(0, {640, 450});
    StepFrames(1);
    const float speedAtRelease = view.scroll->velocity.y;
    // The finger moved 20 in each frame. The bound is loose because only a clear glide matters
    // here, not its exact speed.
    EXPECT_GT(speedAtRelease, 100.0f);
    StepFrames(10);
    EXPECT_GT(Offset(), released);
    EXPECT_LT(view.scroll->velocity.y, speedAtRelease);
    StepFrames(300);
    // Compared exactly: the speed has to reach zero, not just become small, or the list would
    // creep on.
    EXPECT_EQ(view.scroll->velocity, glm::vec2(0.0f));
    // A press stops a glide at once.
    view.scroll->velocity = {0, 500};
    // The velocity was set by hand, so this tests the press alone, without a drag before it.
    ui.PointerDown(3, {640, 300});
    StepFrames(1);
    EXPECT_EQ(view.scroll->velocity, glm::vec2(0.0f));
}

TEST_F(ScrollFixture, NormalizedPositionAndAnotherContent) {
    // The fraction runs against the offset: y 0 is the bottom at offset 700, y 1 the top at offset
    // 0.
    view.scroll->SetScrollFraction({0, 0});
    EXPECT_FLOAT_EQ(Offset(), 700.0f);
    EXPECT_NEAR(view.scroll->ScrollFraction().y, 0.0f, 1e-5f);
    view.scroll->SetScrollFraction({0, 1});
    EXPECT_FLOAT_EQ(Offset(), 0.0f);

    // A shorter list keeps to the top, and the wheel cannot move it.
    WidgetRect& shortList = CreateWidget(view.viewport->Object(), "Short", {0, 120});
    // Anchored along the viewport's top edge, so offset 0 means resting at the top. Being 120 high
    // in 300, it has no room to scroll.
    shortList.anchorBottomLeft = {0, 1};
    shortList.anchorTopRight = {1, 1};
    shortList.placementPoint = {0.5f, 1};
    view.content->Object().SetOn(false);
    view.scroll->SetContent(&shortList);
    shortList.anchoredPosition.y = 80;  // knocked off its place
    StepFrames(1);
    // One frame is enough to put the content back, without any pointer input.
    EXPECT_FLOAT_EQ(shortList.anchoredPosition.y, 0.0f);
    ui.Scroll({640, 360}, {0, -3});
    StepFrames(1);
    EXPECT_FLOAT_EQ(shortList.anchoredPosition.y, 0.0f);
}

}  // namespace
}  // namespace rv::test
