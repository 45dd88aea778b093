#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "game/combat/RoleHandle.h"

namespace rv {
class World;
}

namespace game {

enum class GameWeapons : int;

// What a mission or a range sets up on the player between lives: where it
// stands and faces, its health and guard, its look and its weapons.
class PlayerSetup {
  public:
    // Moves the capsule with the walker; false when there is no walker to move.
    virtual bool Teleport(const glm::vec3& position) = 0;
    virtual void SetLookYaw(float degrees) = 0;
    virtual void LevelLook() = 0;
    virtual void EnableLook() = 0;
    virtual void RestoreHitPoints() = 0;
    virtual void SetInvulnerable(bool on) = 0;
    // Hands the weapon set its weapons again, with `held` carried if the set has it.
    virtual void Rearm(std::optional<GameWeapons> held) = 0;

    static RoleHandle<PlayerSetup> Find(const rv::World& world);

  protected:
    ~PlayerSetup() = default;
};

}  // namespace game
