/*
 * Turns a collider and its object's placement into a Bullet collision object and keeps the two in
 * step. Build takes the world matrix apart, asks the subclass for a shape, makes a btRigidBody or
 * a plain btCollisionObject and registers it. SyncFromObject then carries the object's moves to
 * the body, or answers false when the body must be built anew, and WriteToObject carries the
 * body's placement back. A set m_world means registered; m_body also holds copies of the settings
 * it was built from, against which later changes are noticed.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldMatrixCache.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/TypeName.h"
#include "engine/runtime/World.h"

namespace rv {

// Scale is the length of each column, so it is never negative and a mirror shows only in the
// rotation. Scale (1, -2, 1) comes out as (1, 2, 1) with a half turn about z. If a column has no
// length, the rotation keeps Placement's default, since dividing by zero would spoil it.
Placement Decompose(const glm::mat4& m) {
    Placement p;
    p.position = glm::vec3(m[3]);
    const glm::vec3 c0(m[0]), c1(m[1]), c2(m[2]);
    p.scale = {glm::length(c0), glm::length(c1), glm::length(c2)};
    if (p.scale.x > 0.0f && p.scale.y > 0.0f && p.scale.z > 0.0f) {
        glm::mat3 r(c0 / p.scale.x, c1 / p.scale.y, c2 / p.scale.z);
        if (glm::determinant(r) < 0.0f) r[0] = -r[0];  // mirrored: keep a proper rotation
        p.rotation = glm::normalize(glm::quat_cast(r));
    }
    return p;
}

namespace {

// The tolerance grows with the size of `a`: about 2.7e-5 for a scale of (1, 1, 1). Rounding in a
// turning object's matrix must not pass for a new scale, which would cost a rebuild.
bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    const float tolerance = 1e-5f * (1.0f + glm::length(a));
    return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    Release();
}

// A switched-off RigidBody counts as none, which makes its colliders static.
RigidBody* Collider::AttachedRigidBody() const {
    RigidBody* rb = Object().Get<RigidBody>();
    return rb && rb->IsActive() ? rb : nullptr;
}

// A built body answers with the kind it was built as, even if the settings have changed since.
BodyKind Collider::Kind() const {
    return m_body ? m_body->kind : ResolveKind();
}

// Only the carrier can be dynamic; the other colliders of the same RigidBody, and triggers, are
// kinematic.
BodyKind Collider::ResolveKind() const {
    if (IsController()) return BodyKind::Kinematic;
    RigidBody* rb = AttachedRigidBody();
    if (!rb) return BodyKind::Static;
    if (isTrigger || rb->Carrier() != this) return BodyKind::Kinematic;
    return (rb->kinematic || !CanBeDynamic()) ? BodyKind::Kinematic : BodyKind::Dynamic;
}

// Measured at the body's placement, not the object's, so a move not yet synced does not show.
// Without a body, `min` and `max` are left untouched.
bool Collider::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    if (!m_body) return false;
    btVector3 lo, hi;
    m_body->object->getCollisionShape()->getAabb(m_body->object->getWorldTransform(), lo, hi);
    min = ToGlm(lo);
    max = ToGlm(hi);
    return true;
}

void Collider::OnEnabled() {
    Build();
    // Another collider of a body may have been its carrier until now.
    if (RigidBody* rb = AttachedRigidBody()) rb->RebuildColliders();
}

void Collider::OnDisabled() {
    // Read before Release drops m_body. `rigidBody` is set only on the carrier, so the others are
    // rebuilt only when they have lost it.
    const bool hadBody = m_body && m_body->rigidBody;
    Release();
    if (hadBody)
        if (RigidBody* rb = AttachedRigidBody()) rb->RebuildColliders();
}

void Collider::OnDestroyed() {
    Release();
}

// Does nothing when already registered. Each early return comes before m_body is touched, and the
// warnings appear once per collider.
void Collider::Build() {
    if (m_world || !IsActive()) return;
    PhysicsWorld* physics = GetWorld().GetSubsystem<PhysicsWorld>();
    if (!physics) {
        if (!m_warned)
            Log::Warning(
                DemangledName(typeid(*this)) + " on '" + Object().name +
                "' does not collide: this World has no PhysicsWorld (add one with PhysicsWorld::Ensure "
                "before building the scene)");
        m_warned = true;
        return;
    }
    const glm::mat4 matrix = Object().WorldMatrix();
    const Placement placement = Decompose(matrix);
    const glm::vec3 scale = glm::abs(placement.scale);
    std::unique_ptr<ColliderShape> shape = CreateShape(scale);
    if (!shape || !shape->shape) {
        if (!m_warned)
            Log::Warning(DemangledName(typeid(*this)) + " on '" + Object().name +
                         "' has no shape to collide with and is left out of the physics world");
        m_warned = true;
        return;
    }

    auto body = std::make_unique<Body>();
    body->kind = ResolveKind();
    body->placedFrom = matrix;
    body->scale = scale;
    body->signature = Signature();
    body->center = center;
    body->trigger = isTrigger;
    body->layer = Object().layer;

    RigidBody* rb = AttachedRigidBody();
    int flags = 0;
    if (rb && rb->Carrier() == this) {
        body->rigidBody = rb;
        body->settings = rb->Settings();
        const bool dynamic = body->kind == BodyKind::Dynamic;
        // Bullet takes zero mass to mean immovable, so a dynamic body gets at least 0.001.
        const float mass = dynamic ? std::max(body->settings.mass, 1e-3f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (dynamic) shape->shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape->shape.get(), inertia);
        info.m_linearDamping = std::clamp(body->settings.drag, 0.0f, 1.0f);
        info.m_angularDamping = std::clamp(body->settings.angularDrag, 0.0f, 1.0f);
        auto rigid = std::make_unique<btRigidBody>(info);
        if (dynamic) {
            const glm::bvec3 f = body->settings.freezeRotation;
            // A factor of 0 stops turning about that axis: freezing x and z gives (0, 1, 0),
            // leaving only turns about y.
            rigid->setAngularFactor(btVector3(f.x ? 0.0f : 1.0f, f.y ? 0.0f : 1.0f, f.z ? 0.0f : 1.0f));
            if (!body->settings.affectedByGravity) {
                // Without the flag, adding the body to the world would overwrite the zero gravity
                // set here.
                rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                rigid->setGravity(btVector3(0, 0, 0));
            }
            // Small fast fragments would pass through walls between two steps.
            btVector3 c;
            btScalar radius;
            shape->shape->getBoundingSphere(c, radius);
            // With a bounding radius of 0.1, a step longer than 0.05 is swept with a sphere of
            // 0.04.
            rigid->setCcdMotionThreshold(radius * 0.5f);
            rigid->setCcdSweptSphereRadius(radius * 0.4f);
        } else {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            body->queryOnly = !isTrigger && !body->settings.touchesWhileKinematic;
        }
        body->rigid = rigid.get();
        body->object = std::move(rigid);
    } else {
        body->object = std::make_unique<btCollisionObject>();
        body->object->setCollisionShape(shape->shape.get());
        flags |= body->kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                : btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->object->setCollisionFlags(body->object->getCollisionFlags() | flags);
    if (body->kind == BodyKind::Kinematic) body->object->setActivationState(DISABLE_DEACTIVATION);
    // The character controller's `Blocks` casts this pointer back to a Collider.
    body->object->setUserPointer(this);
    // Bullet holds only a raw pointer to the shape, so the body must own it for as long as the
    // object lives.
    body->shape = std::move(shape);
    m_body = std::move(body);
    SetBodyPlacement(placement.position, placement.rotation);
    // Otherwise it would still be the identity from construction, and the first placement would
    // look like a jump from the origin.
    if (m_body->rigid) m_body->rigid->setInterpolationWorldTransform(m_body->object->getWorldTransform());
    physics->Register(*this);

    // Dynamic implies that this is the carrier, so `rb` is not null. For other kinds the velocity
    // stays pending.
    if (m_body->kind == BodyKind::Dynamic && rb->m_hasPendingVelocity) {
        m_body->rigid->setLinearVelocity(ToBt(rb->m_pendingVelocity));
        rb->m_hasPendingVelocity = false;
    }
}

// Needs m_body. A box centre of (0, 1, 0) at scale 2 lies 2 above the object; a controller's
// centre is not scaled, just as its capsule is not.
void Collider::SetBodyPlacement(const glm::vec3& position, const glm::quat& rotation) {
    Body& b = *m_body;
    // A character capsule stays upright whatever its object's rotation.
    const glm::vec3 offset = IsController() ? rotation * center : rotation * (center * b.scale);
    const glm::quat bodyRotation = IsController() ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : rotation;
    b.object->setWorldTransform(ToBt(position + offset, bodyRotation));
}

void Collider::Release() {
    if (!m_world) return;
    // Unregistered first, while the Bullet object still exists.
    m_world->Unregister(*this);
    m_body.reset();
}

void Collider::Rebuild() {
    if (!m_world) {
        Build();
        return;
    }
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    const bool wasRigid = m_body && m_body->rigid;
    if (wasRigid) {
        velocity = m_body->rigid->getLinearVelocity();
        spin = m_body->rigid->getAngularVelocity();
    }
    // The collider keeps its id, so a trigger it is inside does not hear it enter again.
    PhysicsWorld* physics = m_world;
    physics->Unregister(*this, /*keepTouches=*/true);
    m_body.reset();
    Build();
    // Build may give up, for instance when the size has become zero; the touches kept for the new
    // body then have to go.
    if (!m_world) {
        physics->ForgetTouches(*this);
        return;
    }
    if (wasRigid && m_body->kind == BodyKind::Dynamic) {
        m_body->rigid->setLinearVelocity(velocity);
        m_body->rigid->setAngularVelocity(spin);
    }
}

