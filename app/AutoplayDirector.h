#pragma once
#include "engine/runtime/Subsystem.h"

namespace rv::app {

// With --autoplay, puts the bot that plays each scene into it as the scene
// loads: the first-run prompt's bot now; the menus' and missions' bots join
// here as they are built.
class AutoplayDirector : public Subsystem {
  public:
    void SceneLoaded(World& world) override;
};

}  // namespace rv::app
