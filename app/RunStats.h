#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rv::app {

// The run's own figures for --stats: how soon the first frame was drawn,
// how many frames were drawn and skipped as idle, their pace and cost.
class RunStats {
  public:
    using Clock = std::chrono::steady_clock;

    // Marks the start of the frame loop.
    void LoopStarted();
    // One frame's work (the wait for the next frame left out).
    void FrameDone(Clock::duration work, bool drawn, bool idle);

    // One line: {"stats":{...}}.
    std::string Json() const;

  private:
    std::optional<double> m_firstDrawnSinceExec;
    std::optional<double> m_loopStartSinceExec;
    Clock::time_point m_loopStart{};
    double m_cpuAtLoopStart = 0.0;
    int64_t m_framesDrawn = 0;
    int64_t m_framesIdle = 0;
    std::vector<float> m_frameMillis;
};

}  // namespace rv::app
