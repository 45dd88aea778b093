#pragma once
#include <string>
#include <vector>

#include "game/core/MenuRecords.h"
#include "game/core/TeamRecords.h"

namespace game {

// The menu scene's own content: names for generated players, the player's
// team, and the store's gold offers.
const std::vector<std::string>& MenuBotNames();
const TeamAttributes& MenuPlayerTeam();
const std::vector<StoreItem>& MenuStoreOffers();

}  // namespace game
