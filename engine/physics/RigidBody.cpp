#include "engine/physics/RigidBody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBody.h"
#include "engine/runtime/SceneObject.h"

namespace rv {

RigidBodySettings RigidBody::Settings() const {
    return {mass, isKinematic, useGravity, drag, angularDrag, freezeRotation};
}

Collider* RigidBody::Carrier() const {
    for (Collider* c : Object().GetAll<Collider>())
        if (c->IsActive() && !c->isTrigger && !c->IsController()) return c;
    return nullptr;
}

void RigidBody::OnEnabled() {
    RebuildColliders();
}
void RigidBody::OnDisabled() {
    RebuildColliders();
}

void RigidBody::RebuildColliders() {
    Collider* carrier = IsActive() ? Carrier() : nullptr;
    for (Collider* c : Object().GetAll<Collider>()) {
        if (!c->IsInWorld()) continue;
        const bool carries = c->m_body->rigidBody != nullptr;
        if (c->ResolveKind() != c->m_body->kind || carries != (c == carrier)) c->Rebuild();
    }
}

btRigidBody* RigidBody::Live() const {
    Collider* c = Carrier();
    if (!c || !c->m_body || c->m_body->rigidBody != this) return nullptr;
    // Settings changed since the body was made (a ragdoll part turned dynamic,
    // say) apply before the force does.
    if (c->m_body->settings != Settings()) c->Rebuild();
    return c->m_body ? c->m_body->rigid : nullptr;
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* b = Live();
    if (!b) {
        const float m = std::max(mass, 1e-3f);
        if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
            m_pendingVelocity += mode == ForceMode::Impulse ? force / m : force;
            m_hasPendingVelocity = true;
        }
        return;
    }
    if (b->isStaticOrKinematicObject()) return;
    const btScalar bodyMass = b->getInvMass() > 0 ? 1.0f / b->getInvMass() : 0.0f;
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            b->applyCentralForce(ToBt(force) * bodyMass);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(ToBt(force) * bodyMass);
            break;
    }
    b->activate(true);
}

void RigidBody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    btRigidBody* b = Live();
    if (!b || b->isStaticOrKinematicObject()) {
        AddForce(force, mode);
        return;
    }
    const btVector3 offset = ToBt(worldPoint) - b->getCenterOfMassPosition();
    const btScalar bodyMass = b->getInvMass() > 0 ? 1.0f / b->getInvMass() : 0.0f;
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(ToBt(force), offset);
            break;
        case ForceMode::Acceleration:
            b->applyForce(ToBt(force) * bodyMass, offset);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(ToBt(force), offset);
            break;
        case ForceMode::VelocityChange:
            b->applyImpulse(ToBt(force) * bodyMass, offset);
            break;
    }
    b->activate(true);
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* b = Live();
    if (!b || b->isStaticOrKinematicObject()) return;
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        b->applyTorqueImpulse(ToBt(torque));
    else
        b->applyTorque(ToBt(torque));
    b->activate(true);
}

glm::vec3 RigidBody::Velocity() const {
    if (btRigidBody* b = Live()) return ToGlm(b->getLinearVelocity());
    return m_pendingVelocity;
}

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    btRigidBody* b = Live();
    if (!b) {
        m_pendingVelocity = velocity;
        m_hasPendingVelocity = true;
        return;
    }
    if (b->isStaticOrKinematicObject()) return;
    b->setLinearVelocity(ToBt(velocity));
    b->activate(true);
}

glm::vec3 RigidBody::AngularVelocity() const {
    if (btRigidBody* b = Live()) return ToGlm(b->getAngularVelocity());
    return glm::vec3(0.0f);
}

void RigidBody::SetAngularVelocity(const glm::vec3& velocity) {
    btRigidBody* b = Live();
    if (!b || b->isStaticOrKinematicObject()) return;
    b->setAngularVelocity(ToBt(velocity));
    b->activate(true);
}

bool RigidBody::IsSleeping() const {
    btRigidBody* b = Live();
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (btRigidBody* b = Live()) b->activate(true);
}

}  // namespace rv
