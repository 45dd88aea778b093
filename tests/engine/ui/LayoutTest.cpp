#include "engine/ui/FitToContent.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HBoxLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeHints.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/VBoxLayout.h"
#include "tests/engine/ui/UITestSupport.h"

namespace rv::test {
namespace {

struct LayoutFixture : UIFixture {
    Canvas& canvas = MakeCanvas();
    // A 400x300 panel at the bottom left corner: x 0..400, y 0..300.
    WidgetRect& panel = Corner();

    // With both anchors and the placement point at 0, the panel's bottom left corner sits on the
    // canvas's. It reads canvas, so canvas has to be declared before panel.
    WidgetRect& Corner() {
        WidgetRect& r = CreateWidget(canvas.Object(), "Panel", {400, 300});
        r.anchorBottomLeft = r.anchorTopRight = r.placementPoint = {0, 0};
        return r;
    }
    WidgetRect& Child(SceneObject& parent, const std::string& name, glm::vec2 size) {
        return CreateWidget(parent, name, size);
    }
};

TEST_F(LayoutFixture, AColumnStacksChildrenWithPaddingAndSpacing) {
    auto& column = panel.Object().Add<VBoxLayout>();
    // The results show the order: left 10 and top 20, with 0 at the bottom. The first child
    // therefore ends at y 300 - 20 = 280.
    column.padding = {10, 10, 20, 0};
    column.spacing = 5;
    WidgetRect& a = Child(panel.Object(), "a", {100, 50});
    WidgetRect& b = Child(panel.Object(), "b", {80, 30});
    WidgetRect& off = Child(panel.Object(), "off", {100, 999});
    off.Object().SetOn(false);
    WidgetRect& free = Child(panel.Object(), "free", {10, 10});
    free.Object().Add<SizeHints>().outsideLayout = true;
    WidgetRect& c = Child(panel.Object(), "c", {100, 40});
    // A placement point other than the corner must not shift the child: b still starts at x 10,
    // and its top is 230 - 5 = 225.
    b.placementPoint = {0.5f, 0.5f};
    ui.RunLayout();
    ExpectRect(a.ScreenRect(), {{10, 230}, {110, 280}}, "a");
    ExpectRect(b.ScreenRect(), {{10, 195}, {90, 225}}, "b");
    ExpectRect(c.ScreenRect(), {{10, 150}, {110, 190}}, "c: the switched-off child takes no room");
    // Its own anchors still place it: 10x10 around the panel's centre (200, 150).
    ExpectRect(free.ScreenRect(), {{195, 145}, {205, 155}}, "ignored child stays centred");
    // Top padding, three heights and two gaps make 150. The switched-off child adds neither its
    // 999 nor a gap, and the one outside the layout adds nothing either.
    EXPECT_FLOAT_EQ(column.Sizes(Axis::Vertical).preferred, 20 + 50 + 5 + 30 + 5 + 40);
}

TEST_F(LayoutFixture, ARowSharesTheRoomLeftByFlexibility) {
    auto& row = panel.Object().Add<HBoxLayout>();
    row.spacing = 10;
    row.sizeChildWidth = true;
    row.sizeChildHeight = true;
    // The preferred widths add up to 200 and the flexible shares to 4.
    const struct { float preferred, flexible; } sizes[] = {{100, 0}, {50, 1}, {50, 3}};
    std::vector<WidgetRect*> cells;
    for (int i = 0; i < 3; ++i) {
        WidgetRect& cell = Child(panel.Object(), "cell" + std::to_string(i), {0, 0});
        auto& e = cell.Object().Add<SizeHints>();
        e.widthHint = sizes[i].preferred;
        e.widthStretch = sizes[i].flexible;
        e.heightHint = 60;
        cells.push_back(&cell);
    }
    ui.RunLayout();
    // 400 - 200 preferred - 20 spacing = 180 to share, a quarter and three quarters.
    ExpectRect(cells[0]->ScreenRect(), {{0, 240}, {100, 300}}, "fixed");
    // 50 preferred plus 45 of the 180 gives 95, from 110 to 205. The last cell gets 50 + 135 = 185
    // and so ends exactly at the panel's edge.
    ExpectRect(cells[1]->ScreenRect(), {{110, 240}, {205, 300}}, "flexible 1");
    ExpectRect(cells[2]->ScreenRect(), {{215, 240}, {400, 300}}, "flexible 3");

    // Short of room, each gives up the same share of its way to its minimum.
    for (WidgetRect* cell : cells) cell->Object().Get<SizeHints>()->minimumWidth = 20;
    // The panel's two anchors coincide, so the size offset is its whole width. Two gaps of 10
    // leave the 130.
    panel.sizeOffset.x = 150;  // 130 for the cells: half-way between 60 min and 200 preferred
    ui.RunLayout();
    // Half of the way from 20 to 100 is 60, and half of the way from 20 to 50 is 35.
    EXPECT_NEAR(cells[0]->Size().x, 60.0f, 1e-3f);
    EXPECT_NEAR(cells[1]->Size().x, 35.0f, 1e-3f);
}

TEST_F(LayoutFixture, AlignmentPlacesTheBlockThatDoesNotFill) {
    auto& row = panel.Object().Add<HBoxLayout>();
    row.childAlign = Align::Center;
    row.spacing = 20;
    WidgetRect& a = Child(panel.Object(), "a", {100, 40});
    WidgetRect& b = Child(panel.Object(), "b", {100, 80});
    ui.RunLayout();
    // The block is 100 + 20 + 100 = 220 wide, so 90 stay free on either side. Across the row each
    // child is centred by its own height: 40 around y 150 gives 130 to 170, 80 gives 110 to 190.
    ExpectRect(a.ScreenRect(), {{90, 130}, {190, 170}}, "a");
    ExpectRect(b.ScreenRect(), {{210, 110}, {310, 190}}, "b");
}

TEST_F(LayoutFixture, OnDemandTheLayoutWaitsForItsFirstReaderAndGivesWhatAFrameWould) {
    panel.Object().Add<VBoxLayout>().spacing = 10;
    std::vector<std::string> clicks;
    WidgetRect& top = *MakeButton(panel.Object(), "top", {0, 0}, {100, 50}, &clicks).Get<WidgetRect>();
    WidgetRect& next = *MakeButton(panel.Object(), "next", {0, 0}, {100, 50}, &clicks).Get<WidgetRect>();
    ui.SetLayoutOnDemand(true);
    const uint64_t passes = ui.LayoutPasses();
    StepFrames(5);
    EXPECT_EQ(ui.LayoutPasses(), passes) << "nothing asked where a widget is";
    ExpectRect(next.ScreenRect(), {{0, 190}, {100, 240}}, "next, below top");
    EXPECT_EQ(ui.LayoutPasses(), passes + 1);
    ExpectRect(top.ScreenRect(), {{0, 250}, {100, 300}}, "top");
    EXPECT_EQ(ui.LayoutPasses(), passes + 1) << "read twice, laid out once";

    // What a frame changed is in place for the hit test of the next tap.
    top.sizeOffset.y = 100;
    StepFrames(1);
    Tap({50, 165});  // next, now at y 140..190
    StepFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"next"});
    ExpectRect(next.ScreenRect(), {{0, 140}, {100, 190}}, "next, moved down");
}

