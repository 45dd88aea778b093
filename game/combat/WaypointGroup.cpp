/*
 * Resolves a patrol route's references; empty or destroyed way points are skipped, so an index
 * into Positions need not match one in wayPoints.
 */
#include "game/combat/WaypointGroup.h"

#include "engine/runtime/SceneObject.h"

namespace game {

std::vector<glm::vec3> WaypointGroup::Positions() const {
    std::vector<glm::vec3> out;
    out.reserve(wayPoints.size());
    for (const auto& p : wayPoints)
        if (rv::SceneObject* o = p.Get()) out.push_back(o->Position());
    return out;
}

size_t WaypointGroup::LiveCount() const {
    size_t n = 0;
    for (const auto& p : wayPoints)
        if (p) ++n;
    return n;
}

}  // namespace game
