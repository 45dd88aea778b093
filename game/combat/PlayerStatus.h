#pragma once
#include <glm/vec3.hpp>

#include "game/combat/RoleHandle.h"

namespace rv {
class World;
}

namespace game {

class WeaponBehavior;

// What the HUD shows of the player: health, the weapon in hand, and the
// moments of the last hit landed, hit taken and kill. FPSPlayer implements
// it; HUD pieces hold this role instead of the whole character.
class PlayerStatus {
  public:
    virtual bool IsDead() const = 0;
    virtual float HitPoints() const = 0;
    virtual float MaximumHitPoints() const = 0;
    virtual WeaponBehavior* CurrentWeapon() const = 0;
    virtual double LastHitTime() const = 0;
    // Where the last hit on the player came from, and when.
    virtual glm::vec3 LastDamageFrom() const = 0;
    virtual double LastDamageTime() const = 0;
    virtual double LastKillTime() const = 0;
    virtual int KillsNoted() const = 0;

    // The live player of the world, if any.
    static RoleHandle<PlayerStatus> Find(const rv::World& world);

  protected:
    ~PlayerStatus() = default;
};

}  // namespace game
