#pragma once
#include <glm/vec3.hpp>
#include <glm/vector_relational.hpp>

#include "engine/runtime/Component.h"

class btRigidBody;

namespace rv {

class Collider;

enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // metres per second squared, over the next step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

struct RigidBodySettings {
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    glm::bvec3 freezeRotation{false};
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
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;  // linear damping, 0..1 of the velocity lost per second
    float angularDrag = 0.05f;
    glm::bvec3 freezeRotation{false};  // per world axis

    RigidBodySettings Settings() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddImpulse(const glm::vec3& impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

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
    void RebuildColliders();

    // Changes asked for before the body exists (its object was off, say) are
    // applied when it enters the world.
    glm::vec3 m_pendingVelocity{0.0f};
    bool m_hasPendingVelocity = false;
};

}  // namespace rv
