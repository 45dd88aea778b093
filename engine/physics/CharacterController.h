#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace rv {

// Which sides of the capsule touched something during the last Move.
enum CollisionFlag : uint32_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

// An upright capsule moved by sweeps rather than by the simulation: it walks up
// steps no higher than stepOffset and slopes no steeper than slopeLimit, slides
// along walls and ceilings, and knows whether it stands on ground. The object's
// origin is wherever `center` says it is relative to the capsule (by default the
// feet). It collides with the layers its object's layer collides with, never
// with colliders of its own object tree (an NPC's body parts) nor with triggers,
// though it does enter triggers.
class CharacterController : public Collider {
  public:
    CharacterController() { center = glm::vec3(0.0f, 0.9f, 0.0f); }

    float radius = 0.4f;
    float height = 1.8f;       // whole capsule, caps included
    float stepOffset = 0.3f;   // metres
    float slopeLimit = 45.0f;  // degrees from level
    float skinWidth = 0.02f;   // gap kept to what it touches

    // Moves the object by the displacement as far as the world lets it.
    // Returns the CollisionFlag bits of what it touched.
    uint32_t Move(const glm::vec3& displacement);

    bool isGrounded() const { return m_grounded; }
    glm::vec3 GroundNormal() const { return m_groundNormal; }
    uint32_t collisionFlags() const { return m_flags; }
    // The displacement the last Move achieved.
    glm::vec3 LastMove() const { return m_lastMove; }

  protected:
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& worldScale) const override;
    ShapeSignature Signature() const override { return {Bits(radius), Bits(height), 0, 0}; }
    bool IsController() const override { return true; }

  private:
    struct Hit {
        bool hit = false;
        float travel = 0.0f;  // how far the capsule may go, a skin short of the hit
        glm::vec3 normal{0.0f};
        glm::vec3 point{0.0f};
    };
    struct Outcome {
        glm::vec3 position{0.0f};
        uint32_t flags = 0;
        bool grounded = false;
        bool landedSteep = false;
        glm::vec3 groundNormal{0.0f, 1.0f, 0.0f};
    };

    Outcome Attempt(const glm::vec3& start, const glm::vec3& displacement, bool useStep, bool wasGrounded);
    glm::vec3 Slide(glm::vec3 position, const glm::vec3& motion, uint32_t& flags);
    glm::vec3 Depenetrate(glm::vec3 position);
    Hit Sweep(const glm::vec3& from, const glm::vec3& motion);
    bool Walkable(const glm::vec3& normal) const;
    bool StandsOnStepEdge(const Hit& hit);

    float m_stepCeiling = 0.0f;  // highest contact a Move may stand on or climb over
    bool m_grounded = false;
    glm::vec3 m_groundNormal{0.0f, 1.0f, 0.0f};
    uint32_t m_flags = 0;
    glm::vec3 m_lastMove{0.0f};
    bool m_warnedOutside = false;
};

}  // namespace rv
