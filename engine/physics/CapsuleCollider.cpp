/*
 * Builds Bullet's capsule for the chosen axis from the scaled radius and length, or returns null
 * when they give no usable size.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderShape.h"

namespace rv {

std::unique_ptr<ColliderShape> CapsuleCollider::CreateShape(const glm::vec3& worldScale) const {
    const int axis = std::clamp(static_cast<int>(direction), 0, 2);
    float across = 0.0f;
    // A capsule stays round, so the larger of the two cross scales sets the radius.
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, worldScale[i]);
    const float r = std::abs(radius) * across;
    const float length = std::abs(height) * worldScale[axis];
    if (!(r > 0.0f) || !std::isfinite(r) || !std::isfinite(length)) return nullptr;
    // Bullet's height leaves out the caps: radius 0.5 and height 2 give 1, and a height below the
    // diameter gives a sphere.
    const float cylinder = std::max(0.0f, length - 2.0f * r);
    auto shape = std::make_unique<ColliderShape>();
    switch (axis) {
        case 0:
            shape->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            break;
        case 2:
            shape->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        default:
            shape->shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
    }
    return shape;
}

}  // namespace rv
