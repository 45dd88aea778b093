// Thirty agents walking a map at once: one frame's crowd step and the
// object moves that follow it.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>
#include <vector>

#include "bench/MapBenchSupport.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/runtime/World.h"
#include "game/scenes/MapScene.h"

namespace {

void BM_ThirtyAgentsOneFrame(benchmark::State& state) {
    const game::MapContent map = bench::LoadShippedMap(static_cast<int>(state.range(0)));
    rv::World world(9);
    // Filled while the scene is built. The objects belong to the world, so the pointers hold only
    // as long as this scene stays loaded.
    std::vector<rv::NavAgent*> agents;
    std::vector<glm::vec3> places;
    for (const auto* list : {&map.playerStartPoints, &map.enemySpawnPoints, &map.rewardSpots,
                             &map.teamAPoints, &map.teamBPoints})
        for (const game::Place& p : *list) places.push_back(p.position);
    world.RegisterScene("Map", 0, [&](rv::World& w) {
        std::string error;
        if (!game::BuildMapObjects(w, map, error)) std::abort();
        for (int i = 0; i < 30; ++i) {
            rv::SceneObject& o = w.CreateObject("agent" + std::to_string(i));
            // Agents outnumbering the places wrap round: with 12 places, agent 12 starts where
            // agent 0 does. The map must offer at least one place.
            o.localPosition = places[static_cast<size_t>(i) % places.size()];
            agents.push_back(&o.Add<rv::NavAgent>());
        }
    });
    world.LoadSceneNow("Map");
    rv::Random& random = world.GetRandom();
    // Gives a new goal to agents that have none or are within a metre of theirs, so the crowd
    // keeps walking. The picks come from the world's seeded random numbers.
    auto sendOn = [&] {
        for (rv::NavAgent* a : agents)
            if (!a->HasDestination() || a->RemainingDistance() < 1.0f) a->SetDestination(random.Pick(places));
    };
    sendOn();
    for (int i = 0; i < 50; ++i) world.Frame(0.02f);  // paths found, everyone walking

    rv::NavigationSystem& nav = *world.GetSubsystem<rv::NavigationSystem>();
    int frame = 0;
    for (auto _ : state) {
        // Steps navigation directly instead of running a whole frame, which keeps other subsystems
        // out of the figure.
        nav.PhysicsStep(world, 0.02f);
        state.PauseTiming();
        // Every 25 steps is half a second of game time; choosing goals is left untimed.
        if (++frame % 25 == 0) sendOn();
        state.ResumeTiming();
    }
    float moving = 0;
    for (rv::NavAgent* a : agents) moving += glm::length(a->Velocity()) > 0.5f ? 1.0f : 0.0f;
    state.SetLabel(map.name);
    state.counters["moving"] = moving;
}
BENCHMARK(BM_ThirtyAgentsOneFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
