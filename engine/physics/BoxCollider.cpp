#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace rv {

std::unique_ptr<ColliderShape> BoxCollider::CreateShape(const glm::vec3& worldScale) const {
    const glm::vec3 half = glm::abs(size * worldScale) * 0.5f;
    if (!(half.x > 0.0f && half.y > 0.0f && half.z > 0.0f)) return nullptr;
    auto shape = std::make_unique<ColliderShape>();
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps its margin inside the box; a thin box needs a thinner one.
    box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    shape->shape = std::move(box);
    return shape;
}

}  // namespace rv
