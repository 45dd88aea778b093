#pragma once
#include <vector>

#include "engine/runtime/Ref.h"
#include "game/core/Place.h"

namespace rv {
class Random;
}

namespace game {

class WeaponItem;

// What a mission hands out besides the fight: the reward spots a level's
// boxes take, and the loot box's weapon tiles with the one its cycle is on.
class MissionRewards {
  public:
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
    std::vector<int> m_spotsTaken;
    std::vector<rv::Ref<WeaponItem>> m_tiles;
    rv::Ref<WeaponItem> m_highlighted;
};

}  // namespace game
