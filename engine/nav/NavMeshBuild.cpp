/*
 * Turns triangles into a queryable navigation mesh with Recast and Detour. Build validates its
 * input, converts metres to cells and runs the Recast stages in order: height field, walkability
 * filters, compact field, erosion, regions, contours, polygons, height detail. The polygons then
 * get area flags, are packed into a single Detour tile and end up in a NavMesh with its query
 * object. A failing stage fills error and returns null, and the owning pointers free whatever was
 * made so far.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/nav/NavMesh.h"

namespace rv {

namespace {

struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

constexpr int kQueryNodes = 2048;

// NaN fails each of these comparisons, so it needs no test of its own. Radius, climb and region
// size may be 0.
bool Usable(const NavMeshSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    return positive(s.cellSize) && positive(s.cellHeight) && positive(s.agentHeight) &&
           s.agentRadius >= 0.0f && s.agentMaxClimb >= 0.0f && s.agentMaxSlope > 0.0f &&
           s.agentMaxSlope < 90.0f && positive(s.maxEdgeLength) && s.regionMinSize >= 0.0f;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings,
                                        std::string& error) {
    // This must come first: a geometry without fault has indices that all lie inside vertices, so
    // vertices[0] below exists.
    if (const std::string fault = geometry.Fault(); !fault.empty()) {
        error = "navigation geometry: " + fault;
        return nullptr;
    }
    if (!Usable(settings)) {
        error = "navigation settings: sizes must be positive and the slope below 90 degrees";
        return nullptr;
    }
    const auto* verts = &geometry.vertices[0].x;
    const int nverts = static_cast<int>(geometry.vertices.size());
    const int ntris = static_cast<int>(geometry.TriangleCount());
    const int* tris = reinterpret_cast<const int*>(geometry.indices.data());

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Rounding is on the strict side: height and radius go up, climb goes down. With the defaults,
    // 1.8 / 0.2 gives 9 cells of headroom, 0.4 / 0.2 gives 2 cells of climb, and 0.4 / 0.3 gives 2
    // cells of radius, so 0.6 m are kept from walls.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Recast wants an area in cells, so the width is squared: 8 cells across becomes 64.
    cfg.minRegionArea = static_cast<int>(settings.regionMinSize * settings.regionMinSize);
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    // The grid's size in cells is an integer; a geometry far out (or not a
    // number) would overflow it, so it is measured in doubles first.
    const double cellsX = (static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs;
    const double cellsZ = (static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs;
    // The condition is negated so that NaN lands in the error. The single-axis limits matter
    // beside the product: a strip of zero depth has a product of 0 however long it is. With 0.3 m
    // cells, 16 million cells cover about 1200 m by 1200 m.
    if (!(cellsX >= 0.0 && cellsZ >= 0.0 && cellsX * cellsZ <= 16'000'000.0 && cellsX < 1e7 &&
          cellsZ < 1e7)) {
        char text[160];
        std::snprintf(
            text, sizeof text,
            "navigation geometry spans %.3g x %.3g cells; make the cells larger or the level smaller", cellsX,
            cellsZ);
        error = text;
        return nullptr;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Recast rounds to the nearest cell, so a geometry narrower than half a cell comes out as 0
    // and is refused here. The product is widened to 64 bits before it is compared.
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long long>(cfg.width) * cfg.height > 16'000'000) {
        error = "navigation geometry spans " + std::to_string(cfg.width) + " x " +
                std::to_string(cfg.height) + " cells; make the cells larger or the level smaller";
        return nullptr;
    }

    rcContext context(false);
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "navigation build: out of memory for the height field";
        return nullptr;
    }
    // Recast area 0 means "not walkable", so our area a travels as a + 1.
    std::vector<unsigned char> triAreas(static_cast<size_t>(ntris), RC_NULL_AREA);
    // Compared with the y part of a unit normal: 45 degrees gives about 0.707, and steeper faces
    // have a smaller y.
    const float walkableY = std::cos(cfg.walkableSlopeAngle / 180.0f * RC_PI);
    for (int t = 0; t < ntris; ++t) {
        const float* a = &verts[tris[t * 3] * 3];
        const float* b = &verts[tris[t * 3 + 1] * 3];
        const float* c = &verts[tris[t * 3 + 2] * 3];
        float e0[3], e1[3], n[3];
        rcVsub(e0, b, a);
        rcVsub(e1, c, a);
        rcVcross(n, e0, e1);
        const float length = std::sqrt(rcVdot(n, n));
        // The length test keeps a degenerate triangle from dividing by zero. Triangles that fail
        // stay RC_NULL_AREA yet still go to the rasteriser, so walls and ceilings block.
        if (length > 0.0f && n[1] / length > walkableY) {
            const uint8_t area = geometry.areas.empty() ? 0 : geometry.areas[static_cast<size_t>(t)];
            triAreas[static_cast<size_t>(t)] = static_cast<unsigned char>(area + 1);
        }
    }
    if (!rcRasterizeTriangles(&context, verts, nverts, tris, triAreas.data(), ntris, *solid,
                              cfg.walkableClimb)) {
        error = "navigation build: rasterising the triangles failed";
        return nullptr;
    }
    // The first filter can make a span walkable, such as a kerb within the climb; the other two
    // only take walkability away, at ledges and under low ceilings. It runs before them so that
    // they judge its result.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "navigation build: compacting the height field failed";
        return nullptr;
    }
    // The compact field has its own copy of the spans, so the height field is released early to
    // keep peak memory down.
    solid.reset();
    // Shrinking the walkable area by the agent's radius lets later queries treat the agent as a
    // point. The flag carries into the switch, so no partitioning runs after a failed erosion.
    bool partitioned = rcErodeWalkableArea(&context, cfg.walkableRadius, *chf);
    switch (settings.partition) {
        case NavPartition::Watershed:
            // Watershed grows regions from the distance field, so that must be built first;
            // monotone sweeps the grid and needs none.
            partitioned = partitioned && rcBuildDistanceField(&context, *chf) &&
                          rcBuildRegions(&context, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
        case NavPartition::Monotone:
            partitioned = partitioned &&
                          rcBuildRegionsMonotone(&context, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
    }
    if (!partitioned) {
        error = "navigation build: partitioning the walkable area failed";
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = "navigation build: tracing the contours failed";
        return nullptr;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshFree> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polys)) {
        error = "navigation build: making polygons failed";
        return nullptr;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *chf, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        error = "navigation build: making the height detail failed";
        return nullptr;
    }
    // An empty contour set does not fail the stages above, so a mesh without polygons is caught
    // here.
    if (polys->npolys == 0) {
        error = "navigation build: no walkable surface wide and high enough for an agent";
        return nullptr;
    }
    // Vertex indices are 16 bits wide with 0xffff reserved, and Detour would refuse the tile
    // without giving a reason.
    if (polys->nverts >= 0xffff) {
        error = "navigation build: the mesh has too many vertices for one tile (" +
                std::to_string(polys->nverts) + "); use larger cells";
        return nullptr;
    }
    // Detour filters by polygon flags, and flags left at 0 match no filter at
    // all, so every polygon's flag is the bit of its area.
    for (int i = 0; i < polys->npolys; ++i) {
        // Undoes the shift by one: area 3 came through as 4, becomes 3 again and gets flag 8. Area
        // 15 takes 0x8000, the top bit of the 16. The null case is kept from a shift by -1.
        const int area = polys->areas[i] == RC_NULL_AREA ? 0 : polys->areas[i] - 1;
        polys->areas[i] = static_cast<unsigned char>(area);
        polys->flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in metres, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "navigation build: Detour could not take the polygons";
        return nullptr;
    }

    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->m_mesh.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA passes ownership of data to the mesh once init succeeds; on failure it is
    // still ours, hence the dtFree.
    if (!mesh->m_mesh || dtStatusFailed(mesh->m_mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "navigation build: Detour could not set up the mesh";
        return nullptr;
    }
    mesh->m_query.reset(dtAllocNavMeshQuery());
    if (!mesh->m_query || dtStatusFailed(mesh->m_query->init(mesh->m_mesh.get(), kQueryNodes))) {
        error = "navigation build: Detour could not set up its queries";
        return nullptr;
    }
    mesh->m_settings = settings;
    mesh->m_polygonCount = polys->npolys;
    // These bounds come from the whole input geometry, not just its walkable part.
    mesh->m_boundsMin = {polys->bmin[0], polys->bmin[1], polys->bmin[2]};
    mesh->m_boundsMax = {polys->bmax[0], polys->bmax[1], polys->bmax[2]};
    return mesh;
}

}  // namespace rv
