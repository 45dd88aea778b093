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

    // Two frames at 60 a second: a frame longer than this is a hitch.
    static constexpr double kHitchMillis = 1000.0 / 30.0;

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
    // Frames begun after the first second: what a player sees once a
    // scene is up (the first second holds the window's and the scene's start).
    double m_longestLaterMillis = 0.0;
    // The main thread's own processor time in the same frames: on a busy
    // machine a long frame may be time waited, this is time worked.
    double m_mostLaterMainCpuMillis = 0.0;
    double m_mainCpuAtLastFrame = 0.0;
    int64_t m_laterOverTwoFrames = 0;
};

}  // namespace rv::app
