// Enemy drops, reward boxes and the loot box's weapon screen.
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/OpacityGroup.h"
#include "game/mission/EnemyDeathWeapon.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/LevelRewardItem.h"
#include "game/mission/LootBox.h"
#include "game/store/WeaponItem.h"

namespace game {

namespace {
const char* kRandomingTag = "RandomingWeapons";
}

void GamePlayController::SpawnRandomReward(const glm::vec3& position) {
    if (currentMode == GameModes::Sniper) return;
    if (!deathReward) return;
    rv::SceneObject& drop = GetWorld().Spawn(deathReward, position);
    EnemyDeathWeapon* d = drop.Get<EnemyDeathWeapon>();
    if (!d) return;
    // A team match pays its gold on the result screen, 25 a kill; its drops
    // are the other pickups, so the balance grows by what that screen shows.
    if (IsTeamMode()) {
        std::erase_if(d->rewards, [](const GameRewardAttributes& kind) {
            if (kind.type != RewardType::Gold) return false;
            if (rv::SceneObject* model = kind.obj_Reward.Get()) model->SetOn(false);
            return true;
        });
    }
    d->Init(nullptr, position);
}

void GamePlayController::SpawnReward(const GameReward& reward, const glm::vec3& position) {
    if (!deathReward) return;
    rv::SceneObject& drop = GetWorld().Spawn(deathReward, position);
    if (EnemyDeathWeapon* d = drop.Get<EnemyDeathWeapon>()) d->Init(&reward, position);
}

rv::Sequence GamePlayController::SpawnRewardBoxes() {
    if (!currentLevel || !itemLevelReward) co_return;
    for (size_t i = 0; i < currentLevel->rewards.size(); ++i) {
        rv::SceneObject& box = GetWorld().Spawn(itemLevelReward);
        if (LevelRewardItem* item = box.Get<LevelRewardItem>()) item->Init(currentLevel->rewards[i]);
        const Place* spot = GetRandomPoint(availablePointsForRewards);
        if (!spot && !availablePointsForRewards.empty())
            spot = &GetWorld().GetRandom().Pick(availablePointsForRewards);
        if (spot) box.SetPosition(spot->position);
        co_await rv::Wait(0.5f);
    }
}

void GamePlayController::LootBoxTriggered(LootBox& /*box*/) {
    if (rv::SceneObject* screen = scrnWeapons.Get()) screen->SetOn(true);
    StartSequence(GiveRandomWeaponFromLootBox());
}

rv::Sequence GamePlayController::GiveRandomWeaponFromLootBox() {
    int t = 2;
    StartSequence(RandomingWeapons(), kRandomingTag);
    while (t > 0) {
        --t;
        co_await rv::Wait(1.0f);
    }
    StopSequences(kRandomingTag);
    // The highlight of the tile the cycle stopped on stays off with the screen.
    if (WeaponItem* tile = m_rewards.Highlighted())
        if (auto* group = tile->Get<rv::OpacityGroup>()) group->sensitive = false;
    if (rv::SceneObject* screen = scrnWeapons.Get()) screen->SetOn(false);
    if (WeaponItem* tile = m_rewards.Highlighted()) GiveWeapon(tile->weaponAttributes.weaponKey);
}

rv::Sequence GamePlayController::RandomingWeapons() {
    // Draws among all tiles but the last: the weapon at the end of the table
    // is never handed out by the loot box.
    const auto& tiles = m_rewards.Tiles();
    const int count = static_cast<int>(tiles.size());
    if (count < 2) co_return;
    WeaponItem* tile = tiles[static_cast<size_t>(GetWorld().GetRandom().Between(0, count - 1))].Get();
    if (!tile) co_return;
    m_rewards.Highlight(tile);
    rv::Ref<rv::OpacityGroup> group(tile->Get<rv::OpacityGroup>());
    if (group) group->sensitive = true;
    co_await rv::Wait(0.075f);
    if (group) group->sensitive = false;
    StartSequence(RandomingWeapons(), kRandomingTag);
}

void GamePlayController::PlayCoinsSFX() {
    PlayOnController(sfx_Coins);
}

void GamePlayController::PlayPickupSFX() {
    PlayOnController(sfx_Pickup);
}

void GamePlayController::PlayBoostUpSounds() {
    if (boostUpSounds.empty()) return;
    PlayOnController(GetWorld().GetRandom().Pick(boostUpSounds));
}

}  // namespace game
