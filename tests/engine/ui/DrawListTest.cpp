/*
 * Builds small widget trees, lets the UI system resolve them into one layer per shown canvas, and
 * reads the resulting nodes. The nodes carry what drawing needs: order, parent, opacity, clip,
 * tint and rectangle. A change to a widget is followed by another Resolve before its node is read
 * again, and some tests also ask WidgetAt, so that hits agree with what is drawn.
 */
#include "engine/ui/ClipArea.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

namespace rv::test {
namespace {

using DrawList = UIFixture;

std::vector<std::string> Names(const CanvasLayer& layer) {
    std::vector<std::string> out;
    for (const WidgetNode& n : layer.nodes) out.push_back(n.object->name);
    return out;
}

// Searches the layers as last resolved, so Resolve has to run first. A missing node throws, which
// fails the test with the object's name instead of handing back a null to dereference.
const WidgetNode& NodeOf(UISystem& ui, const SceneObject& object) {
    for (const CanvasLayer& layer : ui.Layers())
        for (const WidgetNode& n : layer.nodes)
            if (n.object == &object) return n;
    throw std::runtime_error("no node for " + object.name);
}

TEST_F(DrawList, CanvasesBySortOrderThenParentsBeforeChildren) {
    Canvas& hud = MakeCanvas("Hud", 0);
    Canvas& top = MakeCanvas("Top", 10);
    Canvas& plate = MakeCanvas("NamePlate", -5);
    // Its sort order of -5 is the lowest here, yet it is expected last: world-space canvases come
    // after the others whatever their order.
    plate.renderMode = CanvasRenderMode::WorldSpace;
    Canvas& back = MakeCanvas("Back", -1);
    WidgetRect& panel = MakePanel(hud.Object(), "panel", {0, 0}, {100, 100});
    MakePanel(panel.Object(), "icon", {0, 0}, {10, 10});
    MakePanel(hud.Object(), "bar", {0, 0}, {100, 100});
    // Switched off, so it must leave no node behind; the disabled canvas below must likewise leave
    // no layer.
    MakePanel(hud.Object(), "hidden", {0, 0}, {100, 100}).Object().SetOn(false);
    Canvas& disabled = MakeCanvas("Disabled", 3);
    disabled.SetEnabled(false);

    const auto& layers = ui.Resolve();
    std::vector<std::string> order;
    for (const CanvasLayer& l : layers) order.push_back(l.canvas->Object().name);
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "Hud", "Top", "NamePlate"}));
    EXPECT_TRUE(layers.back().worldSpace);
    EXPECT_EQ(Names(layers[1]), (std::vector<std::string>{"Hud", "panel", "icon", "bar"}));
    // The parent is an index into the same layer's nodes: entry 2 is the icon and entry 1 its
    // panel. Depth counts from 0 at the canvas, so the icon has 2.
    EXPECT_EQ(layers[1].nodes[2].parent, 1);
    EXPECT_EQ(layers[1].nodes[2].depth, 2);
    (void)top;
    (void)back;
}

TEST_F(DrawList, ComponentsAddedLaterShowUp) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& slot = CreateWidget(canvas.Object(), "slot");
    ui.Resolve();
    // A widget with nothing to draw still gets a node, only without a visual.
    EXPECT_EQ(NodeOf(ui, slot.Object()).visual, nullptr);
    Image& icon = slot.Object().Add<Image>();
    ui.Resolve();
    EXPECT_EQ(NodeOf(ui, slot.Object()).image, &icon);
    // Disabling the image takes the visual away again while the node stays.
    icon.SetEnabled(false);
    ui.Resolve();
    EXPECT_EQ(NodeOf(ui, slot.Object()).visual, nullptr);
}

TEST_F(DrawList, OpacityGroupsMultiplyDownTheTree) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& screen = MakePanel(canvas.Object(), "screen", {0, 0}, {400, 400});
    WidgetRect& card = MakePanel(screen.Object(), "card", {0, 0}, {100, 100});
    WidgetRect& badge = MakePanel(card.Object(), "badge", {0, 0}, {10, 10});
    WidgetRect& toast = MakePanel(card.Object(), "toast", {0, 0}, {10, 10});
    auto& g1 = screen.Object().Add<OpacityGroup>();
    g1.opacity = 0.5f;
    // Each group switches off a different flag, so the badge must gather one from the screen and
    // the other from the card, besides the opacity of 0.5 * 0.5 = 0.25.
    g1.blocksPointer = false;
    auto& g2 = card.Object().Add<OpacityGroup>();
    g2.opacity = 0.5f;
    g2.sensitive = false;
    auto& own = toast.Object().Add<OpacityGroup>();
    // Cuts the toast off from both groups above: its opacity is 0.9 and not 0.9 * 0.25, and both
    // flags are back to true.
    own.ignoresOuterGroups = true;
    own.opacity = 0.9f;
    ui.Resolve();
    EXPECT_FLOAT_EQ(NodeOf(ui, badge.Object()).opacity, 0.25f);
    EXPECT_FALSE(NodeOf(ui, badge.Object()).sensitive);
    EXPECT_FALSE(NodeOf(ui, badge.Object()).blocksPointer);
    EXPECT_FLOAT_EQ(NodeOf(ui, toast.Object()).opacity, 0.9f);
    EXPECT_TRUE(NodeOf(ui, toast.Object()).sensitive);
    EXPECT_TRUE(NodeOf(ui, toast.Object()).blocksPointer);
    // The same answer for code that asks about one object.
    const GroupState state = OpacityGroup::Resolve(badge.Object());
    EXPECT_FLOAT_EQ(state.opacity, 0.25f);
    EXPECT_FALSE(state.sensitive);
}

