#pragma once
#include "engine/runtime/World.h"

namespace game {

inline constexpr const char* kFiringRangeSceneName = "FiringRange";
// Outside the game's build order, with the other scenes opened by name.
inline constexpr int kFiringRangeBuildIndex = 1050;

// A practice range for the combat layer, opened with --scene FiringRange:
// the player with the whole arsenal, cover to fight from, barrels to blow
// up, a companion, and waves of enemies that patrol, watch, notice, hunt,
// take cover and shoot back. No mission controller runs here.
void BuildFiringRange(rv::World& world);

}  // namespace game
