// Where the controls editor puts its own buttons: never over the controls it
// arranges, on a desktop window, phones and a tablet, either hand.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/scenes/ControlsEditor.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

// Size is in pixels, and the dpi goes with it to the UI because the same pixels can make a large
// or a small screen: 720 of them are 7.5 inches at 96 dpi but about 2.7 at 270.
struct Screen {
    const char* name;
    glm::vec2 size;
    float dpi;
};

// The shapes run from 20:9 down to square, where the least width is left beside the controls. The
// drag test picks the phone by its index 1, so keep the order.
constexpr Screen kScreens[] = {
    {"desktop window", {1280.0f, 720.0f}, 96.0f},
    {"6-inch 19.5:9 phone", {2340.0f, 1080.0f}, 400.0f},
    {"low-density 20:9 phone", {1600.0f, 720.0f}, 270.0f},
    {"4:3 tablet", {2048.0f, 1536.0f}, 264.0f},
    {"square desktop window", {800.0f, 800.0f}, 96.0f},
};

// A headless world with the editor already open on the given screen. The UI is added before the
// editor is built, and a frame runs both before and after Open so that rectangles are laid out by
// the time a test reads them.
struct EditorOnAScreen : rv::test::HeadlessWorld {
    ControlsEditor* editor = nullptr;

    explicit EditorOnAScreen(const Screen& screen) : HeadlessWorld({.frameSeconds = 0.02f}) {
        AddUI({screen.size, screen.dpi});
        editor = &BuildStandaloneControlsEditor(world, 30);
        StepFrames(1);
        editor->Open();
        StepFrames(1);
    }
    // Looks the parent up even when it is switched off, then keeps the direct children that are on
    // along with all their ancestors. An unknown parent gives an empty list, as does a hidden one.
    std::vector<rv::SceneObject*> Shown(const char* parent) {
        std::vector<rv::SceneObject*> shown;
        rv::SceneObject* p = world.FindObject(parent, true);
        for (size_t i = 0; p && i < p->ChildCount(); ++i)
            if (p->Child(i)->IsOnInTree()) shown.push_back(p->Child(i));
        return shown;
    }
    // The object must have a WidgetRect, since it is used without a check.
    static rv::Rect RectOf(const rv::SceneObject& o) { return o.Get<rv::WidgetRect>()->ScreenRect(); }
};

TEST(ControlsEditorLayout, TheToolsLeaveEveryControlInSightAndEveryButtonIsOnEveryScreenForEitherHand) {
    for (const Screen& screen : kScreens)
        for (const bool leftHanded : {false, true}) {
            SCOPED_TRACE(std::string(screen.name) + (leftHanded ? ", left-handed" : ", right-handed"));
            EditorOnAScreen game(screen);
            // Mirroring moves the controls to the other side, and the frame after it lets the new
            // places reach the rectangles.
            if (leftHanded) {
                game.editor->Mirror();
                game.StepFrames(1);
            }
            EXPECT_EQ(game.editor->ToolbarOnRight(), leftHanded) << "the corner over the stick's side";
            const auto previews = game.Shown("Previews");
            // Also guards the overlap loop below, which would pass without comparing anything if
            // no preview were shown.
            ASSERT_EQ(previews.size(), 9u) << "the stick and every button";
            const rv::Rect whole{{0.0f, 0.0f}, screen.size};
            for (rv::SceneObject* tool : game.Shown("pnl_Tools")) {
                // Children of the panel that aren't buttons may lie anywhere.
                if (!tool->Get<rv::Button>()) continue;
                const rv::Rect t = EditorOnAScreen::RectOf(*tool);
                // Clipping to the screen leaves a rectangle unchanged only if it lies wholly
                // inside. On a 1280 wide window, a button reaching to 1290 would be cut back to
                // 1280 and differ.
                EXPECT_EQ(t.Intersect(whole), t) << tool->name << " is cut by the screen's edge";
                for (rv::SceneObject* preview : previews)
                    EXPECT_TRUE(t.Intersect(EditorOnAScreen::RectOf(*preview)).IsEmpty())
                        << tool->name << " covers " << preview->name;
            }
            game.editor->ShowOptions(true);
            game.StepFrames(1);
            for (rv::SceneObject* choice : game.Shown("pnl_Options")) {
                const rv::Rect c = EditorOnAScreen::RectOf(*choice);
                EXPECT_EQ(c.Intersect(whole), c) << choice->name << " is cut by the screen's edge";
            }
        }
}

TEST(ControlsEditorLayout, AControlDraggedOntoTheToolsStaysInReachAndTheToolsMoveAside) {
    EditorOnAScreen game(kScreens[1]);
    ASSERT_FALSE(game.editor->ToolbarOnRight());
    rv::SceneObject* fire = game.world.FindObject("Previews", true)->FindChild("TouchFire");
    // Kept as a value from before the drag, because the tools are expected to change sides once
    // the control lands on them.
    const rv::Rect first = EditorOnAScreen::RectOf(*game.world.FindObject("btn_Smaller", true));
    game.editor->Select("TouchFire");
    game.editor->MoveSelectedTo(first.Center());
    game.StepFrames(1);
    // Read back after the frame instead of reusing the drop point, so the touch is tried where the
    // control really ended up.
    const glm::vec2 at = EditorOnAScreen::RectOf(*fire).Center();
    EXPECT_EQ(game.UI().WidgetAt(at), fire) << "a finger on it picks up the control, not a tool";
    EXPECT_TRUE(game.editor->ToolbarOnRight());

    // On the options page the layout is out of the way of its buttons.
    game.editor->ShowOptions(true);
    game.StepFrames(1);
    // The layout is hidden by its parent or its own switch; either way Shown returns nothing, and
    // closing the options must bring back all nine without another frame.
    EXPECT_TRUE(game.Shown("Previews").empty());
    rv::SceneObject* stick = game.world.FindObject("btn_Stick", true);
    EXPECT_EQ(game.UI().WidgetAt(EditorOnAScreen::RectOf(*stick).Center()), stick);
    game.editor->ShowOptions(false);
    EXPECT_EQ(game.Shown("Previews").size(), 9u);
}

}  // namespace
}  // namespace game::test
