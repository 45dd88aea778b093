// What a headless step no longer pays for, each part against the way it was
// done before, on a 5 v 5 death match in the thick of play: the widgets'
// layout, the check of colliders that did not move, casts of components by
// class, controls read by name, and the side marks' choice read from the
// SQLite store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WorldMatrixCache.h"
#include "engine/platform/ProcessInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/UISystem.h"
#include "game/bots/MissionBot.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/GameConfiguration.h"
#include "game/teams/TeamLineUp.h"
#include "tests/support/GameWorld.h"

namespace {

using GC = game::GameConfiguration;

// A death match on map 0 with the bot playing, 15 s in.
struct Match {
    rv::LogCapture quiet;
    std::unique_ptr<rv::test::GameWorld> game =
        std::make_unique<rv::test::GameWorld>(rv::test::GameSetup{.seed = 3, .frameSeconds = 0.02f});
    rv::World& world = game->world;

    Match() {
        const game::GameContent& content = rv::test::GameWorld::ShippedContent();
        world.LoadSceneNow(*world.SceneNameAt(0));
        GC::SetintegerGameValue(GC::gameModeKey, 2);
        GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
        GC::isTDM = true;
        GC::gameWeapons = content.weapons;
        game::LineUpSources sources;
        sources.playerName = "Bench";
        sources.flags = {"spr_Flag_A"};
        sources.avatars = {"spr_Avatar_00"};
        game::LineUp line = game::MakeLineUp(true, content.teams, sources, world.GetRandom());
        GC::teamAData = line.teamA;
        GC::teamBData = line.teamB;
        world.LoadSceneNow("Gameplay0");
        game::MissionBot::AttachIfGameplayScene(world, false)->printResult = false;
        for (int i = 0; i < 750; ++i) world.Frame(0.02f);
    }
};

// One frame of the match, the widgets laid out every frame (0, as before)
// or only when something asks where one is (1, headless now).
void BM_FrameWithLayout(benchmark::State& state) {
    Match m;
    rv::UISystem* ui = m.world.GetSubsystem<rv::UISystem>();
    ui->SetLayoutOnDemand(state.range(0) == 1);
    std::vector<double> frames;
    const uint64_t passes = ui->LayoutPasses();
    for (auto _ : state) {
        const double before = rv::ThreadCpuSeconds();
        m.world.Frame(0.02f);
        frames.push_back(rv::ThreadCpuSeconds() - before);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["cpu_median_us"] = frames[frames.size() / 2] * 1e6;
    state.counters["layout_passes_per_frame"] =
        static_cast<double>(ui->LayoutPasses() - passes) / static_cast<double>(frames.size());
}
BENCHMARK(BM_FrameWithLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(1500);

// Whether each collider of the match has moved since it was placed, between
// two steps: by its world matrix made and compared (0, as before) or by the
// placement stamps of its object and ancestors (1).
void BM_StillColliderCheck(benchmark::State& state) {
    Match m;
    std::vector<const rv::SceneObject*> objects;
    for (rv::Collider* c : m.world.FindComponents<rv::Collider>()) objects.push_back(&c->Object());
    rv::WorldMatrixCache cache;
    std::vector<glm::mat4> placed;
    for (const rv::SceneObject* o : objects) placed.push_back(cache.Of(*o));
    const uint64_t placedStamp = m.world.PlacementStampNow();
    for (const rv::SceneObject* o : objects) cache.StampOf(*o);
    const bool byStamp = state.range(0) == 1;
    for (auto _ : state) {
        cache.Clear();
        size_t still = 0;
        for (size_t i = 0; i < objects.size(); ++i)
            still += byStamp ? cache.StampOf(*objects[i]) <= placedStamp : cache.Of(*objects[i]) == placed[i];
        benchmark::DoNotOptimize(still);
    }
    state.counters["colliders"] = static_cast<double>(objects.size());
}
BENCHMARK(BM_StillColliderCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every component of the match asked whether it is a Collider: dynamic_cast
// (0, as before) or the world's casts by class (1).
void BM_ComponentIsCollider(benchmark::State& state) {
    Match m;
    std::vector<rv::Component*> all;
    for (rv::Component* c : m.world.FindComponents<rv::Component>(true)) all.push_back(c);
    rv::CastCache& casts = m.world.Casts();
    const bool cached = state.range(0) == 1;
    for (auto _ : state) {
        size_t found = 0;
        for (rv::Component* c : all)
            found += (cached ? casts.As<rv::Collider>(*c) : dynamic_cast<rv::Collider*>(c)) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.counters["components"] = static_cast<double>(all.size());
}
BENCHMARK(BM_ComponentIsCollider)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every button (held and pressed) and axis read, as the player's input does
// every frame: by name (0, as before) or by handle (1).
void BM_ReadEveryControl(benchmark::State& state) {
    rv::ControlSet set;
    std::vector<std::string_view> buttons(rv::controls::ButtonNames().begin(),
                                          rv::controls::ButtonNames().end());
    std::vector<std::string_view> axes(rv::controls::AxisNames().begin(), rv::controls::AxisNames().end());
    std::vector<rv::ButtonHandle> buttonHandles;
    std::vector<rv::AxisHandle> axisHandles;
    for (auto name : buttons) buttonHandles.push_back(set.HandleOfButton(name));
    for (auto name : axes) axisHandles.push_back(set.HandleOfAxis(name));
    const bool byHandle = state.range(0) == 1;
    for (auto _ : state) {
        float sum = 0.0f;
        if (byHandle) {
            for (rv::ButtonHandle b : buttonHandles) sum += set.Held(b) + set.Pressed(b);
            for (rv::AxisHandle a : axisHandles) sum += set.Axis(a);
        } else {
            for (auto name : buttons) sum += set.Held(name) + set.Pressed(name);
            for (auto name : axes) sum += set.Axis(name);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadEveryControl)->Arg(0)->Arg(1);

// The side marks' question of every frame on the game's SQLite store: the
// three keys read (0, as before) or the store's write count compared (1).
void BM_SideMarksChoice(benchmark::State& state) {
    rv::LogCapture quiet;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ravelin-bench-" + std::to_string(getpid()) + ".db"))
            .string();
    {
        std::unique_ptr<rv::SqlitePrefsStore> store = rv::SqlitePrefsStore::Open(path);
        rv::ScopedPrefs current(*store);
        game::AccessibilitySettings{}.Write();
        store->Commit();
        const bool counted = state.range(0) == 1;
        uint64_t seen = store->WriteCount();
        bool wanted = game::AccessibilitySettings::Read().sideMarks;
        for (auto _ : state) {
            if (!counted || store->WriteCount() != seen) {
                wanted = game::AccessibilitySettings::Read().sideMarks;
                seen = store->WriteCount();
            }
            benchmark::DoNotOptimize(wanted);
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}
BENCHMARK(BM_SideMarksChoice)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
