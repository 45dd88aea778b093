/*
 * Turns reported deaths into scores, tallies, feed entries and scoreboard marks. A death match
 * report adds a point for the other side, shows it, writes the feed and sends the hunters after
 * new targets, and a fallen bot's slot is also spawned anew. A TeamsUp report counts towards the
 * wipe of a team, marks the victim's row and then checks the round. Reports that come after the
 * match or round is over are dropped. Attach must run first, because the reports use the mission
 * and its wiring unchecked.
 */
#include "game/mission/TeamMatch.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/mission/GamePlayController.h"
#include "game/teams/KillInfoItem.h"
#include "game/teams/MemberItem.h"

namespace game {

namespace {

bool Valid(const std::vector<TDMMemberStats>& team, int i) {
    return i >= 0 && i < static_cast<int>(team.size());
}

// A member by index, or nobody (no flag, no name) for an index the team does not have.
TDMMemberStats MemberOr(const std::vector<TDMMemberStats>& team, int i) {
    return Valid(team, i) ? team[static_cast<size_t>(i)] : TDMMemberStats{};
}

// The rows can be fewer than the members, or a row's widget already gone; either way the mark is
// skipped and the tallies are unaffected.
void MarkDead(std::vector<rv::Ref<MemberItem>>& rows, int i) {
    if (i < 0 || i >= static_cast<int>(rows.size())) return;
    if (MemberItem* row = rows[static_cast<size_t>(i)].Get()) row->MemberDead();
}

// Each index is checked on its own, so a killer of -1 still leaves the victim with a death, and an
// unknown victim still leaves the killer with a kill.
void Credit(std::vector<TDMMemberStats>& killers, int killerID, std::vector<TDMMemberStats>& victims,
            int killedID) {
    if (Valid(killers, killerID)) ++killers[static_cast<size_t>(killerID)].kills;
    if (Valid(victims, killedID)) ++victims[static_cast<size_t>(killedID)].deaths;
}

}  // namespace

void TeamMatch::Attach(GamePlayController& mission) {
    m_mission = &mission;
    m_scene = &mission.Wiring();
}

std::string TeamMatch::StatusText() const {
    if (m_scoreA == m_scoreB) return "Match Drawn";
    return m_scoreA > m_scoreB ? "Victory" : "Defeated";
}

void TeamMatch::ShowScores() const {
    if (rv::Text* t = m_scene->txt_TeamAScoreTDM.Get()) t->text = std::to_string(m_scoreA);
    if (rv::Text* t = m_scene->txt_TeamBScoreTDM.Get()) t->text = std::to_string(m_scoreB);
}

void TeamMatch::AddKillEntry(const TDMMemberStats& killer, const TDMMemberStats& killed) {
    // With no template wired, the feed is skipped but the caller's tallies still go ahead.
    if (!m_scene->itemKillInfo) return;
    rv::SceneObject& entry = m_mission->GetWorld().Spawn(m_scene->itemKillInfo);
    if (rv::SceneObject* feed = m_scene->pnl_KillInfoShowcase.Get()) {
        entry.SetParent(feed, /*keepWorld=*/false);
        entry.SetIndexInParent(0);  // the newest on top
    }
    // The search includes objects that are off, so a hidden entry still gets its names and flags.
    if (KillInfoItem* item = entry.Find<KillInfoItem>(/*includeOff=*/true))
        item->Init(killer, killed);
    else
        rv::Log::Error("[GamePlayController] The kill-feed template '" + m_scene->itemKillInfo.name +
                       "' carries no KillInfoItem.");
}

void TeamMatch::ReportKillByA(int killerID, int killedID) {
    AddKillEntry(MemberOr(m_teamA, killerID), MemberOr(m_teamB, killedID));
    Credit(m_teamA, killerID, m_teamB, killedID);
}

void TeamMatch::ReportKillByB(int killerID, int killedID) {
    AddKillEntry(MemberOr(m_teamB, killerID), MemberOr(m_teamA, killedID));
    Credit(m_teamB, killerID, m_teamA, killedID);
}

void TeamMatch::MemberOfBDown(int killerID, int killedID) {
    // Counted whoever the killer was, because HasAWipedB compares this number with team B's size;
    // leaving out uncredited deaths would keep a wiped team in the round.
    ++m_roundKillsA;
    Credit(m_teamA, killerID, m_teamB, killedID);
    MarkDead(m_rowsB, killedID);
}

void TeamMatch::MemberOfADown(int killerID, int killedID) {
    ++m_roundKillsB;
    Credit(m_teamB, killerID, m_teamA, killedID);
    MarkDead(m_rowsA, killedID);
}

int TeamMatch::RandomMemberOfB() {
    // The -1 passes through MemberOr and Credit as nobody, so callers need no check of their own.
    if (m_teamB.empty()) return -1;
    return m_mission->GetWorld().GetRandom().Between(0, static_cast<int>(m_teamB.size()));
}

TDMMemberStats TeamMatch::MemberA(int i) const {
    return MemberOr(m_teamA, i);
}

bool TeamMatch::NoteDeathForSound(int every) {
    // With every at 3, the first two deaths return false and the third returns true and starts
    // again from 0.
    if (++m_deathsForSound < every) return false;
    m_deathsForSound = 0;
    return true;
}

void TeamMatch::TDMEnemyKilledByA(int killerID, int killedID) {
    if (m_mission->IsTeamMatchOver()) return;  // the clock has run out: the score stands
    ScoreForA();
    ShowScores();
    auto& slotsB = m_slotsB;
    // Read before SpawnTDMEnemy works on the same slot, so Retarget gets the member that fell and
    // not whatever the slot holds afterwards. An index outside the slots gives null.
    const rv::SceneObject* fallen =
        killedID >= 0 && killedID < static_cast<int>(slotsB.size()) ? slotsB[killedID].Get() : nullptr;
    ReportKillByA(killerID, killedID);
    SpawnTDMEnemy(killedID);
    Retarget(m_slotsA, fallen, "C");
    if (NoteDeathForSound(3))
        m_mission->CallLater(GamePlayController::DelayedCall::PlaySoundOnEnemyDeath, 0.5f);
}

void TeamMatch::TDMCampanionKilledByB(int killerID, int killedID) {
    if (m_mission->IsTeamMatchOver()) return;
    ScoreForB();
    ShowScores();
    auto& slotsA = m_slotsA;
    // As for team B, the fallen member is read before its slot is spawned again.
    const rv::SceneObject* fallen =
        killedID >= 0 && killedID < static_cast<int>(slotsA.size()) ? slotsA[killedID].Get() : nullptr;
    ReportKillByB(killerID, killedID);
    SpawnTDMCampanian(killedID);
    Retarget(m_slotsB, fallen, "E");
}

void TeamMatch::PlayerKilledInTDM() {
    if (m_mission->IsTeamMatchOver()) return;
    ScoreForB();
    ShowScores();
    // This report names no killer, so a random member of team B gets the kill. The victim is 0,
    // the player's index in team A.
    ReportKillByB(RandomMemberOfB(), 0);
    Retarget(m_slotsB, m_scene->player.Get(), "E");
}

void TeamMatch::TeamsBMemberKilled(int killerID, int killedID) {
    if (m_mission->IsRoundOver()) return;  // a death after the wipe changes nothing
    MemberOfBDown(killerID, killedID);
    // Comes after the count, since the wipe test reads the round kills just raised.
    CheckRoundStatus();
}

void TeamMatch::TeamsAMemberKilled(int killerID, int killedID) {
    if (m_mission->IsRoundOver()) return;
    MemberOfADown(killerID, killedID);
    CheckRoundStatus();
}

void TeamMatch::PlayerKilled() {
    if (m_mission->IsRoundOver()) return;
    // The player is member 0 here too, and a drawn member of team B takes the credit.
    MemberOfADown(RandomMemberOfB(), 0);
    CheckRoundStatus();
}

}  // namespace game
