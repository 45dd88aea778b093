/*
 * Builds small widget trees on a 1280 by 720 screen, runs the widget pass over them and checks the
 * quads, clips and draw commands it leaves in a batch. A test sets up canvases and widgets through
 * the fixture, calls Draw, then reads the batch and the drawer's count, which hold the result of
 * the latest Draw alone. Pictures and glyphs are placed in one shared atlas, which is what lets a
 * whole menu go out in very few commands. Tests that measure text are skipped where no font can be
 * loaded.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "engine/render/WidgetDrawer.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

namespace rv {
namespace {

// The widget pass without a GPU: the batch it builds is what would be drawn.
struct DrawerFixture : test::UIFixture {
    // Members are built in the order they are declared: the picture atlas takes `pictures` and
    // `atlas`, and the glyph cache takes the same `atlas`, so those two must stay above them.
    PictureRegistry pictures;
    TextureAtlas atlas{1024};
    PictureAtlas placed{pictures, atlas};
    GlyphCache glyphs{atlas};
    UiBatch batch;
    WidgetDrawer drawer;

    DrawerFixture() {
        // Only the panel gets borders, 8 on each side, which the nine-patch test needs to cut it
        // into nine quads.
        pictures.Add("spr_Panel", Bitmap(32, 32, {255, 255, 255, 255}), {8, 8, 8, 8});
        pictures.Add("spr_Icon", Bitmap(16, 16, {255, 255, 255, 255}));
    }
    // Steps and resolves before painting, so widget changes made since the last call reach the
    // batch. Clearing the batch and the count lets one test draw several times.
    void Draw() {
        StepFrames(1);
        ui.Resolve();
        batch.Clear();
        UiPainter painter(batch, placed, glyphs, {1280, 720});
        drawer.ResetCount();
        drawer.DrawScreenCanvases(ui, painter);
    }
    // `centre` is an offset from the parent's centre. The Image is the one MakePanel put on the
    // panel, and it is dereferenced unchecked.
    Image& Picture(SceneObject& parent, const char* name, const char* sprite, glm::vec2 centre,
                   glm::vec2 size) {
        Image& image = *MakePanel(parent, name, centre, size).Object().Get<Image>();
        image.sprite = sprite;
        return image;
    }
};

TEST_F(DrawerFixture, WidgetsLandWhereLayoutPutsThemWithRowsCountedFromTheTop) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& corner = CreateWidget(canvas.Object(), "TopLeft", {100, 40});
    // Anchored to the top left with y pointing up, so -20 means 20 below the top edge. The 100 by
    // 40 widget then spans (10, 20) to (110, 60) in rows counted downwards.
    corner.anchorBottomLeft = corner.anchorTopRight = corner.placementPoint = {0, 1};
    corner.anchoredPosition = {10, -20};
    corner.Object().Add<Image>().sprite = "spr_Icon";
    Draw();
    ASSERT_EQ(batch.QuadCount(), 1u);
    EXPECT_EQ(batch.Vertices()[0].position, glm::vec2(10, 20));
    EXPECT_EQ(batch.Vertices()[2].position, glm::vec2(110, 60));
}

TEST_F(DrawerFixture, ImageTypesChooseStretchNinePatchOrFill) {
    Canvas& canvas = MakeCanvas();
    Picture(canvas.Object(), "Stretched", "spr_Panel", {-300, 0}, {200, 80}).type = ImageType::Stretch;
    Picture(canvas.Object(), "NinePatch", "spr_Panel", {0, 0}, {200, 80}).type = ImageType::NinePatch;
    Image& bar = Picture(canvas.Object(), "Bar", "spr_Icon", {300, 0}, {200, 20});
    bar.type = ImageType::Fill;
    bar.SetFillFraction(0.25f);
    Draw();
    EXPECT_EQ(batch.QuadCount(), 1u + 9u + 1u);
    // The bar was added last and a quad has four vertices, so its quad is the last four. A quarter
    // of its 200 width is 50.
    const UiVertex* barQuad = &batch.Vertices()[batch.Vertices().size() - 4];
    EXPECT_FLOAT_EQ(barQuad[1].position.x - barQuad[0].position.x, 50.0f);
    EXPECT_EQ(drawer.WidgetsDrawn(), 3);
}

TEST_F(DrawerFixture, ABarAtZeroDrawsNoFillAndAtOneTheWholeBar) {
    struct Case {
        const char* sprite;  // "" is a plain colour
        float fill;
        float width;  // of the drawn fill, 0 for none
    };
    const Case cases[] = {{"spr_Icon", 0.0f, 0.0f},
                          {"spr_Icon", 1.0f, 200.0f},
                          {"", 0.0f, 0.0f},
                          {"", 0.5f, 100.0f},
                          {"", 1.0f, 200.0f}};
    for (const Case& c : cases) {
        Canvas& canvas = MakeCanvas();
        Image& bar = Picture(canvas.Object(), "Bar", c.sprite, {0, 0}, {200, 20});
        bar.type = ImageType::Fill;
        bar.SetFillFraction(c.fill);
        Draw();
        if (c.width == 0.0f) {
            // An empty bar must add no quad at all, not one of zero width.
            EXPECT_EQ(batch.QuadCount(), 0u) << "'" << c.sprite << "' at " << c.fill;
        } else {
            ASSERT_EQ(batch.QuadCount(), 1u) << "'" << c.sprite << "' at " << c.fill;
            EXPECT_FLOAT_EQ(batch.Vertices()[1].position.x - batch.Vertices()[0].position.x, c.width);
        }
        // Each case makes its own canvas in the same UI; left on, this bar would be counted in the
        // next case.
        canvas.Object().SetOn(false);
    }
}

TEST_F(DrawerFixture, OpacityGroupsFadeAndMasksClip) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& group = CreateWidget(canvas.Object(), "Faded", {400, 400});
    group.Object().Add<OpacityGroup>().opacity = 0.5f;
    Image& inside = Picture(group.Object(), "Inside", "spr_Icon", {0, 0}, {50, 50});
    inside.color = {1, 1, 1, 0.5f};
    WidgetRect& viewport = MakePanel(canvas.Object(), "Viewport", {300, 0}, {100, 100});
    viewport.Object().Add<ClipArea>().showClipPicture = false;
    Picture(viewport.Object(), "Row", "spr_Icon", {0, 0}, {300, 30});
    Draw();
    // The clip changes between the two pictures, so they cannot share a command.
    ASSERT_EQ(batch.Commands().size(), 2u);
    EXPECT_NEAR(batch.Vertices()[0].colour.a, 64, 1);  // 0.5 of the group times the image's 0.5
    EXPECT_FALSE(batch.Commands()[0].clip);
    ASSERT_TRUE(batch.Commands()[1].clip);
    // Left, top, width and height: the viewport's centre is at (940, 360), so its clip starts at
    // (890, 310).
    EXPECT_EQ(*batch.Commands()[1].clip, glm::ivec4(640 + 300 - 50, 360 - 50, 100, 100));
    EXPECT_EQ(drawer.WidgetsDrawn(), 2);  // the clip area hides its own picture
}

TEST_F(DrawerFixture, AMenuScreenIsAHandfulOfDrawCalls) {
    Canvas& canvas = MakeCanvas();
    Picture(canvas.Object(), "Background", "spr_Panel", {0, 0}, {1280, 720}).type = ImageType::NinePatch;
    for (int i = 0; i < 30; ++i) {
        Image& button =
            Picture(canvas.Object(), "Button", "spr_Panel", {-500.0f + i * 34.0f, -200}, {30, 30});
        button.type = ImageType::NinePatch;
        WidgetRect& label = CreateWidget(button.Object(), "Label", {30, 30});
        Text& text = label.Object().Add<Text>();
        text.text = "Play " + std::to_string(i);
        text.fontSize = 12;
        Picture(button.Object(), "Icon", "spr_Icon", {0, 0}, {12, 12});
    }
    Draw();
    // The background, plus a button, a label and an icon for each of the 30 buttons: 1 + 30 * 3.
    // This count is expected even without a font.
    EXPECT_EQ(drawer.WidgetsDrawn(), 91);
    if (glyphs.ok()) {
        EXPECT_LE(batch.Commands().size(), 2u);  // everything shares one atlas page
    }
}

TEST_F(DrawerFixture, ATextThatMayShrinkFitsItsBoxSmallerOrCutShort) {
    if (!glyphs.ok()) GTEST_SKIP() << "no font on this machine";
    Canvas& canvas = MakeCanvas();
    WidgetRect& box = CreateWidget(canvas.Object(), "Name", {160, 40});
    Text& name = box.Object().Add<Text>();
    name.text = "WWWWWWWWWWWWWWWW";  // a player's longest name
    name.fontSize = 24;
    name.wrap = false;
    // With left alignment and no wrapping, a text that is too long can only run out on the right,
    // the side `rightmost` measures.
    name.alignment = Align::Left;
    const auto rightmost = [&] {
        Draw();
        float right = -1e9f;
        for (const UiVertex& v : batch.Vertices()) right = std::max(right, v.position.x);
        return right;
    };
    const float boxRight = 640.0f + 80.0f;
    struct Case {
        // The least share of its own size the text may shrink to: 0.3 lets 24 go down to 7.2, 0.9
        // only to 21.6. At 1 it may not shrink, and runs past the box instead of being cut.
        float smallest;
        bool fits;
    };
    // Too wide even at its smallest, it is cut short with an ellipsis.
    for (const Case& c : {Case{1.0f, false}, Case{0.3f, true}, Case{0.9f, true}}) {
        name.smallestScale = c.smallest;
        EXPECT_EQ(rightmost() <= boxRight + 1.0f, c.fits) << c.smallest;
    }
    name.text = "Wolf";
    name.smallestScale = 0.3f;
    const float shortRight = rightmost();
    name.smallestScale = 1.0f;
    EXPECT_FLOAT_EQ(rightmost(), shortRight) << "a text that fits keeps its own size";
}

TEST_F(DrawerFixture, LargerTextGrowsOnAsManyLinesAsAtItsOwnSize) {
    if (!glyphs.ok()) GTEST_SKIP() << "no font on this machine";
    Canvas& canvas = MakeCanvas();
    WidgetRect& box = CreateWidget(canvas.Object(), "Caption", {0, 0});
    Text& caption = box.Object().Add<Text>();
    caption.text = "x2 REWARD";
    caption.fontSize = 30;
    caption.alignment = Align::Center;
    // One line at its own size with a little room, and room for two lines.
    TextStyle style;
    style.pixelSize = caption.fontSize;
    style.wrap = false;
    // Measured unwrapped, this is the caption's natural width on one line, from which the box is
    // sized.
    const float own = LayoutText(glyphs, caption.text, style, {0.0f, 0.0f}).size.x;
    box.sizeOffset = {own + 8.0f, 120.0f};
    const auto height = [&] {
        Draw();
        float top = 1e9f, bottom = -1e9f;
        for (const UiVertex& v : batch.Vertices()) {
            top = std::min(top, v.position.y);
            bottom = std::max(bottom, v.position.y);
        }
        return bottom - top;
    };
    const float oneLine = height();
    ui.SetTextScale(1.5f);
    // At the full 1.5 one line would be wider than the box, which has only 8 to spare, so a single
    // line held to that width stays below 1.5 times the height. A second line would take it past.
    EXPECT_LT(height(), oneLine * 1.5f) << "still one line, not broken in two";
}

}  // namespace
}  // namespace rv
