// The idle main menu: what one frame costs the CPU when nothing on it moves,
// at 1280x720 on an offscreen OpenGL ES 3 context (Mesa's software renderer
// where there is no GPU), the time inside GL calls taken out; and the same
// frame without drawing, which is the game's own share.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/PictureRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/World.h"
#include "tests/support/GameWorld.h"

namespace rv {
namespace {

struct IdleMenu {
    std::unique_ptr<Window> window;
    std::unique_ptr<test::GameWorld> gameWorld;
    World* world = nullptr;
    Renderer* renderer = nullptr;
    std::string error;

    // `storedName` replaces the player's name in the store before the menu
    // opens; `frameMs`, when given, gets the time of each opening frame.
    explicit IdleMenu(bool draw, const std::string& storedName = {}, std::vector<double>* frameMs = nullptr) {
        test::GameSetup setup{.seed = 3};
        if (draw) {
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
            setup.display = [this](PictureRegistry& pictures) {
                game::WorldDisplay display;
                RendererSettings rs;
                rs.present = false;
                display.renderer = Renderer::Create(*window, pictures, rs, error);
                renderer = display.renderer.get();
                return display;
            };
        }
        gameWorld = std::make_unique<test::GameWorld>(setup);
        world = &gameWorld->world;
        if (draw && !renderer) return;
        if (!storedName.empty()) gameWorld->store.SetText("playerName", storedName);
        world->LoadSceneNow("MainMenu");
        // Past the fades and the start-up offer's call: the menu stands still.
        for (int i = 0; i < 120; ++i) {
            const auto start = std::chrono::steady_clock::now();
            world->Frame(1.0f / 60.0f);
            if (draw) glFinish();
            if (frameMs)
                frameMs->push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
        }
        if (draw) glFinish();
    }
    ~IdleMenu() {
        gameWorld.reset();
        window.reset();
    }
};

void BM_IdleMainMenuFrameDrawn(benchmark::State& state) {
    IdleMenu menu(true);
    if (!menu.renderer) {
        state.SkipWithError(("no offscreen OpenGL ES 3: " + menu.error).c_str());
        return;
    }
    double frameTotal = 0.0, glTotal = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        menu.world->Frame(1.0f / 60.0f);
        const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double gl = menu.renderer->LastStats().submitMilliseconds * 1e-3;
        // The iteration is charged the frame less its GL time, both in seconds. A 4 ms frame with
        // 3.2 ms spent in GL calls counts as 800 microseconds. The two come from separate clock
        // readings, so the difference is kept from going below zero.
        state.SetIterationTime(std::max(0.0, frame - gl));
        frameTotal += frame;
        glTotal += gl;
        // Comes after the clock has been read, so the wait is not charged to this frame, and
        // unfinished drawing does not run into the next.
        glFinish();
    }
    // The counters are means over the run: 2 s of frames over 500 iterations gives a frame_ms of
    // 4. The draw-call count below is the last frame's alone, which stands for the rest because
    // the menu is idle.
    const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["frame_ms"] = frameTotal / n * 1e3;
    state.counters["gl_ms"] = glTotal / n * 1e3;
    state.counters["ui_calls"] = menu.renderer->LastStats().uiDrawCalls;
    state.counters["components"] = static_cast<double>(menu.world->ComponentCount());
}
BENCHMARK(BM_IdleMainMenuFrameDrawn)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A stored name of a megabyte (the store takes any text) must cost the
// opening frames of the main menu no more than a short one: each under 5 ms
// beyond what the same frames cost with the first-run name.
void BM_MainMenuOpeningWithAMegabyteName(benchmark::State& state) {
    const std::string name = state.range(0) ? std::string(1 << 20, 'W') : std::string("Player");
    double worst = 0.0, total = 0.0;
    for (auto _ : state) {
        std::vector<double> frames;
        IdleMenu menu(true, name, &frames);
        if (!menu.renderer) {
            state.SkipWithError(("no offscreen OpenGL ES 3: " + menu.error).c_str());
            return;
        }
        // The first frame builds the scene; the frames after it show the name.
        worst = std::max(worst, *std::max_element(frames.begin() + 1, frames.end()));
        for (double ms : frames) total += ms;
    }
    state.counters["worst_frame_after_the_first_ms"] = worst;
    state.counters["mean_frame_ms"] =
        total / (120.0 * static_cast<double>(std::max<int64_t>(1, state.iterations())));
}
BENCHMARK(BM_MainMenuOpeningWithAMegabyteName)
    ->ArgName("megabyteName")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_IdleMainMenuFrameUndrawn(benchmark::State& state) {
    IdleMenu menu(false);
    for (auto _ : state) menu.world->Frame(1.0f / 60.0f);
    state.counters["components"] = static_cast<double>(menu.world->ComponentCount());
}
BENCHMARK(BM_IdleMainMenuFrameUndrawn)->Unit(benchmark::kMicrosecond);

void BM_MainMenuSceneBuild(benchmark::State& state) {
    test::GameWorld start({.seed = 3});
    World& world = start.world;
    world.RegisterScene("Empty", 999, [](World&) {});
    for (auto _ : state) {
        world.LoadSceneNow("MainMenu");
        world.Frame(1.0f / 60.0f);
        state.PauseTiming();
        world.LoadSceneNow("Empty");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainMenuSceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rv

BENCHMARK_MAIN();
