#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/combat/PlayerPilot.h"
#include "game/combat/PlayerView.h"

namespace rv {
class World;
}

namespace game {

class AI;

// Plays the firing range for --autoplay and the scenario test: it writes the
// player's input the way thumbs would (the controls it steers, sampled from
// nothing else while it plays), turning toward the nearest enemy in sight
// at a human rate, squeezing when the crosshair is on it, walking toward
// enemies it cannot see, throwing a grenade at close groups and trying
// other guns now and then.
class FiringRangeBot : public rv::Component {
  public:
    RoleHandle<PlayerView> view;
    RoleHandle<PlayerPilot> pilot;
    float turnRate = 240.0f;       // degrees per second
    float onTargetDegrees = 1.5f;  // close enough to squeeze
    float grenadeInterval = 20.0f;
    float switchInterval = 15.0f;

    int GrenadesThrown() const { return m_grenades; }
    int Switches() const { return m_switches; }

    // Adds the bot to a loaded firing range (for the app's --autoplay).
    static FiringRangeBot* AttachIfFiringRange(rv::World& world);

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    AI* NearestEnemy(bool visibleOnly) const;
    // One frame's presses for a living player; what it leaves alone stays released.
    void Play(const PlayerView& player, const LookReading& look, float dt, PilotInput& in);

    glm::vec3 WalkTarget(const glm::vec3& goal);

    float m_time = 0.0f;
    float m_pathTimer = 0.0f;
    std::vector<glm::vec3> m_path;
    float m_lastGrenade = 5.0f;
    float m_lastSwitch = 0.0f;
    bool m_squeezed = false;
    int m_grenades = 0;
    int m_switches = 0;
};

}  // namespace game
