#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

// A patrol route: an ordered list of way-point objects. The enemy spawner
// spawns one per enemy and appends its markers; an NPC's AI walks them.
class WaypointGroup : public rv::Component {
  public:
    std::vector<rv::Ref<rv::SceneObject>> wayPoints;

    // The way points that still exist, as world positions, in route order.
    std::vector<glm::vec3> Positions() const;
    size_t LiveCount() const;
};

}  // namespace game
