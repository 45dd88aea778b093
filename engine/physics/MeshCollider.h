#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace rv {

// Triangles in the object's local space: three indices per triangle.
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;

    // The mesh's problem in words, or empty when it can be used.
    std::string Fault() const;
};

// Static triangle geometry (ramps, terrain, level meshes). A mesh never moves
// by the simulation: with a RigidBody it is kinematic.
class MeshCollider : public Collider {
  public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const TriangleMesh> triangles) : mesh(std::move(triangles)) {}

    std::shared_ptr<const TriangleMesh> mesh;

  protected:
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& worldScale) const override;
    ShapeSignature Signature() const override;
    bool CanBeDynamic() const override { return false; }
};

}  // namespace rv
