// One frame of a scene in which 10,000 timed sequences are waiting.
#include <benchmark/benchmark.h>

#include "engine/runtime/World.h"

namespace {

class Waiter : public rv::Component {
  public:
    explicit Waiter(int sequences) : m_sequences(sequences) {}
    void OnFirstFrame() override {
        for (int i = 0; i < m_sequences; ++i) StartSequence(WaitLong(i));
    }

  private:
    // Spread the wake times so the scheduler holds a real queue, all far ahead.
    rv::Sequence WaitLong(int i) { co_await rv::Wait(1.0e6f + static_cast<float>(i)); }
    int m_sequences;
};

// range(0): how many objects share the 10,000 sequences.
void BM_FrameWith10000WaitingSequences(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    rv::World world(1);
    world.RegisterScene("Bench", 0, [objects](rv::World& w) {
        for (int i = 0; i < objects; ++i) w.CreateObject("waiter").Add<Waiter>(10000 / objects);
    });
    world.LoadSceneNow("Bench");
    world.Frame(1.0f / 60.0f);  // first frame: the sequences start
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.counters["pending"] = static_cast<double>(world.GetScheduler().PendingCount());
}
BENCHMARK(BM_FrameWith10000WaitingSequences)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
