/*
 * Turns a joint's fields into a Bullet constraint on its body and takes it down again. Enabling
 * registers the joint with PhysicsWorld and tries to attach; if a body is not ready yet, the world
 * calls Attach again when a rigid body enters it. Refresh remakes the constraint when the fields
 * differ from those it was made with, and Detach has to run before either body leaves the world.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/World.h"

namespace rv {

namespace {

// A frame at the anchor whose X axis is the twist axis, as Bullet's cone joint wants.
btTransform AnchorFrame(const glm::vec3& point, const glm::vec3& twist) {
    const glm::vec3 x = glm::normalize(twist);
    // Crossing with a nearly parallel helper would give a vector close to zero, so a twist axis
    // near Y uses X instead: twist (0,1,0) gives z = (0,0,-1) and y = (1,0,0).
    const glm::vec3 helper = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 z = glm::normalize(glm::cross(x, helper));
    const glm::vec3 y = glm::cross(z, x);
    // The constructor takes its values row by row, so this order makes x, y and z the columns of
    // the basis.
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, ToBt(point));
}

}  // namespace

Joint::Joint() = default;

Joint::~Joint() {
    Detach();
    if (m_physics) m_physics->ForgetJoint(*this);
}

void Joint::OnEnabled() {
    PhysicsWorld* physics = GetWorld().GetSubsystem<PhysicsWorld>();
    if (!physics) return;
    // AddJoint sets m_physics, without which Attach returns at once.
    physics->AddJoint(*this);
    Attach();
}

void Joint::OnDisabled() {
    Detach();
    if (m_physics) m_physics->ForgetJoint(*this);
}

bool Joint::Uses(const void* body) const {
    return m_bodies[0] == body || m_bodies[1] == body;
}

void Joint::Attach() {
    if (m_constraint || !m_physics || !IsActive()) return;
    m_waiting = false;
    RigidBody* own = Object().Get<RigidBody>();
    btRigidBody* a = own && own->IsActive() ? own->Live() : nullptr;
    RigidBody* other = connectedBody.Get();
    if (!other && m_hadConnected && !m_lastConnected) return;  // its other body is gone
    btRigidBody* b = other && other->IsActive() ? other->Live() : nullptr;
    // Bringing a body's settings up to date rebuilds it, and a rebuilt body
    // attaches the joints that use it: this one may be attached by now.
    if (m_constraint || !a || (other && !b)) return;
    m_waiting = own->QueryOnly() || (other && other->QueryOnly());
    if (m_waiting) return;

    const glm::vec3 point = Object().TransformPoint(anchor);
    const btTransform world = AnchorFrame(point, Object().Rotation() * axis);
    const btTransform frameA = a->getWorldTransform().inverse() * world;
    if (swingLimit >= 180.0f) {
        const btVector3 pivotB = b ? b->getWorldTransform().inverse() * ToBt(point) : ToBt(point);
        m_constraint = b ? std::make_unique<btPoint2PointConstraint>(*a, *b, frameA.getOrigin(), pivotB)
                         : std::make_unique<btPoint2PointConstraint>(*a, frameA.getOrigin());
    } else {
        auto cone = b ? std::make_unique<btConeTwistConstraint>(*a, *b, frameA,
                                                                b->getWorldTransform().inverse() * world)
                      : std::make_unique<btConeTwistConstraint>(*a, frameA);
        const float swing = glm::radians(std::clamp(swingLimit, 0.0f, 179.0f));
        const float twist = glm::radians(std::clamp(twistLimit, 0.0f, 180.0f));
        cone->setLimit(swing, swing, twist);
        m_constraint = std::move(cone);
    }
    m_bodies[0] = a;
    m_bodies[1] = b;
    // Refresh compares the fields with this copy. m_lastConnected and m_hadConnected let a later
    // Attach tell a destroyed body from one that was never set.
    m_attachedWith = Current();
    m_lastConnected.Reset(other);
    m_hadConnected = other != nullptr;
    m_physics->Bullet().addConstraint(m_constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

void Joint::Refresh() {
    if (m_constraint && m_attachedWith == Current()) return;
    Detach();
    Attach();
}

// The world holds only a raw pointer, so the constraint leaves it before being freed.
// m_lastConnected stays as it was, since the next Attach needs it.
void Joint::Detach() {
    if (!m_constraint) return;
    if (m_physics) m_physics->Bullet().removeConstraint(m_constraint.get());
    m_constraint.reset();
    m_bodies[0] = m_bodies[1] = nullptr;
}

}  // namespace rv
