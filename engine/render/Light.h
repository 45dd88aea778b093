#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace rv {

// The sun: a directional light shining along its object's forward (-Z).
// The first active one lights the scene.
class Light : public Component {
  public:
    glm::vec3 colour{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    bool castShadows = true;
};

}  // namespace rv
