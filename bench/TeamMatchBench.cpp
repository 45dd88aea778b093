// The team matches: one frame of a 5 v 5 death match played by the bot
// (logic, physics, navigation, perception; no drawing), and the reload
// between two TeamsUp rounds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/input/InputRig.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/MissionBot.h"
#include "game/scenes/GameScenes.h"
#include "game/teams/TeamLineUp.h"

namespace {

using GC = game::GameConfiguration;

const game::GameContent& Content() {
    static const game::GameContent content = [] {
        game::GameContent c;
        std::string error;
        const char* env = std::getenv("RAVELIN_CONTENT_DIR");
        if (!game::LoadGameContent(env ? env : RAVELIN_SOURCE_DIR "/content", c, error)) std::abort();
        return c;
    }();
    return content;
}

std::unique_ptr<rv::World> HeadlessWorld(uint64_t seed) {
    auto world = std::make_unique<rv::World>(seed);
    world->AddSubsystem(std::make_unique<rv::InputRig>());
    world->AddSubsystem(std::make_unique<rv::NullAudioBackend>(world.get()));
    world->AddSubsystem(std::make_unique<rv::UISystem>(*world));
    world->AddSubsystem(std::make_unique<rv::LaunchSettings>());
    game::RegisterGameScenes(*world, Content());
    return world;
}

void OpenTeamMatch(rv::World& world, int mode, int map) {
    world.LoadSceneNow(*world.SceneNameAt(0));
    GC::SetintegerGameValue(GC::gameModeKey, mode);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, map);
    GC::isTDM = mode == 2;
    GC::gameWeapons = Content().weapons;
    game::LineUpSources sources;
    sources.playerName = "Bench";
    sources.flags = {"spr_Flag_A"};
    sources.avatars = {"spr_Avatar_00"};
    game::LineUp line = game::MakeLineUp(mode == 2, Content().teams, sources, world.GetRandom());
    GC::teamAData = line.teamA;
    GC::teamBData = line.teamB;
    world.LoadSceneNow("Gameplay" + std::to_string(map));
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU time of one frame in the thick of a 5 v 5 death match: both teams on
// the field and the bot fighting (after 15 s of play), 60 s of game time.
void BM_DeathMatchFrame5v5(benchmark::State& state) {
    rv::LogCapture quiet;
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current(store);
    auto world = HeadlessWorld(3);
    OpenTeamMatch(*world, 2, static_cast<int>(state.range(0)));
    game::MissionBot* bot = game::MissionBot::AttachIfGameplayScene(*world, false);
    bot->printResult = false;
    for (int i = 0; i < 750; ++i) world->Frame(0.02f);
    std::vector<double> frames;
    for (auto _ : state) {
        const double before = ThreadCpuSeconds();
        world->Frame(0.02f);
        frames.push_back(ThreadCpuSeconds() - before);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["cpu_median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["cpu_p99_ms"] = frames[frames.size() * 99 / 100] * 1e3;
    const game::GamePlayController* c = game::GamePlayController::Instance();
    state.counters["score"] = c ? c->Teams().ScoreA() + c->Teams().ScoreB() : 0;
}
BENCHMARK(BM_DeathMatchFrame5v5)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Wall time from the frame that asks for the next TeamsUp round to the end
// of the new round's first frame (the scene rebuilt, its navigation mesh
// baked, the round started).
void BM_TeamsUpRoundReload(benchmark::State& state) {
    rv::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        rv::MemoryPrefsStore store;
        rv::ScopedPrefs current(store);
        auto world = HeadlessWorld(3);
        OpenTeamMatch(*world, 5, static_cast<int>(state.range(0)));
        for (int i = 0; i < 350; ++i) world->Frame(0.02f);
        game::GamePlayController* c = game::GamePlayController::Instance();
        for (int i = 0; i < 5; ++i) c->TeamsBMemberKilled(0, i);
        // Up to the frame before the 2 s wait ends.
        for (int i = 0; i < 99; ++i) world->Frame(0.02f);
        double seconds = 0.0;
        const double cpuBefore = ThreadCpuSeconds();
        for (int i = 0; i < 10 && game::GamePlayController::Instance() == c; ++i) {
            const auto start = std::chrono::steady_clock::now();
            world->Frame(0.02f);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        // The new round's first frame ran inside the loading frame or the next.
        const auto start = std::chrono::steady_clock::now();
        world->Frame(0.02f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.ResumeTiming();
        state.counters["reload_ms"] = seconds * 1e3;
        state.counters["reload_cpu_ms"] = (ThreadCpuSeconds() - cpuBefore) * 1e3;
        world.reset();
        GC::ClearCarriedValues();
    }
}
BENCHMARK(BM_TeamsUpRoundReload)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
