#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/runtime/Component.h"

namespace game {

// The floating combat-text overlay: numbers that rise from where the
// player's shots land. Its object is the parent of the numbers it shows.
class FloatingCombatText : public rv::Component {
  public:
    glm::vec4 criticalColour{1.0f, 0.25f, 0.15f, 1.0f};
    float criticalFontSize = 38.0f;
    float rise = 0.25f;  // metres above the hit point where the number starts
    // Numbers of hits close together start at least this far apart in
    // height, so a burst reads as a column of numbers, not one smudge.
    float spacing = 0.35f;
    float neighbourhood = 0.8f;  // metres across within which numbers count as close

    void ShowCritical(const std::string& text, const glm::vec3& at);
    int ShownCount() const { return m_shown; }

  private:
    int m_shown = 0;
};

}  // namespace game
