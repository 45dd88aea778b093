// What a frame costs the CPU: the Showcase scene at 1280x720 (building and
// submitting the frame, without waiting for the GPU), and the UI pass of a
// full menu screen with its draw calls. Runs on an offscreen OpenGL ES 3
// context (Mesa's software renderer where there is no GPU).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/PictureRegistry.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"
#include "game/art/AvatarArt.h"
#include "game/art/FlagArt.h"
#include "game/art/GamePictures.h"
#include "game/art/WeaponArt.h"
#include "game/scenes/ShowcaseScene.h"

namespace rv {
namespace {

// A world drawing into an offscreen 1280x720 surface.
struct DrawnWorld {
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    Renderer* renderer = nullptr;
    std::string error;

    explicit DrawnWorld(const std::function<void(World&)>& build) {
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
        world = std::make_unique<World>(3);
        auto& pictures = world->AddSubsystem(std::make_unique<PictureRegistry>());
        art::RegisterGamePictures(pictures);
        world->AddSubsystem(std::make_unique<UISystem>(*world));
        RendererSettings rs;
        rs.present = false;
        auto r = Renderer::Create(*window, pictures, rs, error);
        if (!r) return;
        renderer = &world->AddSubsystem(std::move(r));
        world->RegisterScene("Bench", 0, build);
        world->LoadSceneNow("Bench");
        // Warm up: pictures are generated and glyphs rendered on first use.
        for (int i = 0; i < 10; ++i) world->Frame(1.0f / 60.0f);
        glFinish();
    }
    ~DrawnWorld() {
        world.reset();
        window.reset();
    }
    bool ok() const { return renderer != nullptr; }
};

// Manual time: the frame's wall time less the time spent inside GL calls,
// which is the driver's and the GPU's (with Mesa's software renderer the
// drawing itself happens there, on the CPU). What is left is the engine's
// own work: components, layout, particles, gathering the scene, batching
// the UI. The full frame, GL included, is reported as frame_ms.
void FrameLoop(benchmark::State& state, DrawnWorld& w) {
    double frameTotal = 0.0, glTotal = 0.0, drawnTotal = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.world->Frame(1.0f / 60.0f);
        const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double gl = w.renderer->LastStats().submitMilliseconds * 1e-3;
        state.SetIterationTime(std::max(0.0, frame - gl));
        frameTotal += frame;
        glTotal += gl;
        glFinish();
        drawnTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["frame_ms"] = frameTotal / n * 1e3;
    // Until the rasteriser has finished the picture: what the frame rate sees.
    state.counters["drawn_ms"] = drawnTotal / n * 1e3;
    state.counters["gl_ms"] = glTotal / n * 1e3;
    const RenderStats& s = w.renderer->LastStats();
    state.counters["draw_calls"] = s.DrawCalls();
    state.counters["world_calls"] = s.worldDrawCalls + s.shadowDrawCalls + s.spriteDrawCalls;
    state.counters["ui_calls"] = s.uiDrawCalls;
    state.counters["ui_quads"] = s.uiQuads;
    // What the frame asked of the driver, counted as the renderer makes the calls.
    state.counters["gl_calls"] = s.gl.calls;
    state.counters["gl_uniform_calls"] = s.gl.uniformCalls;
    state.counters["gl_framebuffer_binds"] = s.gl.framebufferBinds;
    state.counters["collect_ms"] = s.collectMilliseconds;
    state.counters["ui_build_ms"] = s.uiBuildMilliseconds;
}

// The argument is the graphics quality level.
void BM_ShowcaseFrame(benchmark::State& state) {
    DrawnWorld w([](World& world) { game::BuildShowcaseScene(world); });
    if (!w.ok()) {
        state.SkipWithError(("no offscreen OpenGL ES 3: " + w.error).c_str());
        return;
    }
    w.renderer->SetQuality(QualityLevel(static_cast<int>(state.range(0))));
    FrameLoop(state, w);
}
BENCHMARK(BM_ShowcaseFrame)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// A weapon-store screen: background, header, a scrolling grid of 24 weapon
// tiles (panel, icon, name, price with a coin, a buy button with its label),
// the player's avatar, flag and balance, and a row of tab buttons.
void BuildStoreScreen(World& world) {
    Canvas& canvas = CreateCanvas(world, "Store");
    SceneObject& root = canvas.Object();
    const auto image = [](WidgetRect& r, const std::string& sprite, ImageType type = ImageType::Stretch) {
        auto& i = r.Object().Add<Image>();
        i.sprite = sprite;
        i.type = type;
        return &i;
    };
    const auto label = [](WidgetRect& r, const std::string& text, int size) {
        auto& t = r.Object().Add<Text>();
        t.text = text;
        t.fontSize = size;
        t.alignment = Align::Center;
        t.bold = true;
    };
    WidgetRect& bg = CreateWidget(root, "Background");
    bg.Stretch();
    image(bg, "spr_UIBG");
    WidgetRect& header = CreateWidget(root, "Header", {1280, 70});
    header.anchorBottomLeft = header.anchorTopRight = {0.5f, 1};
    header.placementPoint = {0.5f, 1};
    image(header, "spr_Panel_Header", ImageType::NinePatch);
    label(CreateWidget(header.Object(), "Title", {400, 60}), "WEAPON STORE", 34);
    const char* tabs[] = {"Assault", "Sniper", "Heavy", "Pistol", "Grenades"};
    for (int t = 0; t < 5; ++t) {
        WidgetRect& tab = CreateWidget(root, "Tab", {170, 52});
        tab.anchoredPosition = {-460.0f + 180.0f * t, 270};
        image(tab, t == 0 ? "spr_Button_Orange" : "spr_Button_Grey", ImageType::NinePatch);
        tab.Object().Add<Button>();
        label(CreateWidget(tab.Object(), "Label", {160, 46}), tabs[t], 20);
    }
    WidgetRect& wallet = CreateWidget(root, "Wallet", {300, 60});
    wallet.anchoredPosition = {440, 300};
    image(CreateWidget(wallet.Object(), "Avatar", {56, 56}), art::AvatarPictureName(3));
    image(CreateWidget(wallet.Object(), "Flag", {42, 28}), art::FlagPictureName("Brazil"));
    image(CreateWidget(wallet.Object(), "Coin", {36, 36}), "spr_Coin");
    label(CreateWidget(wallet.Object(), "Balance", {120, 40}), "12500", 24);

    ScrollViewParts view = CreateScrollView(root, "Tiles", {1200, 520});
    view.scroll->Get<WidgetRect>()->anchoredPosition = {0, -60};
    auto& grid = view.content->Object().Add<GridLayout>();
    grid.cellSize = {280, 230};
    grid.spacing = {16, 16};
    view.content->Object().Add<FitToContent>().verticalFit = FitMode::PreferredSize;
    const auto& keys = art::WeaponKeys();
    for (int i = 0; i < 24; ++i) {
        WidgetRect& tile = CreateWidget(view.content->Object(), "Tile", {280, 230});
        image(tile, "spr_Panel", ImageType::NinePatch);
        WidgetRect& icon = CreateWidget(tile.Object(), "Icon", {260, 98});
        icon.anchoredPosition = {0, 40};
        image(icon, art::WeaponIconName(keys[static_cast<size_t>(i) % keys.size()]))->keepAspect = true;
        WidgetRect& name = CreateWidget(tile.Object(), "Name", {260, 30});
        name.anchoredPosition = {0, -28};
        label(name, keys[static_cast<size_t>(i) % keys.size()].substr(0, 14), 18);
        WidgetRect& coin = CreateWidget(tile.Object(), "Coin", {24, 24});
        coin.anchoredPosition = {-60, -58};
        image(coin, "spr_Coin");
        WidgetRect& price = CreateWidget(tile.Object(), "Price", {100, 26});
        price.anchoredPosition = {0, -58};
        label(price, std::to_string(500 + 250 * i), 18);
        WidgetRect& buy = CreateWidget(tile.Object(), "Buy", {160, 40});
        buy.anchoredPosition = {0, -92};
        image(buy, "spr_Button_Green", ImageType::NinePatch);
        buy.Object().Add<Button>();
        label(CreateWidget(buy.Object(), "Label", {150, 36}), "BUY", 20);
    }
}

void BM_MenuScreenFrame(benchmark::State& state) {
    DrawnWorld w(BuildStoreScreen);
    if (!w.ok()) {
        state.SkipWithError(("no offscreen OpenGL ES 3: " + w.error).c_str());
        return;
    }
    FrameLoop(state, w);
    state.counters["widgets"] = static_cast<double>(w.world->ComponentCount());
}
BENCHMARK(BM_MenuScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace rv

BENCHMARK_MAIN();
