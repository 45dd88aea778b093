#pragma once
#include <string>

#include "game/core/GameEnums.h"
#include "game/mission/MissionPhase.h"

namespace game {

// What a mission shows of itself to those who watch it (the bot, the
// benches, a terminal line): a copy, taken when asked.
struct MissionSummary {
    GameModes mode = GameModes::none;
    int levelIndex = 0;
    bool hasLevel = false;
    LevelType levelType = LevelType::none;
    MissionPhase phase = MissionPhase::playing;
    MissionState result = MissionState::none;

    int kills = 0;
    int headShots = 0;
    int levelEnemies = 0;
    int waveIndex = 0;  // the waves whose spawning has finished
    int waveCount = 0;
    int lastWaveSize = 0;  // the size of the wave before waveIndex, 0 with none

    bool zoomed = false;

    int teamAScore = 0;
    int teamBScore = 0;
    int playerKills = 0;  // team A's first member, the player, in a team match
    std::string matchStatus;
    int totalRounds = 0;

    bool pauseShown = false;
    bool lootScreenShown = false;
    bool resultShown = false;
    bool teamResultShown = false;
};

}  // namespace game
