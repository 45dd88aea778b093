#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace rv {

// The scene's light and air: ambient light (a sky colour from above, a ground
// colour from below), distance fog, the sky gradient and how far shadows reach.
struct RenderEnvironment {
    glm::vec3 ambientSky{0.42f, 0.47f, 0.56f};
    glm::vec3 ambientGround{0.22f, 0.2f, 0.18f};
    bool fog = true;
    glm::vec3 fogColour{0.62f, 0.7f, 0.8f};
    float fogStart = 25.0f;
    float fogEnd = 220.0f;
    glm::vec3 skyZenith{0.2f, 0.38f, 0.68f};
    glm::vec3 skyHorizon{0.68f, 0.77f, 0.88f};
    float shadowDistance = 45.0f;  // metres in front of the camera that get shadows
};

// Puts a RenderEnvironment in a scene. The first active one counts; a scene
// without one gets the defaults.
class RenderSettings : public Component {
  public:
    RenderEnvironment environment;
};

}  // namespace rv
