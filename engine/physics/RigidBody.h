#pragma once
#include <glm/vec3.hpp>
#include <glm/vector_relational.hpp>

#include "engine/runtime/Component.h"

class btRigidBody;

namespace rv {

class Collider;

struct RigidBodySettings {
    float mass = 1.0f;
    bool kinematic = false;
    bool affectedByGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    glm::bvec3 freezeRotation{false};
    bool touchesWhileKinematic = true;
    bool operator==(const RigidBodySettings&) const = default;
};

// Lets the simulation move its object: gravity, contacts, forces. It moves
// with the first non-trigger collider on the same object (its carrier); further
// colliders of that object follow the object. Ragdoll parts and fragments each
// carry their own. A kinematic body is moved by its object and pushes dynamic
// bodies out of its way.
class RigidBody : public Component {
  public:
    float mass = 1.0f;
    bool kinematic = false;
    bool affectedByGravity = true;
    float drag = 0.0f;  // linear damping, 0..1 of the velocity lost per second
    float angularDrag = 0.05f;
    glm::bvec3 freezeRotation{false};  // per world axis
    // Whether the body takes part in the simulation while kinematic: pushes
    // dynamic bodies, enters triggers, holds its joints. Off, it only meets
    // rays, sweeps, overlaps and character capsules, and costs a step
    // nothing: the limbs of a ragdoll while their character is still posed.
    // Its joints wait until it turns dynamic.
    bool touchesWhileKinematic = true;

    RigidBodySettings Settings() const;

    // Bullet's words: a force acts over the next step, an impulse at once;
    // "central" ones push through the centre of mass.
    void ApplyCentralForce(const glm::vec3& force);
    void ApplyCentralImpulse(const glm::vec3& impulse);
    void ChangeVelocity(const glm::vec3& change);  // at once, whatever the mass
    void ApplyForce(const glm::vec3& force, const glm::vec3& worldPoint);
    void ApplyImpulse(const glm::vec3& impulse, const glm::vec3& worldPoint);
    void ApplyTorque(const glm::vec3& torque);
    void ApplyTorqueImpulse(const glm::vec3& torque);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    bool IsSleeping() const;
    void WakeUp();

    // The collider the body moves with, or null when the object has none in the world.
    Collider* Carrier() const;

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    friend class Collider;
    friend class Joint;

    // The Bullet body with the current settings applied, or null.
    btRigidBody* Live() const;
    // In the world but kept out of the simulation (see touchesWhileKinematic).
    bool QueryOnly() const;
    void RebuildColliders();

    // Changes asked for before the body exists (its object was off, say) are
    // applied when it enters the world.
    glm::vec3 m_pendingVelocity{0.0f};
    bool m_hasPendingVelocity = false;
};

}  // namespace rv
