#include "engine/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"

namespace rv {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
const glm::quat kUpright(1.0f, 0.0f, 0.0f, 0.0f);

// What blocks the capsule: bodies of colliders on colliding layers, not
// triggers, not the character's own object tree.
bool Blocks(const btBroadphaseProxy* proxy, const SceneObject& self, LayerMask mask) {
    if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
    const auto* collider = static_cast<const Collider*>(object->getUserPointer());
    if (!collider) return false;
    const SceneObject& other = collider->Object();
    return &other != &self && !other.IsDescendantOf(self);
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const SceneObject& s, LayerMask m)
        : ClosestConvexResultCallback(from, to), self(s), mask(m), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(proxy, self, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Surfaces the capsule moves along or away from do not hold it back;
        // touching them at the start would otherwise pin it in place.
        if (normal.dot(direction) > -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const SceneObject& self;
    LayerMask mask;
    btVector3 direction;
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const SceneObject& s, LayerMask m)
        : ClosestRayResultCallback(from, to), self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(proxy, self, mask); }
    const SceneObject& self;
    LayerMask mask;
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(const btCollisionObject* p, const SceneObject& s, LayerMask m)
        : probe(p), self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(proxy, self, mask); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = point.getDistance();
        if (depth >= -1e-4f) return 0;
        // The normal points from the second body towards the first.
        const btVector3 away =
            a->getCollisionObject() == probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        const btVector3 push = away * -depth;
        if (push.length2() > deepest.length2()) deepest = push;
        return 0;
    }
    const btCollisionObject* probe;
    const SceneObject& self;
    LayerMask mask;
    btVector3 deepest{0, 0, 0};
};

}  // namespace

std::unique_ptr<ColliderShape> CharacterController::CreateShape(const glm::vec3&) const {
    const float r = std::abs(radius);
    if (!(r > 0.0f) || !std::isfinite(r) || !std::isfinite(height)) return nullptr;
    auto shape = std::make_unique<ColliderShape>();
    shape->shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, std::abs(height) - 2.0f * r));
    return shape;
}

bool CharacterController::Walkable(const glm::vec3& normal) const {
    const float limit = std::clamp(slopeLimit, 0.0f, 89.9f);
    return normal.y >= std::cos(glm::radians(limit)) - 1e-4f;
}

CharacterController::Hit CharacterController::Sweep(const glm::vec3& from, const glm::vec3& motion) {
    Hit hit;
    const float length = glm::length(motion);
    if (length < 1e-6f) return hit;
    // Swept a skin further than asked, so a move that ends right against a
    // surface still stops a skin short of it.
    const glm::vec3 direction = motion / length;
    const float reach = length + skinWidth;
    const btTransform a = ToBt(from, kUpright), b = ToBt(from + direction * reach, kUpright);
    SweepCallback callback(a.getOrigin(), b.getOrigin(), Object(),
                           Physics()->CollisionMaskOf(Object().layer));
    const auto* shape = static_cast<const btConvexShape*>(m_body->shape->shape.get());
    Physics()->Bullet().convexSweepTest(shape, a, b, callback, 0.0f);
    if (btCollisionWorld* queryOnly = Physics()->QueryOnlyWorld(callback.mask))
        queryOnly->convexSweepTest(shape, a, b, callback, 0.0f);
    hit.travel = length;
    if (!callback.hasHit()) return hit;
    hit.hit = true;
    hit.travel = std::clamp(callback.m_closestHitFraction * reach - skinWidth, 0.0f, length);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.point = ToGlm(callback.m_hitPointWorld);
    return hit;
}

glm::vec3 CharacterController::Depenetrate(glm::vec3 position) {
    const LayerMask mask = Physics()->CollisionMaskOf(Object().layer);
    btCollisionObject probe;
    probe.setCollisionShape(m_body->shape->shape.get());
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        probe.setWorldTransform(ToBt(position, kUpright));
        PenetrationCallback callback(&probe, Object(), mask);
        Physics()->Bullet().contactTest(&probe, callback);
        if (btCollisionWorld* queryOnly = Physics()->QueryOnlyWorld(mask))
            queryOnly->contactTest(&probe, callback);
        if (callback.deepest.length2() < 1e-10f) break;
        position += ToGlm(callback.deepest);
    }
    return position;
}

// A landing on a slope steeper than the limit may be the edge of a step: the
// capsule's round bottom meets the edge at an angle. The surface just beyond
// the contact tells which it is.
bool CharacterController::StandsOnStepEdge(const Hit& hit) {
    if (hit.point.y > m_stepCeiling) return false;
    glm::vec3 inward(-hit.normal.x, 0.0f, -hit.normal.z);
    const float length = glm::length(inward);
    if (length < 1e-4f) return false;
    inward /= length;
    const btVector3 from = ToBt(hit.point + inward * 0.02f + kUp * 0.05f);
    const btVector3 to = from - ToBt(kUp) * 0.1f;
    RayCallback callback(from, to, Object(), Physics()->CollisionMaskOf(Object().layer));
    Physics()->Bullet().rayTest(from, to, callback);
    if (btCollisionWorld* queryOnly = Physics()->QueryOnlyWorld(callback.mask))
        queryOnly->rayTest(from, to, callback);
    return callback.hasHit() && Walkable(glm::normalize(ToGlm(callback.m_hitNormalWorld)));
}

