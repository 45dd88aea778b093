// A whole level-1 assault mission played by the bot headless, and the memory
// a gameplay scene takes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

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
#include "game/mission/MissionBot.h"
#include "game/scenes/GameScenes.h"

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

// The world is on the heap, so the pointer given to the audio backend and the references taken by
// the others stay good when the unique_ptr is returned. A fixed seed from the caller keeps runs
// comparable.
std::unique_ptr<rv::World> HeadlessWorld(uint64_t seed) {
    auto world = std::make_unique<rv::World>(seed);
    world->AddSubsystem(std::make_unique<rv::InputRig>());
    world->AddSubsystem(std::make_unique<rv::NullAudioBackend>(world.get()));
    world->AddSubsystem(std::make_unique<rv::UISystem>(*world));
    world->AddSubsystem(std::make_unique<rv::LaunchSettings>());
    game::RegisterGameScenes(*world, Content());
    return world;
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

void BM_AssaultLevelOneByTheBot(benchmark::State& state) {
    rv::LogCapture quiet;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        // A new store for each iteration means that nothing saved by one mission changes the next,
        // so the repeats play from the same start.
        rv::MemoryPrefsStore store;
        rv::ScopedPrefs current(store);
        auto world = HeadlessWorld(11);
        OpenAssaultLevelOne(*world);
        // The loop below ends only when the world is quitting, so the run depends on the bot to
        // finish the mission or give up. Each pass advances the game by 0.02 s.
        game::MissionBot::AttachIfGameplayScene(*world, false)->timeLimit = 600.0f;
        while (!world->IsQuitting()) world->Frame(0.02f);
        gameSeconds = world->GetTime().sinceSceneLoad();
    }
    state.counters["game_seconds"] = gameSeconds;
}
BENCHMARK(BM_AssaultLevelOneByTheBot)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peak resident size of a process that has built a gameplay scene and
// run it for a minute of game time.
void BM_GameplaySceneMemory(benchmark::State& state) {
    rv::LogCapture quiet;
    for (auto _ : state) {
        rv::MemoryPrefsStore store;
        rv::ScopedPrefs current(store);
        auto world = HeadlessWorld(11);
        OpenAssaultLevelOne(*world);
        // 3000 steps of 0.02 s make the 60 seconds of game time.
        for (int i = 0; i < 3000; ++i) world->Frame(0.02f);
    }
    // The figure is the highest the whole process has reached, in kilobytes on Linux, and it never
    // falls. Benchmarks run earlier in the same process therefore count towards it, and repeating
    // the scene would add little, hence the single iteration.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_GameplaySceneMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
