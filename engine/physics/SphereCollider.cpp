/*
 * Builds a Bullet sphere from the radius without its sign: -0.5 at scale (1, 3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderShape.h"

namespace rv {

std::unique_ptr<ColliderShape> SphereCollider::CreateShape(const glm::vec3& worldScale) const {
    const float r = std::abs(radius) * std::max({worldScale.x, worldScale.y, worldScale.z});
    // NaN fails r > 0, so the negated test rejects it too.
    if (!(r > 0.0f) || !std::isfinite(r)) return nullptr;
    auto shape = std::make_unique<ColliderShape>();
    shape->shape = std::make_unique<btSphereShape>(r);
    return shape;
}

}  // namespace rv
