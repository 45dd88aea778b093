// Ten thousand ray casts against a whole map: shots, sight checks and aim probes.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>
#include <vector>

#include "bench/MapBenchSupport.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/World.h"
#include "game/scenes/MapScene.h"

namespace {

// Builds one shipped map's scene, draws a fixed set of rays from a seeded generator, then times
// casting the whole set against the physics world. Scene building and ray generation stay outside
// the timed loop, so an iteration measures only the queries.
struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

void BM_TenThousandRayTests(benchmark::State& state) {
    const game::MapContent map = bench::LoadShippedMap(static_cast<int>(state.range(0)));
    rv::World world(5);
    world.RegisterScene("Map", 0, [&](rv::World& w) {
        std::string error;
        if (!game::BuildMapObjects(w, map, error)) std::abort();
    });
    world.LoadSceneNow("Map");
    world.Frame(0.02f);
    rv::PhysicsWorld& physics = *world.GetSubsystem<rv::PhysicsWorld>();

    // From where people stand, at eye height, in every direction but mostly level.
    rv::Random random(17);
    std::vector<Ray> rays;
    for (int i = 0; i < 10000; ++i) {
        const glm::vec3 from(random.Between(-55.0f, 55.0f), 1.6f, random.Between(-55.0f, 55.0f));
        glm::vec3 d = random.InUnitBall();
        // Squashing the height flattens steep rays: (0.5, 0.5, 0) becomes (0.5, 0.15, 0), so 45
        // degrees of pitch drops to about 17.
        d.y *= 0.3f;
        // A near-zero vector has no usable direction and normalizing it could divide by zero, so a
        // level ray replaces it.
        if (glm::length(d) < 1e-3f) d = glm::vec3(1, 0, 0);
        rays.push_back({from, glm::normalize(d)});
    }
    int hits = 0;
    for (auto _ : state) {
        // Restarted each pass, so the counter reports one pass's hits, at most 10000, not a sum
        // over iterations.
        hits = 0;
        for (const Ray& r : rays)
            if (physics.RayTest(r.origin, r.direction, 1000.0f)) ++hits;
        benchmark::DoNotOptimize(hits);
    }
    state.SetLabel(map.name);
    state.counters["hits"] = hits;
}
BENCHMARK(BM_TenThousandRayTests)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
