// The team matches: one frame of a 5 v 5 death match played by the bot
// (logic, physics, navigation, perception; no drawing), and the reload
// between two TeamsUp rounds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/platform/ProcessInfo.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/bots/MissionBot.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "game/teams/TeamLineUp.h"
#include "tests/support/GameWorld.h"

namespace {

using GC = game::GameConfiguration;

const game::GameContent& Content() {
    return rv::test::GameWorld::ShippedContent();
}

// The game as the executable builds it headless, on a store of its own.
std::unique_ptr<rv::test::GameWorld> StartedGame(uint32_t seed) {
    return std::make_unique<rv::test::GameWorld>(rv::test::GameSetup{.seed = seed, .frameSeconds = 0.02f});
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

// CPU time of one frame in the thick of a 5 v 5 death match: both teams on
// the field and the bot fighting (after 15 s of play), 60 s of game time.
void BM_DeathMatchFrame5v5(benchmark::State& state) {
    rv::LogCapture quiet;
    auto game = StartedGame(3);
    rv::World* world = &game->world;
    OpenTeamMatch(*world, 2, static_cast<int>(state.range(0)));
    game::MissionBot* bot = game::MissionBot::AttachIfGameplayScene(*world, false);
    bot->printResult = false;
    for (int i = 0; i < 750; ++i) world->Frame(0.02f);
    std::vector<double> frames;
    for (auto _ : state) {
        const double before = rv::ThreadCpuSeconds();
        world->Frame(0.02f);
        frames.push_back(rv::ThreadCpuSeconds() - before);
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
        auto game = StartedGame(3);
        rv::World* world = &game->world;
        OpenTeamMatch(*world, 5, static_cast<int>(state.range(0)));
        for (int i = 0; i < 350; ++i) world->Frame(0.02f);
        game::GamePlayController* c = game::GamePlayController::Instance();
        for (int i = 0; i < 5; ++i) c->TeamsBMemberKilled(0, i);
        // Up to the frame before the 2 s wait ends.
        for (int i = 0; i < 99; ++i) world->Frame(0.02f);
        double seconds = 0.0;
        const double cpuBefore = rv::ThreadCpuSeconds();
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
        state.counters["reload_cpu_ms"] = (rv::ThreadCpuSeconds() - cpuBefore) * 1e3;
        game.reset();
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
