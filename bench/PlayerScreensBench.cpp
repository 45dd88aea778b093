// The player's screens of the real menu scene, drawn offscreen at 1280x720
// (Mesa's software renderer where there is no GPU): opening the weapon store
// with every tile built and its later frames, building the leaderboard's 150
// rows, and scrolling them. CPU time is the frame's wall time less the time
// inside GL calls (with llvmpipe the drawing itself happens there).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/PictureRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/LeaderBoardController.h"
#include "game/scenes/MainMenuScene.h"
#include "game/store/WeaponStore.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreen.h"
#include "tests/support/GameWorld.h"

namespace rv {
namespace {

using Clock = std::chrono::steady_clock;
using GC = game::GameConfiguration;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

struct MenuOnScreen {
    std::unique_ptr<Window> window;
    std::unique_ptr<test::GameWorld> gameWorld;
    World* world = nullptr;
    Renderer* renderer = nullptr;
    UISystem* ui = nullptr;
    std::string error;

    MenuOnScreen() {
        WindowSettings settings;
        settings.width = 1280;
        settings.height = 720;
        settings.offscreen = true;
        settings.vsync = false;
        WindowOpenResult opened = Window::Open(settings);
        if (!opened.window) {
            error = opened.error;
            return;
        }
        window = std::move(opened.window);
        gameWorld = std::make_unique<test::GameWorld>(
            test::GameSetup{.seed = 3, .display = [this](PictureRegistry& pictures) {
                                game::WorldDisplay display;
                                RendererSettings rs;
                                rs.present = false;
                                display.renderer = Renderer::Create(*window, pictures, rs, error);
                                renderer = display.renderer.get();
                                return display;
                            }});
        world = &gameWorld->world;
        ui = &gameWorld->UI();
        GC::SetintegerGameValue(GC::gameGoldKey, 1500);
        GC::SetintegerGameValue("Pistol", 1);
        GC::SetintegerGameValue("MP-5", 1);
        GC::SetintegerGameValue(GC::gameSelectedWeapon, 1);
    }
    ~MenuOnScreen() {
        gameWorld.reset();
        window.reset();
    }
    bool ok() const { return renderer != nullptr; }

    void LoadMenu() {
        world->LoadSceneNow(game::kMainMenuSceneName);
        Frames(30);
        glFinish();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(1.0f / 60.0f);
    }
    // One frame: its CPU time outside GL, and the whole of it.
    std::pair<double, double> TimedFrame() {
        const auto start = Clock::now();
        world->Frame(1.0f / 60.0f);
        const double frame = Seconds(start, Clock::now());
        const double gl = renderer->LastStats().submitMilliseconds * 1e-3;
        glFinish();
        return {std::max(0.0, frame - gl), frame};
    }
    // Each iteration one frame after `beforeFrame`: its CPU outside GL is the
    // iteration's time, and the whole frame's mean is reported as frame_ms.
    void TimeFrames(
        benchmark::State& state, const std::function<void()>& beforeFrame = [] {}) {
        double whole = 0.0;
        for (auto _ : state) {
            beforeFrame();
            const auto [cpu, frame] = TimedFrame();
            state.SetIterationTime(cpu);
            whole += frame;
        }
        state.counters["frame_ms"] =
            whole / static_cast<double>(std::max<int64_t>(1, state.iterations())) * 1e3;
    }
    bool Usable(benchmark::State& state) const {
        if (!ok()) state.SkipWithError(("no offscreen OpenGL ES 3: " + error).c_str());
        return ok();
    }
    game::UIScreen* Screen(game::UIScreenType type) {
        game::UIManager* manager = game::UIManager::Instance();
        auto it = manager->screenRefs.find(type);
        return it == manager->screenRefs.end() ? nullptr : it->second.Get();
    }
    // Opens a screen and runs until it starts to show (its stage, if any, comes on).
    void OpenUntilShown(game::UIScreenType type) {
        game::UIManager::Instance()->GoToScreen(type);
        for (int i = 0; i < 120 && !Screen(type)->isVisible(); ++i) world->Frame(1.0f / 60.0f);
    }
};

// The frame that first draws the store, its stage and its model (the tiles
// were built with the scene), from a freshly loaded menu each time.
void BM_WeaponStoreFirstFrame(benchmark::State& state) {
    MenuOnScreen m;
    if (!m.Usable(state)) return;
    m.TimeFrames(state, [&] {
        state.PauseTiming();
        m.LoadMenu();
        m.OpenUntilShown(game::UIScreenType::WeaponSelection);
        state.ResumeTiming();
    });
    game::WeaponStore* store = m.world->FindComponent<game::WeaponStore>();
    state.counters["tiles"] = store ? static_cast<double>(store->ref_Weapons.size()) : 0.0;
}
BENCHMARK(BM_WeaponStoreFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// For comparison: the same scene with the main menu on show and nothing moving.
void BM_MainMenuIdleFrame(benchmark::State& state) {
    MenuOnScreen m;
    if (!m.Usable(state)) return;
    m.LoadMenu();
    m.Frames(120);
    m.TimeFrames(state);
}
BENCHMARK(BM_MainMenuIdleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// Later frames of the open store: the model turning, the bars settled.
void BM_WeaponStoreLaterFrames(benchmark::State& state) {
    MenuOnScreen m;
    if (!m.Usable(state)) return;
    m.LoadMenu();
    m.OpenUntilShown(game::UIScreenType::WeaponSelection);
    m.Frames(120);
    m.TimeFrames(state);
}
BENCHMARK(BM_WeaponStoreLaterFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// Generating the three rankings and building their 150 rows, with the
// layout pass that places them.
void BM_LeaderBoardBuild(benchmark::State& state) {
    MenuOnScreen m;
    if (!m.Usable(state)) return;
    m.LoadMenu();
    game::LeaderBoardController* board = m.world->FindComponent<game::LeaderBoardController>();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& panel : board->pnl_ItemShowCase)
            for (size_t i = 0; i < panel->Object().ChildCount(); ++i) panel->Object().Child(i)->Destroy();
        m.Frames(1);
        state.ResumeTiming();
        const auto start = Clock::now();
        board->GenerateLeaderBoard();
        board->PopulateData();
        m.ui->RunLayout();
        state.SetIterationTime(Seconds(start, Clock::now()));
    }
    state.counters["rows"] = static_cast<double>(board->pnl_ItemShowCase[0]->Object().ChildCount() * 3);
}
BENCHMARK(BM_LeaderBoardBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The talent ranking on show, scrolled by the wheel every frame.
void BM_LeaderBoardScrollFrame(benchmark::State& state) {
    MenuOnScreen m;
    if (!m.Usable(state)) return;
    m.LoadMenu();
    m.OpenUntilShown(game::UIScreenType::LeaderBoard);
    game::LeaderBoardController* board = m.world->FindComponent<game::LeaderBoardController>();
    board->Abandon();  // no network here: the connection counts as made
    board->isDataLoaded = true;
    board->ShowLeaderBoard(0);
    m.Frames(30);
    const glm::vec2 centre = board->scrlView->Object().Get<WidgetRect>()->ScreenRect().Center();
    float direction = -1.0f;
    int frames = 0;
    m.TimeFrames(state, [&] {
        if (++frames % 40 == 0) direction = -direction;
        m.ui->Scroll(centre, {0.0f, direction});
    });
}
BENCHMARK(BM_LeaderBoardScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace rv
BENCHMARK_MAIN();
