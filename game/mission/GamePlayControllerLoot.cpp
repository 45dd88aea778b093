// Enemy drops, reward boxes and the loot box's weapon screen, handed out by
// the mission's rewards.
#include "game/mission/GamePlayController.h"

namespace game {

// Puts the controller in front of m_rewards for drops, loot boxes and pickup sounds, so callers
// need only the controller. Arguments and results pass through unchanged, and no check is made on
// the way. The box work that spans frames comes back as a sequence for the caller to run.
void GamePlayController::SpawnRandomReward(const glm::vec3& position) {
    m_rewards.SpawnRandomReward(position);
}

void GamePlayController::SpawnReward(const GameReward& reward, const glm::vec3& position) {
    m_rewards.SpawnReward(reward, position);
}

rv::Sequence GamePlayController::SpawnRewardBoxes() {
    return m_rewards.SpawnRewardBoxes();
}

// The box goes on by non-const reference, so it must be alive for the call and may be changed by
// it.
void GamePlayController::LootBoxTriggered(LootBox& box) {
    m_rewards.LootBoxTriggered(box);
}

rv::Sequence GamePlayController::GiveRandomWeaponFromLootBox() {
    return m_rewards.GiveRandomWeaponFromLootBox();
}

rv::Sequence GamePlayController::RandomingWeapons() {
    return m_rewards.RandomingWeapons();
}

void GamePlayController::PlayCoinsSFX() {
    m_rewards.PlayCoinsSFX();
}

void GamePlayController::PlayPickupSFX() {
    m_rewards.PlayPickupSFX();
}

void GamePlayController::PlayBoostUpSounds() {
    m_rewards.PlayBoostUpSounds();
}

}  // namespace game
