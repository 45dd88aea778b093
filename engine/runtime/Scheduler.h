#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Sequence.h"
#include "engine/runtime/Time.h"

namespace rv {

// Wakes suspended sequences and runs delayed calls when they are due. It owns
// nothing it wakes: a sequence frame that is destroyed takes its registration
// out (see ~promise_type), so a tick never resumes a dead frame.
class Scheduler {
  public:
    explicit Scheduler(const Time& time) : m_time(time) {}
    ~Scheduler();

    uint64_t AddScaled(std::coroutine_handle<> h, int64_t delayMicros);
    uint64_t AddRealtime(std::coroutine_handle<> h, int64_t delayMicros);
    uint64_t AddNextFrame(std::coroutine_handle<> h);
    uint64_t AddUntil(std::coroutine_handle<> h, std::function<bool()> predicate);
    uint64_t AddCall(std::function<void()> call, int64_t delayMicros);
    void Cancel(uint64_t id);
    bool IsPending(uint64_t id) const { return m_entries.count(id) != 0; }

    // Runs everything that is due this frame.
    void Tick();

    // Starting and resuming go through here so that a sequence that stops
    // itself (or its siblings) while running is not destroyed under its feet.
    void Resume(std::coroutine_handle<> h);
    bool IsResuming() const { return m_resumeDepth > 0; }
    void Bury(Sequence sequence);

    size_t PendingCount() const { return m_entries.size(); }
    // Real microseconds from the clock's last frame until the next wake-up:
    // 0 while one waits for the next frame or a condition, nothing while
    // none is set. Scaled wake-ups count only while scaled time runs.
    std::optional<int64_t> MicrosUntilDue() const;

  private:
    struct Entry {
        std::coroutine_handle<> handle;
        std::function<void()> call;
        std::function<bool()> predicate;
        int64_t minFrame = 0;
    };
    struct Due {
        int64_t wake;
        uint64_t id;
        bool operator>(const Due& o) const { return wake != o.wake ? wake > o.wake : id > o.id; }
    };
    using Heap = std::priority_queue<Due, std::vector<Due>, std::greater<Due>>;

    uint64_t Add(Entry entry);
    void RunEntry(uint64_t id);
    void DrainHeap(Heap& heap, int64_t now);

    const Time& m_time;
    uint64_t m_nextId = 1;
    std::unordered_map<uint64_t, Entry> m_entries;
    Heap m_scaled;
    Heap m_realtime;
    std::vector<uint64_t> m_nextFrame;
    std::vector<uint64_t> m_until;
    int m_resumeDepth = 0;
    std::vector<Sequence> m_graveyard;
};

}  // namespace rv
