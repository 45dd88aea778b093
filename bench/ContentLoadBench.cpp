// Reading content files: a map whose reward-spot list has grown to its limit,
// maps past their limits (100,000 boxes; 1,200,000 reward spots, about 50 MB)
// and a file nested far too deep, which must all be refused quickly and with
// little memory. A
// load's peak memory is measured in a child process of its own, as the
// most it was resident above what it started with.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "bench/MapBenchSupport.h"
#include "engine/platform/ChildProcess.h"
#include "game/core/ContentReader.h"
#include "game/core/MapValidation.h"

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

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::char_traits<char>::length(field));
    return -1;
}

// A fresh process (this program, started again with kMeasureFlag) loads
// the file and reports how many megabytes above its resident size at start
// it reached: a child made by fork alone would reuse memory the parent's
// earlier loads left to the allocator and show too little.
constexpr const char* kMeasureFlag = "--peak-of-load";

double PeakAboveStartMegabytes(const std::string& path) {
    const std::optional<std::string> text = rv::RunSelf({kMeasureFlag, path});
    return text ? std::atof(text->c_str()) : -1.0;
}

int MeasureLoad(const char* path) {
    const long start = StatusKilobytes("VmRSS:");
    std::string error;
    // A refused file counts too: refusing must not cost memory either.
    std::optional<game::MapContent> map = game::LoadMap(path, error);
    benchmark::DoNotOptimize(map);
    std::printf("%.2f\n", static_cast<double>(StatusKilobytes("VmHWM:") - start) / 1024.0);
    return 0;
}

void BM_LoadMapWithRewardSpots(benchmark::State& state) {
    const TempFile file(MapWithRewardSpots(static_cast<size_t>(state.range(0))));
    bool loaded = true;
    for (auto _ : state) {
        std::string error;
        auto map = game::LoadMap(file.path, error);
        if (!map) {
            loaded = false;
            state.SkipWithError(error.c_str());
        }
        benchmark::DoNotOptimize(map);
    }
    if (!loaded) return;
    const double fileMB = static_cast<double>(fs::file_size(file.path)) / (1024.0 * 1024.0);
    const double peakMB = PeakAboveStartMegabytes(file.path);
    state.counters["fileMiB"] = fileMB;
    state.counters["peakAboveStartMiB"] = peakMB;
    state.counters["peakPerFileSize"] = peakMB / fileMB;
}
BENCHMARK(BM_LoadMapWithRewardSpots)
    ->Arg(game::MapLimits::kPlaces)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A map past its limits is refused before its records are read: 100,000
// boxes (about 9 MB) or 1,200,000 reward spots (about 50 MB) must be turned
// away well within a second, at little more memory than the file's text.
std::string MapWithBoxes(size_t count) {
    std::ifstream in(game::MapFilePath(bench::ContentDir(), 0), std::ios::binary);
    nlohmann::json map = nlohmann::json::parse(in);
    const nlohmann::json box = map["boxes"][0];
    for (size_t i = 0; i < count; ++i) map["boxes"].push_back(box);
    return map.dump();
}

void BM_RefuseMapPastItsLimits(benchmark::State& state) {
    const size_t count = static_cast<size_t>(state.range(1));
    const TempFile file(state.range(0) == 0 ? MapWithBoxes(count) : MapWithRewardSpots(count));
    for (auto _ : state) {
        std::string error;
        auto map = game::LoadMap(file.path, error);
        if (map || error.find("a map may hold at most") == std::string::npos)
            state.SkipWithError("a map past its limits was not refused for them");
        benchmark::DoNotOptimize(map);
    }
    state.counters["fileMiB"] = static_cast<double>(fs::file_size(file.path)) / (1024.0 * 1024.0);
    state.counters["peakAboveStartMiB"] = PeakAboveStartMegabytes(file.path);
}
BENCHMARK(BM_RefuseMapPastItsLimits)
    ->ArgNames({"rewardSpots", "count"})
    ->Args({0, 100000})
    ->Args({1, 1200000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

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

// The start check of a valid map whose reward spots have grown to N: every
// spot is one of the shipped map's own reward spots moved a few centimetres.
void BM_CheckMapWithRewardSpots(benchmark::State& state) {
    game::MapContent map = bench::LoadShippedMap(0);
    const std::vector<game::Place> seeds = map.rewardSpots;
    const size_t count = static_cast<size_t>(state.range(0));
    map.rewardSpots.clear();
    for (size_t i = 0; i < count; ++i) {
        game::Place spot = seeds[i % seeds.size()];
        const size_t step = i / seeds.size();
        spot.position.x += static_cast<float>(step % 9) * 0.01f - 0.04f;
        spot.position.z += static_cast<float>(step / 9 % 9) * 0.01f - 0.04f;
        map.rewardSpots.push_back(spot);
    }
    std::string error;
    const auto mesh = game::BuildMapNavMesh(map, error);
    if (!mesh) state.SkipWithError(error.c_str());
    for (auto _ : state) {
        if (mesh && !game::CheckMap(map, *mesh, "map0.json", error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_CheckMapWithRewardSpots)->Arg(160000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefuseDeepNesting(benchmark::State& state) {
    const size_t depth = static_cast<size_t>(state.range(0));
    const TempFile file(std::string(depth, '[') + std::string(depth, ']'));
    for (auto _ : state) {
        std::string error;
        auto json = game::ContentReader::ParseFile(file.path, error);
        if (json) state.SkipWithError("a file nested this deep was accepted");
    }
    state.counters["peakAboveStartMiB"] = PeakAboveStartMegabytes(file.path);
}
BENCHMARK(BM_RefuseDeepNesting)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == kMeasureFlag) return MeasureLoad(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
