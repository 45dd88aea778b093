#include "game/core/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace game {

glm::quat YawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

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
        std::vector<glm::vec3> localNormals{{1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
        if (box) {
            localNormals.insert(localNormals.end(), {{0, 1, 0}, {0, 0, -1}});
        } else {
            localNormals.push_back(
                glm::normalize(glm::vec3(0.0f, shape.size.z, -shape.size.y)));  // the slope
        }
        for (const glm::vec3& local : localNormals) {
            const glm::vec3 n = rotation * local;
            // Every face but the slope touches the bounds; the slope passes through the centre.
            const bool slope = !box && local.y > 0.0f;
            const float reach = slope ? 0.0f : glm::dot(glm::abs(local), s.half);
            s.planes.push_back({n, glm::dot(n, shape.position) + reach});
        }
        m_solids.push_back(std::move(s));
    };
    for (const MapShape& b : map.boxes) add(b, true);
    for (const MapShape& r : map.ramps) add(r, false);
}

const std::string* MapSolids::Overlapping(const glm::vec3& centre, float radius) const {
    for (const Solid& s : m_solids) {
        if (s.box) {
            const glm::vec3 local = s.toLocal * (centre - s.centre);
            const glm::vec3 closest = glm::clamp(local, -s.half, s.half);
            if (glm::distance(local, closest) < radius) return s.name;
            continue;
        }
        // Outside a convex volume the farthest face plane is a lower bound of
        // the distance, so near an edge this errs towards "overlapping".
        float distance = -1e30f;
        for (const Plane& p : s.planes) distance = std::max(distance, glm::dot(p.normal, centre) - p.offset);
        if (distance < radius) return s.name;
    }
    return nullptr;
}

const std::string* MapSolids::Blocking(const glm::vec3& from, const glm::vec3& to) const {
    const glm::vec3 d = to - from;
    for (const Solid& s : m_solids) {
        float enter = 0.0f, exit = 1.0f;
        bool misses = false;
        for (const Plane& p : s.planes) {
            const float along = glm::dot(p.normal, d);
            const float outside = glm::dot(p.normal, from) - p.offset;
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
