#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/RoleHandle.h"

namespace game {

class AI;
class MovementLock;
class PlayerView;

// Where the player is held on a perch and cannot go after anyone, an enemy
// that stays out of the perch's sight (hurt and hiding, or hunting a way up
// that is not there) is sent back to where it appeared, which the content
// check keeps in sight of the perch, or to the nearest spot there that the
// perch sees clearly. Without this a mission could never end.
class PerchSightKeeper : public rv::Component {
  public:
    rv::Ref<MovementLock> lock;
    float hiddenSeconds = 6.0f;   // out of sight this long, an enemy is sent back
    float checkInterval = 0.25f;  // sight checks are rays: a few a second will do

    void OnFrame() override;

  private:
    struct Watched {
        rv::Ref<AI> ai;
        glm::vec3 post{0.0f};              // where it appeared
        std::optional<glm::vec3> inSight;  // the spot it is sent back to
        float hidden = 0.0f;
    };
    bool InSight(const PlayerView& player, AI& ai) const;
    std::optional<glm::vec3> SpotInSight(const PlayerView& player, const glm::vec3& near) const;

    RoleHandle<PlayerView> m_player;
    std::vector<Watched> m_watched;
    float m_sinceCheck = 0.0f;
};

}  // namespace game
