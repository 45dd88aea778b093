#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/runtime/Component.h"

namespace rv {

// A widget that floats over a point of the world, drawn on the screen
// facing the player: a name plate, a health bar, a flag, a floating number.
// It is placed through the main camera every frame and hidden behind it.
// Sizes are in canvas units (see CanvasScaling).
class WorldSpaceLabel : public Component {
  public:
    glm::vec3 worldOffset{0.0f};  // from the object's position
    std::string text;
    float fontSize = 22.0f;
    bool bold = true;
    glm::vec4 textColour{1.0f};
    bool textShadow = true;

    bool showBar = false;
    float barFill = 1.0f;  // 0..1
    glm::vec2 barSize{90.0f, 10.0f};
    glm::vec4 barColour{0.35f, 0.85f, 0.3f, 1.0f};
    glm::vec4 barBackColour{0.05f, 0.05f, 0.05f, 0.7f};

    std::string picture;  // shown left of the text, for a flag or an icon
    glm::vec2 pictureSize{30.0f, 20.0f};

    float opacity = 1.0f;
    // Farther than this, it is not drawn. With scaleWithDistance it shrinks
    // like a thing in the world, full size at referenceDistance.
    float maxDistance = 80.0f;
    bool scaleWithDistance = false;
    float referenceDistance = 8.0f;
};

}  // namespace rv
