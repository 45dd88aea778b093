/*
 * Turns a map's boxes and ramps into world-space triangles for a navigation mesh, and into convex
 * solids that answer overlap and line-of-sight questions. Building a MapSolids adds the boxes,
 * then the ramps, and last sorts the boxes' ground bounds into a grid. Sphere questions find boxes
 * through that grid and ask each ramp directly, while a segment is clipped against the face planes
 * of one solid after another. The solids keep pointers to the shapes' names, so the MapContent
 * must outlive the MapSolids and its shape lists must not change meanwhile.
 */
#include "game/core/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace game {

// A positive angle turns local +Z towards +X: at 90 degrees (0, 0, 1) becomes (1, 0, 0).
glm::quat YawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// RampTriangles indexes into this order, so the two must change together: 0 and 1 are the low
// edge, 2 and 3 the foot of the high end, 4 and 5 the top edge above them.
std::vector<glm::vec3> RampCorners(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    return {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, h.z},
            {h.x, -h.y, h.z},   {-h.x, h.y, h.z},  {h.x, h.y, h.z}};
}

const std::vector<uint32_t>& RampTriangles() {
    static const std::vector<uint32_t> triangles{
        0, 5, 1, 0, 4, 5,  // the slope, facing up and towards the low edge
        0, 1, 3, 0, 3, 2,  // bottom
        2, 3, 5, 2, 5, 4,  // the high end
        0, 2, 4,           // left side
        1, 5, 3,           // right side
    };
    return triangles;
}

rv::NavMeshGeometry NavGeometryOf(const MapContent& map) {
    rv::NavMeshGeometry g;
    for (const MapShape& box : map.boxes) g.AddBox(box.position, box.size, YawRotation(box.rotationY));
    for (const MapShape& ramp : map.ramps) {
        const glm::quat rotation = YawRotation(ramp.rotationY);
        const std::vector<glm::vec3> corners = RampCorners(ramp.size);
        const std::vector<uint32_t>& t = RampTriangles();
        // The corners are relative to the centre of the ramp's bounds, so each is turned first and
        // moved to its position after.
        for (size_t i = 0; i < t.size(); i += 3)
            g.AddTriangle(ramp.position + rotation * corners[t[i]],
                          ramp.position + rotation * corners[t[i + 1]],
                          ramp.position + rotation * corners[t[i + 2]]);
    }
    return g;
}

