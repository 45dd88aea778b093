// One committed write to the game's SQLite store (WAL, synchronous=NORMAL).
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

void BM_CommittedSetInt(benchmark::State& state) {
    StoreFile file;
    int32_t value = 0;
    for (auto _ : state) file.store->SetInt("coin", ++value);
}
BENCHMARK(BM_CommittedSetInt)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_CommittedAddInt(benchmark::State& state) {
    StoreFile file;
    for (auto _ : state) file.store->AddInt("totalKills", 1);
}
BENCHMARK(BM_CommittedAddInt)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_ReadInt(benchmark::State& state) {
    StoreFile file;
    file.store->SetInt("coin", 1500);
    for (auto _ : state) benchmark::DoNotOptimize(file.store->GetInt("coin"));
}
BENCHMARK(BM_ReadInt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
