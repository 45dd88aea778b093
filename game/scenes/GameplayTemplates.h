#pragma once
#include <vector>

#include "engine/runtime/Template.h"
#include "game/core/MissionTable.h"

namespace game {

class EnemySpawner;

// The templates of mission play that are the mission's own: the pickup
// drop, the reward box, the loot box, the loot-box screen's weapon tile, and
// the spawner's route and way-point marker. `weaponSlots` turns a weapon
// identity into its slot in the player's weapon set (-1 when the set lacks it).
struct GameplayTemplates {
    rv::Template drop;
    rv::Template rewardBox;
    rv::Template lootBox;
    rv::Template weaponTile;
};

GameplayTemplates MakeGameplayTemplates(const MissionTable& tuning, const std::vector<int>& weaponSlots);
void WireSpawner(EnemySpawner& spawner, const MissionTable& tuning);

}  // namespace game