MapSolids::MapSolids(const MapContent& map) {
    auto add = [&](const MapShape& shape, bool box) {
        Solid s{&shape.name,       box, shape.position, glm::inverse(YawRotation(shape.rotationY)),
                shape.size * 0.5f, {}};
        const glm::quat rotation = YawRotation(shape.rotationY);
        // The four faces a box and a ramp have in common. A box adds its top and its -Z side; on a
        // ramp the slope takes the place of both.
        std::vector<glm::vec3> localNormals{{1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
        if (box) {
            localNormals.insert(localNormals.end(), {{0, 1, 0}, {0, 0, -1}});
        } else {
            // At right angles to the slope's own direction (0, size.y, size.z). A ramp 3 high and
            // 4 long gets (0, 0.8, -0.6).
            localNormals.push_back(
                glm::normalize(glm::vec3(0.0f, shape.size.z, -shape.size.y)));  // the slope
        }
        for (const glm::vec3& local : localNormals) {
            const glm::vec3 n = rotation * local;
            // Every face but the slope touches the bounds; the slope passes through the centre.
            const bool slope = !box && local.y > 0.0f;
            // With a normal along one axis the dot product picks that half extent: (0, 1, 0) with
            // half (2, 1, 3) reaches 1.
            const float reach = slope ? 0.0f : glm::dot(glm::abs(local), s.half);
            s.planes.push_back({n, glm::dot(n, shape.position) + reach});
        }
        if (box) {
            // Bounds of the turned rectangle: half extents 2 by 1 at 90 degrees reach 1 along X
            // and 2 along Z. The absolute values keep the reach from shrinking or turning negative
            // at other angles.
            const float c = std::abs(std::cos(glm::radians(shape.rotationY)));
            const float sn = std::abs(std::sin(glm::radians(shape.rotationY)));
            const float reachX = c * s.half.x + sn * s.half.z, reachZ = sn * s.half.x + c * s.half.z;
            m_footprints.emplace_back(shape.position.x - reachX, shape.position.z - reachZ,
                                      shape.position.x + reachX, shape.position.z + reachZ);
        }
        m_solids.push_back(std::move(s));
    };
    // Boxes go in first so that footprint i belongs to solid i; the grid's indices and the ramp
    // loop in Overlapping both rely on it.
    for (const MapShape& b : map.boxes) add(b, true);
    for (const MapShape& r : map.ramps) add(r, false);
    BuildGrid();
}

void MapSolids::BuildGrid() {
    // Leaving early keeps m_grid.columns at 0, which OverlappingBox reads as having no grid.
    if (m_footprints.empty()) return;
    glm::vec4 bounds = m_footprints.front();
    for (const glm::vec4& f : m_footprints) {
        if (!std::isfinite(f.x) || !std::isfinite(f.y) || !std::isfinite(f.z) || !std::isfinite(f.w))
            return;  // no grid: every question looks at every solid
        bounds = glm::vec4(std::min(bounds.x, f.x), std::min(bounds.y, f.y), std::max(bounds.z, f.z),
                           std::max(bounds.w, f.w));
    }
    // About four cells a solid, and no more than 128 a side.
    const float width = std::max(bounds.z - bounds.x, 1e-3f), depth = std::max(bounds.w - bounds.y, 1e-3f);
    const float cells = std::min(4.0f * static_cast<float>(m_footprints.size()), 128.0f * 128.0f);
    Grid g;
    // 100 boxes over 100 x 100 m ask for 400 cells, so each is 5 m wide. The second term matters
    // for long, thin maps: 10 boxes over 1000 x 1 m would give 5 m cells and 200 columns, so the
    // cell grows to about 7.8 m.
    g.cell = std::max(std::sqrt(width * depth / cells), std::max(width, depth) / 128.0f);
    g.minX = bounds.x;
    g.minZ = bounds.y;
    g.columns = std::clamp(static_cast<int>(std::ceil(width / g.cell)), 1, 128);
    g.rows = std::clamp(static_cast<int>(std::ceil(depth / g.cell)), 1, 128);
    // The first and last cell a stretch touches, both included. The clamp brings a far edge lying
    // exactly on the bounds, such as 100 / 5 = 20 of 20 columns, back to cell 19.
    auto span = [&](float lo, float hi, float origin, int count) {
        const int first = std::clamp(static_cast<int>(std::floor((lo - origin) / g.cell)), 0, count - 1);
        const int last = std::clamp(static_cast<int>(std::floor((hi - origin) / g.cell)), 0, count - 1);
        return std::pair{first, last};
    };
    // Counted first, then filled, so each cell's list is one run of one array.
    std::vector<uint32_t> count(static_cast<size_t>(g.columns * g.rows) + 1, 0);
    for (int pass = 0; pass < 2; ++pass) {
        // Boxes are visited by rising index, so each cell's run is sorted; the early stop in
        // OverlappingBox needs that.
        for (size_t i = 0; i < m_footprints.size(); ++i) {
            const glm::vec4& f = m_footprints[i];
            const auto [x0, x1] = span(f.x, f.z, g.minX, g.columns);
            const auto [z0, z1] = span(f.y, f.w, g.minZ, g.rows);
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    const size_t c = static_cast<size_t>(z * g.columns + x);
                    if (pass == 0)
                        ++count[c];
                    else
                        g.solids[g.start[c] + count[c]++] = static_cast<uint32_t>(i);
                }
        }
        if (pass == 0) {
            g.start.assign(count.size(), 0);
            // Running totals: counts 2, 0, 1 give starts 0, 2, 2, 3. The extra last entry closes
            // the final cell's run and holds the total.
            for (size_t c = 1; c < count.size(); ++c) g.start[c] = g.start[c - 1] + count[c - 1];
            g.solids.resize(g.start.back());
            // The second pass uses the counts again as each cell's fill position.
            std::fill(count.begin(), count.end(), 0);
        }
    }
    m_grid = std::move(g);
}

bool MapSolids::OverlapsSolid(const Solid& s, const glm::vec3& centre, float radius) const {
    if (s.box) {
        const glm::vec3 local = s.toLocal * (centre - s.centre);
        const glm::vec3 closest = glm::clamp(local, -s.half, s.half);
        // A sphere that just touches the box does not overlap it. A centre inside has distance 0.
        return glm::distance(local, closest) < radius;
    }
    // Outside a convex volume the farthest face plane is a lower bound of
    // the distance, so near an edge this errs towards "overlapping".
    float distance = -1e30f;
    // A centre 0.3 outside two faces that meet at a right angle is about 0.42 from their edge but
    // measures 0.3 here, so a radius of 0.4 counts as overlapping. Inside, the result is negative.
    for (const Plane& p : s.planes) distance = std::max(distance, glm::dot(p.normal, centre) - p.offset);
    return distance < radius;
}

const std::string* MapSolids::Overlapping(const glm::vec3& centre, float radius) const {
    // Boxes come first in map order and are looked up through the grid: a
    // sphere overlapping one overlaps its bounds. A ramp's test errs towards
    // "overlapping" beyond its bounds, so the few ramps are each asked.
    const size_t boxes = m_footprints.size();
    if (const std::string* box = OverlappingBox(centre, radius)) return box;
    for (size_t i = boxes; i < m_solids.size(); ++i)
        if (OverlapsSolid(m_solids[i], centre, radius)) return m_solids[i].name;
    return nullptr;
}

const std::string* MapSolids::OverlappingBox(const glm::vec3& centre, float radius) const {
    const Grid& g = m_grid;
    const size_t boxes = m_footprints.size();
    const bool finite = std::isfinite(centre.x) && std::isfinite(centre.z) && std::isfinite(radius);
    // Converting a non-finite value to a cell number would be undefined, so such a question scans
    // the boxes too.
    if (g.columns == 0 || !finite) {
        for (size_t i = 0; i < boxes; ++i)
            if (OverlapsSolid(m_solids[i], centre, radius)) return m_solids[i].name;
        return nullptr;
    }
    // The first box in map order among the cells the sphere's bounds touch.
    const float lowX = (centre.x - radius - g.minX) / g.cell, highX = (centre.x + radius - g.minX) / g.cell;
    const float lowZ = (centre.z - radius - g.minZ) / g.cell, highZ = (centre.z + radius - g.minZ) / g.cell;
    if (highX < 0.0f || highZ < 0.0f || lowX >= static_cast<float>(g.columns) ||
        lowZ >= static_cast<float>(g.rows))
        return nullptr;  // beyond every box's bounds
    // Clamped while still a float, since a huge radius could give a value no int can hold.
    auto cellOf = [](float at, int count) { return static_cast<int>(std::clamp(at, 0.0f, count - 1.0f)); };
    const int x0 = cellOf(lowX, g.columns), x1 = cellOf(highX, g.columns);
    const int z0 = cellOf(lowZ, g.rows), z1 = cellOf(highZ, g.rows);
    uint32_t first = static_cast<uint32_t>(boxes);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const size_t c = static_cast<size_t>(z * g.columns + x);
            // With box 7 already found, a cell listing 3 and 9 tests 3 and stops at 9, as a later
            // box cannot be the answer.
            for (uint32_t k = g.start[c]; k < g.start[c + 1] && g.solids[k] < first; ++k)
                if (OverlapsSolid(m_solids[g.solids[k]], centre, radius)) first = g.solids[k];
        }
    return first < boxes ? m_solids[first].name : nullptr;
}

