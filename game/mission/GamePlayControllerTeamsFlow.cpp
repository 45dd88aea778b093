// The team matches' flow, run by the mission's team match.
#include "game/mission/GamePlayController.h"

namespace game {

// Exposes the team match through the controller: set-up, timers, spawning, target choice and round
// checks all go to m_team, which holds the match's state. Steps that take time are returned as
// sequences for the caller to run, while the plain calls finish before they return. Nothing here
// enforces an order between them.
void GamePlayController::InitTeamsData() {
    m_team.InitTeamsData();
}

rv::Sequence GamePlayController::TDMTimer() {
    return m_team.TDMTimer();
}

rv::Sequence GamePlayController::RoundTimer() {
    return m_team.RoundTimer();
}

rv::Sequence GamePlayController::WaitBeforeStartMatch() {
    return m_team.WaitBeforeStartMatch();
}

rv::Sequence GamePlayController::SpawnTeamA() {
    return m_team.SpawnTeamA();
}

rv::Sequence GamePlayController::SpawnTeamB() {
    return m_team.SpawnTeamB();
}

rv::Sequence GamePlayController::SpawnTeams() {
    return m_team.SpawnTeams();
}

void GamePlayController::SpawnTDMEnemy(int id) {
    m_team.SpawnTDMEnemy(id);
}

void GamePlayController::SpawnTDMCampanian(int id) {
    m_team.SpawnTDMCampanian(id);
}

// The side is passed on as text without being checked here, and the object returned stays owned by
// others.
rv::SceneObject* GamePlayController::GetMyTarget(const std::string& side) {
    return m_team.GetMyTarget(side);
}

void GamePlayController::AssignCampanionTarget() {
    m_team.AssignCampanionTarget();
}

void GamePlayController::StartTeamsUpMode() {
    m_team.StartTeamsUpMode();
}

void GamePlayController::AssigningTargets() {
    m_team.AssigningTargets();
}

void GamePlayController::CheckRoundStatus() {
    m_team.CheckRoundStatus();
}

rv::Sequence GamePlayController::TeamsRoundComplete(RoundStatus status) {
    return m_team.TeamsRoundComplete(status);
}

rv::Sequence GamePlayController::TDMCompleted() {
    return m_team.TDMCompleted();
}

std::string GamePlayController::GetTDMMatchStatusString() const {
    return m_team.StatusText();
}

// Called on the TeamMatch class and not on m_team, so a key can be built without consulting the
// running match.
std::string GamePlayController::MemberTallyKey(char team, int i, const char* what) {
    return TeamMatch::MemberTallyKey(team, i, what);
}

}  // namespace game
