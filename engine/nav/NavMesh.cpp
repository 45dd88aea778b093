/*
 * Answers nearest-point and path questions on a finished mesh through Detour. SamplePosition and
 * FindPath both start in NearestPolygon, which turns a world point into a polygon reference and a
 * point on it; SamplePosition then checks the real distance, while FindPath finds a corridor of
 * polygons between two such points and pulls it straight into corners. The area mask becomes a
 * Detour filter, matched against the polygon flags set when the mesh is built. The calls share one
 * dtNavMeshQuery and change its search state, so calls on one mesh must not overlap.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace rv {

namespace {

constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 256;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Detour's polygon flags are 16 bits wide, one per area, so kAllNavAreas shrinks to 0xFFFF; a mask
// of 8 admits only area 3.
dtQueryFilter FilterFor(NavAreaMask mask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(mask & 0xFFFFu));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* m) const {
    dtFreeNavMesh(m);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* q) const {
    dtFreeNavMeshQuery(q);
}

// Members are destroyed in reverse order of declaration, so the query, which points at the mesh,
// goes before it.
NavMesh::~NavMesh() = default;

float NavPath::Length() const {
    float total = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

bool NavMesh::NearestPolygon(const glm::vec3& point, const glm::vec3& halfExtents, NavAreaMask areaMask,
                             unsigned int& polygon, glm::vec3& nearest) const {
    polygon = 0;
    if (!Finite(point) || !Finite(halfExtents) || (areaMask & 0xFFFFu) == 0) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    // Detour reports success even when the box holds no polygon, leaving the reference at 0, so
    // both are tested.
    dtPolyRef ref = 0;
    float found[3];
    if (dtStatusFailed(m_query->findNearestPoly(&point.x, &halfExtents.x, &filter, &ref, found)) || ref == 0)
        return false;
    polygon = ref;
    nearest = {found[0], found[1], found[2]};
    return true;
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance,
                                                 NavAreaMask areaMask) const {
    if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance)) return std::nullopt;
    unsigned int polygon = 0;
    glm::vec3 nearest;
    if (!NearestPolygon(point, glm::vec3(maxDistance), areaMask, polygon, nearest)) return std::nullopt;
    // The search box only picks candidates; the point must also lie within the
    // distance, not merely within the box's corners.
    if (glm::distance(nearest, point) > maxDistance) return std::nullopt;
    return nearest;
}

NavPath NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to, NavAreaMask areaMask) const {
    NavPath path;
    const glm::vec3 extents(2.0f, 4.0f, 2.0f);
    unsigned int startRef = 0, endRef = 0;
    glm::vec3 start, end;
    if (!NearestPolygon(from, extents, areaMask, startRef, start) ||
        !NearestPolygon(to, extents, areaMask, endRef, end))
        return path;
    const dtQueryFilter filter = FilterFor(areaMask);
    // A longer route is cut after its first 512 polygons; the last one then differs from endRef
    // and the path ends as Partial.
    dtPolyRef polygons[kMaxPathPolygons];
    int count = 0;
    if (dtStatusFailed(m_query->findPath(startRef, endRef, &start.x, &end.x, &filter, polygons, &count,
                                         kMaxPathPolygons)) ||
        count == 0)
        return path;
    glm::vec3 last = end;
    if (polygons[count - 1] != endRef) {
        // The destination cannot be reached: go to the nearest point of the last polygon instead.
        m_query->closestPointOnPoly(polygons[count - 1], &end.x, &last.x, nullptr);
    }
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(m_query->findStraightPath(&start.x, &last.x, polygons, count, corners, nullptr,
                                                 nullptr, &cornerCount, kMaxCorners)))
        return path;
    // Each early return above left the status Invalid and the corners empty.
    path.status = polygons[count - 1] == endRef ? NavPathStatus::Complete : NavPathStatus::Partial;
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    return path;
}

}  // namespace rv
