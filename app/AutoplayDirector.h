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
    explicit AutoplayDirector(bool verbose = false) : m_verbose(verbose) {}
    void SceneLoaded(World& world) override;

  private:
    bool m_verbose;
};

}  // namespace rv::app
