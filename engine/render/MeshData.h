#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/MeshKind.h"

namespace rv {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Triangles of one shape at unit size: centred on the origin and one unit
// across (the plane lies in y = 0, the cone's base at y = -0.5).
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    float boundingRadius = 0.0f;  // around the origin

    static MeshData Make(MeshKind kind);
    static MeshData Box();
    static MeshData Plane();
    static MeshData Sphere(int rings = 16, int segments = 24);
    // An open tube or a closed cylinder, radius and height 0.5 and 1.
    static MeshData Cylinder(int segments = 24, bool caps = true);
    static MeshData Cone(int segments = 24);
    static MeshData Quad();
};

}  // namespace rv
