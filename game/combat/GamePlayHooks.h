#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "game/core/GameEnums.h"
#include "game/core/TeamRecords.h"

namespace rv {
class SceneObject;
}

namespace game {

class WeaponBehavior;

// Where the combat layer (weapon set, damage, NPCs, aiming) meets the mission
// controller of the gameplay scene. GamePlayController implements it; tests
// use a recording stand-in. Combat code never includes the mission folder:
// the mission builds on combat, and combat reports back through this.
class GamePlayHooks {
  public:
    virtual ~GamePlayHooks() = default;

    // The implementation in the loaded scene, or null (a firing range, a test
    // without a controller). Found by a scene search each time, so it is never
    // stale after a scene load.
    static GamePlayHooks* Find() {
        rv::World* world = rv::World::Current();
        return world ? world->FindComponent<GamePlayHooks>(/*includeOff=*/true) : nullptr;
    }

    // Weapon set.
    virtual bool IsTestMode() const = 0;
    virtual void SetWeapons(const std::vector<WeaponBehavior*>& weapons) = 0;
    virtual void SetCurrentWeapon(WeaponBehavior* weapon) = 0;
    virtual void ZoomToggle() = 0;
    virtual bool IsScopeShown() const = 0;

    // Damage and death reports outside the team modes.
    virtual void TriggerFloatingDamage(rv::SceneObject& hit, int id) = 0;
    virtual void SetHeadShotCount() = 0;
    virtual void SetEnemiesKilledCount() = 0;
    virtual void SpawnRandomReward(const glm::vec3& position) = 0;
    virtual void MissionFailed() = 0;
    virtual void OnGameFail() = 0;

    // Team modes: a death is reported here instead when isTDM is set or the
    // stored mode index is 5. The team-match issue fills these in.
    virtual void TDMEnemyKilledByA(int killerID, int killedID) = 0;
    virtual void TDMCampanionKilledByB(int killerID, int killedID) = 0;
    virtual void PlayerKilledInTDM() = 0;
    virtual void TeamsBMemberKilled(int killerID, int killedID) = 0;
    virtual void TeamsAMemberKilled(int killerID, int killedID) = 0;
    virtual void PlayerKilled() = 0;
    virtual TDMMemberStats GetBotStats(int i) const = 0;
    virtual void ReSpawnPlayer() = 0;
};

}  // namespace game
