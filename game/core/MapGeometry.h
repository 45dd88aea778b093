#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/nav/NavMeshGeometry.h"
#include "game/core/MapContent.h"

namespace game {

glm::quat YawRotation(float degrees);

// A ramp's six corners in its own space (centre of its bounds at the origin)
// and its eight triangles, wound counter-clockwise seen from outside.
std::vector<glm::vec3> RampCorners(const glm::vec3& size);
const std::vector<uint32_t>& RampTriangles();

// Every box and ramp of the map as triangles in world space, for the navigation mesh.
rv::NavMeshGeometry NavGeometryOf(const MapContent& map);

// The map's solid shapes as convex volumes, for content checks that need no
// physics world: what a standing person overlaps and what blocks a line of sight.
class MapSolids {
  public:
    explicit MapSolids(const MapContent& map);

    // The first shape a sphere overlaps, or null.
    const std::string* Overlapping(const glm::vec3& centre, float radius) const;
    // The first shape the segment passes through, or null.
    const std::string* Blocking(const glm::vec3& from, const glm::vec3& to) const;

  private:
    struct Plane {
        glm::vec3 normal;  // outward
        float offset;      // dot(normal, p) = offset on the plane
    };
    struct Solid {
        const std::string* name;
        bool box;
        glm::vec3 centre;
        glm::quat toLocal;
        glm::vec3 half;
        std::vector<Plane> planes;
    };
    // Which boxes may reach each cell of a grid over the ground, so a
    // question about one spot looks only at the boxes near it. Each cell
    // lists its boxes in the order of m_solids.
    struct Grid {
        float minX = 0, minZ = 0, cell = 1;
        int columns = 0, rows = 0;
        std::vector<uint32_t> start;  // cell c's solids: solids[start[c]] .. solids[start[c + 1]]
        std::vector<uint32_t> solids;
    };
    void BuildGrid();
    bool OverlapsSolid(const Solid& s, const glm::vec3& centre, float radius) const;
    const std::string* OverlappingBox(const glm::vec3& centre, float radius) const;

    std::vector<Solid> m_solids;
    // Each box's bounds on the ground (min x, min z, max x, max z); the
    // boxes are the first m_footprints.size() solids, the ramps the rest.
    std::vector<glm::vec4> m_footprints;
    Grid m_grid;
};

}  // namespace game