TEST_F(LayoutFixture, OnDemandAScrollViewKeepsTheLayoutRunningEveryFrame) {
    ScrollViewParts view = CreateScrollView(canvas.Object(), "List", {400, 300});
    ui.SetLayoutOnDemand(true);
    const uint64_t passes = ui.LayoutPasses();
    StepFrames(3);
    EXPECT_EQ(ui.LayoutPasses(), passes + 3) << "a scroll view moves with the time between frames";
    view.scroll->Object().SetOn(false);
    StepFrames(3);
    EXPECT_EQ(ui.LayoutPasses(), passes + 3);
}

TEST_F(LayoutFixture, AGridFillsRowsFromTheTopLeft) {
    auto& grid = panel.Object().Add<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    grid.padding = {5, 0, 5, 0};
    grid.constraint = GridConstraint::FixedColumns;
    grid.constraintCount = 3;
    std::vector<WidgetRect*> tiles;
    for (int i = 0; i < 5; ++i) tiles.push_back(&Child(panel.Object(), "tile" + std::to_string(i), {1, 1}));
    ui.RunLayout();
    ExpectRect(tiles[0]->ScreenRect(), {{5, 245}, {105, 295}}, "first");
    ExpectRect(tiles[2]->ScreenRect(), {{225, 245}, {325, 295}}, "end of row");
    ExpectRect(tiles[4]->ScreenRect(), {{115, 190}, {215, 240}}, "second row");
    EXPECT_FLOAT_EQ(grid.Sizes(Axis::Vertical).preferred, 5 + 50 + 5 + 50);

    grid.constraint = GridConstraint::Flexible;  // as many columns as fit 400: three
    grid.constraintCount = 0;
    ui.RunLayout();
    ExpectRect(tiles[3]->ScreenRect(), {{5, 190}, {105, 240}}, "flexible wraps after three");
}

