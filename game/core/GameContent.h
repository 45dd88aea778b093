#pragma once
#include <string>
#include <vector>

#include "game/core/BriefingTable.h"
#include "game/core/MapContent.h"
#include "game/core/MenuRecords.h"
#include "game/core/MenuTable.h"
#include "game/core/MissionTable.h"
#include "game/core/ModeTable.h"
#include "game/core/TeamTable.h"
#include "game/core/Weapon.h"

namespace game {

// Every content table the game reads at start-up. The application owns one
// and hands it to the scene builders, which wire it into their scenes.
struct GameContent {
    std::vector<Weapon> weapons;   // position = weaponIndex
    std::vector<ModeEntry> modes;  // position = mode index
    BriefingTable briefings;       // the levels' briefings on each map
    MissionTable mission;
    std::vector<Campanion> companions;  // position = index
    std::vector<MapContent> maps;       // position = map (episode) index, content/maps/map<N>.json
    TeamTable teams;                    // the team names of the menu and the team matches alike
    MenuTable menu;
};

// Loads every table from `contentDir` in turn. The first fault stops the
// load: `error` is then one message naming the file, the JSON path inside it
// and the fault, and `out` is left as it was.
//
// A new table is one reader function and one line in the list at the top of
// GameContent.cpp; tables load in list order, so a table may check its
// references against the ones loaded before it. The maps load after the
// tables (LoadMaps); their deeper checks, which build navigation meshes, are
// left to --validate-content.
bool LoadGameContent(const std::string& contentDir, GameContent& out, std::string& error);

}  // namespace game
