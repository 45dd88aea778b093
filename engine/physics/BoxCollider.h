#pragma once
#include "engine/physics/Collider.h"

namespace rv {

// A box centred on `center`, `size` along the object's local axes.
class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& boxSize, const glm::vec3& boxCenter = glm::vec3(0.0f))
        : size(boxSize) {
        center = boxCenter;
    }

    glm::vec3 size{1.0f};

  protected:
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& worldScale) const override;
    ShapeSignature Signature() const override { return {Bits(size.x), Bits(size.y), Bits(size.z), 0}; }
};

}  // namespace rv
