#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "game/core/MapContent.h"
#include "game/core/ModeTable.h"

namespace game {

// What every map must hold for every mode to play on it.
struct MapRules {
    int minPlayerStarts = 4;  // generic levels and the team A spawns of TDM
    int minEnemySpawns = 6;   // waves, bosses and the team B spawns of TDM
    int minRewardSpots = 10;  // reward boxes and the loot box, one spot each
    int minTeamPoints = 5;    // TeamsUp puts each member of a team on a spot of its own
    int minSniperPlacements = 3;
    int minSniperTargets = 5;  // per placement
    int minGuardedSpots = 1;
    float maxDistanceFromMesh = 1.5f;
    float personRadius = 0.3f;  // nothing solid this close to a place's standing person
    float eyeHeight = 1.6f;     // the sniper's eye, above the placement
    float chestHeight = 1.2f;   // where the sniper aims at a target
    // A barrel or charge no nearer than this to a place the player starts
    // from: its blast reaches about 6 m.
    float blastClearance = 10.0f;
};

// The navigation mesh agents walk on in the map's gameplay scene.
rv::NavMeshSettings MapNavMeshSettings();
std::unique_ptr<rv::NavMesh> BuildMapNavMesh(const MapContent& map, std::string& error);

// Checks a loaded map against its navigation mesh: enough places of every
// kind, every place on or near the mesh, inside the map and clear of walls,
// the places each mode walks between connected, every sniper target in
// sight of its placement, every climb ending on a ledge one can stand on and
// no blast set next to a start. On a fault `error` names the file, the JSON path of
// the place and what is wrong with it.
bool CheckMap(const MapContent& map, const rv::NavMesh& mesh, const std::string& file, std::string& error,
              const MapRules& rules = {});

// "map <index> <name>: <size>, <shapes>, <polygons>; places: <counts>"
std::string MapSummary(const MapContent& map, const rv::NavMesh& mesh);

// Loads, builds and checks every content/maps/map<N>.json, N counting from 0
// without gaps, and writes one summary line per map. With expectedMaps >= 0
// that many maps must be there.
bool ValidateMaps(const std::string& contentDir, std::vector<std::string>& lines, std::string& error,
                  int expectedMaps = -1);
bool ValidateMaps(const std::string& contentDir, std::ostream& out, std::string& error,
                  int expectedMaps = -1);
// The same checks on maps already loaded; a normal start runs them too, so a
// map the validator rejects never reaches a mission. With `modes`, each
// map's guarded levels are checked on its mesh as well (FairRunCheck).
bool CheckMaps(const std::string& contentDir, const std::vector<MapContent>& maps,
               std::vector<std::string>& lines, std::string& error);
bool CheckMaps(const std::string& contentDir, const std::vector<MapContent>& maps,
               const std::vector<ModeEntry>& modes, std::vector<std::string>& lines, std::string& error);

}  // namespace game
