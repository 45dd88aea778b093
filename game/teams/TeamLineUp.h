#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "game/core/TeamRecords.h"
#include "game/core/TeamTable.h"

namespace game {

// Where the members' names and pictures come from.
struct LineUpSources {
    std::string playerName;
    std::string playerFlag;
    std::string playerAvatar;
    std::vector<std::string> flags;    // country flags to draw from
    std::vector<std::string> avatars;  // avatar pictures to draw from
};

struct LineUp {
    std::vector<TDMMemberStats> teamA;  // member 0 is the player
    std::vector<TDMMemberStats> teamB;
};

// The two teams of five the menu builds. For the team death match the
// player's team-mates take names from the player's team without repeats,
// and the opponents names drawn without repeats from a pool of 10 to 14
// bot names; for TeamsUp every bot takes any bot name (repeats possible).
LineUp MakeLineUp(bool teamDeathMatch, const TeamTable& table, const LineUpSources& sources,
                  rv::Random& random);

}  // namespace game
