#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "game/core/Place.h"

namespace rv {
class Random;
}

namespace game {

class GamePlayController;
class LootBox;
class WeaponItem;
struct GameReward;
struct MissionWiring;

// What a mission hands out besides the fight: the drops of fallen enemies,
// a reward level's boxes on their spots, and the loot box's weapon screen
// with the tile its cycle is on; with the sounds of picking them up.
class MissionRewards {
  public:
    // The mission it is part of, whose sequences, scene wiring and weapons it
    // uses; the mission owns the rewards and outlives them.
    void Attach(GamePlayController& mission);

    void SpawnRandomReward(const glm::vec3& position);
    void SpawnReward(const GameReward& reward, const glm::vec3& position);
    rv::Sequence SpawnRewardBoxes();
    void LootBoxTriggered(LootBox& box);
    rv::Sequence GiveRandomWeaponFromLootBox();
    rv::Sequence RandomingWeapons();
    void PlayCoinsSFX();
    void PlayPickupSFX();
    void PlayBoostUpSounds();

    // Every spot free again, for `count` spots.
    void ResetSpots(size_t count) { m_spotsTaken.assign(count, 0); }
    // A uniform draw among the spots of `points` not yet taken, now taken;
    // null when every spot is.
    const Place* TakeSpot(const std::vector<Place>& points, rv::Random& random);

    void AddTile(WeaponItem* tile);
    const std::vector<rv::Ref<WeaponItem>>& Tiles() const { return m_tiles; }
    WeaponItem* Highlighted() const;
    void Highlight(WeaponItem* tile);

  private:
    GamePlayController* m_mission = nullptr;
    const MissionWiring* m_scene = nullptr;
    std::vector<int> m_spotsTaken;
    std::vector<rv::Ref<WeaponItem>> m_tiles;
    rv::Ref<WeaponItem> m_highlighted;
};

}  // namespace game
