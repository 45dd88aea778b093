#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class btTypedConstraint;

namespace rv {

class PhysicsWorld;
class RigidBody;

// Holds its object's RigidBody to another body (or to the world) at a shared
// point, as a ragdoll's limbs hang together: the two may turn about the point
// within a cone round the twist axis (swingLimit) and twist about that axis
// (twistLimit). A swing limit of 180 degrees or more leaves a free ball joint.
// When the connected body is destroyed the joint lets go for good; it does
// not fall back to holding its body to the world.
// The bodies do not collide with each other. A joint on a body that only
// answers queries (RigidBody::touchesWhileKinematic off) waits until the body
// turns dynamic. The joint takes the bodies'
// placement at the moment both are in the world as its rest pose, and again
// whenever either is rebuilt (a kinematic part made dynamic, say) or one of
// its fields changes (picked up at the next physics step).
class Joint : public Component {
  public:
    Joint();
    ~Joint() override;

    Ref<RigidBody> connectedBody;      // null: held to the world
    glm::vec3 anchor{0.0f};            // in this object's local space
    glm::vec3 axis{0.0f, 1.0f, 0.0f};  // the twist axis, local
    float swingLimit = 45.0f;          // degrees
    float twistLimit = 30.0f;          // degrees

    bool IsAttached() const { return m_constraint != nullptr; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    friend class PhysicsWorld;

    // Makes the constraint when both bodies are in the world as rigid bodies.
    void Attach();
    void Detach();
    bool Uses(const void* body) const;
    // Attaches again when a field changed since the constraint was made.
    void Refresh();

    struct Settings {
        RigidBody* connected;
        glm::vec3 anchor, axis;
        float swing, twist;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const { return {connectedBody.Get(), anchor, axis, swingLimit, twistLimit}; }

    PhysicsWorld* m_physics = nullptr;  // set while registered with it
    std::unique_ptr<btTypedConstraint> m_constraint;
    const void* m_bodies[2] = {nullptr, nullptr};
    Settings m_attachedWith{};
    // Not attached because a body is kept out of the simulation; it tries
    // again when a body enters the simulation.
    bool m_waiting = false;
    Ref<RigidBody> m_lastConnected;  // reads null once that body is destroyed
    bool m_hadConnected = false;
};

}  // namespace rv
