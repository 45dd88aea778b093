#pragma once
#include "engine/runtime/World.h"
#include "game/core/GameContent.h"

namespace game {

inline constexpr const char* kInitialSceneName = "InitialScene";

// Registers every scene of the game with its name and build position. The
// builders keep a reference to `content`, which must outlive the world.
void RegisterGameScenes(rv::World& world, const GameContent& content);

}  // namespace game
