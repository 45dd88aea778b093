#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

// A spot in a scene: where something is put and which way it faces. Content
// records hold places by value; the scene builder fills them from the map.
struct Place {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
