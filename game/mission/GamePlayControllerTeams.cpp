// Team kills, the kill feed, the TeamsUp scoreboard and the player's respawn.
//
// Who is credited: the damage code reports a kill with the killer's member
// index. A death nobody of the other side dealt (a kill within one team, a
// blast nobody set off) arrives with killer -1: the victim's side still loses
// the member (a death to the victim, a point or a round kill to the other
// side, so a TeamsUp round still ends when a team is wiped), but no member is
// credited with the kill; the feed shows the victim alone.
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"
#include "game/core/ScreenFade.h"
#include "game/mission/GamePlayController.h"

namespace game {

using GC = GameConfiguration;

namespace {

constexpr float kRespawnFade = 2.0f;
constexpr float kRespawnInvulnerability = 2.0f;
constexpr float kRespawnHitPoints = 100.0f;

}  // namespace

void GamePlayController::InitNewKillEntryByTeamA(int killerID, int killedID) {
    m_team.ReportKillByA(killerID, killedID);
}

void GamePlayController::InitNewKillEntryByTeamB(int killerID, int killedID) {
    m_team.ReportKillByB(killerID, killedID);
}

void GamePlayController::TDMEnemyKilledByA(int killerID, int killedID) {
    if (IsTeamMatchOver()) return;  // the clock has run out: the score stands
    m_team.ScoreForA();
    m_team.ShowScores();
    auto& slotsB = m_team.SlotsB();
    const rv::SceneObject* fallen =
        killedID >= 0 && killedID < static_cast<int>(slotsB.size()) ? slotsB[killedID].Get() : nullptr;
    InitNewKillEntryByTeamA(killerID, killedID);
    SpawnTDMEnemy(killedID);
    Retarget(m_team.SlotsA(), fallen, "C");
    if (m_team.NoteDeathForSound(3)) CallLater(DelayedCall::PlaySoundOnEnemyDeath, 0.5f);
}

void GamePlayController::TDMCampanionKilledByB(int killerID, int killedID) {
    if (IsTeamMatchOver()) return;
    m_team.ScoreForB();
    m_team.ShowScores();
    auto& slotsA = m_team.SlotsA();
    const rv::SceneObject* fallen =
        killedID >= 0 && killedID < static_cast<int>(slotsA.size()) ? slotsA[killedID].Get() : nullptr;
    InitNewKillEntryByTeamB(killerID, killedID);
    SpawnTDMCampanian(killedID);
    Retarget(m_team.SlotsB(), fallen, "E");
}

void GamePlayController::PlayerKilledInTDM() {
    if (IsTeamMatchOver()) return;
    m_team.ScoreForB();
    m_team.ShowScores();
    InitNewKillEntryByTeamB(m_team.RandomMemberOfB(), 0);
    Retarget(m_team.SlotsB(), player.Get(), "E");
}

void GamePlayController::ReSpawnPlayer() {
    FPSPlayer* character = fps.Get();
    if (!character) return;
    if (character->levelLoadFadeObj) {
        rv::SceneObject& overlay = GetWorld().Spawn(character->levelLoadFadeObj);
        if (ScreenFade* fade = overlay.Find<ScreenFade>(/*includeOff=*/true))
            fade->FadeAndLoadLevel({0.0f, 0.0f, 0.0f, 1.0f}, kRespawnFade, /*fadeIn=*/true);
    }
    character->invulnerable = true;
    character->hitPoints = kRespawnHitPoints;
    if (!genericLevelStartPoints.empty())
        PlacePlayer(GetWorld().GetRandom().Pick(genericLevelStartPoints).position);
    if (SmoothMouseLook* look = character->MouseLookComponent.Get()) look->SetEnabled(true);
    // The walker keeps the body upright on its own: its rotation is never
    // left to the physics, so there is nothing more to freeze here.
    if (PlayerWeapons* set = character->PlayerWeaponsComponent.Get()) {
        const int stored = GC::GetGameIntegerGameValue(GC::gameSelectedWeapon);
        if (stored >= 0 && stored < static_cast<int>(GC::gameWeapons.size())) {
            const int slot = set->GetWeaponIndex(GC::gameWeapons[static_cast<size_t>(stored)].weaponKey);
            if (slot >= 0 && slot < static_cast<int>(set->weaponBehaviors.size()))
                if (WeaponBehavior* w = set->weaponBehaviors[static_cast<size_t>(slot)]) w->haveWeapon = true;
        }
        set->InitWeapon();
    }
    CallLater(DelayedCall::Delay, kRespawnInvulnerability);
}

void GamePlayController::TeamsBMemberKilled(int killerID, int killedID) {
    if (IsRoundOver()) return;  // a death after the wipe changes nothing
    m_team.MemberOfBDown(killerID, killedID);
    CheckRoundStatus();
}

void GamePlayController::TeamsAMemberKilled(int killerID, int killedID) {
    if (IsRoundOver()) return;
    m_team.MemberOfADown(killerID, killedID);
    CheckRoundStatus();
}

void GamePlayController::PlayerKilled() {
    if (IsRoundOver()) return;
    m_team.MemberOfADown(m_team.RandomMemberOfB(), 0);
    CheckRoundStatus();
}

TDMMemberStats GamePlayController::GetBotStats(int i) const {
    return m_team.MemberA(i);
}

}  // namespace game
