#pragma once

namespace game {

// What the player's weapon hits when it hits a reward box. The mission's
// LevelRewardItem implements it (combat never includes the mission); the
// weapon looks for it on the hit collider's object.
class RewardBoxTarget {
  public:
    virtual ~RewardBoxTarget() = default;
    virtual void ApplyDamage(int damage) = 0;
};

}  // namespace game
