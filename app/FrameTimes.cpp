/*
 * Times the stretch between FrameStarts and FrameEnds and prints the totals to stderr on
 * destruction; when disabled, all three do nothing.
 */
#include "app/FrameTimes.h"

#include <cstdio>

namespace rv::app {

void FrameTimes::FrameStarts() {
    if (m_enabled) m_start = Clock::now();
}

void FrameTimes::FrameEnds() {
    if (!m_enabled) return;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
    // Raised before the comparison below, so the frame numbers in the report start at 1.
    ++m_frames;
    if (ms > kStallMs) ++m_stalls;
    if (ms > m_longestMs) {
        m_longestMs = ms;
        m_longestFrame = m_frames;
    }
}

FrameTimes::~FrameTimes() {
    if (!m_enabled) return;
    std::fprintf(stderr, "ravelin: %lld frames, the longest %.1f ms (frame %lld), %lld over %.0f ms\n",
                 static_cast<long long>(m_frames), m_longestMs, static_cast<long long>(m_longestFrame),
                 static_cast<long long>(m_stalls), kStallMs);
}

}  // namespace rv::app
