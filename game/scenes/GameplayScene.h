#pragma once
#include "engine/runtime/World.h"

namespace game {

struct GameContent;

// The name of the gameplay scene of a map: "Gameplay" and the map index.
std::string GameplaySceneName(int mapIndex);
// Build position of the first gameplay scene; map i is at this + i.
inline constexpr int kFirstGameplayBuildIndex = 2;

// Registers one gameplay scene per map of the content.
void RegisterGameplayScenes(rv::World& world, const GameContent& content);

// Builds the gameplay scene of a map: the map's geometry, light and
// navigation mesh, the player, the mission controller with its mode table,
// templates, places, sounds and super powers, the enemy spawner, and the HUD.
void BuildGameplayScene(rv::World& world, const GameContent& content, int mapIndex);

}  // namespace game
