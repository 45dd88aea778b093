/*
 * Builds the vertex and index lists of the primitive shapes in memory. Make picks a builder by
 * kind; each builder appends vertices and the indices that refer to them, then ends with
 * ComputeRadius, which has to see the finished vertex list. AddQuad and AddDisc can append to a
 * mesh that already holds geometry, because they offset their indices by the current vertex count.
 * Triangles wind counter-clockwise seen from the side their normal points to, and a new shape has
 * to keep that to match the others.
 */
#include "engine/render/MeshData.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace rv {
namespace {

constexpr float kPi = 3.14159265358979f;

// Corners must run counter-clockwise around n, starting where uv is (0, 0). The quad is split
// along a-c, so with 4 vertices already present the indices are 4, 5, 6 and 4, 6, 7.
void AddQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({a, n, {0, 0}});
    m.vertices.push_back({b, n, {1, 0}});
    m.vertices.push_back({c, n, {1, 1}});
    m.vertices.push_back({d, n, {0, 1}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Takes the farthest vertex from the origin, not from the shape's own centre. The box gives
// sqrt(0.75), about 0.866, and the closed cylinder sqrt(0.5), about 0.707.
void ComputeRadius(MeshData& m) {
    for (const auto& v : m.vertices) m.boundingRadius = std::max(m.boundingRadius, glm::length(v.position));
}

void AddDisc(MeshData& m, float y, float ny, int segments) {
    const auto centre = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
    // The first rim point is stored again at the end, so the last triangle can use centre + 2 + i
    // without wrapping around.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * i / segments;
        const float x = std::cos(a) * 0.5f, z = std::sin(a) * 0.5f;
        m.vertices.push_back({{x, y, z}, {0, ny, 0}, {x + 0.5f, z + 0.5f}});
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = centre + 1 + i, b = centre + 2 + i;
        // Rising angles run from +x towards +z, which is clockwise seen from above, so the upward
        // disc swaps a and b to face up.
        if (ny > 0)
            m.indices.insert(m.indices.end(), {centre, b, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, b});
    }
}

}  // namespace

MeshData MeshData::Make(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return Box();
        case MeshKind::Plane:
            return Plane();
        case MeshKind::Sphere:
            return Sphere();
        case MeshKind::Capsule:
            return Cylinder(24, false);  // the caps are spheres, see the renderer
        case MeshKind::Cylinder:
            return Cylinder();
        case MeshKind::Cone:
            return Cone();
        case MeshKind::Quad:
            return Quad();
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets the
    // compiler warn when a new kind has no case.
    return Box();
}

MeshData MeshData::Box() {
    MeshData m;
    const float h = 0.5f;
    // Counter-clockwise seen from outside.
    AddQuad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    AddQuad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    AddQuad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    AddQuad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    ComputeRadius(m);
    return m;
}

MeshData MeshData::Plane() {
    MeshData m;
    AddQuad(m, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {0, 1, 0});
    ComputeRadius(m);
    return m;
}

MeshData MeshData::Quad() {
    MeshData m;
    AddQuad(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, 1});
    ComputeRadius(m);
    return m;
}

// Lays a grid of rings from the top pole (v = 0) to the bottom one (v = 1). Both counts are
// divisors and must be positive.
MeshData MeshData::Sphere(int rings, int segments) {
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / rings;
        const float phi = v * kPi;
        // The seam column is stored twice, at u = 0 and u = 1; sharing it would squeeze the whole
        // picture backwards into the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const float theta = u * 2.0f * kPi;
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            m.vertices.push_back({n * 0.5f, n, {u, v}});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Each ring holds segments + 1 vertices, so b lies directly below a. With 24 segments,
            // r = 1 and s = 0 give a = 25 and b = 50. At the poles one of the two triangles has no
            // area.
            const uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            m.indices.insert(m.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    ComputeRadius(m);
    return m;
}

MeshData MeshData::Cylinder(int segments, bool caps) {
    MeshData m;
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / segments;
        const float a = u * 2.0f * kPi;
        const glm::vec3 n(std::cos(a), 0, std::sin(a));
        m.vertices.push_back({{n.x * 0.5f, -0.5f, n.z * 0.5f}, n, {u, 0}});
        m.vertices.push_back({{n.x * 0.5f, 0.5f, n.z * 0.5f}, n, {u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        // Vertices alternate bottom and top, so column i starts at 2i and the next column at 2i +
        // 2.
        const uint32_t a = i * 2;
        m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    // The discs bring their own rim vertices because their normals point along y; sharing the
    // side's would round off the lighting at the edge.
    if (caps) {
        AddDisc(m, 0.5f, 1.0f, segments);
        AddDisc(m, -0.5f, -1.0f, segments);
    }
    ComputeRadius(m);
    return m;
}

MeshData MeshData::Cone(int segments) {
    MeshData m;
    // The side runs from base to tip along (-0.5, 1), and the normal (1, 0.5) is perpendicular to
    // it: -0.5 + 0.5 = 0. Changing the cone's proportions means changing this too.
    const float slope = 0.5f;  // radius over height, for the side normals
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / segments;
        const float a = u * 2.0f * kPi;
        const glm::vec3 n = glm::normalize(glm::vec3(std::cos(a), slope, std::sin(a)));
        m.vertices.push_back({{std::cos(a) * 0.5f, -0.5f, std::sin(a) * 0.5f}, n, {u, 0}});
        // The tip is repeated for every column so that each copy can carry its own side's normal
        // and u.
        m.vertices.push_back({{0, 0.5f, 0}, n, {u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = i * 2;
        m.indices.insert(m.indices.end(), {a, a + 1, a + 2});
    }
    AddDisc(m, -0.5f, -1.0f, segments);
    ComputeRadius(m);
    return m;
}

}  // namespace rv
