#pragma once
#include <chrono>
#include <optional>
#include <string_view>

#include "engine/runtime/Subsystem.h"

namespace rv {

class Window;

// How many frames a second the main loop may run.
enum class FrameCap { Display, Fps30, Fps60 };

// "display", "30", "60"; nothing for anything else.
std::optional<FrameCap> ParseFrameCap(std::string_view text);
std::string_view FrameCapName(FrameCap cap);

// Keeps the main loop to its frame cap: the display's refresh rate (60 when
// SDL does not know it), 30 or 60. The loop waits out the rest of each
// frame itself, so the cap holds where the swap returns at once (vsync not
// honoured) and in headless runs. While frames are idle (nothing on screen
// changed) it waits for the next event instead of spinning.
//
// It lives in the World, so the settings screen can change the cap.
class FramePacer : public Subsystem {
  public:
    using Clock = std::chrono::steady_clock;

    // `window` (may be null) gives the display's refresh rate; with
    // `sdlEvents` the waits wake early when an event arrives.
    FramePacer(const Window* window, bool sdlEvents);

    void SetCap(FrameCap cap);
    FrameCap Cap() const { return m_cap; }
    // Frames per second the cap allows now.
    int FramesPerSecond() const;
    // The display's refresh rate, 60 when unknown.
    int DisplayRate() const;

    // Marks the start of a frame's work.
    void FrameStarted() { m_frameStart = Clock::now(); }
    // Waits until the next frame is due. After an idle frame an event cuts
    // the wait short, so input is answered at once; after a drawn frame the
    // whole interval is kept. Once the screen has stood still a while, the
    // wait runs on past the cap's tick to `secondsUntilDue` (the world's
    // next timer; nothing: none is set), though never past kLongestIdleWait,
    // so what a frame polls for itself is still seen soon.
    void WaitForNextFrame(bool idle, std::optional<double> secondsUntilDue = 0.0);

    // Idle frames in a row before the waits run past the cap's tick.
    static constexpr int kStillFrames = 30;
    // Under the main loop's longest step (a quarter second), so a long
    // wait's frame still advances the clocks by the time it really took.
    static constexpr double kLongestIdleWait = 0.15;
    // How long the wait after a frame is: the cap's interval, or longer as above.
    static Clock::duration WaitLength(Clock::duration interval, int idleRun,
                                      std::optional<double> secondsUntilDue);

  private:
    const Window* m_window;
    bool m_sdlEvents;
    FrameCap m_cap = FrameCap::Display;
    Clock::time_point m_frameStart = Clock::now();
    int m_idleRun = 0;
};

}  // namespace rv
