#pragma once
#include <string>
#include <vector>

#include "game/core/ContentReader.h"
#include "game/core/GameEnums.h"
#include "game/core/MapContent.h"
#include "game/core/MenuRecords.h"
#include "game/core/MissionRecords.h"

namespace game {

// The modes and their levels, as content/modes.json authors them once for
// both sides: the mode-selection screen reads its UIGameMode and UILevelData
// from here and the gameplay scene its Mode and Level, so a mode's name (the
// first part of its cleared-level key) and a level's type can never differ
// between the two.

// A placed enemy of a sniper level. Where it stands, which way it faces and
// where it heads come from target `target` of the level's sniper placement
// on the map being played.
struct SniperEnemyEntry {
    EnemyType type = EnemyType::Simple;
    EnemyBehaviour behaviour = EnemyBehaviour::StandWatch;
    int target = 0;
    float hitPoints = 100.0f;
    float damage = 2.0f;
    int wayPointCount = 0;
    // For MoveToTarget and Runing: head for the map's guarded spot of this
    // number instead of the placement's own target point; -1 for none.
    int guardedSpot = -1;
};

struct LevelEntry {
    std::string name;
    LevelType type = LevelType::Shooting;
    std::string description;  // the menu's level details
    std::string briefing;     // typed out when the level starts
    int perkPoints = 0;
    int minimumReward = 0;
    int enemiesCount = 0;
    bool guarded = false;  // the map's guarded spots are switched on for this level
    int placement = 0;     // sniper levels: the map's sniper placement the player takes
    std::vector<SniperEnemyEntry> enemies;
    std::vector<GameReward> rewards;
};

struct ModeEntry {
    std::string name;
    GameModes mode = GameModes::none;
    int index = 0;
    bool isAvailable = true;
    int completeLevelsCount = 0;
    int completeLevelsModeIndex = 0;
    std::vector<LevelEntry> levels;
};

inline constexpr int kModeCount = 6;

// The mode at each mode index (the integer stored under gameModeKey).
GameModes ModeAtIndex(int modeIndex);
// The command line's word for each mode index: sniper, assault, tdm,
// galting (or gatling), companion, teamsup, in any case; -1 for another word.
int ModeIndexOfWord(std::string_view word);
std::string ModeWordAt(int modeIndex);  // empty outside 0 to 5

// The modes whose missions arm the chosen super power: the wave modes. A
// sniper's perch and an even team match have none, so the menu offers the
// choice only for these.
bool ModeHasSuperPower(GameModes mode);

// Reads the "modes" array of modes.json into `out` and checks it as a table.
void ReadModeTable(ContentReader::Object& root, std::vector<ModeEntry>& out);

// The sniper levels' placements, targets and guarded spots must exist on
// every map, as every map plays every level. Returns the first fault as
// "<JSON path>: <what is wrong>", or an empty text.
std::string CheckLevelsAgainstMaps(const std::vector<ModeEntry>& modes, const std::vector<MapContent>& maps);

// The mode-selection screen's records.
std::vector<UIGameMode> MenuModes(const std::vector<ModeEntry>& modes);

}  // namespace game
