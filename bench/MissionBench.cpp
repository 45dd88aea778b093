// A whole level-1 assault mission played by the bot headless, and the memory
// a gameplay scene takes.
#include <benchmark/benchmark.h>

#include "engine/platform/ProcessInfo.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/bots/MissionBot.h"
#include "game/core/GameConfiguration.h"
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

// The choices are written after the first scene has loaded and before Gameplay0 does, since they
// must be ready when the mission is built. The level key is 1 while the same level's reward is
// read from levels[0], as the list counts from zero.
void OpenAssaultLevelOne(rv::World& world) {
    world.LoadSceneNow(*world.SceneNameAt(0));
    GC::SetintegerGameValue(GC::gameModeKey, 1);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
    GC::SetintegerGameValue(GC::gameLevelMinimumReward, Content().modes[1].levels[0].minimumReward);
    GC::gameWeapons = Content().weapons;
    world.LoadSceneNow("Gameplay0");
}

// The peak resident size of a process that has built a gameplay scene and
// run it for a minute of game time.
void BM_GameplaySceneMemory(benchmark::State& state) {
    rv::LogCapture quiet;
    for (auto _ : state) {
        auto game = StartedGame(11);
        rv::World* world = &game->world;
        OpenAssaultLevelOne(*world);
        for (int i = 0; i < 3000; ++i) world->Frame(0.02f);
    }
    state.counters["peak_MB"] = static_cast<double>(rv::PeakMemoryBytes()) / (1024.0 * 1024.0);
}
// First, so the peak is the scene's and not the longer runs'.
BENCHMARK(BM_GameplaySceneMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AssaultLevelOneByTheBot(benchmark::State& state) {
    rv::LogCapture quiet;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        auto game = StartedGame(11);
        rv::World* world = &game->world;
        OpenAssaultLevelOne(*world);
        game::MissionBot* bot = game::MissionBot::AttachIfGameplayScene(*world, false);
        bot->timeLimit = 600.0f;
        bot->printResult = false;
        while (!world->IsQuitting()) world->Frame(0.02f);
        gameSeconds = world->GetTime().sinceSceneLoad();
    }
    state.counters["game_seconds"] = gameSeconds;
}
BENCHMARK(BM_AssaultLevelOneByTheBot)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
