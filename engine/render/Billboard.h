#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"

namespace rv {

enum class BillboardBlend { Alpha, Additive };

// One camera-facing picture in the world at its object's position: a glow,
// a marker, a puff of smoke.
class Billboard : public Component {
  public:
    std::string picture = "spr_Glow";
    glm::vec2 size{1.0f};  // metres
    glm::vec4 colour{1.0f};
    float rotation = 0.0f;  // radians, about the view axis
    BillboardBlend blend = BillboardBlend::Alpha;
};

// Many camera-facing quads with one picture, for particle systems: the owner
// refills `quads` (world positions) every frame.
class BillboardSet : public Component {
  public:
    struct Quad {
        glm::vec3 position{0.0f};
        glm::vec2 size{0.2f};
        glm::vec4 colour{1.0f};
        float rotation = 0.0f;
    };
    std::string picture = "spr_Glow";
    BillboardBlend blend = BillboardBlend::Additive;
    std::vector<Quad> quads;
};

}  // namespace rv
