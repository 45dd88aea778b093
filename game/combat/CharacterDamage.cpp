/*
 * Takes hits on an NPC from first wound to removal of the body. ApplyDamage may turn the NPC on
 * its attacker, subtracts the health, records the attack and, at zero, reports the death and picks
 * RagDollDie or Die. Both go through EndLife, then use the recorded attack to push or drop the
 * body. OnFrame keeps the health bar's fill in step.
 */
#include "game/combat/CharacterDamage.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "game/character/CharacterPose.h"
#include "game/combat/AI.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/DeathReport.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/WeaponBehavior.h"

namespace game {

namespace {
constexpr float kRetaliationRatio = 0.65f;
constexpr float kBackstabFactor = 32.0f;
}  // namespace

// The hit points held at this moment become the full value for HealthRatio, so health has to be
// set before enabling. The bodies gathered here later decide the kind of death.
void CharacterDamage::OnEnabled() {
    initialHitPoints = hitPoints;
    if (!AIComponent) AIComponent.Reset(Get<AI>());
    bodies.clear();
    for (rv::RigidBody* body : Object().FindAll<rv::RigidBody>(true)) bodies.emplace_back(body);
}

float CharacterDamage::HealthRatio() const {
    return initialHitPoints > 0.0f ? hitPoints / initialHitPoints : 0.0f;
}

bool CharacterDamage::IsTeamA() const {
    const AI* ai = AIComponent.Get();
    return ai && ai->isPlayerCampanion;
}

void CharacterDamage::ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos,
                                  rv::SceneObject* attacker, bool isPlayer, bool isExplosion,
                                  rv::RigidBody* hitBody, float bodyForce) {
    // A character already at zero ignores further hits, so its death is not reported twice.
    if (hitPoints <= 0.0f) return;
    AI* ai = AIComponent.Get();
    if (isPlayer) {
        // The player cannot hurt the companion: such a hit ends before it changes anything.
        if (IsTeamA()) return;
        if (rv::SceneObject* bar = hbCanvas.Get()) bar->SetOn(true);
    }

    // Retaliation looks at the health before this hit, so a first hit that
    // nearly kills does not turn the character; the next one does.
    const float ratioBefore = HealthRatio();
    // With 100 hit points and hits of 40, the first sees a ratio of 1.0 and changes nothing; the
    // second sees 0.6, below 0.65, and turns the NPC. Setting damaged keeps later hits from
    // switching the target again.
    if (ai && !ai->damaged && !ai->huntPlayer && ratioBefore < kRetaliationRatio && attacker &&
        !isExplosion) {
        if (isPlayer) {
            if (!ai->ignoreFriendlyFire) {
                ai->target = ai->playerObj;
                const FPSPlayer* player = ai->playerObj ? ai->playerObj->Get<FPSPlayer>() : nullptr;
                // A quarter of the capsule height, as in TargetAimPoint: 1.8 gives 0.45 above the
                // player's origin.
                ai->targetEyeHeight = (player ? player->CapsuleHeight() : 1.8f) * 0.25f;
                ai->playerAttacked = true;
                ai->TargetAIComponent.Reset();
                ai->damaged = true;
            }
        } else if (AI* other = attacker->Get<AI>(); other && other->factionNum != ai->factionNum) {
            ai->target.Reset(attacker);
            ai->TargetAIComponent.Reset(other);
            ai->targetEyeHeight = other->eyeHeight;
            ai->damaged = true;
        }
    }

    if (hitPoints - damage <= 0.0f) {
        hitPoints = 0.0f;
    } else {
        const PlayerWeapons* weapons = ai ? ai->PlayerWeaponsComponent.Get() : nullptr;
        const WeaponBehavior* weapon = weapons ? weapons->CurrentWeaponBehaviorComponent : nullptr;
        // The factor applies only to a hit that would not kill by itself. A damage of 5 becomes
        // 160, which takes 100 hit points below zero and so into the death path below.
        if (ai && ai->playerIsBehind && weapon && weapon->InMeleeSwing()) {
            hitPoints -= kBackstabFactor * damage;
            if (sloMoBackstab)
                if (FPSPlayer* player = FPSPlayer::Find(GetWorld()))
                    player->ActivateBulletTime(sloMoBackstabTime);
        } else {
            hitPoints -= damage;
        }
    }

    // Stored before the death branch because RagDollDie and Die read them.
    attackerPos2 = attackerPos;
    attackDir2 = attackDir;
    explosionCheck = isExplosion;
    if (ai) {
        // Sense compares this time with the clock to report the NPC as recently hurt.
        ai->attackedTime = GetTime().time();
        ai->HearNoise(attackerPos, 1e6f, -1);  // a hit is always noticed
    }

    if (hitPoints > 0.0f) return;

    onDie.Emit();
    if (!IsTeamA())
        if (rv::SceneObject* bar = hbCanvas.Get()) bar->SetOn(false);
    ReportDeath(*this, attacker, isPlayer, isExplosion);
    if (isPlayer)
        if (FPSPlayer* player = FPSPlayer::Find(GetWorld())) player->NoteKill();
    if (ai)
        if (rv::AudioSource* voice = ai->vocalFx.Get()) voice->Stop();
    if (isPlayer && GetWorld().GetRandom().Fraction() <= sloMoDeathChance)
        if (FPSPlayer* player = FPSPlayer::Find(GetWorld())) player->ActivateBulletTime(sloMoDeathTime);

    // A single body, or none, is not a ragdoll, so the character falls by its pose instead.
    if (bodies.size() > 1) {
        if (!ragdollActive) RagDollDie(hitBody, bodyForce);
    } else {
        Die();
    }
}

