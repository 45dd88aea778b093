/*
 * Shows a critical hit's text above the hit point, stacked clear of the numbers already showing
 * there. Each number becomes a child of this object, and those children are what the next call
 * searches for taken heights.
 */
#include "game/mission/FloatingCombatText.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/FloatingText.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"

namespace game {

void FloatingCombatText::ShowCritical(const std::string& text, const glm::vec3& at) {
    // The lowest height above the hit that no living number near it takes.
    std::vector<float> heights;
    for (size_t i = 0; i < Object().ChildCount(); ++i) {
        const rv::SceneObject* other = Object().Child(i);
        if (!other || !other->IsOn()) continue;
        const glm::vec3 p = other->Position();
        if (glm::length(glm::vec2(p.x - at.x, p.z - at.z)) <= neighbourhood) heights.push_back(p.y);
    }
    // Ascending order lets one pass suffice, as y only moves up. From a start of 1.25, taken
    // heights 1.25 and 1.60 give 1.60, then 1.95.
    std::sort(heights.begin(), heights.end());
    float y = at.y + rise;
    for (float taken : heights)
        if (std::fabs(taken - y) < spacing) y = taken + spacing;
    rv::SceneObject& number =
        rv::FloatingText::Spawn(GetWorld(), {at.x, y, at.z}, text, criticalColour, criticalFontSize);
    number.SetParent(&Object(), /*keepWorld=*/true);
    ++m_shown;
}

}  // namespace game
