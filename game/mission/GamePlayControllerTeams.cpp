// The team handlers of the combat contract. Team matches arrive with the
// team-match issue; until then a team death reaches these and changes nothing.
#include "game/mission/GamePlayController.h"

namespace game {

void GamePlayController::TDMEnemyKilledByA(int /*killerID*/, int /*killedID*/) {}
void GamePlayController::TDMCampanionKilledByB(int /*killerID*/, int /*killedID*/) {}
void GamePlayController::PlayerKilledInTDM() {}
void GamePlayController::TeamsBMemberKilled(int /*killerID*/, int /*killedID*/) {}
void GamePlayController::TeamsAMemberKilled(int /*killerID*/, int /*killedID*/) {}
void GamePlayController::PlayerKilled() {}

TDMMemberStats GamePlayController::GetBotStats(int i) const {
    if (i >= 0 && i < static_cast<int>(teamAData.size())) return teamAData[static_cast<size_t>(i)];
    return {};
}

void GamePlayController::ReSpawnPlayer() {}

}  // namespace game