// False asks for a rebuild; true means the body now matches. The checks run from cheap to costly.
bool Collider::SyncFromObject(WorldMatrixCache& matrices, bool stepNext) {
    Body& b = *m_body;
    if (Signature() != b.signature || center != b.center || isTrigger != b.trigger ||
        Object().layer != b.layer)
        return false;
    if (b.rigidBody && b.rigidBody->Settings() != b.settings) return false;
    // Most colliders (the map's) never move: their placement stamps answer
    // without a matrix being made.
    const SceneObject& object = Object();
    if (matrices.StampOf(object) <= b.placedStamp) return true;
    b.placedStamp = object.GetWorld().PlacementStampNow();
    const glm::mat4 matrix = matrices.Of(object);
    // A placement written by WriteToObject ends here, so the simulation's own motion is not taken
    // for a teleport.
    if (matrix == b.placedFrom) return true;
    const glm::vec3 c0(matrix[0]), c1(matrix[1]), c2(matrix[2]);
    const glm::vec3 scale(glm::length(c0), glm::length(c1), glm::length(c2));
    // The scale is built into the shape, so a new one needs a new shape. A controller ignores
    // scale.
    if (!IsController() && !NearlyEqual(scale, b.scale)) return false;
    b.placedFrom = matrix;
    const bool proper = scale.x > 0.0f && scale.y > 0.0f && scale.z > 0.0f;
    const glm::mat3 basis = proper ? glm::mat3(c0 / scale.x, c1 / scale.y, c2 / scale.z) : glm::mat3(1.0f);
    if (!IsController() && proper && glm::determinant(basis) > 0.0f) {
        // Every part of a moving character comes here each step: the body's
        // placement straight from the matrix, with no rotation taken apart.
        const btMatrix3x3 rows(basis[0][0], basis[1][0], basis[2][0], basis[0][1], basis[1][1], basis[2][1],
                               basis[0][2], basis[1][2], basis[2][2]);
        b.object->setWorldTransform(btTransform(rows, ToBt(glm::vec3(matrix * glm::vec4(center, 1.0f)))));
    } else {
        const Placement p = Decompose(matrix);
        SetBodyPlacement(p.position, p.rotation);
    }
    if (b.kind == BodyKind::Dynamic) {
        // Moved by a component: a teleport, with the velocity kept.
        b.rigid->setInterpolationWorldTransform(b.object->getWorldTransform());
        b.rigid->activate(true);
    }
    m_world->RefreshBounds(*this, stepNext);
    return true;
}

// The reverse of the scaled case in SetBodyPlacement: a body at height 5 with centre (0, 1, 0) and
// scale 2 puts an unrotated object at height 3.
void Collider::WriteToObject() {
    Body& b = *m_body;
    const btTransform& t = b.object->getWorldTransform();
    const glm::quat rotation = ToGlm(t.getRotation());
    const glm::vec3 position = ToGlm(t.getOrigin()) - rotation * (b.center * b.scale);
    SceneObject& object = Object();
    object.SetRotation(rotation);
    object.SetPosition(position);
    b.placedFrom = object.WorldMatrix();
}

}  // namespace rv
