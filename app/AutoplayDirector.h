#pragma once
#include <optional>

#include "app/MenuRoadOptions.h"
#include "engine/runtime/Subsystem.h"

namespace rv::app {

// With --autoplay, puts the bot that plays each scene into it as the scene
// loads: the first-run prompt's, the menu's and the mission's. On the road
// through the menus it counts the missions and lets the last one end the run.
class AutoplayDirector : public Subsystem {
  public:
    // Verbose: the mission bot prints the mission's progress as it plays (the
    // demo mission of a machine without a display). Without a road (a run
    // of --mission) the mission's end is the run's end. In a window the
    // mission's result stays on screen holdResultSeconds.
    AutoplayDirector(bool verbose, std::optional<MenuRoadOptions> road, float holdResultSeconds = 0.0f)
        : m_verbose(verbose), m_road(std::move(road)), m_holdResultSeconds(holdResultSeconds) {}
    void SceneLoaded(World& world) override;

    int MissionsStarted() const { return m_missions; }  // a TeamsUp match counts once, not per round

  private:
    bool m_verbose;
    std::optional<MenuRoadOptions> m_road;
    int m_missions = 0;
    float m_holdResultSeconds;
};

}  // namespace rv::app
