#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "game/combat/MissionRoles.h"

namespace rv {
class Image;
class RigidBody;
}  // namespace rv

namespace game {

class AI;

// The health of one NPC character, on its root object. Every hit on the
// character ends here, directly or through a body part (LocationDamage);
// its death is reported to the mission controller or the team handlers.
class CharacterDamage : public rv::Component {
  public:
    float hitPoints = 100.0f;
    float initialHitPoints = 100.0f;
    rv::Event<> onDie;
    rv::Ref<AI> AIComponent;
    rv::Ref<rv::SceneObject> hbCanvas;  // overhead health bar, optional
    rv::Ref<rv::Image> img_HB;          // its fill, optional
    rv::Ref<rv::SceneObject> coinsExplosion;
    rv::Ref<rv::SceneObject> gunObj;  // the NPC's gun model; the spawner hides it for Custom enemies
    // Where its death is reported, handed by the scene builder.
    RoleHandle<KillAccounting> killAccounting;
    RoleHandle<TeamLedger> teamLedger;
    float sloMoDeathChance = 0.0f;
    float sloMoDeathTime = 0.9f;
    bool sloMoBackstab = false;
    float sloMoBackstabTime = 0.9f;
    std::vector<rv::Ref<rv::RigidBody>> bodies;
    bool ragdollActive = false;
    bool isWolf = false;
    glm::vec3 attackerPos2{0.0f};
    glm::vec3 attackDir2{0.0f};
    bool explosionCheck = false;

    // How long a dead body stays before it is removed.
    float deadBodyTime = 8.0f;

    void ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos,
                     rv::SceneObject* attacker, bool isPlayer, bool isExplosion, rv::RigidBody* hitBody,
                     float bodyForce);

    bool IsDead() const { return hitPoints <= 0.0f; }
    float HealthRatio() const;

    // Hands the body to the ragdoll: every body becomes dynamic and the hit
    // body is pushed along the attack.
    void RagDollDie(rv::RigidBody* hitBody, float bodyForce);
    // The dead-body replacement of characters without a ragdoll: the brain,
    // gun and hit boxes go, the body falls and stays for deadBodyTime.
    void Die();

    void OnEnabled() override;
    void OnFrame() override;

  private:
    bool IsTeamA() const;
    void EndLife();
};

}  // namespace game
