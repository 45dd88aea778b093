#pragma once
#include <glm/vec4.hpp>
#include <string>

namespace rv {
class SceneObject;
}

namespace game {

class AI;
class CharacterDamage;

// The widgets that float over an NPC: its health bar (hbCanvas, img_HB),
// hidden until the player hits it, and its name plate (flag and name),
// hidden until a team match labels it (or ShowNamePlate shows it from the
// start). `height` is above the feet.
void BuildHealthBar(rv::SceneObject& root, CharacterDamage& health, float height);
void BuildNamePlate(rv::SceneObject& root, AI& ai, float height);
// Shows the plate from the start with `name` in `colour` and no flag: a
// boss's title, a companion's name.
void ShowNamePlate(AI& ai, const std::string& name, const glm::vec4& colour);

}  // namespace game
