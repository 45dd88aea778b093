// Per-frame cost of the widget layer on a menu-sized screen: three
// leaderboard lists of 50 rows (picture, avatar, flag and three labels each)
// in scroll views with layout groups, plus a strip of 30 buttons.
#include <benchmark/benchmark.h>

#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/HBoxLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeHints.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VBoxLayout.h"
#include "engine/ui/WidgetFactory.h"

namespace rv {
namespace {

// Builds a static menu scene and times three parts of the UI system on it separately: layout with
// tweens, resolving for drawing, and a tap with its event processing. Each benchmark constructs
// its own MenuWorld, whose constructor loads the scene and runs one frame before timing starts.
// The timed loops then call the UI system directly, so the rest of a world frame stays out of the
// figures.
struct MenuWorld {
    World world{1};
    // Declared after world because its initializer uses it; the world owns the UI system and this
    // is only a reference.
    UISystem& ui = world.AddSubsystem(std::make_unique<UISystem>(world, ScreenInfo{{1920, 1080}, 320}));
    size_t widgets = 0;

    MenuWorld() {
        // The scene callback captures this, so a MenuWorld must stay at its address while the
        // world can still load the scene.
        world.RegisterScene("MainMenu", 1, [this](World& w) { Build(w); });
        world.LoadSceneNow("MainMenu");
        world.Frame(0.016f);
    }

    void Build(World& w) {
        Canvas& canvas = CreateCanvas(w, "UI Root");
        for (int list = 0; list < 3; ++list) {
            ScrollViewParts view =
                CreateScrollView(canvas.Object(), "List" + std::to_string(list), {400, 500});
            // Centres fall at x = -420, 0 and 420, which leaves 20 units between lists 400 wide.
            view.scroll->Get<WidgetRect>()->anchoredPosition = {-420.0f + 420.0f * list, 0};
            auto& column = view.content->Object().Add<VBoxLayout>();
            column.sizeChildWidth = column.sizeChildHeight = column.expandChildWidth = true;
            column.spacing = 4;
            // Rows hinted at 60 with gaps of 4 come to 50 * 60 + 49 * 4 = 3196 units, far taller
            // than the 500-unit view.
            view.content->Object().Add<FitToContent>().verticalFit = FitMode::PreferredSize;
            for (int r = 0; r < 50; ++r) {
                WidgetRect& row = CreateWidget(view.content->Object(), "Row");
                row.Object().Add<Image>().sprite = "spr_RowBg";
                row.Object().Add<SizeHints>().heightHint = 60;
                auto& cells = row.Object().Add<HBoxLayout>();
                cells.sizeChildWidth = cells.sizeChildHeight = true;
                cells.expandChildHeight = true;
                for (const char* part : {"Rank", "Avatar", "Flag", "Name", "Points"}) {
                    WidgetRect& cell = CreateWidget(row.Object(), part);
                    cell.Object().Add<SizeHints>().widthHint = 70;
                    // Converted to std::string so that the text is compared; two const char* would
                    // compare addresses.
                    if (std::string(part) == "Avatar" || std::string(part) == "Flag")
                        cell.Object().Add<Image>().sprite = "spr_Avatar";
                    else
                        cell.Object().Add<Text>().text = "12345";
                }
            }
        }
        for (int b = 0; b < 30; ++b) {
            WidgetRect& rect = CreateWidget(canvas.Object(), "Button", {60, 60});
            rect.anchoredPosition = {-900.0f + 62.0f * b, -500.0f};
            rect.Object().Add<Image>();
            rect.Object().Add<Button>();
        }
        // Read after everything is created; it counts components, not widgets, and is reported as
        // such.
        widgets = w.ComponentCount();
    }
};

void BM_UILayoutAndTweens(benchmark::State& state) {
    MenuWorld menu;
    for (auto _ : state) menu.ui.TweensAndLayout(menu.world);
    state.counters["components"] = static_cast<double>(menu.widgets);
}
BENCHMARK(BM_UILayoutAndTweens)->Unit(benchmark::kMicrosecond);

void BM_UIResolveForDrawing(benchmark::State& state) {
    MenuWorld menu;
    // Consuming the size keeps the compiler from discarding the result.
    for (auto _ : state) benchmark::DoNotOptimize(menu.ui.Resolve().size());
}
BENCHMARK(BM_UIResolveForDrawing)->Unit(benchmark::kMicrosecond);

void BM_UITapOnAButton(benchmark::State& state) {
    MenuWorld menu;
    const glm::vec2 onFirstButton = menu.ui.Screen().size * 0.5f + glm::vec2(-900, -500) * 1.5f;
    for (auto _ : state) {
        menu.ui.Tap(onFirstButton);
        menu.ui.ProcessEvents();
    }
}
BENCHMARK(BM_UITapOnAButton)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rv

BENCHMARK_MAIN();
