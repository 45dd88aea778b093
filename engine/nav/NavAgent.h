#pragma once
#include <glm/vec3.hpp>

#include "engine/nav/NavAreas.h"
#include "engine/runtime/Component.h"

namespace rv {

class NavigationSystem;

// Walks its object over the navigation mesh to a destination, steering round
// other agents, at most `speed`, changing speed by at most `acceleration`, and
// turning to face where it goes. The object's origin is the agent's feet. A
// component that moves the object itself teleports the agent there.
class NavAgent : public Component {
  public:
    NavAgent() = default;
    ~NavAgent() override;

    float speed = 3.5f;             // metres per second
    float acceleration = 8.0f;      // metres per second squared
    float angularSpeed = 360.0f;    // degrees per second
    float stoppingDistance = 0.0f;  // stops this far short of the destination
    float radius = 0.4f;
    float height = 1.8f;
    NavAreaMask areaMask = kAllNavAreas;
    bool updatePosition = true;
    bool updateRotation = true;

    // Starts a path to the point on the mesh nearest the target. False when
    // the agent is not on a mesh or the target is nowhere near one.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 Destination() const { return m_destination; }
    bool HasDestination() const { return m_hasDestination; }
    void ResetPath();

    // Halts on the spot, keeping the destination; Resume walks on.
    void Stop();
    void Resume();
    bool IsStopped() const { return m_stopped; }

    bool PathPending() const;
    bool HasPath() const;
    // Along the path to its end; 0 with no destination, infinity while the
    // path is still being found.
    float RemainingDistance() const;
    // RemainingDistance() <= distance, without measuring the whole path when
    // the straight line to its end is already longer.
    bool RemainingAtMost(float distance) const;
    glm::vec3 Velocity() const;
    bool IsOnNavMesh() const;
    // Puts the agent at the point of the mesh nearest `position` (within 2 m).
    bool Warp(const glm::vec3& position);

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    friend class NavigationSystem;

    struct Sent {
        float speed, acceleration, radius, height;
        NavAreaMask areaMask;
        bool walking;  // on its way somewhere: only then does it plan round others
        bool operator==(const Sent&) const = default;
    };
    Sent Wanted() const {
        return {speed, acceleration, radius, height, areaMask, m_hasDestination && !m_stopped && !m_arrived};
    }
    // Detour's update flags for an agent walking or standing.
    static unsigned char UpdateFlags(bool walking);
    // How far Detour looks for neighbours and walls round an agent walking
    // or standing.
    static float NeighbourReach(float radius, bool walking);
    void RequestMove();
    void BeforeStep();
    void AfterStep(float stepSeconds);

    NavigationSystem* m_nav = nullptr;
    int m_index = -1;  // slot in the crowd, -1 when not in one
    Sent m_sent{};
    glm::vec3 m_destination{0.0f};
    bool m_hasDestination = false;
    bool m_stopped = false;
    bool m_arrived = false;     // held within the stopping distance
    glm::vec3 m_written{0.0f};  // where the agent last put its object
    bool m_warned = false;
};

}  // namespace rv
