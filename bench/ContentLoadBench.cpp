// Reading content files: a map whose reward-spot list has grown to N entries
// (N = 160,000 is a 7 MB file; N = 1,200,000 about 50 MB), and a file nested
// far too deep, which must be refused quickly and with little memory. The
// peak resident size of the process is reported as a counter.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/MapBenchSupport.h"
#include "game/core/ContentReader.h"

namespace {

namespace fs = std::filesystem;

struct TempFile {
    fs::path dir;
    std::string path;
    explicit TempFile(const std::string& text) {
        std::string pattern = (fs::temp_directory_path() / "ravelin-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        path = (dir / "map0.json").string();
        std::ofstream(path, std::ios::binary) << text;
    }
    ~TempFile() { fs::remove_all(dir); }
};

// Built as text, so making the file costs little memory of its own and the
// peak the load reaches is the load's.
std::string MapWithRewardSpots(size_t count) {
    std::ifstream in(game::MapFilePath(bench::ContentDir(), 0), std::ios::binary);
    nlohmann::json map = nlohmann::json::parse(in);
    map["rewardSpots"] = "SPOTS";
    std::string text = map.dump();
    std::string spots = "[";
    spots.reserve(count * 48);
    char spot[96];
    for (size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i % 800) / 10.0 - 40.0;
        const double z = static_cast<double>((i / 800) % 800) / 10.0 - 40.0;
        std::snprintf(spot, sizeof spot, "%s{\"position\":[%.1f,0.0,%.1f],\"facing\":%d}", i ? "," : "", x, z,
                      static_cast<int>(i % 360));
        spots += spot;
    }
    spots += "]";
    text.replace(text.find("\"SPOTS\""), 7, spots);
    return text;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LoadMapWithRewardSpots(benchmark::State& state) {
    const TempFile file(MapWithRewardSpots(static_cast<size_t>(state.range(0))));
    const double before = PeakResidentMegabytes();
    for (auto _ : state) {
        std::string error;
        auto map = game::LoadMap(file.path, error);
        if (!map) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(map);
    }
    state.counters["fileMB"] = static_cast<double>(fs::file_size(file.path)) / 1e6;
    state.counters["peakRssMB"] = PeakResidentMegabytes();
    state.counters["peakBeforeMB"] = before;
}
BENCHMARK(BM_LoadMapWithRewardSpots)->Arg(160000)->Arg(1200000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The parse alone (the checks and the document), without reading the records.
void BM_ParseMapWithRewardSpots(benchmark::State& state) {
    const TempFile file(MapWithRewardSpots(static_cast<size_t>(state.range(0))));
    for (auto _ : state) {
        std::string error;
        auto json = game::ContentReader::ParseFile(file.path, error);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_ParseMapWithRewardSpots)->Arg(1200000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefuseDeepNesting(benchmark::State& state) {
    const size_t depth = static_cast<size_t>(state.range(0));
    const TempFile file(std::string(depth, '[') + std::string(depth, ']'));
    for (auto _ : state) {
        std::string error;
        auto json = game::ContentReader::ParseFile(file.path, error);
        if (json) state.SkipWithError("a file nested this deep was accepted");
    }
    state.counters["peakRssMB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_RefuseDeepNesting)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
