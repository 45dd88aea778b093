#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class NavAgent;
}

namespace game {

// Moves an NPC: over the navigation mesh with its NavAgent when it stands on
// one, otherwise straight toward the destination over flat ground (a
// fixture, a map still without a mesh). It never turns the NPC; the
// behaviour decides which way the NPC faces.
class NpcMover : public rv::Component {
  public:
    float arriveDistance = 0.45f;
    float repathDistance = 0.6f;  // a destination moved this far is sent again
    float repathInterval = 0.4f;  // and not more often than this

    void MoveTo(const glm::vec3& destination, float speed);
    void Stop();
    bool IsMoving() const { return m_moving; }
    bool Arrived() const;
    glm::vec3 Destination() const { return m_destination; }
    glm::vec3 Velocity() const;
    float Speed() const;
    bool OnNavMesh() const;
    // How far the ground under the NPC is from where the agent stands (the
    // mesh floats a little above what it was built from); the model is
    // drawn this much lower so the feet touch the ground.
    float GroundOffset() const { return m_groundOffset; }
    uint32_t groundMask = 1u;  // the default layer: map geometry

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

  private:
    rv::NavAgent* Agent() const;

    glm::vec3 m_destination{0.0f};
    glm::vec3 m_sentDestination{1e9f};
    float m_speed = 0.0f;
    bool m_moving = false;
    double m_lastSend = -100.0;
    glm::vec3 m_lastPosition{0.0f};
    glm::vec3 m_velocity{0.0f};
    float m_groundOffset = 0.0f;
    float m_groundTimer = 0.0f;
};

}  // namespace game
