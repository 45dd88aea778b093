// The head-up display and the player aids: super power, medical kits,
// auto-shoot, the sniper scope and floating damage numbers, kept by the
// mission's player aids.
#include <cmath>

#include "game/mission/GamePlayController.h"

namespace game {

// Gives callers one front for the player aids: button handlers, other mission code and the
// after-frame hook call the controller, which passes each request with its arguments to m_aids and
// hands back what it returns. The display is refreshed from OnAfterFrame through UpdateDisplay. No
// aid state is kept here, and only the tolerance check is worked out on the spot.
void GamePlayController::OnAfterFrame() {
    UpdateDisplay();
}

void GamePlayController::UpdateDisplay() {
    m_aids.UpdateDisplay();
}

void GamePlayController::InitPlayerSuperPower() {
    m_aids.InitPlayerSuperPower();
}

rv::Sequence GamePlayController::InitSuperPower() {
    return m_aids.InitSuperPower();
}

void GamePlayController::StartRefillingCurrentSuperPower() {
    m_aids.StartRefillingCurrentSuperPower();
}

void GamePlayController::RefillingAnimation() {
    m_aids.RefillingAnimation();
}

// The bound is strict: 0.5 against 0.75 with a tolerance of 0.25 is false, and a tolerance of zero
// is false even for equal values. A NaN on either side also gives false.
bool GamePlayController::IsApproximately(float a, float b, float tolerance) {
    return std::fabs(a - b) < tolerance;
}

void GamePlayController::OnMedicalKit() {
    m_aids.OnMedicalKit();
}

void GamePlayController::ApplyMedicalKit() {
    m_aids.ApplyMedicalKit();
}

void GamePlayController::OnAutoShoot() {
    m_aids.OnAutoShoot();
}

void GamePlayController::InitAutoShootButton() {
    m_aids.InitAutoShootButton();
}

void GamePlayController::ZoomToggle() {
    m_aids.ZoomToggle();
}

bool GamePlayController::IsScopeShown() const {
    return m_aids.IsScopeShown();
}

void GamePlayController::InitSniperZoom(bool v) {
    m_aids.InitSniperZoom(v);
}

void GamePlayController::TriggerFloatingDamage(rv::SceneObject& hit, int id) {
    m_aids.TriggerFloatingDamage(hit, id);
}

int GamePlayController::RollDamage() {
    return m_aids.RollDamage();
}

}  // namespace game
