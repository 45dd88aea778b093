/*
 * Spawns each critical number slightly above its hit point, then parents it here with its world
 * position kept, so the overlay's own place doesn't move it.
 */
#include "game/mission/FloatingCombatText.h"

#include "engine/render/FloatingText.h"
#include "engine/runtime/World.h"

namespace game {

void FloatingCombatText::ShowCritical(const std::string& text, const glm::vec3& at) {
    rv::SceneObject& number =
        rv::FloatingText::Spawn(GetWorld(), at + glm::vec3(0.0f, rise, 0.0f), text, criticalColour, criticalFontSize);
    number.SetParent(&Object(), /*keepWorld=*/true);
    ++m_shown;
}

}  // namespace game
