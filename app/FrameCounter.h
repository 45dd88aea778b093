#pragma once
#include <cstdint>
#include <deque>

namespace rv {
class UiPainter;
class World;
}  // namespace rv

namespace rv::app {

// The on-screen frame counter (--set showFps=1): frames drawn in the last
// second of real time (idle frames that were not drawn do not count), in
// the top left corner.
class FrameCounter {
  public:
    void Draw(World& world, UiPainter& painter);

  private:
    struct Sample {
        double realSeconds;
        uint64_t framesDrawn;
    };
    std::deque<Sample> m_samples;  // the last second's frames
};

}  // namespace rv::app
