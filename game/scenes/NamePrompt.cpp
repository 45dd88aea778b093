/*
 * Lays out the first-run screen and connects it to an InitialScene component on the canvas. The
 * component receives the text entry and the panel, and the OK button calls its OnEnter. The panel
 * starts hidden, so InitialScene has to switch it on when a name is wanted.
 */
#include "game/scenes/NamePrompt.h"

#include "engine/runtime/World.h"
#include "game/scenes/WidgetKit.h"
#include "game/ui/InitialScene.h"

namespace game {

using namespace kit;

void BuildNamePrompt(rv::World& world) {
    rv::SceneObject& canvas = Canvas(world, "Canvas", 0);
    auto& scene = canvas.Add<InitialScene>();

    Paint(Filling(canvas, "Backdrop").Object(), palette::kWhite,
          std::string(pictures::kMenuBackground) + "0");
    // Black at 35 percent opacity mutes the backdrop so that the title and panel stand out.
    Paint(Filling(canvas, "Shade").Object(), {0.0f, 0.0f, 0.0f, 0.35f});
    Headline(canvas, "GameTitle", "RAVELIN", 96, {0.5f, 1.0f}, {0.0f, -118.0f}, {1000.0f, 120.0f},
             rv::Align::Center);

    rv::SceneObject& panel =
        Widget(canvas, "pnl_PlayerName", {0.5f, 0.5f}, {0.0f, -80.0f}, {640.0f, 320.0f}).Object();
    Frame(panel, pictures::kPanel);
    rv::SceneObject& header = Widget(panel, "Header", {0.5f, 1.0f}, {0.0f, -44.0f}, {600.0f, 64.0f}).Object();
    Frame(header, pictures::kHeader);
    Label(Filling(header, "Title", 8.0f).Object(), "Enter your name", 34, rv::Align::Center, palette::kWhite,
          true);
    rv::TextEntry& name = TextInput(panel, "input_Name", "Player", kPlayerNameMaxLength, {0.5f, 0.5f},
                                    {0.0f, 0.0f}, {520.0f, 68.0f});
    rv::Button& enter = Button(panel, "btn_Enter", "OK", {0.5f, 0.0f}, {0.0f, 62.0f}, {240.0f, 70.0f});

    // InitialScene works through these two pointers, so they are set here, before its first frame.
    scene.input_Name = &name;
    scene.pnl = &panel;
    // The click handler holds a Ref, so a click after the component is gone does nothing.
    rv::Ref<InitialScene> target(&scene);
    enter.clicked.Connect([target] {
        if (InitialScene* s = target.Get()) s->OnEnter();
    });
    // Whether a new player is asked is decided on the scene's first frame.
    panel.SetOn(false);
}

}  // namespace game
