/*
 * Finds the nearest body along a ray within a reach and a layer mask. NearestRayHit walks the
 * broadphase, and the bodies it reaches go to NearestRay::process, which filters them through
 * QuerySees and picks a ray formula by shape type. The shared state is NearestRay::best: it starts
 * at the full reach and shrinks with each nearer hit, and both the shape tests and the tree walk
 * are bounded by it. Distances count multiples of the direction vector, so they are world lengths
 * only while that vector has length one.
 */
#include "engine/physics/NearestRayHit.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace rv {

namespace {

// Works in the box's own frame: the ray lies between each pair of opposite faces over some range
// of distances, and it meets the box if the latest entry comes no later than the earliest exit.
// With half extents of 1, an origin at local x = -5 and direction +x, the x faces give near = 4
// and far = 6, so t = 4 and the normal is the box's -x. t and normal are written only on a hit.
bool RayBox(const btVector3& o, const btVector3& d, const btTransform& frame, const btVector3& half,
            btScalar reach, btScalar& t, btVector3& normal) {
    const btMatrix3x3& basis = frame.getBasis();
    const btVector3 lo = (o - frame.getOrigin()) * basis;  // row vector: the transpose applied
    const btVector3 ld = d * basis;
    // An origin exactly on the surface counts as inside as well.
    if (std::abs(lo.x()) <= half.x() && std::abs(lo.y()) <= half.y() && std::abs(lo.z()) <= half.z())
        return false;
    btScalar enter = 0, exit = reach;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, and dividing by its tiny component
        // would give useless distances. It misses if it runs outside them; otherwise the other
        // axes decide.
        if (std::abs(ld[i]) < btScalar(1e-12)) {
            if (lo[i] < -half[i] || lo[i] > half[i]) return false;
            continue;
        }
        const btScalar inverse = 1 / ld[i];
        btScalar near = (-half[i] - lo[i]) * inverse, far = (half[i] - lo[i]) * inverse;
        // A ray running in the positive direction enters through the negative face; the swap below
        // handles the opposite direction and picks the positive face.
        btScalar face = -1;
        if (near > far) {
            std::swap(near, far);
            face = 1;
        }
        if (near > enter) {
            enter = near;
            axis = i;
            side = face;
        }
        exit = std::min(exit, far);
        // This also rejects a box behind the origin: its far distance is negative, while enter
        // never drops below 0.
        if (enter > exit) return false;
    }
    if (axis < 0) return false;
    btVector3 local(0, 0, 0);
    local[axis] = side;
    t = enter;
    normal = basis * local;
    return true;
}

// Solves the quadratic for a unit direction, where the leading coefficient is 1, and takes the
// smaller root. From 5 units away, aimed at the centre of a sphere of radius 1: b = -5, c = 24,
// disc = 1, so the hit is at 4. A sphere behind the origin gives a negative root and is rejected.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& centre, btScalar radius,
               btScalar reach, btScalar& t) {
    const btVector3 oc = o - centre;
    const btScalar b = oc.dot(d);
    const btScalar c = oc.dot(oc) - radius * radius;
    if (c <= 0) return false;  // starts inside
    const btScalar disc = b * b - c;
    if (disc < 0) return false;
    const btScalar hit = -b - std::sqrt(disc);
    if (hit < 0 || hit > reach) return false;
    t = hit;
    return true;
}

