/*
 * Passes a hit on one body part to the character that owns it, reached through the part's AI,
 * along with this part's rigid body and force. Hits from the player are scaled first and may then
 * set off the headshot sound, slow motion and headshot counts; other hits end once they are passed
 * on.
 */
#include "game/combat/LocationDamage.h"

#include <glm/geometric.hpp>

#include "engine/physics/RigidBody.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/character/Effects.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/FPSPlayer.h"
#include "game/core/GameConfiguration.h"

namespace game {

namespace {
constexpr float kHeadShotSoundRange = 15.0f;
}  // namespace

// Re-arms the kill effects, which otherwise play once for this part.
void LocationDamage::OnEnabled() {
    headShotState = false;
}

void LocationDamage::ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos,
                                 rv::SceneObject* attacker, bool isPlayer, bool isExplosion) {
    AI* ai = AIComponent.Get();
    CharacterDamage* owner = ai ? ai->CharacterDamageComponent.Get() : nullptr;
    if (!owner) {
        rv::Log::Warning("[LocationDamage] '" + Object().name +
                         "' has no AIComponent with a CharacterDamageComponent; wire the body part to its "
                         "character's AI. The hit is ignored.");
        return;
    }
    rv::RigidBody* body = Get<rv::RigidBody>();
    if (!isPlayer) {
        owner->ApplyDamage(damage, attackDir, attackerPos, attacker, false, isExplosion, body, damageForce);
        return;
    }
    // A player hit of 20 on a part with multiplier 3 is passed on as 60.
    owner->ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, true, isExplosion, body,
                       damageForce);

    const glm::vec3 here = Object().Position();
    // Must come after the damage call, so that hitPoints shows the outcome of this hit.
    // headShotState keeps further hits on the dead body from repeating the sound and slow motion.
    if (!headShot.empty() && !headShotState && owner->hitPoints <= 0.0f &&
        glm::distance(here, attackerPos) < kHeadShotSoundRange && !isExplosion) {
        ClipSettings settings;
        settings.volume = 0.6f;
        settings.spatialMix = 0.0f;
        settings.pitch = 1.0f;
        settings.minDistance = 1.0f;
        settings.maxDistance = 500.0f;
        PlayClipDetached(GetWorld(), headShot, here, settings);
        if (GetWorld().GetRandom().Fraction() <= sloMoKillChance)
            if (FPSPlayer* player = FPSPlayer::Find(GetWorld())) player->ActivateBulletTime(sloMoTime);
        headShotState = true;
    }

    if (isHeadShot) {
        GameConfiguration::SetVariableIntegerGameValue(GameConfiguration::gameHeadShotsKey, 1);
        if (KillAccounting* kills = killAccounting.Get()) kills->SetHeadShotCount();
    }
}

}  // namespace game
