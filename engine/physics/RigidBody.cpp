/*
 * Passes forces, impulses and velocities to the Bullet body that one collider of the object
 * carries for this component. Calls reach that body through Live, which finds the carrier, checks
 * that its body belongs to this component and rebuilds it when the settings have changed, so even
 * a getter can cause a rebuild. With no body, linear velocity changes gather in m_pendingVelocity,
 * while forces, torques and spin are dropped. Static and kinematic bodies ignore pushes.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBody.h"
#include "engine/runtime/SceneObject.h"

namespace rv {

RigidBodySettings RigidBody::Settings() const {
    return {mass, kinematic, affectedByGravity, drag, angularDrag, freezeRotation, touchesWhileKinematic};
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
    // An inactive component has no carrier, so a collider that still carries a body fails the test
    // below and is rebuilt.
    Collider* carrier = IsActive() ? Carrier() : nullptr;
    for (Collider* c : Object().GetAll<Collider>()) {
        if (!c->IsInWorld()) continue;
        const bool carries = c->m_body->rigidBody != nullptr;
        // When another collider becomes the first to qualify, the old and the new carrier both
        // mismatch and both are rebuilt; the rest are left alone unless their kind changed.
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

bool RigidBody::QueryOnly() const {
    const Collider* c = Carrier();
    return c && c->m_body && c->m_body->rigidBody == this && c->m_body->queryOnly;
}

void RigidBody::ApplyCentralForce(const glm::vec3& force) {
    btRigidBody* b = Live();
    if (!b || b->isStaticOrKinematicObject()) return;
    b->applyCentralForce(ToBt(force));
    b->activate(true);
}

void RigidBody::ApplyCentralImpulse(const glm::vec3& impulse) {
    btRigidBody* b = Live();
    if (!b) {
        // Kept until the body enters the world, so a push given to a part
        // that is still switched off is not lost.
        m_pendingVelocity += impulse / std::max(mass, 1e-3f);
        m_hasPendingVelocity = true;
        return;
    }
    if (b->isStaticOrKinematicObject()) return;
    b->applyCentralImpulse(ToBt(impulse));
    b->activate(true);
}

void RigidBody::ChangeVelocity(const glm::vec3& change) {
    // Uses the same mass floor as the pending branch of ApplyCentralImpulse, so the two cancel: at
    // mass 0, a change of 3 becomes an impulse of 0.003 and is divided back to 3.
    ApplyCentralImpulse(change * std::max(mass, 1e-3f));
}

void RigidBody::ApplyForce(const glm::vec3& force, const glm::vec3& worldPoint) {
    btRigidBody* b = Live();
    if (!b || b->isStaticOrKinematicObject()) return;
    // Bullet takes the point relative to the centre of mass: world point (1, 2, 0) with the centre
    // at (1, 0, 0) gives (0, 2, 0).
    b->applyForce(ToBt(force), ToBt(worldPoint) - b->getCenterOfMassPosition());
    b->activate(true);
}

void RigidBody::ApplyImpulse(const glm::vec3& impulse, const glm::vec3& worldPoint) {
    btRigidBody* b = Live();
    if (!b || b->isStaticOrKinematicObject()) {
        // Without a body only the linear push is kept for later, not the spin; for a kinematic
        // body this call has no effect.
        ApplyCentralImpulse(impulse);
        return;
    }
    b->applyImpulse(ToBt(impulse), ToBt(worldPoint) - b->getCenterOfMassPosition());
    b->activate(true);
}

void RigidBody::ApplyTorque(const glm::vec3& torque) {
    btRigidBody* b = Live();
    if (!b || b->isStaticOrKinematicObject()) return;
    b->applyTorque(ToBt(torque));
    b->activate(true);
}

void RigidBody::ApplyTorqueImpulse(const glm::vec3& torque) {
    btRigidBody* b = Live();
    if (!b || b->isStaticOrKinematicObject()) return;
    b->applyTorqueImpulse(ToBt(torque));
    b->activate(true);
}

glm::vec3 RigidBody::Velocity() const {
    if (btRigidBody* b = Live()) return ToGlm(b->getLinearVelocity());
    return m_pendingVelocity;
}

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    btRigidBody* b = Live();
    if (!b) {
        // Replaces what earlier impulses gathered, where ApplyCentralImpulse adds to it.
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
