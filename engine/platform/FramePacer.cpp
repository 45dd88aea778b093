/*
 * Each frame gets a due time, its start plus the length WaitLength gives, and the loop blocks
 * until then. FrameStarted has to run before the frame's work, because WaitForNextFrame measures
 * from that stamp and not from its own call. The idle run counted between calls decides whether
 * the wait is the plain interval or is stretched towards the next timer.
 */
#include "engine/platform/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/platform/Window.h"

namespace rv {

namespace {
constexpr int kUnknownRate = 60;
// Refresh rates outside this are a driver's guess, not a screen.
constexpr int kLowestRate = 24;
constexpr int kHighestRate = 360;
}  // namespace

std::optional<FrameCap> ParseFrameCap(std::string_view text) {
    if (text == "display") return FrameCap::Display;
    if (text == "30") return FrameCap::Fps30;
    if (text == "60") return FrameCap::Fps60;
    return std::nullopt;
}

std::string_view FrameCapName(FrameCap cap) {
    switch (cap) {
        case FrameCap::Fps30:
            return "30";
        case FrameCap::Fps60:
            return "60";
        case FrameCap::Display:
            break;
    }
    return "display";
}

FramePacer::FramePacer(const Window* window, bool sdlEvents) : m_window(window), m_sdlEvents(sdlEvents) {}

void FramePacer::SetCap(FrameCap cap) {
    m_cap = cap;
}

// SDL is asked afresh on each call, so a window dragged to another screen is paced by that
// screen's rate.
int FramePacer::DisplayRate() const {
    if (!m_window || !m_window->Native()) return kUnknownRate;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_window->Native());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return kUnknownRate;
    if (mode.refresh_rate < kLowestRate || mode.refresh_rate > kHighestRate) return kUnknownRate;
    return mode.refresh_rate;
}

int FramePacer::FramesPerSecond() const {
    switch (m_cap) {
        case FrameCap::Fps30:
            return 30;
        case FrameCap::Fps60:
            return 60;
        case FrameCap::Display:
            break;
    }
    return DisplayRate();
}

FramePacer::Clock::duration FramePacer::WaitLength(Clock::duration interval, int idleRun,
                                                   std::optional<double> secondsUntilDue) {
    if (idleRun < kStillFrames) return interval;
    // At 60 frames a second, with 30 idle frames counted and a timer due in 0.05 s, the wait is 50
    // ms. With no timer it is 150 ms, and with 0.0 it falls back to the interval of about 16.7 ms.
    const double seconds = std::min(secondsUntilDue.value_or(kLongestIdleWait), kLongestIdleWait);
    return std::max(interval,
                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

void FramePacer::WaitForNextFrame(bool idle, std::optional<double> secondsUntilDue) {
    m_idleRun = idle ? m_idleRun + 1 : 0;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(1, FramesPerSecond())));
    // When the work overran the interval this time is already past, and the loop returns at its
    // first check.
    const Clock::time_point due = m_frameStart + WaitLength(interval, m_idleRun, secondsUntilDue);
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= due) return;
        if (!m_sdlEvents) {
            std::this_thread::sleep_until(due);
            return;
        }
        // The cast drops fractions of a millisecond. The loop then goes round for the remainder,
        // and the minimum of 1 keeps it from spinning on zero timeouts.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count();
        // The event stays queued for the frame's own poll.
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<int64_t>(1, left))) == 1) {
            if (idle) return;
            // Input during a drawn frame's interval waits for the frame due;
            // SDL_WaitEventTimeout would return at once while it is queued.
            std::this_thread::sleep_until(due);
            return;
        }
    }
}

}  // namespace rv
