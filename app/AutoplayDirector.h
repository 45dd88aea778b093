#pragma once
#include "engine/runtime/Subsystem.h"

namespace rv::app {

// With --autoplay, puts the bot that plays each scene into it as the scene
// loads: the first-run prompt's bot now; the menus' and missions' bots join
// here as they are built.
class AutoplayDirector : public Subsystem {
  public:
    // Verbose: the mission bot prints the mission's progress as it plays (the
    // demo mission of a machine without a display).
    // In a window the mission's result stays on screen holdResultSeconds.
    explicit AutoplayDirector(bool verbose = false, float holdResultSeconds = 0.0f)
        : m_verbose(verbose), m_holdResultSeconds(holdResultSeconds) {}
    void SceneLoaded(World& world) override;

  private:
    bool m_verbose;
    float m_holdResultSeconds;
};

}  // namespace rv::app
