#pragma once
#include <btBulletCollisionCommon.h>

#include "engine/physics/Layers.h"

namespace rv {

// The nearest body a ray meets. Boxes, spheres and capsules are met exactly
// by formula; any other shape goes through Bullet's own ray test. A body the
// ray starts inside is not met. Bullet's general ray test runs an iterative
// convex cast per candidate, which made ten thousand casts across a map take
// twice their budget.
struct RayHitResult {
    const btCollisionObject* object = nullptr;
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};
};

bool NearestRayHit(btCollisionWorld& world, const btVector3& origin, const btVector3& unitDirection,
                   btScalar maxDistance, LayerMask mask, TriggerHits triggers, RayHitResult& out);

// The filter every query shares: the query's own layer mask (not the layer
// matrix), triggers only when asked, and only bodies that belong to colliders.
bool QuerySees(const btBroadphaseProxy* proxy, LayerMask mask, TriggerHits triggers);

}  // namespace rv
