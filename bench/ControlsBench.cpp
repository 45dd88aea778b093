// The controls editor's frame over a paused mission, the same paused frame
// without it, the editor over the menu's settings screen (where every
// control is shown, the pause button too), and how soon a drag on the look
// pad turns the view.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/input/InputRig.h"
#include "engine/input/TouchStick.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/combat/PlayerView.h"
#include "game/controls/ControlsEditor.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "tests/support/GameWorld.h"

namespace {

using GC = game::GameConfiguration;
constexpr float kFrame = 1.0f / 60.0f;

const game::GameContent& Content() {
    return rv::test::GameWorld::ShippedContent();
}

// An assault mission on map 0 a second under way, headless (no drawing).
struct Mission {
    rv::LogCapture quiet;
    rv::test::GameWorld game{{.seed = 3}};
    rv::World& world = game.world;
    rv::UISystem& ui = game.UI();
    rv::InputRig& rig = *world.GetSubsystem<rv::InputRig>();

    Mission() {
        world.LoadSceneNow(*world.SceneNameAt(0));
        GC::SetintegerGameValue(GC::gameModeKey, 1);
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
        GC::gameWeapons = Content().weapons;
        world.LoadSceneNow("Gameplay0");
        for (int i = 0; i < 60; ++i) world.Frame(kFrame);
    }
    void Pause(bool withEditor) {
        world.FindComponent<game::GamePlayController>()->OnPause();
        if (withEditor)
            if (rv::SceneObject* open = world.FindObject("btn_Controls", true))
                open->Get<rv::Button>()->Click();
        world.Frame(kFrame);
    }
};

void PausedFrames(benchmark::State& state, bool withEditor) {
    Mission m;
    m.Pause(withEditor);
    const bool open = m.world.FindComponent<game::ControlsEditor>(true)->IsOpen();
    for (auto _ : state) {
        m.world.Frame(kFrame);
        benchmark::DoNotOptimize(m.ui.Resolve().size());  // what the drawing reads
    }
    state.counters["editorOpen"] = open ? 1.0 : 0.0;
}

void BM_PausedMissionFrame(benchmark::State& state) {
    PausedFrames(state, false);
}
BENCHMARK(BM_PausedMissionFrame)->Unit(benchmark::kMicrosecond);

void BM_ControlsEditorFrame(benchmark::State& state) {
    PausedFrames(state, true);
}
BENCHMARK(BM_ControlsEditorFrame)->Unit(benchmark::kMicrosecond);

void BM_MenuControlsEditorFrame(benchmark::State& state) {
    rv::LogCapture quiet;
    rv::test::GameWorld game({.seed = 3, .scene = "MainMenu"});
    rv::World& world = game.world;
    rv::UISystem& ui = game.UI();
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    game::ControlsEditor* editor = world.FindComponent<game::ControlsEditor>(true);
    if (editor) editor->Open();
    world.Frame(kFrame);
    int shown = 0;
    if (rv::SceneObject* previews = world.FindObject("Previews", true))
        for (size_t i = 0; i < previews->ChildCount(); ++i) shown += previews->Child(i)->IsOnInTree() ? 1 : 0;
    for (auto _ : state) {
        world.Frame(kFrame);
        benchmark::DoNotOptimize(ui.Resolve().size());
    }
    state.counters["editorOpen"] = editor && editor->IsOpen() ? 1.0 : 0.0;
    state.counters["controlsShown"] = shown;
}
BENCHMARK(BM_MenuControlsEditorFrame)->Unit(benchmark::kMicrosecond);

// Each iteration: a finger moves on the look pad (as SDL reports it), then
// one frame. "turnedInThatFrame" is the share of frames whose view had
// already turned by the end of the frame the motion arrived in.
void BM_LookDragToView(benchmark::State& state) {
    Mission m;
    const game::RoleHandle<game::PlayerView> view = game::PlayerView::Find(m.world);
    const glm::vec2 size = m.ui.Screen().size;
    auto finger = [&](Uint32 type, float x) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 1;
        e.tfinger.x = x / size.x;
        e.tfinger.y = 0.5f;
        m.rig.HandleEvent(e);
    };
    float x = size.x * 0.6f;
    finger(SDL_FINGERDOWN, x);
    m.world.Frame(kFrame);
    int64_t turned = 0, frames = 0;
    for (auto _ : state) {
        x = x > size.x * 0.9f ? size.x * 0.6f : x + 4.0f;
        const float before = view->Look()->yaw;
        finger(SDL_FINGERMOTION, x);
        m.world.Frame(kFrame);
        ++frames;
        if (view->Look()->yaw != before) ++turned;
    }
    state.counters["turnedInThatFrame"] = frames ? static_cast<double>(turned) / frames : 0.0;
}
BENCHMARK(BM_LookDragToView)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
