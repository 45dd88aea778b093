#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/MissionRecords.h"

namespace rv {
class ParticleSystem;
}

namespace game {

// A pickup left by a dead enemy or released by a broken reward box: it shows
// one kind of reward, glows in a drawn colour and gives its reward when the
// player walks into it. An enemy's drop vanishes after 6 s.
class EnemyDeathWeapon : public rv::Component {
  public:
    // The operation it registers for a delayed call, by name.
    struct DelayedCall {
        static constexpr char Reset[] = "Reset";
    };

    std::vector<glm::u8vec4> availableColors;
    // 0 and 1: glows tinted with the drawn colour; 2: extra effect for gold
    // from a reward box; 3: extra effect for any reward-box pickup.
    std::vector<rv::Ref<rv::ParticleSystem>> particles;
    std::vector<GameRewardAttributes> rewards;
    const GameRewardAttributes* currentreward = nullptr;  // one of `rewards`
    bool isTriggered = false;
    std::function<void()> callBackReward;

    // A reward (a reward box's) or none (an enemy's drop).
    void Init(const GameReward* reward, const glm::vec3& position);
    const GameRewardAttributes* GetReward(const GameReward& reward) const;
    void InitReward(const GameRewardAttributes* kind);
    void Reset();
    void GiveReward();

    void OnCreated() override;
    void OnColliderEntered(rv::Collider& other) override;

  private:
    void RunCallBack();
};

}  // namespace game