// More tiles than the panel holds at their size: with shrinkToFit every one
// lands inside it, all of one shape, as large as the panel allows.
TEST_F(LayoutFixture, AGridThatShrinksToFitKeepsEveryTileInside) {
    auto& grid = panel.Object().Add<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    std::vector<WidgetRect*> tiles;
    for (int i = 0; i < 22; ++i) tiles.push_back(&Child(panel.Object(), "tile" + std::to_string(i), {1, 1}));
    ui.RunLayout();
    // Three columns make eight rows of 50 with seven gaps of 10, 470 in all, so the last row ends
    // at 300 - 470 = -170.
    EXPECT_LT(tiles.back()->ScreenRect().min.y, 0.0f) << "without it the last rows hang below";

    grid.shrinkToFit = true;
    ui.RunLayout();
    // Four columns of 83.3 x 41.7 (six rows: 6 * 41.7 + 5 * 10 = 300) beat
    // three of 57.5 x 28.8 and five of 72 x 36.
    for (WidgetRect* tile : tiles) {
        const Rect r = tile->ScreenRect();
        EXPECT_GE(r.min.x, -1e-3f);
        EXPECT_GE(r.min.y, -1e-3f);
        EXPECT_LE(r.max.x, 400 + 1e-3f);
        EXPECT_LE(r.max.y, 300 + 1e-3f);
        // The cell size 100x50 sets the shape, so width stays twice the height however far the
        // tiles shrink.
        EXPECT_NEAR(r.Width(), 2.0f * r.Height(), 1e-3f);
    }
    // The height is the limit here: (300 - 50) / 6 = 41.7, doubled to 83.3. Four such columns with
    // their gaps take 363 of the 400.
    EXPECT_NEAR(tiles[0]->ScreenRect().Width(), 250.0f / 3.0f, 1e-3f);

    // A grid whose tiles fit keeps them at their own size.
    for (size_t i = 6; i < tiles.size(); ++i) tiles[i]->Object().SetOn(false);
    // Six tiles are left, three by two, and need only 320x110. Switched-off tiles do not count,
    // and shrinkToFit does not enlarge the rest to fill the panel.
    ui.RunLayout();
    ExpectRect(tiles[0]->ScreenRect(), {{0, 250}, {100, 300}}, "natural size");
}