TEST_F(DrawList, ClipAreasClipWhatLiesBelowThemAndNest) {
    Canvas& canvas = MakeCanvas();
    WidgetRect& outer = MakePanel(canvas.Object(), "outer", {0, 0}, {400, 200});  // 440..840, 260..460
    // The area goes on clipping its children; only its own picture is left out of the drawing.
    outer.Object().Add<ClipArea>().showClipPicture = false;
    WidgetRect& inner = MakePanel(outer.Object(), "inner", {200, 0}, {200, 400});  // 740..940, 160..560
    inner.Object().Add<ClipArea>();
    WidgetRect& leaf = MakePanel(inner.Object(), "leaf", {0, 0}, {50, 50});
    ui.Resolve();
    EXPECT_FALSE(NodeOf(ui, outer.Object()).drawVisual);
    EXPECT_FALSE(NodeOf(ui, outer.Object()).clipped);
    EXPECT_TRUE(NodeOf(ui, inner.Object()).drawVisual);
    // An area does not clip its own widget, so inner is bounded by outer alone.
    EXPECT_EQ(NodeOf(ui, inner.Object()).clip, (Rect{{440, 260}, {840, 460}}));
    // The leaf gets the overlap of both areas: x from inner's 740 to outer's 840, y from outer's
    // 260 to 460.
    EXPECT_EQ(NodeOf(ui, leaf.Object()).clip, (Rect{{740, 260}, {840, 460}}));
    // A hit outside the clip misses even where the widget lies.
    EXPECT_EQ(ui.WidgetAt({900, 300}), nullptr);
    // The leaf is centred in inner and covers x 815..865, so this point misses it and falls to
    // inner.
    EXPECT_EQ(ui.WidgetAt({780, 300}), &inner.Object());
}

TEST_F(DrawList, PressablesTintTheirVisual) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton(canvas.Object(), "buy", {0, 0}, {200, 80});
    button.Get<Image>()->color = {1.0f, 0.5f, 0.5f, 1.0f};
    ui.Resolve();
    // White leaves the image's colour unchanged; the tint is kept apart from the colour it
    // multiplies.
    EXPECT_EQ(NodeOf(ui, button.Object()).tint, glm::vec4(1.0f));
    button.sensitive = false;
    ui.Resolve();
    EXPECT_EQ(NodeOf(ui, button.Object()).tint, button.colors.disabledColor);
    EXPECT_EQ(NodeOf(ui, button.Object()).color,
              glm::vec4(1.0f, 0.5f, 0.5f, 1.0f) * button.colors.disabledColor);

    button.sensitive = true;
    // The centre of the screen, where the button lies. A frame runs before the tint is read, and
    // the pointer is not lifted, so the button stays pressed for the rest of the test.
    ui.PointerDown(0, {640, 360});
    StepFrames(1);
    ui.Resolve();
    EXPECT_EQ(NodeOf(ui, button.Object()).tint, button.colors.pressedColor);
    // Text tints through an explicit target.
    Text& caption = CreateWidget(button.Object(), "caption").Object().Add<Text>();
    // From here the tint goes to the caption instead of the button's own image, which returns to
    // white.
    button.targetVisual.Reset(&caption);
    ui.Resolve();
    EXPECT_EQ(NodeOf(ui, caption.Object()).tint, button.colors.pressedColor);
    EXPECT_EQ(NodeOf(ui, button.Object()).tint, glm::vec4(1.0f));
    EXPECT_EQ(NodeOf(ui, caption.Object()).text, &caption);
}

TEST_F(DrawList, WorldSpaceCanvasesAreInTheirOwnUnitsAndTakeNoHits) {
    Canvas& plate = MakeCanvas("NamePlate");
    plate.renderMode = CanvasRenderMode::WorldSpace;
    WidgetRect& rect = *plate.Get<WidgetRect>();
    // With both anchors on one point the parent adds nothing to the size, so sizeOffset is the
    // full size: 200 x 40 about the origin gives -100..100 by -20..20.
    rect.anchorBottomLeft = rect.anchorTopRight = {0.5f, 0.5f};
    rect.sizeOffset = {200, 40};
    WidgetRect& bar = MakePanel(plate.Object(), "bar", {0, 0}, {100, 10});
    // The button makes the bar something a pointer could press, and (0, 0) lies inside it, so the
    // miss below comes from the canvas being in world space.
    bar.Object().Add<Button>();
    ui.Resolve();
    EXPECT_EQ(NodeOf(ui, plate.Object()).rect, (Rect{{-100, -20}, {100, 20}}));
    EXPECT_EQ(NodeOf(ui, bar.Object()).rect, (Rect{{-50, -5}, {50, 5}}));
    EXPECT_EQ(ui.WidgetAt({0, 0}), nullptr);
}

}  // namespace
}  // namespace rv::test
