#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace game {

// A wall's foot the player climbs from: walking into its volume puts the
// player on the ledge above. EdgeClimbTriggerActivate switches it on when
// someone first comes near, so it starts off.
class EdgeClimb : public rv::Component {
  public:
    glm::vec3 top{0.0f};  // the ledge, where the climber's feet end up

    void OnColliderEntered(rv::Collider& other) override;
    int Climbs() const { return m_climbs; }

  private:
    int m_climbs = 0;
};

}  // namespace game
