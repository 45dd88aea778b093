#include "game/combat/DeathReport.h"

#include "engine/runtime/SceneObject.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/ExplosiveObject.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/core/GameConfiguration.h"

namespace game {

namespace {

constexpr int kTeamsUpModeIndex = 5;
constexpr int kNoKiller = -1;

int IdOf(const rv::SceneObject& o) {
    const NPCAttack* attack = o.Get<NPCAttack>();
    return attack ? attack->GetID() : 0;
}

// Who really dealt a hit: a blast is credited to whoever set it off.
rv::SceneObject* Instigator(rv::SceneObject* attacker, bool isExplosion) {
    if (!attacker || !isExplosion) return attacker;
    if (const ExplosiveObject* explosive = attacker->Get<ExplosiveObject>())
        return explosive->instigator.Get();
    return attacker;
}

void CreditPlayerKill(CharacterDamage& victim, KillAccounting* kills) {
    if (rv::SceneObject* coins = victim.coinsExplosion.Get()) coins->SetOn(true);
    GameConfiguration::SetVariableIntegerGameValue(GameConfiguration::gameKillsKey, 1);
    if (kills) kills->SpawnRandomReward(victim.Object().Position());
}

}  // namespace

bool IsTeamDeathMatch() {
    return GameConfiguration::isTDM;
}

bool IsTeamsUp() {
    return !GameConfiguration::isTDM &&
           GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameModeKey) == kTeamsUpModeIndex;
}

void ReportDeath(CharacterDamage& victim, rv::SceneObject* attacker, bool isPlayer, bool isExplosion) {
    KillAccounting* kills = victim.killAccounting.Get();
    TeamLedger* ledger = victim.teamLedger.Get();
    const AI* victimAI = victim.AIComponent.Get();
    const bool victimTeamA = victimAI && victimAI->isPlayerCampanion;

    if (IsTeamDeathMatch() || IsTeamsUp()) {
        const bool tdm = IsTeamDeathMatch();
        const int victimId = IdOf(victim.Object());
        rv::SceneObject* killer = Instigator(attacker, isExplosion);
        // The player's own grenade counts as the player's kill.
        const bool byPlayer = isPlayer || (killer && killer->Get<FPSPlayer>());
        const AI* killerAI = killer ? killer->Get<AI>() : nullptr;
        if (byPlayer && !victimTeamA) {
            if (ledger) {
                if (tdm)
                    ledger->TDMEnemyKilledByA(0, victimId);
                else
                    ledger->TeamsBMemberKilled(0, victimId);
            }
            CreditPlayerKill(victim, kills);
            return;
        }
        if (!ledger) return;
        // A kill within one team, or a blast nobody of the other side set
        // off, credits no member (killer -1), but the victim's side still
        // loses the member: the other side scores and the victim respawns
        // (TDM) or stays down (TeamsUp) as after any death.
        const bool credited = killerAI && killerAI->isPlayerCampanion != victimTeamA;
        const int killerId = credited ? IdOf(*killer) : kNoKiller;
        if (!victimTeamA) {
            if (tdm)
                ledger->TDMEnemyKilledByA(killerId, victimId);
            else
                ledger->TeamsBMemberKilled(killerId, victimId);
        } else if (tdm) {
            if (victimAI && victimAI->campanionAttributes.canvas)
                victimAI->campanionAttributes.canvas->SetOn(false);
            ledger->TDMCampanionKilledByB(killerId, victimId);
        } else {
            ledger->TeamsAMemberKilled(killerId, victimId);
        }
        return;
    }

    if (victimTeamA) return;
    if (kills) {
        kills->SpawnRandomReward(victim.Object().Position());
        kills->SetEnemiesKilledCount();
    }
    if (rv::SceneObject* coins = victim.coinsExplosion.Get()) coins->SetOn(true);
    GameConfiguration::SetVariableIntegerGameValue(GameConfiguration::gameKillsKey, 1);
}

}  // namespace game
