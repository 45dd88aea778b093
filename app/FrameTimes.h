#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace rv::app {

// With --set frameReport=1, the wall time each frame took (its work and the
// store's commit at its end) and, when the run ends, one line: how many
// frames, the longest, and how many took over 50 ms. A timed run with it
// shows whether anything (a locked store, a long load) stalled a frame.
class FrameTimes {
  public:
    explicit FrameTimes(bool enabled) : m_enabled(enabled) {}
    ~FrameTimes();
    void FrameStarts();
    void FrameEnds();

    static constexpr double kStallMs = 50.0;

  private:
    using Clock = std::chrono::steady_clock;
    bool m_enabled;
    Clock::time_point m_start;
    int64_t m_frames = 0;
    int64_t m_stalls = 0;
    double m_longestMs = 0.0;
    int64_t m_longestFrame = 0;
};

}  // namespace rv::app
