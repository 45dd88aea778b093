#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace rv {

class Scheduler;

// A timed sequence: a C++20 coroutine owned by a component. It starts when the
// component starts it (Component::StartSequence), running at once up to its
// first wait. It may wait with Wait, WaitRealtime, NextFrame, WaitUntil, or by
// co_await-ing another Sequence, which then runs as its child.
class [[nodiscard]] Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::coroutine_handle<> continuation;  // the parent waiting on this child
        uint64_t waitId = 0;                   // current registration with the scheduler
        bool done = false;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Sequences run inside the frame; an exception escaping one is a bug.
        void unhandled_exception() { std::terminate(); }
        ~promise_type();
    };

    Sequence() = default;
    explicit Sequence(Handle h) : m_handle(h) {}
    Sequence(Sequence&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Destroy(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.promise().done; }

    // Binds to a scheduler and runs up to the first wait (for sequences not
    // owned by a component; components use Component::StartSequence).
    void Start(Scheduler& scheduler);
    Handle RawHandle() const { return m_handle; }

    struct ChildAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.promise().done; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };
    // Awaiting a sequence runs it as a child; the parent resumes when it ends.
    ChildAwaiter operator co_await() & noexcept { return {m_handle}; }
    ChildAwaiter operator co_await() && noexcept { return {m_handle}; }

  private:
    void Destroy() {
        if (m_handle) std::exchange(m_handle, {}).destroy();
    }
    Handle m_handle;
};

struct WaitAwaiter {
    enum class Kind { Scaled, Realtime, NextFrame, Until };
    Kind kind;
    int64_t micros = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Waits in scaled game time; stands still while the time scale is 0. A wait
// never ends in the frame it began, so Wait(0) lasts until the next frame.
WaitAwaiter Wait(float seconds);
WaitAwaiter WaitRealtime(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitUntil(std::function<bool()> predicate);

}  // namespace rv
