#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "game/combat/RoleHandle.h"
#include "game/core/TeamRecords.h"

namespace rv {
class SceneObject;
}

namespace game {

class WeaponBehavior;

// The small roles through which the combat layer (weapon set, damage, NPCs,
// aiming) reports to the mission of its scene. The mission controller
// implements them; tests use recording stand-ins. Combat code never includes
// the mission folder: the mission builds on combat. The scene builder hands
// each combat object the handles it needs (MissionLinks); a firing range
// hands none, and every report is then simply not made.

// Deaths and headshots outside the team modes, and the end of the mission.
class KillAccounting {
  public:
    virtual void SetEnemiesKilledCount() = 0;
    virtual void SetHeadShotCount() = 0;
    virtual void SpawnRandomReward(const glm::vec3& position) = 0;
    virtual void MissionFailed() = 0;
    virtual void OnGameFail() = 0;

  protected:
    ~KillAccounting() = default;
};

// The weapon set and the sniper scope the mission runs.
class WeaponScope {
  public:
    // In test mode the mission keeps the weapons it was given.
    virtual bool IsTestMode() const = 0;
    virtual void SetWeapons(const std::vector<WeaponBehavior*>& weapons) = 0;
    virtual void SetCurrentWeapon(WeaponBehavior* weapon) = 0;
    virtual void ZoomToggle() = 0;
    virtual bool IsScopeShown() const = 0;

  protected:
    ~WeaponScope() = default;
};

// The damage figure over a hit body part.
class FloatingDamage {
  public:
    virtual void TriggerFloatingDamage(rv::SceneObject& hit, int id) = 0;

  protected:
    ~FloatingDamage() = default;
};

// Team modes: a death is reported here instead when isTDM is set or the
// stored mode index is 5.
class TeamLedger {
  public:
    virtual void TDMEnemyKilledByA(int killerID, int killedID) = 0;
    virtual void TDMCampanionKilledByB(int killerID, int killedID) = 0;
    virtual void PlayerKilledInTDM() = 0;
    virtual void TeamsBMemberKilled(int killerID, int killedID) = 0;
    virtual void TeamsAMemberKilled(int killerID, int killedID) = 0;
    virtual void PlayerKilled() = 0;
    virtual TDMMemberStats GetBotStats(int i) const = 0;
    virtual void ReSpawnPlayer() = 0;

  protected:
    ~TeamLedger() = default;
};

// The handles a scene builder hands to the combat objects it makes.
struct MissionLinks {
    RoleHandle<KillAccounting> kills;
    RoleHandle<WeaponScope> scope;
    RoleHandle<FloatingDamage> floatingDamage;
    RoleHandle<TeamLedger> teams;

    // Every role from one component that implements them all.
    template <class Impl>
    static MissionLinks To(Impl& impl) {
        return {&impl, &impl, &impl, &impl};
    }
};

}  // namespace game
