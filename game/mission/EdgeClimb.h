#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace game {

// A wall's foot the player climbs from: jumping at the wall from inside the
// box collider on this object puts the player on the ledge above. Walking
// past never lifts anyone, so a route along the wall stays a route. The box
// starts off; EdgeClimbTriggerActivate switches it on when someone comes near.
class EdgeClimb : public rv::Component {
  public:
    glm::vec3 top{0.0f};  // the ledge, where the climber's feet end up

    void OnFrame() override;
    int Climbs() const { return m_climbs; }

  private:
    int m_climbs = 0;
};

}  // namespace game