// Takes the nearest of three hits: the cylinder side and the spheres at both core ends. For a core
// from (0,-1,0) to (0,1,0), radius 0.5, and a ray from (-3,0,0) along +x, the side gives qa = 1,
// qb = -6, qc = 8.75 and a hit at 2.5; both spheres are missed.
bool RayCapsule(const btVector3& o, const btVector3& d, const btVector3& a, const btVector3& b,
                btScalar radius, btScalar reach, btScalar& t, btVector3& normal) {
    const btVector3 axis = b - a;
    const btScalar length = axis.length();
    // A core of no length has no direction, so any unit vector serves: the clamps below hold the
    // position along it at 0 and the shape acts as a sphere.
    const btVector3 u = length > 0 ? axis / length : btVector3(0, 1, 0);
    // Inside: nearer the core segment than the radius.
    const btScalar s0 = std::clamp((o - a).dot(u), btScalar(0), length);
    if ((o - (a + u * s0)).length2() <= radius * radius) return false;
    // Starting beyond the reach marks that nothing has been met yet.
    btScalar best = reach + 1;
    // The side: a cylinder round the core, only where it lies along the core.
    const btVector3 dp = d - u * d.dot(u);
    const btVector3 op = (o - a) - u * (o - a).dot(u);
    const btScalar qa = dp.dot(dp);
    // Near zero the ray runs along the core and cannot enter through the side, so only the round
    // ends are tried.
    if (qa > btScalar(1e-12)) {
        const btScalar qb = 2 * op.dot(dp), qc = op.dot(op) - radius * radius;
        const btScalar disc = qb * qb - 4 * qa * qc;
        if (disc >= 0) {
            const btScalar hit = (-qb - std::sqrt(disc)) / (2 * qa);
            const btScalar along = (o + d * hit - a).dot(u);
            if (hit >= 0 && along >= 0 && along <= length) best = hit;
        }
    }
    // The two round ends.
    for (const btVector3& end : {a, b}) {
        btScalar hit;
        if (RaySphere(o, d, end, radius, reach, hit)) best = std::min(best, hit);
    }
    if (best > reach) return false;
    t = best;
    const btVector3 p = o + d * t;
    const btScalar along = std::clamp((p - a).dot(u), btScalar(0), length);
    // The surface lies one radius from the closest core point, so the division makes the normal
    // unit length.
    normal = (p - (a + u * along)) / radius;
    return true;
}

struct NearestRay : btBroadphaseRayCallback {
    NearestRay(const btVector3& o, const btVector3& d, btScalar reach, LayerMask m, TriggerHits t)
        : origin(o), direction(d), mask(m), triggers(t), best(reach) {
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge inverse instead of a division by zero; the signs tell
            // the box test which corner the ray reaches first.
            m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = reach;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!QuerySees(proxy, mask, triggers)) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& frame = object->getWorldTransform();
        btScalar t = 0;
        btVector3 normal;
        bool met = false;
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                met = RayBox(origin, direction, frame,
                             static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), best, t,
                             normal);
                break;
            case SPHERE_SHAPE_PROXYTYPE: {
                const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
                met = RaySphere(origin, direction, frame.getOrigin(), r, best, t);
                if (met) normal = (origin + direction * t - frame.getOrigin()) / r;
                break;
            }
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto* capsule = static_cast<const btCapsuleShape*>(shape);
                btVector3 half(0, 0, 0);
                // The half height leaves out the round ends, so these two points are the centres
                // of the end spheres.
                half[capsule->getUpAxis()] = capsule->getHalfHeight();
                met = RayCapsule(origin, direction, frame * -half, frame * half, capsule->getRadius(), best,
                                 t, normal);
                break;
            }
            default: {
                // The test segment ends at the nearest hit so far, so its hit fraction is a share
                // of best, not of the full reach: with best = 20, a fraction of 0.25 means
                // distance 5.
                const btVector3 to = origin + direction * best;
                btCollisionWorld::ClosestRayResultCallback single(origin, to);
                btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), origin),
                                                btTransform(btQuaternion::getIdentity(), to),
                                                const_cast<btCollisionObject*>(object), shape, frame, single);
                if (single.hasHit()) {
                    met = true;
                    t = single.m_closestHitFraction * best;
                    normal = single.m_hitNormalWorld;
                }
            }
        }
        // Strictly nearer, so on a tie the body met first stays.
        if (met && t < best) {
            best = t;
            hit = object;
            hitNormal = normal;
        }
        return true;
    }

    btVector3 origin, direction;
    LayerMask mask;
    TriggerHits triggers;
    btScalar best;
    const btCollisionObject* hit = nullptr;
    btVector3 hitNormal{0, 0, 0};
};

