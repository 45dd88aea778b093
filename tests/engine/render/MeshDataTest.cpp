/*
 * Puts the mesh of each listed kind through the same checks: valid triangle indices, unit normals,
 * unit size, outward winding and a bounding radius that encloses it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/MeshData.h"

namespace rv {
namespace {

TEST(MeshData, EveryShapeIsWellFormedAndFacesOutwards) {
    const MeshKind kinds[] = {MeshKind::Box,      MeshKind::Plane, MeshKind::Sphere, MeshKind::Capsule,
                              MeshKind::Cylinder, MeshKind::Cone,  MeshKind::Quad};
    for (MeshKind kind : kinds) {
        const MeshData m = MeshData::Make(kind);
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        // Stops at a bad index, because the winding loop below uses these to read vertices.
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
        // Tracks the largest coordinate over all three axes together, so a flat shape passes as
        // long as its longest side is 1.
        float maxExtent = 0.0f;
        for (const auto& v : m.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            maxExtent =
                std::max({maxExtent, std::abs(v.position.x), std::abs(v.position.y), std::abs(v.position.z)});
        }
        EXPECT_NEAR(maxExtent, 0.5f, 1e-4f);  // unit size
        // Counter-clockwise winding: the triangle's normal agrees with its vertices' normals.
        int facingOut = 0, triangles = 0;
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const MeshVertex& a = m.vertices[m.indices[t]];
            const MeshVertex& b = m.vertices[m.indices[t + 1]];
            const MeshVertex& c = m.vertices[m.indices[t + 2]];
            // For corners (0,0,0), (1,0,0) and (0,1,0) this gives (0,0,1), towards a viewer who
            // sees them counter-clockwise. Swapping two corners would flip it.
            const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
            // A triangle without area has no direction to test, so it is left out of both counts.
            if (glm::length(n) < 1e-8f) continue;  // the sphere's poles
            ++triangles;
            if (glm::dot(n, a.normal + b.normal + c.normal) > 0.0f) ++facingOut;
        }
        EXPECT_EQ(facingOut, triangles);
        for (const auto& v : m.vertices) EXPECT_LE(glm::length(v.position), m.boundingRadius + 1e-5f);
    }
}

}  // namespace
}  // namespace rv
