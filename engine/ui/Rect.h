#pragma once
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace rv {

// An axis-aligned rectangle. Widget space has its origin at the bottom left
// with y going up, in screen pixels once resolved; SDL's top-left pixels are
// turned around by UISystem::FromTopLeft.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect FromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }

    glm::vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }

    // Edges count as inside on the low side only, so two touching widgets
    // never both claim the pixel between them.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    Rect Intersect(const Rect& o) const {
        Rect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }

    // Orders min and max, as after a mirrored scale.
    Rect Normalized() const { return {glm::min(min, max), glm::max(min, max)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace rv