// Walks a tree's boxes nearest first and skips every box that starts beyond
// the nearest body met so far. Bullet's own walk keeps the ray's full reach
// to the end, so a shot across a crowd visited every box along its line.
void WalkNearestFirst(const btDbvt& tree, NearestRay& ray,
                      std::vector<std::pair<const btDbvtNode*, btScalar>>& stack) {
    if (!tree.m_root) return;
    auto entry = [&](const btDbvtNode* node, btScalar& t) {
        const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
        t = 0;
        return btRayAabb2(ray.origin, ray.m_rayDirectionInverse, ray.m_signs, bounds, t, 0, ray.best);
    };
    btScalar t;
    if (!entry(tree.m_root, t)) return;
    stack.clear();
    stack.emplace_back(tree.m_root, t);
    while (!stack.empty()) {
        const auto [node, enter] = stack.back();
        stack.pop_back();
        // The box was stacked when best may still have been larger, so it is checked again before
        // its contents are looked at.
        if (enter > ray.best) continue;
        if (node->isleaf()) {
            ray.process(static_cast<const btBroadphaseProxy*>(node->data));
            continue;
        }
        btScalar t0, t1;
        const bool in0 = entry(node->childs[0], t0), in1 = entry(node->childs[1], t1);
        // The nearer child goes on top, to be walked first.
        if (in0 && in1) {
            const bool firstNearer = t0 <= t1;
            stack.emplace_back(firstNearer ? node->childs[1] : node->childs[0], firstNearer ? t1 : t0);
            stack.emplace_back(firstNearer ? node->childs[0] : node->childs[1], firstNearer ? t0 : t1);
        } else if (in0) {
            stack.emplace_back(node->childs[0], t0);
        } else if (in1) {
            stack.emplace_back(node->childs[1], t1);
        }
    }
}

}  // namespace

bool QuerySees(const btBroadphaseProxy* proxy, LayerMask mask, TriggerHits triggers) {
    if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Callers turn this pointer into a Collider, and MakeHit uses it without a check of its own.
    if (!object->getUserPointer()) return false;
    if (triggers == TriggerHits::Ignore &&
        (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
        return false;
    return true;
}

bool NearestRayHit(btCollisionWorld& world, const btVector3& origin, const btVector3& unitDirection,
                   btScalar maxDistance, LayerMask mask, TriggerHits triggers, RayHitResult& out) {
    NearestRay ray(origin, unitDirection, maxDistance, mask, triggers);
    // Told by the type_info's address first: a dynamic_cast into Bullet's
    // library compares class names on every ray.
    const btBroadphaseInterface* broadphase = world.getBroadphase();
    const auto* dbvt = &typeid(*broadphase) == &typeid(btDbvtBroadphase)
                           ? static_cast<const btDbvtBroadphase*>(broadphase)
                           : dynamic_cast<const btDbvtBroadphase*>(broadphase);
    if (dbvt) {
        // Kept per thread so its memory is reused from cast to cast.
        thread_local std::vector<std::pair<const btDbvtNode*, btScalar>> stack;
        WalkNearestFirst(dbvt->m_sets[0], ray, stack);
        // The second tree starts with the first one's best, so a near hit there already prunes
        // this walk.
        WalkNearestFirst(dbvt->m_sets[1], ray, stack);
    } else {
        world.getBroadphase()->rayTest(origin, origin + unitDirection * maxDistance, ray);
    }
    if (!ray.hit) return false;
    // out is left untouched on a miss.
    out.object = ray.hit;
    out.distance = ray.best;
    const btScalar n = ray.hitNormal.length();
    out.normal = n > 0 ? ray.hitNormal / n : btVector3(0, 0, 0);
    return true;
}

}  // namespace rv
