// Building a map's navigation mesh from its boxes and ramps, as its gameplay scene loads.
#include <benchmark/benchmark.h>

#include "bench/MapBenchSupport.h"
#include "game/core/MapGeometry.h"
#include "game/core/MapValidation.h"

namespace {

void BM_BuildMapNavMesh(benchmark::State& state) {
    const game::MapContent map = bench::LoadShippedMap(static_cast<int>(state.range(0)));
    int polygons = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = game::BuildMapNavMesh(map, error);
        if (!mesh) {
            state.SkipWithError(error.c_str());
            break;
        }
        polygons = mesh->PolygonCount();
        benchmark::DoNotOptimize(mesh.get());
    }
    state.SetLabel(map.name);
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildMapNavMesh)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
