#include "game/mission/LevelRewardItem.h"

#include "engine/runtime/World.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/ShatterRig.h"

namespace game {

void LevelRewardItem::Init(const GameReward& reward) {
    myReward = reward;
    if (rv::SceneObject* b = box.Get()) b->SetOn(true);
}

void LevelRewardItem::ApplyDamage(int damage) {
    // Several pellets of one shotgun blast can arrive in the frame that breaks
    // the box; only the first break releases a pickup, or one box would count
    // twice towards the level.
    if (m_broken) return;
    health -= static_cast<float>(damage);
    if (health > 0.0f) return;
    m_broken = true;
    GamePlayController* controller = GamePlayController::Instance();
    if (rv::SceneObject* b = box.Get()) {
        if (ShatterRig* rig = ShatterRig::Find(GetWorld())) rig->Shatter(*b);
    }
    const glm::vec3 at = spawnPoint ? spawnPoint->Position() : Object().Position();
    if (controller) controller->SpawnReward(myReward, at);
    Object().Destroy(2.0f);
    Object().SetOn(false);
}

}  // namespace game