void CharacterDamage::OnFrame() {
    if (IsTeamA()) return;
    if (rv::Image* fill = img_HB.Get()) fill->SetFillFraction(HealthRatio());
}

// The part common to both deaths. The brain is told before its component is disabled, and the
// object is destroyed only after deadBodyTime, so the callers can still work on the body
// afterwards.
void CharacterDamage::EndLife() {
    if (AI* ai = AIComponent.Get()) {
        ai->OnDeath();
        ai->SetEnabled(false);
    }
    if (NPCAttack* attack = Get<NPCAttack>()) attack->SetEnabled(false);
    // What is left no longer stops bullets nor bumps the player.
    for (rv::Collider* c : Object().FindAll<rv::Collider>(true)) {
        if (c->isTrigger) continue;
        c->Object().layer = combat_layers::kDeadBody;
    }
    if (AI* ai = AIComponent.Get(); ai && ai->objectWithAnims)
        if (rv::Animator* animator = ai->objectWithAnims->Get<rv::Animator>())
            animator->SetFlag(CharacterPose::kDying, true);
    if (AI* ai = AIComponent.Get(); ai && ai->campanionAttributes.canvas)
        ai->campanionAttributes.canvas->SetOn(false);
    Object().Destroy(deadBodyTime);
}

void CharacterDamage::RagDollDie(rv::RigidBody* hitBody, float bodyForce) {
    ragdollActive = true;
    EndLife();
    for (const auto& ref : bodies) {
        rv::RigidBody* body = ref.Get();
        if (!body) continue;
        body->kinematic = false;
        body->affectedByGravity = true;
    }
    if (CharacterPose* pose = Object().Find<CharacterPose>()) pose->frozen = true;
    // The body still goes limp, but without a push.
    if (isWolf || !hitBody) return;
    glm::vec3 dir = attackDir2;
    // A blast throws the body away from its centre, with three times the force; a bullet pushes
    // along its own path. If neither gives a usable direction, the push goes straight up.
    if (explosionCheck || glm::length(dir) < 1e-4f) dir = hitBody->Object().Position() - attackerPos2;
    if (glm::length(dir) < 1e-4f) dir = glm::vec3(0.0f, 1.0f, 0.0f);
    const float force = explosionCheck ? bodyForce * 3.0f : bodyForce;
    hitBody->ApplyCentralImpulse(glm::normalize(dir) * force);
}

void CharacterDamage::Die() {
    EndLife();
    if (CharacterPose* pose = Object().Find<CharacterPose>()) {
        glm::vec3 from = attackDir2;
        // Falls along the attack, or away from the attacker's position for an explosion or a
        // missing direction.
        if (explosionCheck || glm::length(from) < 1e-4f) from = Object().Position() - attackerPos2;
        pose->fallDirection = from;
    }
}

}  // namespace game
