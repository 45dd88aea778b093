#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <utility>
#include <vector>

namespace rv {

// 0xRRGGBB as a colour.
glm::vec4 Hex(uint32_t rgb, float opacity = 1.0f);
// Lighter (amount > 0) or darker (amount < 0), keeping opacity.
glm::vec4 Shade(glm::vec4 colour, float amount);
glm::vec4 WithAlpha(glm::vec4 colour, float opacity);

// What a Painter fills with: one colour, or a gradient between colour stops.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    std::vector<std::pair<float, glm::vec4>> stops{{0.0f, glm::vec4(1.0f)}};
    glm::vec2 from{0.0f};  // linear: start point; radial: centre
    glm::vec2 to{0.0f};    // linear: end point
    float radius = 1.0f;   // radial

    static Paint Solid(glm::vec4 colour);
    static Paint Linear(glm::vec2 from, glm::vec2 to, glm::vec4 start, glm::vec4 end);
    static Paint Linear(glm::vec2 from, glm::vec2 to, std::vector<std::pair<float, glm::vec4>> stops);
    static Paint Radial(glm::vec2 centre, float radius, glm::vec4 inner, glm::vec4 outer);
    // A top-to-bottom gradient over a box, the usual shading of a button or panel.
    static Paint Vertical(float top, float bottom, glm::vec4 topColour, glm::vec4 bottomColour);

    glm::vec4 At(glm::vec2 point) const;
};

}  // namespace rv