TEST_F(LayoutFixture, AFitterGrowsTheContentToItsRows) {
    WidgetRect& content = Child(panel.Object(), "Content", {0, 0});
    // The anchors span the panel's top edge, which gives the content the panel's width, and the
    // placement point at the top keeps that edge in place while the fitter changes the height.
    content.anchorBottomLeft = {0, 1};
    content.anchorTopRight = {1, 1};
    content.placementPoint = {0.5f, 1};
    auto& list = content.Object().Add<VBoxLayout>();
    list.sizeChildWidth = true;
    list.sizeChildHeight = true;
    list.expandChildWidth = true;  // rows as wide as the list
    list.spacing = 10;
    content.Object().Add<FitToContent>().verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) {
        auto& row = Child(content.Object(), "row" + std::to_string(i), {0, 0});
        row.Object().Add<SizeHints>().heightHint = 80;
    }
    Text& caption = Child(content.Object(), "caption", {0, 0}).Object().Add<Text>();
    caption.text = "two\nlines";
    // Stands in for real font measuring, so the expected heights do not depend on a font. The
    // caption has a line break and no size hints, so it asks for 64.
    ui.SetTextMeasurer(
        [](const Text& t) { return glm::vec2(50, t.text.find('\n') != std::string::npos ? 64 : 32); });
    ui.RunLayout();
    // Five children have four gaps: 320 + 64 + 40 = 424, more than the 300 of the panel, and the
    // fitter does not stop at the parent's size.
    EXPECT_FLOAT_EQ(content.Size().y, 4 * 80 + 64 + 4 * 10);
    EXPECT_FLOAT_EQ(content.Size().x, 400);  // rows take the width they are given
    const Rect r = content.ScreenRect();
    EXPECT_FLOAT_EQ(r.max.y, 300);  // grows downwards from the top
    // The measured width of 50 is only what the text asks for; the list widens the caption like
    // its other rows.
    EXPECT_FLOAT_EQ(caption.Get<WidgetRect>()->Size().x, 400);
}

// The player's text scale reaches layout as it reaches drawing: a text is
// measured that many times larger, whichever measurer there is; an
// unreadable scale falls back to 1.
TEST_F(UIFixture, TheTextScaleMeasuresEveryTextLargerAndIsHeldToItsRange) {
    Text text;
    text.text = "PLAY";
    text.fontSize = 30;
    const glm::vec2 estimated = EstimateTextSize(text);
    ui.SetTextScale(1.5f);
    EXPECT_FLOAT_EQ(ui.GetTextMeasurer()(text).x, estimated.x * 1.5f);
    ui.SetTextMeasurer([](const Text&) { return glm::vec2(40.0f, 20.0f); });
    EXPECT_EQ(ui.GetTextMeasurer()(text), glm::vec2(60.0f, 30.0f)) << "a measurer set later is scaled too";
    for (auto [asked, held] :
         {std::pair{9.0f, 2.0f}, std::pair{0.1f, 0.5f}, std::pair{NAN, 1.0f}, std::pair{INFINITY, 1.0f}}) {
        ui.SetTextScale(asked);
        EXPECT_FLOAT_EQ(ui.TextScale(), held) << asked;
    }
    EXPECT_EQ(ui.GetTextMeasurer()(text), glm::vec2(40.0f, 20.0f));
}

TEST(ElidedText, IsCutByCodePointsWithAnEllipsisOnlyWhereItRunsOut) {
    // Ten units a code point, the ellipsis one of them.
    const auto widthOf = [](const std::string& s) {
        return 10.0f * static_cast<float>(utf8::CountCodePoints(s));
    };
    struct Case {
        const char* text;
        float width;
        const char* shown;
    };
    const Case cases[] = {
        {"Wolf", 40.0f, "Wolf"},                                // fits: as it is
        {"Sergeant Adeyemi", 100.0f, "Sergeant\u2026"},         // no space left before the ellipsis
        {"J\u00fcrgen M\u00fcller", 50.0f, "J\u00fcrg\u2026"},  // letters of two bytes cut whole
        {"Nomad", 5.0f, "\u2026"},                              // never less than the ellipsis
    };
    for (const Case& c : cases) EXPECT_EQ(Elided(c.text, c.width, widthOf), c.shown) << c.text;
}

}  // namespace
}  // namespace rv::test
