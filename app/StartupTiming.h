#pragma once
#include <chrono>
#include <string>

#include "engine/runtime/Subsystem.h"

namespace rv {
class Renderer;
}

namespace rv::app {

// With --set timing=1: one log line, in milliseconds since the process
// started, when a scene starts loading, when it is built and when its first
// frame has been drawn; added after the renderer so that it sees each frame
// once drawn.
class StartupTiming : public Subsystem {
  public:
    explicit StartupTiming(Renderer* renderer) : m_renderer(renderer) {}
    void SceneUnloading(World& world) override;
    void SceneLoaded(World& world) override;
    void Render(World& world) override;

    // Since the process started (the program's static set-up, just before main).
    static double MillisecondsSinceStart();
    static void Note(const std::string& what);

  private:
    Renderer* m_renderer;
    bool m_waitingForFrame = true;
    uint64_t m_framesAtLoad = 0;
    std::string m_scene = "the first scene";
};

struct Options;

// Whether the run asks for the timing lines (--set timing=1).
bool TimingAsked(const Options& options);

// Adds the timing lines to the world when the run asks for them.
void AddStartupTimingIfAsked(const Options& options, World& world, Renderer* renderer);

}  // namespace rv::app
