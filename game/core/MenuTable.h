#pragma once
#include <string>
#include <vector>

#include "game/core/ContentReader.h"
#include "game/core/MapContent.h"
#include "game/core/MenuRecords.h"

namespace game {

// What opens a map on the map screen: a share of the previous map's levels
// cleared, or a number of watched videos.
struct EpisodeUnlock {
    int thersoldValue = 0;
    int videosCount = 0;
};

// content/menu.json: what only the menu scene shows. The team names live in
// teams.json, as the team matches read them too.
struct MenuTable {
    std::vector<std::string> tips;        // the mode screen's line of tips
    std::vector<StoreItem> storeItems;    // the store's gold offers
    std::vector<EpisodeUnlock> episodes;  // position = map index
};

void ReadMenuTable(ContentReader::Object& root, MenuTable& out);

// Every map needs its unlock, and an unlock without its map is a typo.
// Returns the first fault as "<JSON path>: <what is wrong>", or an empty text.
std::string CheckMenuAgainstMaps(const MenuTable& menu, const std::vector<MapContent>& maps);

}  // namespace game
