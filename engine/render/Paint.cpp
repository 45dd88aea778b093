/*
 * Provides colour helpers and the colour sources for filling shapes. The factories store a paint
 * as a list of stops plus geometry, and At turns a point into a position t along those stops and
 * interpolates. Colours are floats with straight, not premultiplied, alpha.
 */
#include "engine/render/Paint.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace rv {

glm::vec4 Hex(uint32_t rgb, float opacity) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, opacity};
}

glm::vec4 Shade(glm::vec4 c, float amount) {
    const glm::vec3 target = amount >= 0.0f ? glm::vec3(1.0f) : glm::vec3(0.0f);
    // Moves each channel part of the way to white or black: 0.2 shaded by 0.25 becomes 0.4.
    // Amounts beyond 1 either way stop at the pure target.
    const glm::vec3 rgb = glm::mix(glm::vec3(c), target, std::min(1.0f, std::abs(amount)));
    return {rgb, c.a};
}

glm::vec4 WithAlpha(glm::vec4 c, float opacity) {
    return {c.r, c.g, c.b, opacity};
}

Paint Paint::Solid(glm::vec4 colour) {
    Paint p;
    p.stops = {{0.0f, colour}};
    return p;
}

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, glm::vec4 start, glm::vec4 end) {
    return Linear(from, to, {{0.0f, start}, {1.0f, end}});
}

// Stops must be in ascending order, since At takes the first one that t does not exceed.
Paint Paint::Linear(glm::vec2 from, glm::vec2 to, std::vector<std::pair<float, glm::vec4>> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.from = from;
    p.to = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Radial(glm::vec2 centre, float radius, glm::vec4 inner, glm::vec4 outer) {
    Paint p;
    p.kind = Kind::Radial;
    p.from = centre;
    // Keeps the division by radius in At finite.
    p.radius = std::max(radius, 1e-3f);
    p.stops = {{0.0f, inner}, {1.0f, outer}};
    return p;
}

Paint Paint::Vertical(float top, float bottom, glm::vec4 topColour, glm::vec4 bottomColour) {
    return Linear({0.0f, top}, {0.0f, bottom}, topColour, bottomColour);
}

glm::vec4 Paint::At(glm::vec2 point) const {
    if (stops.empty()) return glm::vec4(0.0f);
    if (kind == Kind::Solid || stops.size() == 1) return stops.front().second;
    float t = 0.0f;
    if (kind == Kind::Linear) {
        const glm::vec2 d = to - from;
        const float len2 = glm::dot(d, d);
        // Projects the point onto the line: for y from 10 to 30, a point at 15 gives t = 0.25.
        // Equal end points give t = 0.
        t = len2 > 0.0f ? glm::dot(point - from, d) / len2 : 0.0f;
    } else {
        t = glm::length(point - from) / radius;
    }
    if (t <= stops.front().first) return stops.front().second;
    // Two stops at one position make a hard edge: with stops at 0, 0.5, 0.5 and 1, t = 0.5 still
    // gives the second colour, while 0.6 blends the third and fourth by 0.2.
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            const float f = span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f;
            return glm::mix(stops[i - 1].second, stops[i].second, f);
        }
    }
    return stops.back().second;
}

}  // namespace rv
