#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshGeometry.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace rv {

// How a navigation mesh is cut from geometry: the voxel grid and the agent it
// is walkable for.
// How Recast splits the walkable area into regions before making polygons:
// watershed gives the roundest polygons; monotone takes about half the time
// and makes long thin ones, which paths do not mind (they are straightened
// through the polygons' edges either way).
enum class NavPartition { Watershed, Monotone };

struct NavMeshSettings {
    float cellSize = 0.3f;    // metres, across
    float cellHeight = 0.2f;  // metres, up
    float agentHeight = 1.8f;
    float agentRadius = 0.4f;
    float agentMaxClimb = 0.4f;   // a step an agent walks up
    float agentMaxSlope = 45.0f;  // degrees
    float maxEdgeLength = 12.0f;
    float regionMinSize = 8.0f;  // cells across; smaller islands are dropped
    NavPartition partition = NavPartition::Watershed;
    bool operator==(const NavMeshSettings&) const = default;
};

enum class NavPathStatus {
    Complete,  // reaches the destination
    Partial,   // ends at the reachable point nearest to the destination
    Invalid,   // start or end has no mesh near it
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;  // from the start to the end
    float Length() const;
};

// A navigation mesh built with Recast, queried with Detour.
class NavMesh {
  public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Null, with the reason in `error`, when the geometry gives no mesh.
    static std::unique_ptr<NavMesh> Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings,
                                          std::string& error);

    // The nearest point on the mesh within maxDistance of `point`, on the areas
    // of the mask; nothing when no such point exists.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance,
                                            NavAreaMask areaMask = kAllNavAreas) const;
    NavPath FindPath(const glm::vec3& from, const glm::vec3& to, NavAreaMask areaMask = kAllNavAreas) const;

    int PolygonCount() const { return m_polygonCount; }
    const NavMeshSettings& Settings() const { return m_settings; }
    glm::vec3 BoundsMin() const { return m_boundsMin; }
    glm::vec3 BoundsMax() const { return m_boundsMax; }

    dtNavMesh* Detour() const { return m_mesh.get(); }
    dtNavMeshQuery* Query() const { return m_query.get(); }
    // The polygon nearest `point` within the half extents, and the point on it.
    bool NearestPolygon(const glm::vec3& point, const glm::vec3& halfExtents, NavAreaMask areaMask,
                        unsigned int& polygon, glm::vec3& nearest) const;

  private:
    struct MeshDeleter {
        void operator()(dtNavMesh* m) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    NavMesh() = default;

    std::unique_ptr<dtNavMesh, MeshDeleter> m_mesh;
    // Detour's queries keep a search pool, so even read-only queries change it.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> m_query;
    NavMeshSettings m_settings;
    int m_polygonCount = 0;
    glm::vec3 m_boundsMin{0.0f};
    glm::vec3 m_boundsMax{0.0f};
};

}  // namespace rv
