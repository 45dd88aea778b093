// Team kills, the kill feed, the TeamsUp scoreboard and the player's respawn.
//
// Who is credited: the damage code reports a kill with the killer's member
// index. A death nobody of the other side dealt (a kill within one team, a
// blast nobody set off) arrives with killer -1: the victim's side still loses
// the member (a death to the victim, a point or a round kill to the other
// side, so a TeamsUp round still ends when a team is wiped), but no member is
// credited with the kill; the feed shows the victim alone.
#include <optional>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/combat/FPSPlayer.h"
#include "game/core/GameConfiguration.h"
#include "game/core/ScreenFade.h"
#include "game/mission/GamePlayController.h"
#include "game/teams/KillInfoItem.h"
#include "game/teams/MemberItem.h"

namespace game {

using GC = GameConfiguration;

namespace {

constexpr float kRespawnFade = 2.0f;
constexpr float kRespawnInvulnerability = 2.0f;
constexpr float kRespawnHitPoints = 100.0f;

bool Valid(const std::vector<TDMMemberStats>& team, int i) {
    return i >= 0 && i < static_cast<int>(team.size());
}

// A member by index, or nobody (no flag, no name) for an index the team does not have.
TDMMemberStats MemberOr(const std::vector<TDMMemberStats>& team, int i) {
    return Valid(team, i) ? team[static_cast<size_t>(i)] : TDMMemberStats{};
}

void Credit(std::vector<TDMMemberStats>& killers, int killerID, std::vector<TDMMemberStats>& victims,
            int killedID) {
    if (Valid(killers, killerID)) ++killers[static_cast<size_t>(killerID)].kills;
    if (Valid(victims, killedID)) ++victims[static_cast<size_t>(killedID)].deaths;
}

void MarkDead(std::vector<rv::Ref<MemberItem>>& rows, int i) {
    if (i < 0 || i >= static_cast<int>(rows.size())) return;
    if (MemberItem* row = rows[static_cast<size_t>(i)].Get()) row->MemberDead();
}

}  // namespace

int GamePlayController::RandomMember(const std::vector<TDMMemberStats>& team) {
    return team.empty() ? -1 : GetWorld().GetRandom().Between(0, static_cast<int>(team.size()));
}

void GamePlayController::ShowTeamScores() {
    if (rv::Text* t = txt_TeamAScoreTDM.Get()) t->text = std::to_string(teamAScore);
    if (rv::Text* t = txt_TeamBScoreTDM.Get()) t->text = std::to_string(teamBScore);
}

void GamePlayController::AddKillEntry(const TDMMemberStats& killer, const TDMMemberStats& killed) {
    if (!itemKillInfo) return;
    rv::SceneObject& entry = GetWorld().Spawn(itemKillInfo);
    if (rv::SceneObject* feed = pnl_KillInfoShowcase.Get()) {
        entry.SetParent(feed, /*keepWorld=*/false);
        entry.SetIndexInParent(0);  // the newest on top
    }
    if (KillInfoItem* item = entry.Find<KillInfoItem>(/*includeOff=*/true))
        item->Init(killer, killed);
    else
        rv::Log::Error("[GamePlayController] The kill-feed template '" + itemKillInfo.name +
                       "' carries no KillInfoItem.");
}

void GamePlayController::InitNewKillEntryByTeamA(int killerID, int killedID) {
    AddKillEntry(MemberOr(teamAData, killerID), MemberOr(teamBData, killedID));
    Credit(teamAData, killerID, teamBData, killedID);
}

void GamePlayController::InitNewKillEntryByTeamB(int killerID, int killedID) {
    AddKillEntry(MemberOr(teamBData, killerID), MemberOr(teamAData, killedID));
    Credit(teamBData, killerID, teamAData, killedID);
}

void GamePlayController::TDMEnemyKilledByA(int killerID, int killedID) {
    if (m_teamMatchOver) return;  // the clock has run out: the score stands
    ++countForDeathSounds;
    ++teamAScore;
    ShowTeamScores();
    const rv::SceneObject* fallen =
        killedID >= 0 && killedID < static_cast<int>(ref_TeamB.size()) ? ref_TeamB[killedID].Get() : nullptr;
    InitNewKillEntryByTeamA(killerID, killedID);
    SpawnTDMEnemy(killedID);
    Retarget(ref_TeamA, fallen, "C");
    if (countForDeathSounds >= 3) {
        CallLater(DelayedCall::PlaySoundOnEnemyDeath, 0.5f);
        countForDeathSounds = 0;
    }
}

void GamePlayController::TDMCampanionKilledByB(int killerID, int killedID) {
    if (m_teamMatchOver) return;
    ++teamBScore;
    ShowTeamScores();
    const rv::SceneObject* fallen =
        killedID >= 0 && killedID < static_cast<int>(ref_TeamA.size()) ? ref_TeamA[killedID].Get() : nullptr;
    InitNewKillEntryByTeamB(killerID, killedID);
    SpawnTDMCampanian(killedID);
    Retarget(ref_TeamB, fallen, "E");
}

void GamePlayController::PlayerKilledInTDM() {
    if (m_teamMatchOver) return;
    ++teamBScore;
    ShowTeamScores();
    InitNewKillEntryByTeamB(RandomMember(teamBData), 0);
    Retarget(ref_TeamB, player.Get(), "E");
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
    character->EnableLook();
    // The walker keeps the body upright on its own: its rotation is never
    // left to the physics, so there is nothing more to freeze here.
    const int stored = GC::GetGameIntegerGameValue(GC::gameSelectedWeapon);
    std::optional<GameWeapons> selected;
    if (stored >= 0 && stored < static_cast<int>(GC::gameWeapons.size()))
        selected = GC::gameWeapons[static_cast<size_t>(stored)].weaponKey;
    character->Rearm(selected);
    CallLater(DelayedCall::Delay, kRespawnInvulnerability);
}

void GamePlayController::TeamsBMemberKilled(int killerID, int killedID) {
    if (m_roundOver) return;  // a death after the wipe changes nothing
    ++teamARoundKIlls;
    Credit(teamAData, killerID, teamBData, killedID);
    MarkDead(ref_TeamBMembers, killedID);
    CheckRoundStatus();
}

void GamePlayController::TeamsAMemberKilled(int killerID, int killedID) {
    if (m_roundOver) return;
    ++teamBRoundKIlls;
    Credit(teamBData, killerID, teamAData, killedID);
    MarkDead(ref_TeamAMembers, killedID);
    CheckRoundStatus();
}

void GamePlayController::PlayerKilled() {
    if (m_roundOver) return;
    ++teamBRoundKIlls;
    Credit(teamBData, RandomMember(teamBData), teamAData, 0);
    MarkDead(ref_TeamAMembers, 0);
    CheckRoundStatus();
}

TDMMemberStats GamePlayController::GetBotStats(int i) const {
    if (i >= 0 && i < static_cast<int>(teamAData.size())) return teamAData[static_cast<size_t>(i)];
    return {};
}

}  // namespace game
