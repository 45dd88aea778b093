#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/MissionRoles.h"

namespace game {

class AI;

// One body-part collider of an NPC (head, torso, a limb) on the NPC layer,
// tagged "Flesh". Player hits are multiplied here and heads count headshots.
class LocationDamage : public rv::Component {
  public:
    rv::Ref<AI> AIComponent;
    RoleHandle<KillAccounting> killAccounting;  // counts the headshots
    float damageMultiplier = 1.0f;
    float damageForce = 2.0f;
    bool isHeadShot = false;
    std::string headShot;  // clip, optional
    bool headShotState = false;
    float sloMoKillChance = 0.0f;
    float sloMoTime = 0.9f;

    void ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos,
                     rv::SceneObject* attacker, bool isPlayer, bool isExplosion);

    void OnEnabled() override;
};

}  // namespace game
