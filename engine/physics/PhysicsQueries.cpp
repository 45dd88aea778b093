/*
 * Answers the physics world's ray, sphere sweep and sphere overlap queries. Each one rejects
 * unusable input, brings the bodies up to date with SyncIfStale, asks the simulated Bullet world
 * and then, if the mask covers any of its layers, the query-only world, and merges both answers.
 * Rays go through NearestRayHit, while the sweep and the overlap use Bullet's own tests with
 * callbacks that filter by QuerySees. The sync must come before QueryOnlyWorld, because rebuilding
 * a collider can add a layer to the query-only set.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NearestRayHit.h"
#include "engine/physics/PhysicsWorld.h"

namespace rv {

namespace {

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, LayerMask m, TriggerHits t)
        : ClosestConvexResultCallback(from, to), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return QuerySees(proxy, mask, triggers); }
    // Returning the unchanged fraction drops a hit, so a body further along the sweep can still be
    // found.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A body the sphere already overlaps reports a hit at the very start.
        if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    LayerMask mask;
    TriggerHits triggers;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* p, LayerMask m, TriggerHits t)
        : probe(p), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return QuerySees(proxy, mask, triggers); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may also report points where the shapes are close but still apart; only touching
        // or overlapping ones count.
        if (point.getDistance() > 0.0f) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        // Runs once per contact point, so one collider can be added several times; ContactTest
        // removes the repeats.
        if (auto* c = static_cast<Collider*>(other->getUserPointer())) found.push_back(c);
        return 0;
    }
    const btCollisionObject* probe;
    LayerMask mask;
    TriggerHits triggers;
    std::vector<Collider*> found;
};

// A usable cast: finite origin, a direction with length, a positive reach.
bool PrepareCast(const glm::vec3& origin, const glm::vec3& direction, float& maxDistance, glm::vec3& unit) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length fails too; the reach check below does
    // the same.
    if (!(length > 1e-8f) || !std::isfinite(length)) return false;
    if (!(maxDistance > 0.0f)) return false;
    // The caller's reach is changed in place and must be used from here on, since hit fractions
    // are scaled by it. A direction of (0,3,4) has length 5 and becomes (0,0.6,0.8).
    maxDistance = std::min(maxDistance, PhysicsWorld::kMaxCastDistance);
    unit = direction / length;
    return true;
}

RayHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
               float distance) {
    RayHit hit;
    // Needs an object that passed QuerySees, which rules out a null user pointer.
    hit.collider = static_cast<Collider*>(object->getUserPointer());
    hit.object = &hit.collider->Object();
    hit.point = ToGlm(point);
    const float n = normal.length();
    hit.normal = n > 0.0f ? ToGlm(normal / n) : glm::vec3(0.0f);
    hit.distance = distance;
    return hit;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::RayTest(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, LayerMask mask, TriggerHits triggers) {
    glm::vec3 unit;
    if (!PrepareCast(origin, direction, maxDistance, unit)) return std::nullopt;
    SyncIfStale();
    RayHitResult hit;
    bool met = NearestRayHit(Bullet(), ToBt(origin), ToBt(unit), maxDistance, mask, triggers, hit);
    if (btCollisionWorld* queryOnly = QueryOnlyWorld(mask)) {
        RayHitResult nearer;
        // The second search reaches only as far as the first hit. With a simulated body at 12, a
        // query-only body at 7 replaces it and one at 15 is not found; at equal distance the
        // simulated body stays.
        if (NearestRayHit(*queryOnly, ToBt(origin), ToBt(unit), met ? hit.distance : maxDistance, mask,
                          triggers, nearer) &&
            (!met || nearer.distance < hit.distance)) {
            hit = nearer;
            met = true;
        }
    }
    if (!met) return std::nullopt;
    return MakeHit(hit.object, ToBt(origin + unit * hit.distance), hit.normal, hit.distance);
}

std::optional<RayHit> PhysicsWorld::SphereSweep(const glm::vec3& origin, float radius,
                                                const glm::vec3& direction, float maxDistance, LayerMask mask,
                                                TriggerHits triggers) {
    glm::vec3 unit;
    if (!(radius > 0.0f) || !PrepareCast(origin, direction, maxDistance, unit)) return std::nullopt;
    SyncIfStale();
    const btSphereShape sphere(radius);
    const btTransform from = ToBt(origin, glm::quat(1, 0, 0, 0));
    const btTransform to = ToBt(origin + unit * maxDistance, glm::quat(1, 0, 0, 0));
    SweepCallback callback(from.getOrigin(), to.getOrigin(), mask, triggers);
    // The callback keeps the nearest hit over both sets of bodies.
    Bullet().convexSweepTest(&sphere, from, to, callback, 0.0f);
    if (btCollisionWorld* queryOnly = QueryOnlyWorld(mask))
        queryOnly->convexSweepTest(&sphere, from, to, callback, 0.0f);
    if (!callback.hasHit()) return std::nullopt;
    // The fraction covers the whole sweep, so with a reach of 50 a fraction of 0.2 gives 10. That
    // is how far the sphere's centre travelled, while the point is where the surfaces touch.
    return MakeHit(callback.m_hitCollisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                   callback.m_closestHitFraction * maxDistance);
}

std::vector<Collider*> PhysicsWorld::ContactTest(const glm::vec3& center, float radius, LayerMask mask,
                                                 TriggerHits triggers) {
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y) ||
        !std::isfinite(center.z))
        return {};
    SyncIfStale();
    btSphereShape sphere(radius);
    // The probe lives only for this call and is never added to either world.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBt(center, glm::quat(1, 0, 0, 0)));
    OverlapCallback callback(&probe, mask, triggers);
    Bullet().contactTest(&probe, callback);
    if (btCollisionWorld* queryOnly = QueryOnlyWorld(mask)) queryOnly->contactTest(&probe, callback);
    std::vector<Collider*>& found = callback.found;
    // Sorting by id puts repeats side by side for std::unique, and gives callers an order that
    // does not depend on memory addresses.
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->Id() < b->Id(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace rv
