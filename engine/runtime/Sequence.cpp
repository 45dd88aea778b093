/*
 * Passes control between coroutines and the scheduler. A wait registers with the scheduler and
 * keeps the id in its promise, while awaiting or finishing a child jumps straight to the other
 * coroutine. A child takes its scheduler pointer from its parent, so the root must be bound before
 * it runs.
 */
#include "engine/runtime/Sequence.h"

#include "engine/runtime/Scheduler.h"

namespace rv {

Sequence::promise_type::~promise_type() {
    // Withdraws a pending wait, so the scheduler is not left to resume a freed frame.
    if (scheduler && waitId) scheduler->Cancel(waitId);
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    promise.done = true;
    // The frame stays suspended here until its owner destroys it, which keeps Done() readable.
    if (promise.continuation) return promise.continuation;
    return std::noop_coroutine();
}

void Sequence::Start(Scheduler& scheduler) {
    // A sequence that is already bound is left alone, because a second resume would cut its
    // current wait short.
    if (!m_handle || m_handle.promise().scheduler) return;
    m_handle.promise().scheduler = &scheduler;
    scheduler.Resume(m_handle);
}

std::coroutine_handle<> Sequence::ChildAwaiter::await_suspend(Handle parent) noexcept {
    // Must precede the child's first run: its waits go through this pointer.
    child.promise().scheduler = parent.promise().scheduler;
    child.promise().continuation = parent;
    return child;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
    auto& promise = h.promise();
    Scheduler* scheduler = promise.scheduler;
    switch (kind) {
        case Kind::Scaled:
            promise.waitId = scheduler->AddScaled(h, micros);
            break;
        case Kind::Realtime:
            promise.waitId = scheduler->AddRealtime(h, micros);
            break;
        case Kind::NextFrame:
            promise.waitId = scheduler->AddNextFrame(h);
            break;
        case Kind::Until:
            promise.waitId = scheduler->AddUntil(h, std::move(predicate));
            break;
    }
}

WaitAwaiter Wait(float seconds) {
    return {WaitAwaiter::Kind::Scaled, SecondsToMicros(seconds), {}};
}
WaitAwaiter WaitRealtime(float seconds) {
    return {WaitAwaiter::Kind::Realtime, SecondsToMicros(seconds), {}};
}
WaitAwaiter NextFrame() {
    return {WaitAwaiter::Kind::NextFrame, 0, {}};
}
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitAwaiter::Kind::Until, 0, std::move(predicate)};
}

}  // namespace rv
