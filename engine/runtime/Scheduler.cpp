/*
 * Keeps each waiting sequence or call in m_entries under an id, while two heaps and two lists hold
 * only ids that say when to look. Tick finds the ids that are due and RunEntry takes each entry
 * out and runs it. Cancelling erases just the entry, and ids left behind are dropped when reached.
 * Sequences stopped while others run wait in the graveyard until the outermost resume returns.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>

namespace rv {

namespace {
// The sequence being woken learns it is no longer registered.
void ClearWaitId(std::coroutine_handle<> h) {
    // Rebuilds the typed handle from the bare address, so every handle registered here must belong
    // to a Sequence.
    Sequence::Handle::from_address(h.address()).promise().waitId = 0;
}
}  // namespace

// Buried frames go while m_entries still exists, since a dying frame takes its registration out.
Scheduler::~Scheduler() {
    m_graveyard.clear();
}

uint64_t Scheduler::Add(Entry entry) {
    // Nothing runs in the frame it was added, even with no delay, so a sequence that waits again
    // on waking cannot loop within one tick.
    entry.minFrame = m_time.frameCount + 1;
    const uint64_t id = m_nextId++;
    m_entries.emplace(id, std::move(entry));
    return id;
}

uint64_t Scheduler::AddScaled(std::coroutine_handle<> h, int64_t delayMicros) {
    const uint64_t id = Add({h, {}, {}});
    m_scaled.push({m_time.scaledMicros + delayMicros, id});
    return id;
}

uint64_t Scheduler::AddRealtime(std::coroutine_handle<> h, int64_t delayMicros) {
    const uint64_t id = Add({h, {}, {}});
    m_realtime.push({m_time.realMicros + delayMicros, id});
    return id;
}

uint64_t Scheduler::AddNextFrame(std::coroutine_handle<> h) {
    const uint64_t id = Add({h, {}, {}});
    m_nextFrame.push_back(id);
    return id;
}

uint64_t Scheduler::AddUntil(std::coroutine_handle<> h, std::function<bool()> predicate) {
    const uint64_t id = Add({h, {}, std::move(predicate)});
    m_until.push_back(id);
    return id;
}

uint64_t Scheduler::AddCall(std::function<void()> call, int64_t delayMicros) {
    const uint64_t id = Add({{}, std::move(call), {}});
    m_scaled.push({m_time.scaledMicros + delayMicros, id});
    return id;
}

// An unknown or finished id is harmless.
void Scheduler::Cancel(uint64_t id) {
    m_entries.erase(id);
}

void Scheduler::Resume(std::coroutine_handle<> h) {
    ++m_resumeDepth;
    h.resume();
    // Resumes can nest, and an inner one must not free a frame that an outer one is still running.
    if (--m_resumeDepth == 0) m_graveyard.clear();
}

void Scheduler::Bury(Sequence sequence) {
    if (IsResuming()) m_graveyard.push_back(std::move(sequence));
    // Otherwise the sequence dies here, with nothing of it running.
}

void Scheduler::RunEntry(uint64_t id) {
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return;
    // Taken out before it runs, because the code it runs may add or cancel entries and so
    // invalidate the iterator.
    Entry entry = std::move(it->second);
    m_entries.erase(it);
    if (entry.handle) {
        ClearWaitId(entry.handle);
        Resume(entry.handle);
    } else if (entry.call) {
        ++m_resumeDepth;
        entry.call();
        if (--m_resumeDepth == 0) m_graveyard.clear();
    }
}

void Scheduler::DrainHeap(Heap& heap, int64_t now) {
    std::vector<Due> notYet;
    while (!heap.empty() && heap.top().wake <= now) {
        const Due due = heap.top();
        heap.pop();
        auto it = m_entries.find(due.id);
        if (it == m_entries.end()) continue;  // cancelled
        if (it->second.minFrame > m_time.frameCount) {
            // Set aside rather than pushed back at once, or the loop would meet it again forever.
            // A call added in frame 10 with no delay has minFrame 11: it is popped in frame 10,
            // returned below and run in frame 11.
            notYet.push_back(due);  // registered this frame: not before the next one
            continue;
        }
        RunEntry(due.id);
    }
    for (const Due& due : notYet) heap.push(due);
}

std::optional<int64_t> Scheduler::MicrosUntilDue() const {
    if (!m_nextFrame.empty() || !m_until.empty()) return 0;
    std::optional<int64_t> due;
    const auto sooner = [&due](int64_t micros) {
        due = std::min(due.value_or(micros), std::max<int64_t>(0, micros));
    };
    // A cancelled entry's wake-up may still head a heap: waking early for it is harmless.
    if (!m_realtime.empty()) sooner(m_realtime.top().wake - m_time.realMicros);
    // Paused scaled time never reaches its wake-ups, and the test also avoids dividing by zero. At
    // timeScale 0.5, 500000 scaled microseconds are 1000000 real ones.
    if (!m_scaled.empty() && m_time.timeScale > 0.0f)
        sooner(static_cast<int64_t>(static_cast<double>(m_scaled.top().wake - m_time.scaledMicros) /
                                    m_time.timeScale));
    return due;
}

// Wakes in a fixed order: scaled delays, real delays, next-frame waits, then conditions, so a
// condition sees what the earlier wake-ups did this frame.
void Scheduler::Tick() {
    DrainHeap(m_scaled, m_time.scaledMicros);
    DrainHeap(m_realtime, m_time.realMicros);

    if (!m_nextFrame.empty()) {
        std::vector<uint64_t> ready;
        // Ids are collected first and run afterwards, because a woken sequence may append to
        // m_nextFrame while it is being walked.
        std::erase_if(m_nextFrame, [&](uint64_t id) {
            auto it = m_entries.find(id);
            if (it == m_entries.end()) return true;
            if (it->second.minFrame > m_time.frameCount) return false;
            ready.push_back(id);
            return true;
        });
        for (uint64_t id : ready) RunEntry(id);
    }

    if (!m_until.empty()) {
        std::vector<uint64_t> ready;
        std::erase_if(m_until, [&](uint64_t id) {
            auto it = m_entries.find(id);
            if (it == m_entries.end()) return true;
            // The frame test comes first, so a condition is not evaluated in the frame it was
            // added.
            if (it->second.minFrame > m_time.frameCount || !it->second.predicate()) return false;
            ready.push_back(id);
            return true;
        });
        // All conditions are tested before any of these run. One that cancels a later id is
        // respected, as RunEntry looks each up again.
        for (uint64_t id : ready) RunEntry(id);
    }
}

}  // namespace rv
