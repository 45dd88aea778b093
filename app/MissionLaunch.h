#pragma once
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "game/core/GameContent.h"

namespace rv {
class Random;
class World;
}  // namespace rv

namespace rv::app {

// A mission named on the command line: MODE:LEVEL@MAP.
struct MissionChoice {
    std::string word;  // sniper, assault, tdm, galting, companion, teamsup
    int modeIndex = 0;
    int level = 1;
    int map = 0;
    std::string SceneName() const { return "Gameplay" + std::to_string(map); }
};

// Reads and checks MODE:LEVEL@MAP against the content: a known mode, a level
// the mode has (any level for the team matches, which have none) and a map
// whose gameplay scene exists. Nothing on a fault, with `error` saying why.
// Mode words are read in any case. A level given to a mode without levels
// is ignored, and `warning` says so.
std::optional<MissionChoice> ParseMissionChoice(const std::string& text, const game::GameContent& content,
                                                const World& world, std::string& error, std::string& warning);

// Stores what the mode selection would store for that mission and publishes
// the weapon table; the caller then opens the gameplay scene.
void StoreMissionChoice(const MissionChoice& choice, const game::GameContent& content);

// For a team match the menu did not line up: builds both teams as the menu
// would, the player (stored name, flag and avatar) member 0 of team A, and
// for TeamsUp starts the match at round one as the menu's start does.
void LineUpMissionTeams(const MissionChoice& choice, const game::GameContent& content, Random& random);

}  // namespace rv::app

namespace rv::app {

// --mission: opens the first scene (which places the objects that live for
// the whole run and writes a new store's first-run values), stores the
// mission's choices and opens its gameplay scene. Prints the fault and
// returns false for a mission that cannot be played.
bool OpenMission(World& world, const std::string& text, const game::GameContent& content);

// A machine without a display shows nothing to play with, so unless the run
// names its own scene or mission, or says --set demo=off, the bot plays this
// mission headless and prints its progress.
inline constexpr const char* kDemoMission = "assault:1@0";
bool WantsDemoMission(const Options& options, bool noDisplay);

}  // namespace rv::app
