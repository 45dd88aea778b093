/*
 * Checks a triangle mesh and builds from it a static Bullet shape that reads the mesh's own arrays
 * instead of copying them. CreateShape runs Fault first and gives back null for a missing or
 * faulty mesh; the ColliderShape it returns shares ownership of the mesh, so the arrays outlive
 * the shape.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <string>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"

namespace rv {

std::string TriangleMesh::Fault() const {
    if (indices.empty()) return "it has no triangles";
    if (indices.size() % 3 != 0) return "its index count is not a multiple of three";
    if (vertices.size() > static_cast<size_t>(INT32_MAX) || indices.size() > static_cast<size_t>(INT32_MAX))
        return "it is too large";
    // At least one index, with all of them in range, also proves there is a vertex, so CreateShape
    // may take the address of vertices[0].
    for (uint32_t i : indices)
        if (i >= vertices.size()) return "index " + std::to_string(i) + " is past its vertices";
    for (const glm::vec3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return "a vertex is not finite";
    return {};
}

MeshCollider::ShapeSignature MeshCollider::Signature() const {
    // The mesh's address stands for its contents; meshes are shared, not edited in place.
    return {reinterpret_cast<uintptr_t>(mesh.get()), 0, 0, 0};
}

std::unique_ptr<ColliderShape> MeshCollider::CreateShape(const glm::vec3& worldScale) const {
    if (!mesh) return nullptr;
    if (const std::string fault = mesh->Fault(); !fault.empty()) {
        Log::Warning("MeshCollider on '" + Object().name + "': the mesh cannot be used: " + fault);
        return nullptr;
    }
    auto shape = std::make_unique<ColliderShape>();
    shape->data = mesh;
    static_assert(sizeof(glm::vec3) == 3 * sizeof(btScalar), "vertices are read in place");
    // Fault has capped both counts at INT32_MAX, so the casts to int keep their values; 6 indices
    // make 2 triangles.
    auto triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh->indices.size() / 3),
        const_cast<int*>(reinterpret_cast<const int*>(mesh->indices.data())),
        static_cast<int>(3 * sizeof(uint32_t)), static_cast<int>(mesh->vertices.size()),
        const_cast<btScalar*>(&mesh->vertices[0].x), static_cast<int>(sizeof(glm::vec3)));
    // The scale must be set before the shape is made, because its tree is built from the scaled
    // vertices.
    triangles->setScaling(ToBt(worldScale));
    shape->shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true, true);
    shape->mesh = std::move(triangles);
    return shape;
}

}  // namespace rv
