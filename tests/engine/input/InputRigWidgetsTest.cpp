/*
 * Checks InputRig together with the widgets of a UISystem in one world: touch buttons on a canvas
 * and a text field being edited. SDL events go in through HandleEvent, a world frame lets rig and
 * widgets act on them, and the tests then read the rig's controls or the field's text. The main
 * question is who gets the input, since a key typed into a field must not also work as a game
 * control.
 */
#include <gtest/gtest.h>

#include "engine/input/ControlNames.h"
#include "engine/input/TouchControlSet.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"
#include "tests/engine/input/InputTestSupport.h"

namespace rv {
namespace {

namespace c = controls;
using test::KeyEvent;

TEST(InputRigWithWidgets, ATouchCountsInItsOwnFrameWhicheverSubsystemCameFirst) {
    // The two subsystems are added in either order, so the press may not depend on which of them
    // updates first.
    for (bool rigFirst : {true, false}) {
        World world(1);
        world.RegisterScene("Hud", 0, [](World&) {});
        world.LoadSceneNow("Hud");
        InputRig* rig = nullptr;
        if (rigFirst) rig = &world.AddSubsystem(std::make_unique<InputRig>(&world));
        world.AddSubsystem(std::make_unique<UISystem>(world, ScreenInfo{{1000.0f, 500.0f}, 160.0f}));
        if (!rigFirst) rig = &world.AddSubsystem(std::make_unique<InputRig>(&world));
        const TouchControlSet controls = TouchControlSet::BuildOnCanvas(world);
        world.Frame(0.02f);
        const glm::vec2 fire = controls.fire->TouchArea().Center();
        // Widget positions are in pixels with y going up, while SDL gives finger positions from 0
        // to 1 with y going down. On this 1000 by 500 screen the point (900, 100) becomes (0.9,
        // 0.8).
        rig->HandleEvent(test::Finger(SDL_FINGERDOWN, 1, fire.x / 1000.0f, 1.0f - fire.y / 500.0f));
        world.Frame(0.02f);
        EXPECT_TRUE(rig->WasPressed(c::Fire)) << (rigFirst ? "rig first" : "widgets first");
    }
}

struct EditingAName : ::testing::Test {
    // The world is declared first because ui and rig are added to it by their own initialisers.
    World world{1};
    UISystem& ui =
        world.AddSubsystem(std::make_unique<UISystem>(world, ScreenInfo{{1000.0f, 500.0f}, 160.0f}));
    InputRig& rig = world.AddSubsystem(std::make_unique<InputRig>(&world));
    TextEntry* field = nullptr;

    EditingAName() {
        world.RegisterScene("Menu", 0, [](World&) {});
        world.LoadSceneNow("Menu");
        Canvas& canvas = CreateCanvas(world, "Canvas", {1000.0f, 500.0f});
        WidgetRect& rect = CreateWidget(canvas.Object(), "Name", {300.0f, 60.0f});
        Text& label = rect.Object().CreateChild("Label").Add<Text>();
        field = &rect.Object().Add<TextEntry>();
        field->textComponent.Reset(&label);
        world.Frame(0.02f);
        ui.SetFocus(field);
    }
    // Sends press and release with no frame between them, so the rig sees a whole tap within one
    // frame.
    void Type(SDL_Scancode key) {
        rig.HandleEvent(KeyEvent(key, true));
        rig.HandleEvent(KeyEvent(key, false));
    }
};

TEST_F(EditingAName, TypedTextGoesToTheFieldAndLettersAreNotMoves) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Wasp");
    // W is normally the key for Forward. It arrives along with the text event, as SDL sends both
    // for a typed letter.
    rig.HandleEvent(KeyEvent(SDL_SCANCODE_W, true));
    rig.HandleEvent(text);
    world.Frame(0.02f);
    EXPECT_EQ(field->GetText(), "Wasp");
    EXPECT_FALSE(rig.IsHeld(c::Forward));
    Type(SDL_SCANCODE_BACKSPACE);
    world.Frame(0.02f);
    EXPECT_EQ(field->GetText(), "Was");
    rig.HandleEvent(KeyEvent(SDL_SCANCODE_W, false));
}

TEST_F(EditingAName, EscapeEndsTheEditWithoutAlsoBeingTheBackKey) {
    // Two frames follow, because a tap counts as held in its first frame and as released only in
    // the next. Checking after one frame could miss a back key release.
    Type(SDL_SCANCODE_ESCAPE);
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(ui.FocusedField(), nullptr);
    EXPECT_FALSE(rig.BackKeyReleased());
    // With no field being edited, Escape is the back key again.
    Type(SDL_SCANCODE_ESCAPE);
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_TRUE(rig.BackKeyReleased());
}

}  // namespace
}  // namespace rv
