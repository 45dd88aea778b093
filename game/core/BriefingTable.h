#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/core/ContentReader.h"
#include "game/core/GameEnums.h"
#include "game/core/MapContent.h"
#include "game/core/ModeTable.h"

namespace game {

// What a level asks of the player, as its briefing tells it: a fight, runners
// to stop before they reach a guarded spot, a boss to bring down, or crates
// to break.
enum class LevelKind { Shooting, Runners, Boss, Reward };
inline constexpr size_t kLevelKindCount = 4;
const char* LevelKindName(LevelKind kind);
LevelKind KindOfLevel(const LevelEntry& level);

// content/briefings.json: the mission radio's lines for each map, mode and
// level kind. A level takes the line of its kind in turn (the n-th level of
// that kind in its mode takes line n, round the list), so consecutive levels
// of one kind hear different lines. A line may name the map's own places:
// {perch} the sniper placement the level is played from, {spots} the guarded
// spots its runners make for. A map, mode or kind the table leaves out takes
// the level's own briefing from modes.json.
struct MapBriefings {
    int map = 0;
    GameModes mode = GameModes::none;
    std::array<std::vector<std::string>, kLevelKindCount> lines;  // by LevelKind
};

struct BriefingTable {
    std::vector<MapBriefings> entries;

    // The briefing of level `level` (array position) of mode `modeIndex` on
    // `map`, with its places filled in; the level's own when the table has no
    // line for it, and empty when there is no such level.
    std::string For(const std::vector<ModeEntry>& modes, int modeIndex, size_t level,
                    const MapContent& map) const;
    size_t LineCount() const;
    // The kinds of level a mode has that the table gives no line on a map,
    // as "map 1 Sniper Runners": those levels fall back to their own.
    std::vector<std::string> Uncovered(const std::vector<ModeEntry>& modes,
                                       const std::vector<MapContent>& maps) const;
};

// Reads the table and checks each line on its own: known places only, and
// each where it means something ({perch} in sniper lines, {spots} in runner
// lines). `modes` is the mode table read before it.
void ReadBriefingTable(ContentReader::Object& root, const std::vector<ModeEntry>& modes, BriefingTable& out);

// Every entry's map must exist. Returns the first fault as
// "<JSON path>: <what is wrong>", or an empty text.
std::string CheckBriefingsAgainstMaps(const BriefingTable& table, const std::vector<MapContent>& maps);

}  // namespace game