// The shape returned is the first in the order of m_solids, not the one nearest to `from`.
const std::string* MapSolids::Blocking(const glm::vec3& from, const glm::vec3& to) const {
    const glm::vec3 d = to - from;
    for (const Solid& s : m_solids) {
        // The part of the segment still inside all planes so far, as fractions of its length. From
        // x = 0 to 10 through a box spanning 4 to 6, enter becomes 0.4 and exit 0.6, so it blocks;
        // a segment ending at x = 3 would enter at 1.33, past exit 1, and misses.
        float enter = 0.0f, exit = 1.0f;
        bool misses = false;
        for (const Plane& p : s.planes) {
            const float along = glm::dot(p.normal, d);
            const float outside = glm::dot(p.normal, from) - p.offset;
            // Parallel to the face, so the segment never crosses it: it is wholly outside or this
            // plane sets no limit.
            if (std::abs(along) < 1e-9f) {
                if (outside > 0.0f) misses = true;
            } else {
                const float t = -outside / along;
                if (along < 0.0f)
                    enter = std::max(enter, t);
                else
                    exit = std::min(exit, t);
            }
            if (misses || enter > exit) {
                misses = true;
                break;
            }
        }
        if (!misses) return s.name;
    }
    return nullptr;
}

}  // namespace game