glm::vec3 CharacterController::Slide(glm::vec3 position, const glm::vec3& motion, uint32_t& flags) {
    glm::vec3 remaining = motion;
    glm::vec3 firstPlane(0.0f);
    bool havePlane = false;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(remaining);
        if (length < 1e-5f) break;
        const Hit hit = Sweep(position, remaining);
        if (!hit.hit) {
            position += remaining;
            break;
        }
        const glm::vec3 direction = remaining / length;
        position += direction * hit.travel;
        glm::vec3 leftover = remaining - direction * hit.travel;

        glm::vec3 plane = hit.normal;
        if (plane.y < -0.1f) flags |= kCollidedAbove;
        // The round bottom meets an edge higher than a step at a gentle angle;
        // that edge is a wall, not a slope.
        if (!Walkable(plane) || hit.point.y > m_stepCeiling) {
            // Walls and steep slopes are not climbed: slide along them level.
            if (plane.y > -0.1f) flags |= kCollidedSides;
            const glm::vec3 level(plane.x, 0.0f, plane.z);
            if (glm::length(level) > 1e-4f && motion.y <= 0.0f) plane = glm::normalize(level);
        }
        leftover -= plane * glm::dot(leftover, plane);
        if (havePlane && glm::dot(leftover, firstPlane) < 0.0f) {
            // In a corner of two surfaces: go along their crease, or stop.
            const glm::vec3 crease = glm::cross(firstPlane, plane);
            const float creaseLength = glm::length(crease);
            leftover = creaseLength > 1e-4f
                           ? crease * (glm::dot(crease, leftover) / (creaseLength * creaseLength))
                           : glm::vec3(0.0f);
        }
        if (glm::dot(leftover, motion) <= 0.0f) break;  // never turn back against the wish
        firstPlane = plane;
        havePlane = true;
        remaining = leftover;
    }
    return position;
}

CharacterController::Outcome CharacterController::Attempt(const glm::vec3& start,
                                                          const glm::vec3& displacement, bool useStep,
                                                          bool wasGrounded) {
    Outcome out;
    glm::vec3 p = start;
    const float vertical = displacement.y;
    const glm::vec3 horizontal(displacement.x, 0.0f, displacement.z);
    const bool moving = glm::length(horizontal) > 1e-6f;

    // Up: the rise of a step (only when walking on ground), or the rise of a jump.
    const float step =
        (useStep && wasGrounded && moving && vertical <= 0.0f) ? std::max(0.0f, stepOffset) : 0.0f;
    const float lift = step + std::max(0.0f, vertical);
    float climbed = 0.0f;
    if (lift > 0.0f) {
        const Hit hit = Sweep(p, kUp * lift);
        climbed = hit.travel;
        if (hit.hit && hit.travel < lift) out.flags |= kCollidedAbove;
        p += kUp * climbed;
    }
    const float stepClimbed = std::min(climbed, step);
    const float feet = start.y - 0.5f * std::abs(height);
    m_stepCeiling = feet + std::max(0.0f, stepOffset) + std::max(0.0f, vertical) + 0.01f;

    // Across, sliding along what is in the way.
    if (moving) p = Slide(p, horizontal, out.flags);

    // Down: back over the step, the fall, and, on ground, a snap that keeps the
    // capsule on a slope or stair going down.
    const float fall = std::max(0.0f, -vertical);
    const float snap = (wasGrounded && vertical <= 0.0f) ? std::max(0.0f, stepOffset) : 0.0f;
    const float down = stepClimbed + fall + snap;
    if (down > 0.0f) {
        const Hit hit = Sweep(p, -kUp * down);
        if (hit.hit) {
            const float drop = hit.travel;
            if (Walkable(hit.normal) || StandsOnStepEdge(hit)) {
                p -= kUp * drop;
                out.grounded = true;
                out.groundNormal = Walkable(hit.normal) ? hit.normal : kUp;
                out.flags |= kCollidedBelow;
            } else {
                // Too steep to stand on: what is left of the fall slides down it.
                const float falling = stepClimbed + fall;
                p -= kUp * std::min(drop, falling);
                out.landedSteep = true;
                out.flags |= kCollidedSides;
                if (falling > drop) p = Slide(p, -kUp * (falling - drop), out.flags);
            }
        } else {
            p -= kUp * (stepClimbed + fall);
        }
    }
    out.position = p;
    return out;
}

uint32_t CharacterController::Move(const glm::vec3& displacement) {
    if (!IsInWorld()) {
        if (!m_warnedOutside)
            Log::Warning(
                "CharacterController on '" + Object().name +
                "': Move called while it is not in a physics world (switched off, or no PhysicsWorld)");
        m_warnedOutside = true;
        return kCollidedNone;
    }
    if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) || !std::isfinite(displacement.z))
        return kCollidedNone;
    Physics()->SyncIfStale();
    SceneObject& object = Object();
    const glm::quat rotation = object.Rotation();
    const glm::vec3 feetOffset = rotation * center;
    const glm::vec3 before = object.Position() + feetOffset;
    const glm::vec3 start = Depenetrate(before);

    Outcome out = Attempt(start, displacement, /*useStep=*/true, m_grounded);
    // A step up that ends on a slope too steep to stand on was no step at all.
    if (out.landedSteep && out.position.y > start.y + 1e-3f)
        out = Attempt(start, displacement, /*useStep=*/false, m_grounded);

    m_grounded = out.grounded;
    m_groundNormal = out.groundNormal;
    m_flags = out.flags;
    m_lastMove = out.position - before;
    object.SetPosition(out.position - feetOffset);

    // The capsule goes with the object at once, so triggers and casts later in
    // the frame see it where it is.
    m_body->placedFrom = object.WorldMatrix();
    SetBodyPlacement(object.Position(), rotation);
    Physics()->Bullet().updateSingleAabb(m_body->object.get());
    return m_flags;
}

}  // namespace rv
