#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace rv {

// The triangles a navigation mesh is built from, in world space. A triangle is
// walkable when it faces up (counter-clockwise seen from above) no steeper than
// the agent's slope limit; everything else only blocks.
struct NavMeshGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    std::vector<uint8_t> areas;     // one per triangle, or empty for area 0 everywhere

    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, uint8_t area = 0);
    // A box (centre, full size, rotation), faces outward.
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation, uint8_t area = 0);
    size_t TriangleCount() const { return indices.size() / 3; }
    // What is wrong with the geometry, or empty.
    std::string Fault() const;
    bool operator==(const NavMeshGeometry&) const = default;
};

}  // namespace rv
