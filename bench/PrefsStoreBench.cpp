// The game's SQLite store (WAL, synchronous=NORMAL): one frame's writes and
// their commit at the frame's end, and a read.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"

namespace {

struct StoreFile {
    std::filesystem::path dir;
    std::unique_ptr<rv::SqlitePrefsStore> store;
    StoreFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ravelin-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        store = rv::SqlitePrefsStore::Open((dir / "prefs.db").string());
    }
    ~StoreFile() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

// A frame with one write, committed at its end.
void BM_FrameWithOneSetInt(benchmark::State& state) {
    StoreFile file;
    int32_t value = 0;
    for (auto _ : state) {
        file.store->SetInt("coin", ++value);
        file.store->Commit();
    }
}
BENCHMARK(BM_FrameWithOneSetInt)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// A frame of a mission's result screen: a few adds and sets, one commit.
void BM_FrameWithAFewWrites(benchmark::State& state) {
    StoreFile file;
    int32_t value = 0;
    for (auto _ : state) {
        file.store->AddInt("coin", 150);
        file.store->AddInt("perksPoints", 20);
        file.store->AddInt("playerLevel", 1);
        file.store->SetInt("totalPerkPoints", ++value);
        file.store->SetInt("treasureBank", value);
        file.store->Commit();
    }
}
BENCHMARK(BM_FrameWithAFewWrites)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The same frame with values set only, no adds.
void BM_FrameWithAFewSets(benchmark::State& state) {
    StoreFile file;
    int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (const char* key : {"coin", "perksPoints", "playerLevel", "totalPerkPoints", "treasureBank"})
            file.store->SetInt(key, value);
        file.store->Commit();
    }
}
BENCHMARK(BM_FrameWithAFewSets)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Most frames write nothing; their commit must cost next to nothing.
void BM_FrameWithoutWrites(benchmark::State& state) {
    StoreFile file;
    for (auto _ : state) file.store->Commit();
}
BENCHMARK(BM_FrameWithoutWrites)->Unit(benchmark::kMicrosecond);

void BM_ReadInt(benchmark::State& state) {
    StoreFile file;
    file.store->SetInt("coin", 1500);
    file.store->Commit();  // a saved key is read from the file
    for (auto _ : state) benchmark::DoNotOptimize(file.store->GetInt("coin"));
}
BENCHMARK(BM_ReadInt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
