#pragma once
#include <string>
#include <vector>

#include "game/core/ContentReader.h"
#include "game/core/TeamRecords.h"

namespace game {

// content/teams.json: who the bots of the team matches are, and how long
// the matches run. The menu's line-up and leaderboard name their bots from
// the same lists as a match started without the menu, so one edit reaches
// every place a player meets them.
struct TeamTable {
    std::vector<std::string> botNames;  // generated players: opponents, TeamsUp's bots, leaderboard rows
    TeamAttributes playerTeam;          // the player's team: its name and its bots' names
    float matchSeconds = 180.0f;        // a team death match
    float roundSeconds = 120.0f;        // a TeamsUp round's clock
    float startCountdown = 5.0f;        // before each TeamsUp round
    int rounds = 3;                     // TeamsUp rounds a match
};

// Five a side, the player member 0 of team A.
inline constexpr int kTeamSize = 5;

void ReadTeamTable(ContentReader::Object& root, TeamTable& out);

}  // namespace game
