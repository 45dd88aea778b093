#pragma once
#include "engine/physics/Collider.h"

namespace rv {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius) : radius(sphereRadius) {}

    float radius = 0.5f;

  protected:
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& worldScale) const override;
    ShapeSignature Signature() const override { return {Bits(radius), 0, 0, 0}; }
};

}  // namespace rv
