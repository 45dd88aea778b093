#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"

namespace game {

// Something that blows up: a barrel, a grenade. Damage lowers its hit
// points; the first time they reach 0 it detonates and every character and
// body in range takes blast damage, as an explosion and not the player's.
class ExplosiveObject : public rv::Component {
  public:
    float hitPoints = 10.0f;
    bool detonated = false;
    float blastRadius = 7.0f;
    float blastDamage = 200.0f;  // at the centre, falling to 0 at the edge
    float blastForce = 12.0f;
    float detonationDelay = 0.0f;
    float fuseTime = 0.0f;  // > 0: detonates this long after it is enabled (a grenade)
    bool destroyOnDetonate = true;
    std::string explosionClip = "sfx_Explosion";
    // Who set it off or threw it, so a team match can credit the kill.
    rv::Ref<rv::SceneObject> instigator;

    void ApplyDamage(float damage);
    void ApplyDamage(float damage, rv::SceneObject* by);
    // The blast itself, at once: damage, push, effect and sound.
    void Explode();
    int BlastVictims() const { return m_victims; }

    void OnEnabled() override;

  private:
    rv::Sequence Detonate();
    rv::Sequence Fuse();
    int m_victims = 0;
};

}  // namespace game
