#pragma once
#include "engine/physics/Collider.h"

namespace rv {

// The capsule's long axis, in the object's own frame.
enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

// A capsule along one local axis; `height` is its whole length, caps included.
class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float capsuleRadius, float capsuleHeight, CapsuleAxis axis = CapsuleAxis::Y)
        : radius(capsuleRadius), height(capsuleHeight), direction(axis) {}

    float radius = 0.5f;
    float height = 2.0f;
    CapsuleAxis direction = CapsuleAxis::Y;

  protected:
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& worldScale) const override;
    ShapeSignature Signature() const override {
        return {Bits(radius), Bits(height), static_cast<uint64_t>(direction), 0};
    }
};

}  // namespace rv
