#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/RewardBoxTarget.h"
#include "game/core/MissionRecords.h"

namespace game {

// A reward box of a Reward level: shot open, it breaks apart and releases
// its pickup at `spawnPoint`.
class LevelRewardItem : public rv::Component, public RewardBoxTarget {
public:
    rv::Ref<rv::SceneObject> box;         // the model that is blown apart
    rv::Ref<rv::SceneObject> spawnPoint;  // where the pickup appears
    float health = 100.0f;
    GameReward myReward;

    void Init(const GameReward& reward);
    // 150 per hit of a sniper rifle, 20 of any other weapon.
    void ApplyDamage(int damage) override;
    bool IsBroken() const { return m_broken; }

private:
    bool m_broken = false;
};

}  // namespace game
