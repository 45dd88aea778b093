/*
 * Collects world-space triangles for the mesh build and checks them. AddBox works out eight
 * corners and feeds twelve triangles through AddTriangle. NavMesh::Build calls Fault before it
 * reads the arrays.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <cmath>

#include "engine/nav/NavAreas.h"

namespace rv {

void NavMeshGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, uint8_t area) {
    // Areas are stored per triangle once any triangle has a non-default one.
    if (areas.empty() && area != kWalkableArea) areas.assign(TriangleCount(), kWalkableArea);
    // Triangles share no vertices: with two added this way, base is 6 and the new indices are 6,
    // 7, 8.
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
    if (!areas.empty()) areas.push_back(area);
}

void NavMeshGeometry::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation,
                             uint8_t area) {
    const glm::vec3 h = size * 0.5f;
    glm::vec3 c[8];
    // Bits 0, 1 and 2 of the corner number choose the sides in x, y and z: corner 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        c[i] = center + rotation * local;
    }
    // Each face as two triangles wound counter-clockwise seen from outside.
    const int faces[6][4] = {
        {2, 6, 7, 3},  // top (+y)
        {0, 1, 5, 4},  // bottom (-y)
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    // Both halves start at the face's first corner and keep its winding: the top becomes 2, 6, 7
    // and 2, 7, 3.
    for (const auto& f : faces) {
        AddTriangle(c[f[0]], c[f[1]], c[f[2]], area);
        AddTriangle(c[f[0]], c[f[2]], c[f[3]], area);
    }
}

// Reports the first problem found. An empty result also means there is at least one vertex, since
// there are indices and each points at one.
std::string NavMeshGeometry::Fault() const {
    if (indices.empty()) return "there are no triangles";
    if (indices.size() % 3 != 0) return "the index count is not a multiple of three";
    if (!areas.empty() && areas.size() != TriangleCount()) return "there is not one area per triangle";
    for (uint8_t a : areas)
        if (a >= kNavAreaCount) return "area " + std::to_string(a) + " is past the last area (15)";
    for (uint32_t i : indices)
        if (i >= vertices.size()) return "index " + std::to_string(i) + " is past the vertices";
    for (const glm::vec3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return "a vertex is not finite";
    return {};
}

}  // namespace rv
