// Enemy drops, reward boxes and the loot box's weapon screen.
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/OpacityGroup.h"
#include "game/mission/EnemyDeathWeapon.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/LevelRewardItem.h"
#include "game/mission/LootBox.h"
#include "game/mission/MissionRewards.h"
#include "game/store/WeaponItem.h"

namespace game {

namespace {
// Places the pickups a mission hands out and runs the loot box's weapon draw. Enemy drops and
// level boxes are spawned from the scene's templates and then given their reward. For a loot box,
// one sequence times the draw while a second one moves the highlight from tile to tile, and the
// tile highlighted last names the weapon given. The two share the highlighted tile and this tag,
// under which each step of the cycle is started so that one call can stop it. Attach has to run
// first.
const char* kRandomingTag = "RandomingWeapons";
}

void MissionRewards::Attach(GamePlayController& mission) {
    m_mission = &mission;
    m_scene = &mission.Wiring();
}

void MissionRewards::SpawnRandomReward(const glm::vec3& position) {
    if (m_mission->currentMode == GameModes::Sniper) return;
    if (!m_scene->deathReward) return;
    rv::SceneObject& drop = m_mission->GetWorld().Spawn(m_scene->deathReward, position);
    EnemyDeathWeapon* d = drop.Get<EnemyDeathWeapon>();
    if (!d) return;
    // A team match pays its gold on the result screen, 25 a kill; its drops
    // are the other pickups, so the balance grows by what that screen shows.
    if (m_mission->IsTeamMode()) {
        // The predicate also switches the model off, because erasing the entry alone would leave
        // the gold's object showing on the drop. This is done before Init is called on the drop.
        std::erase_if(d->rewards, [](const GameRewardAttributes& kind) {
            if (kind.type != RewardType::Gold) return false;
            if (rv::SceneObject* model = kind.obj_Reward.Get()) model->SetOn(false);
            return true;
        });
    }
    d->Init(nullptr, position);
}

// Gives the reward it is told to, so neither the Sniper check nor the removal of gold in
// SpawnRandomReward applies here.
void MissionRewards::SpawnReward(const GameReward& reward, const glm::vec3& position) {
    if (!m_scene->deathReward) return;
    rv::SceneObject& drop = m_mission->GetWorld().Spawn(m_scene->deathReward, position);
    if (EnemyDeathWeapon* d = drop.Get<EnemyDeathWeapon>()) d->Init(&reward, position);
}

// Spawns one box per reward, half a second apart.
rv::Sequence MissionRewards::SpawnRewardBoxes() {
    if (!m_mission->currentLevel || !m_scene->itemLevelReward) co_return;
    for (size_t i = 0; i < m_mission->currentLevel->rewards.size(); ++i) {
        rv::SceneObject& box = m_mission->GetWorld().Spawn(m_scene->itemLevelReward);
        if (LevelRewardItem* item = box.Get<LevelRewardItem>())
            item->Init(m_mission->currentLevel->rewards[i]);
        const Place* spot = TakeSpot(m_scene->availablePointsForRewards, m_mission->GetWorld().GetRandom());
        // More boxes than free spots: the extra ones share a spot drawn from the whole list. With
        // 3 free spots and 5 rewards, the first three boxes stand alone and the last two double
        // up. With no spots at all a box stays where it was spawned.
        if (!spot && !m_scene->availablePointsForRewards.empty())
            spot = &m_mission->GetWorld().GetRandom().Pick(m_scene->availablePointsForRewards);
        if (spot) box.SetPosition(spot->position);
        co_await rv::Wait(0.5f);
    }
}

void MissionRewards::LootBoxTriggered(LootBox& /*box*/) {
    if (rv::SceneObject* screen = m_scene->scrnWeapons.Get()) screen->SetOn(true);
    m_mission->StartSequence(GiveRandomWeaponFromLootBox());
}

// Lets the cycle run for two waits of one second, about 26 steps of 0.075 seconds at most, then
// gives the weapon it stopped on.
rv::Sequence MissionRewards::GiveRandomWeaponFromLootBox() {
    int t = 2;
    m_mission->StartSequence(RandomingWeapons(), kRandomingTag);
    while (t > 0) {
        --t;
        co_await rv::Wait(1.0f);
    }
    // Stopped before the highlight is read, so that no further step can change the tile between
    // switching its group off and giving its weapon.
    m_mission->StopSequences(kRandomingTag);
    // The highlight of the tile the cycle stopped on stays off with the screen.
    if (WeaponItem* tile = Highlighted())
        if (auto* group = tile->Get<rv::OpacityGroup>()) group->sensitive = false;
    if (rv::SceneObject* screen = m_scene->scrnWeapons.Get()) screen->SetOn(false);
    // No weapon is given when no tile has been highlighted, as with fewer than two tiles from the
    // start.
    if (WeaponItem* tile = Highlighted()) m_mission->GiveWeapon(tile->weaponAttributes.weaponKey);
}

// One step of the cycle: it lights a tile, waits, and starts the next step as a new sequence.
rv::Sequence MissionRewards::RandomingWeapons() {
    // Draws among all tiles but the last: the weapon at the end of the table
    // is never handed out by the loot box.
    const auto& tiles = Tiles();
    const int count = static_cast<int>(tiles.size());
    // Between leaves out its upper bound: 5 tiles draw an index from 0 to 3, and a single tile
    // would leave nothing to draw from.
    if (count < 2) co_return;
    WeaponItem* tile =
        tiles[static_cast<size_t>(m_mission->GetWorld().GetRandom().Between(0, count - 1))].Get();
    if (!tile) co_return;
    Highlight(tile);
    // Held as a Ref and tested again after the wait, since the tile may be gone by then.
    rv::Ref<rv::OpacityGroup> group(tile->Get<rv::OpacityGroup>());
    if (group) group->sensitive = true;
    co_await rv::Wait(0.075f);
    if (group) group->sensitive = false;
    m_mission->StartSequence(RandomingWeapons(), kRandomingTag);
}

void MissionRewards::PlayCoinsSFX() {
    m_mission->PlayOnController(m_scene->sfx_Coins);
}

void MissionRewards::PlayPickupSFX() {
    m_mission->PlayOnController(m_scene->sfx_Pickup);
}

// Pick needs at least one entry, so an empty list plays nothing.
void MissionRewards::PlayBoostUpSounds() {
    if (m_scene->boostUpSounds.empty()) return;
    m_mission->PlayOnController(m_mission->GetWorld().GetRandom().Pick(m_scene->boostUpSounds));
}

}  // namespace game
