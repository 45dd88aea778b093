#include "game/scenes/NamePrompt.h"

#include "engine/runtime/World.h"
#include "game/scenes/WidgetKit.h"
#include "game/ui/InitialScene.h"

namespace game {

using namespace kit;

void BuildNamePrompt(rv::World& world) {
    rv::SceneObject& canvas = Canvas(world, "Canvas", 0);
    auto& scene = canvas.Add<InitialScene>();

    Paint(Filling(canvas, "Backdrop").Object(), palette::kNight);
    Paint(Widget(canvas, "Horizon", {0.5f, 0.0f}, {0.0f, 150.0f}, {1280.0f, 300.0f}).Object(),
          palette::kSteel);
    Label(Widget(canvas, "GameTitle", {0.5f, 1.0f}, {0.0f, -120.0f}, {1000.0f, 110.0f}).Object(), "RAVELIN",
          92, rv::TextAnchor::MiddleCenter, palette::kAccent, true);

    rv::SceneObject& panel =
        Widget(canvas, "pnl_PlayerName", {0.5f, 0.5f}, {0.0f, -70.0f}, {620.0f, 300.0f}).Object();
    Paint(panel, palette::kPanelEdge);
    Paint(Filling(panel, "Face", 3.0f).Object(), palette::kPanel);
    Label(Widget(panel, "Title", {0.5f, 1.0f}, {0.0f, -50.0f}, {560.0f, 50.0f}).Object(), "Enter your name",
          36, rv::TextAnchor::MiddleCenter, palette::kText, true);
    rv::InputField& name = TextInput(panel, "input_Name", "Player", kPlayerNameCharacterLimit, {0.5f, 0.5f},
                                     {0.0f, 5.0f}, {500.0f, 64.0f});
    rv::Button& enter = Button(panel, "btn_Enter", "OK", {0.5f, 0.0f}, {0.0f, 60.0f}, {220.0f, 64.0f});

    scene.input_Name = &name;
    scene.pnl = &panel;
    rv::Ref<InitialScene> target(&scene);
    enter.onClick.AddListener([target] {
        if (InitialScene* s = target.Get()) s->OnEnter();
    });
    // Whether a new player is asked is decided on the scene's first frame.
    panel.SetOn(false);
}

}  // namespace game
