/*
 * Each component acts from its on and off hooks: one starts a looping sequence of blasts, one sets
 * and clears the player's invulnerability, and one asks the mission to set up the super power.
 */
#include "game/mission/SuperPowerEffects.h"

#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/combat/ExplosiveObject.h"
#include "game/mission/GamePlayController.h"

namespace game {

void AirstrikeEffect::OnEnabled() {
    StartSequence(Strike());
}

rv::Sequence AirstrikeEffect::Strike() {
    co_await rv::Wait(0.3f);
    for (;;) {
        // The enemies still standing, the companion and the player's team spared.
        std::vector<AI*> targets;
        for (AI* npc : GetWorld().FindComponents<AI>())
            if (npc->IsAlive() && !npc->isPlayerCampanion && npc->Started()) targets.push_back(npc);
        // Pick gets a list with at least one entry; a pass that finds no target only waits, and
        // m_blasts stays as it was.
        if (!targets.empty()) {
            AI* target = GetWorld().GetRandom().Pick(targets);
            rv::SceneObject& blast = GetWorld().CreateObject("AirstrikeBlast");
            blast.SetPosition(target->Object().Position());
            auto& explosive = blast.Add<ExplosiveObject>();
            explosive.blastRadius = radius;
            explosive.blastDamage = damage;
            // One more than the object's own hit points exceeds them whatever they are, so radius
            // and damage are set first.
            explosive.ApplyDamage(explosive.hitPoints + 1.0f);
            ++m_blasts;
        }
        co_await rv::Wait(interval);
    }
}

void AdrenalineEffect::OnEnabled() {
    if (PlayerSetup* p = player.Get()) p->SetInvulnerable(true);
}

void AdrenalineEffect::OnDisabled() {
    if (PlayerSetup* p = player.Get()) p->SetInvulnerable(false);
}

void SuperPowerOffer::OnEnabled() {
    if (m_offered) return;
    // Without a controller the flag stays false, so a later switch-on tries again.
    if (GamePlayController* c = controller.Get()) {
        c->InitPlayerSuperPower();
        m_offered = true;
    }
}

}  // namespace game
