/*
 * Runs a pickup from its appearance to its removal. Init chooses a reward, dresses the object and
 * switches it on; a touch by the player or a call to GiveReward then runs the stored action, which
 * ends in Reset. The callBackReward member links these steps: InitReward builds it, RunCallBack
 * runs it, and Reset treats it as the sign that the pickup is still open, so the ending happens
 * once.
 */
#include "game/mission/EnemyDeathWeapon.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"

namespace game {

using GC = GameConfiguration;

void EnemyDeathWeapon::OnCreated() {
    // Registered under its name before Init can ask for the delayed call by that name.
    RegisterCall(DelayedCall::Reset, [this] { Reset(); });
}

// Only the type of a given reward is used; the quantity comes from the matching entry in rewards.
// A null reward means a random entry and a time limit.
void EnemyDeathWeapon::Init(const GameReward* reward, const glm::vec3& position) {
    rv::Random& random = GetWorld().GetRandom();
    const glm::u8vec4 drawn = availableColors.empty() ? glm::u8vec4(255) : random.Pick(availableColors);
    // Scales bytes to the 0 to 1 range: (255, 128, 0, 255) becomes about (1, 0.5, 0, 1). An empty
    // colour list gives white.
    const glm::vec4 colour = glm::vec4(drawn) / 255.0f;

    if (reward) {
        currentreward = GetReward(*reward);
    } else {
        // This points into rewards, so that vector must not be resized while the pickup is in use.
        currentreward = rewards.empty() ? nullptr : &random.Pick(rewards);
        // If the player takes it after 5 seconds, the action is already cleared, and a delayed
        // Reset at 6 seconds returns at its first line.
        CallLater(DelayedCall::Reset, 6.0f);
    }
    InitReward(currentreward);

    for (size_t i = 0; i < 2 && i < particles.size(); ++i)
        if (rv::ParticleSystem* glow = particles[i].Get()) {
            glow->startColor = colour;
            // The same colour with alpha 0, so the glow fades out without changing hue.
            glow->endColor = glm::vec4(glm::vec3(colour), 0.0f);
            glow->Object().SetOn(true);
        }

    // All models go off before the chosen one goes on, so entries sharing a model still show it.
    for (const GameRewardAttributes& kind : rewards)
        if (rv::SceneObject* model = kind.obj_Reward.Get()) model->SetOn(false);
    if (currentreward)
        if (rv::SceneObject* model = currentreward->obj_Reward.Get()) model->SetOn(true);

    // Placed before it is switched on, so it does not appear at its old position.
    Object().SetPosition(position);
    Object().SetOn(true);

    if (reward) {
        if (currentreward && currentreward->type == RewardType::Gold && particles.size() > 2)
            if (rv::ParticleSystem* p = particles[2].Get()) p->Object().SetOn(true);
        if (particles.size() > 3)
            if (rv::ParticleSystem* p = particles[3].Get()) p->Object().SetOn(true);
    }
}

// The first entry of a type wins; later ones of the same type can only come up in the random draw.
const GameRewardAttributes* EnemyDeathWeapon::GetReward(const GameReward& reward) const {
    for (const GameRewardAttributes& kind : rewards)
        if (kind.type == reward.rewardType) return &kind;
    return nullptr;
}

void EnemyDeathWeapon::InitReward(const GameRewardAttributes* kind) {
    callBackReward = nullptr;
    if (!kind) return;
    // Copied into the action, which therefore does not depend on the entry still being there when
    // it runs.
    const int quantity = kind->quantity;
    switch (kind->type) {
        case RewardType::Gold:
            callBackReward = [this, quantity] {
                GC::SetVariableIntegerGameValue(GC::gameGoldKey, quantity);
                if (GamePlayController* c = GamePlayController::Instance()) c->PlayCoinsSFX();
                Reset();
            };
            break;
        case RewardType::MediKit:
            callBackReward = [this, quantity] {
                GC::SetVariableIntegerGameValue(GC::gameMedicalKit, quantity);
                if (GamePlayController* c = GamePlayController::Instance()) c->PlayPickupSFX();
                Reset();
            };
            break;
        case RewardType::Weapon:
            if (!kind->isWeapon) break;
            callBackReward = [this, quantity] {
                if (GamePlayController* c = GamePlayController::Instance()) {
                    c->GiveWeapon(quantity);
                    c->PlayPickupSFX();
                }
                Reset();
            };
            break;
        case RewardType::Grenade:
            callBackReward = [this, quantity] {
                GC::SetVariableIntegerGameValue(GC::gameGrenade, quantity);
                if (GamePlayController* c = GamePlayController::Instance()) c->PlayPickupSFX();
                Reset();
            };
            break;
        case RewardType::none:
        case RewardType::PerPoints:
            break;
    }
}

void EnemyDeathWeapon::RunCallBack() {
    // The action ends with Reset, which clears callBackReward: run a copy so
    // the running function is not destroyed under itself.
    if (!callBackReward) return;
    auto action = callBackReward;
    action();
}

void EnemyDeathWeapon::Reset() {
    if (!callBackReward) return;
    callBackReward = nullptr;
    Object().SetOn(false);
    // The object is hidden at once but destroyed only 2 seconds later.
    Object().Destroy(2.0f);
    GamePlayController* c = GamePlayController::Instance();
    const bool sniperMission = GC::GetGameIntegerGameValue(GC::gameModeKey) == 0;
    const bool rewardLevel = c && c->CurrentLevel() && c->CurrentLevel()->type == LevelType::Reward;
    // For mode 0 and reward levels the controller is told here, when the pickup has been taken or
    // has run out.
    if (c && (sniperMission || rewardLevel)) c->SetEnemiesKilledCount();
}

void EnemyDeathWeapon::GiveReward() {
    RunCallBack();
}

void EnemyDeathWeapon::OnColliderEntered(rv::Collider& other) {
    if (other.Object().tag != "Player" || isTriggered) return;
    // Set before the action runs, so further contacts by the player do nothing.
    isTriggered = true;
    RunCallBack();
}

}  // namespace game
