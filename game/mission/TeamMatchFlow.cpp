// The team match's flow: lining up, targets, clocks and the ends.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/combat/AI.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/TeamMatch.h"
#include "game/teams/MatchClock.h"
#include "game/teams/MemberItem.h"
#include "game/teams/TDMCompleteScreen.h"

namespace game {

using GC = GameConfiguration;

namespace {

// Paces the spawning: one pause before a team's first member and one after each member. SpawnTeamA
// with four members therefore takes 0.5 + 4 * 0.5 = 2.5 seconds before it starts SpawnTeamB.
constexpr float kSpawnInterval = 0.5f;
constexpr float kSpawnInvulnerability = 2.0f;
constexpr float kStuckSeconds = 4.0f;  // a bot that has not moved this long is sent on again

}  // namespace

// Slots and watch marks are sized to the member lists, so index i means the same member in
// m_teamA, m_slotsA and m_watchA, and likewise for team B. The spawn code relies on this and only
// fills slots that exist.
void TeamMatch::InitTeamsData() {
    // The team lists are GameConfiguration's own. A match starts from clean
    // tallies (a restart of a death match, or a new TeamsUp match, would
    // otherwise carry the last one's); TeamsUp keeps them over its rounds.
    const bool freshMatch = m_mission->currentMode != GameModes::TeamsUp ||
                            GC::GetGameIntegerGameValue(GC::gameTeamsRoundKey) == 0;
    // A stored round count of 0 means no round of this match has been recorded. TeamsRoundComplete
    // writes the count after a round and puts it back to 0 once the match is decided.
    if (freshMatch)
        for (auto* team : {&m_teamA, &m_teamB})
            for (TDMMemberStats& m : *team) m.kills = m.deaths = 0;
    m_slotsA.assign(m_teamA.size(), {});
    m_slotsB.assign(m_teamB.size(), {});
    m_watchA.assign(m_teamA.size(), {});
    m_watchB.assign(m_teamB.size(), {});
    // Only logged: the match goes on with an empty slot list, for which GetMyTarget returns null.
    if (m_teamA.empty() || m_teamB.empty())
        rv::Log::Error("[GamePlayController] A team match needs both teams; team A has " +
                       std::to_string(m_teamA.size()) + " members and team B " +
                       std::to_string(m_teamB.size()) + ".");
}

// The value is held by reference across the waits, so it must outlive the sequence; the callers
// pass member fields. A start of 3 shows 3, 2, 1 and 0 and drops to -1, so the end callback runs
// after four waits of one second, not three.
rv::Sequence TeamMatch::Countdown(float& value, rv::Ref<rv::Text> text, std::function<void()> end) {
    for (;;) {
        if (value < 0.0f) {
            end();
            co_return;
        }
        // The text is looked up on each tick, so the clock keeps counting and still reaches its
        // end when there is no label.
        if (rv::Text* t = text.Get()) t->text = MatchClockText(value);
        value -= 1.0f;
        co_await rv::Wait(1.0f);
    }
}

// Not a coroutine itself: the clock is loaded at the moment of the call, and Countdown's sequence
// is handed back for the caller to start. RoundTimer and WaitBeforeStartMatch work the same way.
rv::Sequence TeamMatch::TDMTimer() {
    m_matchClock = m_scene->tdm_MatchTime;
    return Countdown(m_matchClock, m_scene->txt_TimerTDM,
                     [this] { m_mission->StartSequence(TDMCompleted()); });
}

rv::Sequence TeamMatch::RoundTimer() {
    m_roundClock = m_scene->teams_RoundTime;
    return Countdown(m_roundClock, m_scene->txt_TimerTeams, [this] { CheckRoundStatus(); });
}

// Shares its label with RoundTimer, which only starts when this countdown ends, so the two never
// write to it at once.
rv::Sequence TeamMatch::WaitBeforeStartMatch() {
    m_startClock = m_scene->waitTime;
    return Countdown(m_startClock, m_scene->txt_TimerTeams, [this] {
        StartTeamsUpMode();
        // The handle is kept so that TeamsRoundComplete can stop the clock when a round is decided
        // before time runs out.
        m_roundTimer = m_mission->StartSequence(RoundTimer());
    });
}

// An object that is switched off counts as not live, whatever its health. A bot is judged by its
// AI and the player by FPSPlayer; anything with neither is live as long as it is on.
bool TeamMatch::IsLive(const rv::SceneObject* o) const {
    if (!o || !o->IsOnInTree()) return false;
    if (const AI* ai = o->Get<AI>()) return ai->IsAlive();
    if (const FPSPlayer* p = o->Get<FPSPlayer>()) return !p->IsDead();
    return true;
}

// The id is the member's index in its team, the same number as its slot. The caller must put the
// returned object into that slot, since targeting and the stuck watch look only at the slots.
rv::SceneObject* TeamMatch::SpawnBot(const rv::Template& from, const glm::vec3& at, const glm::quat& facing,
                                     int id, const std::string& name) {
    rv::SceneObject& bot = m_mission->GetWorld().Spawn(from, at, facing);
    if (NPCAttack* attack = bot.Get<NPCAttack>()) attack->SetID(id);
    bot.name = name;
    return &bot;
}

void TeamMatch::RetireFromSlot(std::vector<rv::Ref<rv::SceneObject>>& slots, int id) {
    // The fallen body stays a while, then makes room.
    if (id < 0 || id >= static_cast<int>(slots.size())) return;
    // The player is never destroyed here, because slot 0 of team A refers to the scene's own
    // player object. The slot is not cleared; the caller overwrites it with the replacement.
    if (rv::SceneObject* old = slots[static_cast<size_t>(id)].Get(); old && !old->Get<FPSPlayer>())
        old->Destroy(6.0f);
}

// Team A comes first because each team B bot draws its target from m_slotsA as it spawns. Team A's
// bots have nobody to hunt yet, so they get their targets at the end of SpawnTeamB.
rv::Sequence TeamMatch::SpawnTeamA() {
    co_await rv::Wait(kSpawnInterval);
    for (size_t i = 0; i < m_teamA.size() && i < m_slotsA.size(); ++i) {
        // Leaving the loop still reaches the start of SpawnTeamB below, so team B lines up even on
        // a map without start points for team A.
        if (m_scene->genericLevelStartPoints.empty()) {
            rv::Log::Error("[GamePlayController] No start points for team A on this map.");
            break;
        }
        // Points are drawn with repetition, so two members may get the same one. SpawnTeams, by
        // contrast, hands out each point once.
        const Place& point = m_mission->GetWorld().GetRandom().Pick(m_scene->genericLevelStartPoints);
        if (i == 0) {
            // Member 0 is the player, who already exists in the scene and is moved rather than
            // spawned.
            m_mission->PlacePlayer(point.position);
            m_slotsA[0] = m_scene->player;
            if (FPSPlayer* p = m_mission->fps.Get()) p->invulnerable = true;
            m_mission->CallLater(GamePlayController::DelayedCall::Delay, kSpawnInvulnerability);
        } else if (!m_scene->playerCompanions.empty()) {
            m_slotsA[i].Reset(SpawnBot(m_mission->GetWorld().GetRandom().Pick(m_scene->playerCompanions),
                                       point.position, {}, static_cast<int>(i), m_teamA[i].name));
        }
        co_await rv::Wait(kSpawnInterval);
    }
    m_mission->StartSequence(SpawnTeamB());
}

rv::Sequence TeamMatch::SpawnTeamB() {
    co_await rv::Wait(kSpawnInterval);
    for (size_t i = 0; i < m_teamB.size(); ++i) {
        SpawnTDMEnemy(static_cast<int>(i));
        co_await rv::Wait(kSpawnInterval);
    }
    // Done after the whole of team B has had its turn, so the draw covers all of its live members
    // and not just the first to arrive.
    AssignCampanionTarget();
    // A nonzero handle means the watch has already been started; a second one would send the same
    // bots on twice.
    if (!m_keepFighting) m_keepFighting = m_mission->StartSequence(KeepTeamsFighting());
}

// Fills or refills one team B slot. Everything that can fail is checked before the old body is
// retired, so a failed call leaves the slot as it was.
void TeamMatch::SpawnTDMEnemy(int id) {
    if (id < 0 || id >= static_cast<int>(m_slotsB.size())) return;
    const rv::Template* from = m_mission->GetRandomEnemy(EnemyType::Simple);
    if (!from || m_scene->genericEnemySpawnPoints.empty()) {
        rv::Log::Error("[GamePlayController] No team B template or spawn point; member " +
                       std::to_string(id) + " stays out.");
        return;
    }
    const Place& point = m_mission->GetWorld().GetRandom().Pick(m_scene->genericEnemySpawnPoints);
    // Must come before the slot is overwritten below, as it finds the old body through the slot.
    RetireFromSlot(m_slotsB, id);
    rv::SceneObject* bot = SpawnBot(*from, point.position, {}, id, m_teamB[static_cast<size_t>(id)].name);
    AI* ai = bot->Get<AI>();
    if (ai) ai->SetMyReady(nullptr, false, false, false, false, 100.0f, 5.0f, "", EnemyType::Simple);
    m_slotsB[static_cast<size_t>(id)].Reset(bot);
    // The target may be null when nobody on team A is live; KeepTeamsFighting draws again on its
    // next pass.
    if (ai) ai->AssignTarget(GetMyTarget("E"));
}

// Team A's counterpart of SpawnTDMEnemy. Id 0 is refused because that slot belongs to the player,
// who must not be replaced by a bot.
void TeamMatch::SpawnTDMCampanian(int id) {
    if (id <= 0 || id >= static_cast<int>(m_slotsA.size())) return;
    if (m_scene->playerCompanions.empty() || m_scene->genericLevelStartPoints.empty()) return;
    const Place& point = m_mission->GetWorld().GetRandom().Pick(m_scene->genericLevelStartPoints);
    RetireFromSlot(m_slotsA, id);
    rv::SceneObject* bot = SpawnBot(m_mission->GetWorld().GetRandom().Pick(m_scene->playerCompanions),
                                    point.position, {}, id, m_teamA[static_cast<size_t>(id)].name);
    m_slotsA[static_cast<size_t>(id)].Reset(bot);
    if (AI* ai = bot->Get<AI>()) ai->AssignTarget(GetMyTarget("C"));
}

// The side names the hunter, not the prey: "E" is a team B bot and draws from m_slotsA, "C" is a
// team A bot and draws from m_slotsB. Any other text gives null.
rv::SceneObject* TeamMatch::GetMyTarget(const std::string& side) {
    const std::vector<rv::Ref<rv::SceneObject>>* slots = side == "E"   ? &m_slotsA
                                                         : side == "C" ? &m_slotsB
                                                                       : nullptr;
    if (!slots) return nullptr;
    // A uniform draw among the live members; with none alive there is no
    // target rather than a draw that never ends.
    std::vector<rv::SceneObject*> live;
    for (const auto& slot : *slots)
        if (IsLive(slot.Get())) live.push_back(slot.Get());
    if (live.empty()) return nullptr;
    return m_mission->GetWorld().GetRandom().Pick(live);
}

// Each bot draws for itself, so several may go after the same opponent. A slot whose object has no
// AI is passed over.
void TeamMatch::AssignCampanionTarget() {
    for (const auto& slot : m_slotsA)
        if (rv::SceneObject* o = slot.Get())
            if (AI* ai = o->Get<AI>()) ai->AssignTarget(GetMyTarget("C"));
}

// Gives a new target to the live bots that were after the fallen one and leaves the others alone.
// The side must be that of the hunters. Call it once the fallen no longer counts as live, or the
// draw may pick the same object again.
void TeamMatch::Retarget(std::vector<rv::Ref<rv::SceneObject>>& hunters, const rv::SceneObject* fallen,
                         const std::string& side) {
    for (const auto& slot : hunters) {
        rv::SceneObject* o = slot.Get();
        AI* ai = o ? o->Get<AI>() : nullptr;
        if (ai && ai->IsAlive() && ai->target.Get() == fallen) ai->AssignTarget(GetMyTarget(side));
    }
}

// Every bot keeps a live opponent to go after, and one that has stood still
// for a while is sent again to where its target is: nobody idles in a corner.
rv::Sequence TeamMatch::KeepTeamsFighting() {
    for (;;) {
        co_await rv::Wait(1.0f);
        if (m_mission->IsTeamMatchOver()) co_return;
        const double now = m_mission->GetTime().time();
        auto watch = [&](std::vector<rv::Ref<rv::SceneObject>>& slots,
                         std::vector<TeamMatch::BotWatch>& marks, const char* side) {
            // Keeps one mark per slot even if the slot count has changed since the last pass;
            // existing marks stay.
            marks.resize(slots.size());
            for (size_t i = 0; i < slots.size(); ++i) {
                rv::SceneObject* o = slots[i].Get();
                AI* ai = o ? o->Get<AI>() : nullptr;
                if (!ai || !ai->IsAlive() || !ai->Started()) continue;
                // Distance is measured from the last mark, not from the last pass, so a bot pacing
                // within half a metre still counts as stuck. With a mark set at 10 s, a pass at 13
                // s finds 3 s and waits on, while one at 15 s finds 5 s and acts.
                const bool stuck =
                    glm::distance(o->Position(), marks[i].at) < 0.5f && now - marks[i].since > kStuckSeconds;
                if (glm::distance(o->Position(), marks[i].at) >= 0.5f) marks[i] = {o->Position(), now};
                // A dead, switched-off or missing target is replaced at once. A stuck bot also
                // gets a fresh draw, which may land on a different opponent.
                if (!IsLive(ai->target.Get()) || stuck) {
                    ai->AssignTarget(GetMyTarget(side));
                    // Restarts the four seconds; without this a stuck bot would be given a new
                    // target on every pass before it could get away.
                    marks[i] = {o->Position(), now};
                }
            }
        };
        watch(m_slotsA, m_watchA, "C");
        watch(m_slotsB, m_watchB, "E");
    }
}

// Ends a death match when its clock runs out. The result is settled after 1 s, the score screen is
// filled 4 s later and shown 1 s after that, so the player sees the plain win or loss picture
// first.
rv::Sequence TeamMatch::TDMCompleted() {
    if (!m_mission->m_outcome.EndMatch()) co_return;
    // Switched-off bots no longer count as live, so team A's bots find no new targets among them.
    for (const auto& slot : m_slotsB)
        if (rv::SceneObject* o = slot.Get()) o->SetOn(false);
    co_await rv::Wait(1.0f);
    const std::string status = StatusText();
    // Any status other than "Defeated" counts as a completed mission.
    const MissionState result = status == "Defeated" ? MissionState::failed : MissionState::completed;
    m_mission->m_outcome.Settle(result);
    m_mission->InitUIAccordingToMissionState(result);
    co_await rv::Wait(4.0f);
    if (TDMCompleteScreen* screen = m_scene->screen_TDMCompleted.Get())
        screen->InitScreen(m_teamA, m_teamB, status, ScoreA(), ScoreB());
    co_await rv::Wait(1.0f);
    // Both pictures are switched off without asking which one was shown, to clear the way for the
    // score screen.
    if (rv::SceneObject* o = m_scene->scrnVictory.Get()) o->SetOn(false);
    if (rv::SceneObject* o = m_scene->scrnGameOver.Get()) o->SetOn(false);
    if (TDMCompleteScreen* screen = m_scene->screen_TDMCompleted.Get()) screen->Object().SetOn(true);
}

// Lines up a TeamsUp round: each member gets a point of its own, facing the way the point does,
// and a row in the team's showcase. Bots get no target here; StartTeamsUpMode hands those out, so
// the teams stand still until the round begins.
rv::Sequence TeamMatch::SpawnTeams() {
    rv::Random& random = m_mission->GetWorld().GetRandom();
    // A free point of `points`: a uniform draw among the unused ones.
    auto takePoint = [&](const std::vector<Place>& points) -> const Place* {
        // m_pointsTaken must have been sized to the same point list before this is called, since
        // one index serves both. Null means every point is used.
        std::vector<size_t> free;
        for (size_t k = 0; k < m_pointsTaken.size(); ++k)
            if (m_pointsTaken[k] == 0) free.push_back(k);
        if (free.empty()) return nullptr;
        const size_t k = random.Pick(free);
        m_pointsTaken[k] = 1;
        return &points[k];
    };
    auto addRow = [&](rv::SceneObject* container, const TDMMemberStats& member,
                      std::vector<rv::Ref<MemberItem>>& rows) {
        if (!m_scene->itemTeamMember) return;
        rv::SceneObject& row = m_mission->GetWorld().Spawn(m_scene->itemTeamMember);
        if (container) row.SetParent(container, /*keepWorld=*/false);
        // The search includes switched-off objects, so an item inside a row that starts hidden is
        // still found. A null item is stored all the same, which keeps the row index equal to the
        // member index.
        MemberItem* item = row.Find<MemberItem>(/*includeOff=*/true);
        if (item) item->Init(member);
        rows.emplace_back(item);
    };

    // Both teams share this list of marks, so it is reset here for team A's points and again below
    // for team B's.
    m_pointsTaken.assign(m_scene->teamsAPoints.size(), 0);
    for (size_t i = 0; i < m_teamA.size() && i < m_slotsA.size(); ++i) {
        const Place* point = takePoint(m_scene->teamsAPoints);
        if (!point) {
            rv::Log::Error("[GamePlayController] Team A has more members than the map has TeamsUp points.");
            break;
        }
        if (i == 0) {
            m_mission->PlacePlayer(point->position);
            if (FPSPlayer* p = m_mission->fps.Get()) {
                const glm::vec3 f = point->rotation * glm::vec3(0.0f, 0.0f, -1.0f);
                // Turns the point's forward direction into a yaw in degrees. An unrotated point
                // faces -z, so f is (0, 0, -1) and the yaw is 0; one facing +x gives 90.
                p->SetLookYaw(glm::degrees(std::atan2(f.x, -f.z)));
            }
            m_slotsA[0] = m_scene->player;
        } else if (!m_scene->playerCompanions.empty()) {
            m_slotsA[i].Reset(SpawnBot(random.Pick(m_scene->playerCompanions), point->position,
                                       point->rotation, static_cast<int>(i), m_teamA[i].name));
        }
        addRow(m_scene->pnl_TeamAMembersShowcase.Get(), m_teamA[i], m_rowsA);
        co_await rv::Wait(kSpawnInterval);
    }

    m_pointsTaken.assign(m_scene->teamsBpoints.size(), 0);
    for (size_t i = 0; i < m_teamB.size() && i < m_slotsB.size(); ++i) {
        const Place* point = takePoint(m_scene->teamsBpoints);
        const rv::Template* from = m_mission->GetRandomEnemy(EnemyType::Simple);
        if (!point || !from) {
            rv::Log::Error("[GamePlayController] Team B has more members than the map has TeamsUp points.");
            break;
        }
        rv::SceneObject* bot =
            SpawnBot(*from, point->position, point->rotation, static_cast<int>(i), m_teamB[i].name);
        if (AI* ai = bot->Get<AI>())
            ai->SetMyReady(nullptr, false, false, false, false, 100.0f, 5.0f, "", EnemyType::Simple);
        m_slotsB[i].Reset(bot);
        addRow(m_scene->pnl_TeamBMembersShowcase.Get(), m_teamB[i], m_rowsB);
        co_await rv::Wait(kSpawnInterval);
    }
}

void TeamMatch::StartTeamsUpMode() {
    if (rv::Text* t = m_scene->txt_StartTime.Get()) {
        t->text.clear();
        t->Object().SetOn(false);
    }
    // The mode index may be negative or past the list, so it is checked before use. Only the first
    // object of the mode's list is switched back on.
    if (m_mission->currentModeIndex >= 0 &&
        m_mission->currentModeIndex < static_cast<int>(m_scene->gameModes.size())) {
        const auto& hidden =
            m_scene->gameModes[static_cast<size_t>(m_mission->currentModeIndex)].objectsToUnactive;
        if (!hidden.empty())
            if (rv::SceneObject* o = hidden.front().Get()) o->SetOn(true);
    }
    AssigningTargets();
    if (!m_keepFighting) m_keepFighting = m_mission->StartSequence(KeepTeamsFighting());
}

// Pairs the teams by index, so each opponent is taken by one bot where the numbers allow. With
// four in team A and five in team B, A1 to A3 face B1 to B3, B0 takes the player, and B4 has no
// partner and draws at random. The pairing does not ask whether the partner is live;
// KeepTeamsFighting corrects that later.
void TeamMatch::AssigningTargets() {
    const size_t n = m_slotsA.size();
    for (size_t k = 1; k < n; ++k)
        if (rv::SceneObject* o = m_slotsA[k].Get())
            if (AI* ai = o->Get<AI>())
                ai->AssignTarget(k < m_slotsB.size() ? m_slotsB[k].Get() : GetMyTarget("C"));
    for (size_t k = 0; k < m_slotsB.size(); ++k)
        if (rv::SceneObject* o = m_slotsB[k].Get())
            if (AI* ai = o->Get<AI>()) ai->AssignTarget(k < n ? m_slotsA[k].Get() : GetMyTarget("E"));
}

void TeamMatch::CheckRoundStatus() {
    // Counted once: the round clock may run out in the wait before the reload.
    if (m_mission->IsRoundOver()) return;
    // Team A is asked first, so if both checks held at once the round would go to team A.
    if (HasAWipedB()) {
        // The round is marked as over before the sequence starts, so a second call finds it
        // decided and returns.
        m_mission->m_outcome.EndRound();
        GC::SetVariableIntegerGameValue(GC::gameTeamAWinRound, 1);
        m_mission->StartSequence(TeamsRoundComplete(RoundStatus::Victory));
    } else if (HasBWipedA()) {
        m_mission->m_outcome.EndRound();
        GC::SetVariableIntegerGameValue(GC::gameTeamBWinRound, 1);
        m_mission->StartSequence(TeamsRoundComplete(RoundStatus::Lose));
    }
}

// Named after the member's place in its team, not its name: the bots' names
// are drawn anew for every match, and keys named after them would pile up in
// the store, one pair a bot, never read again.
std::string TeamMatch::MemberTallyKey(char team, int i, const char* what) {
    // Member 2 of team A gets "2_Akills" and "2_Adeaths".
    return std::to_string(i) + "_" + team + what;
}

// Closes a round in two steps: the tallies go into the store, then either the scene is loaded
// again for the next round or the match is settled. The store is what carries the count across the
// reload.
rv::Sequence TeamMatch::TeamsRoundComplete(RoundStatus /*status*/) {
    if (m_roundTimer) m_mission->StopSequence(m_roundTimer);
    m_roundTimer = 0;
    // Visits both teams with the letter and index that MemberTallyKey needs, so the keys written
    // here and those cleared at the end are the same set.
    auto forEachMember = [&](const std::function<void(char, int, const TDMMemberStats&)>& each) {
        for (size_t i = 0; i < m_teamA.size(); ++i) each('A', static_cast<int>(i), m_teamA[i]);
        for (size_t i = 0; i < m_teamB.size(); ++i) each('B', static_cast<int>(i), m_teamB[i]);
    };
    forEachMember([](char team, int i, const TDMMemberStats& m) {
        GC::SetVariableIntegerGameValue(MemberTallyKey(team, i, "kills"), m.kills);
        GC::SetVariableIntegerGameValue(MemberTallyKey(team, i, "deaths"), m.deaths);
    });
    GC::SetVariableIntegerGameValue(GC::gameTeamsRoundKey, 1);
    co_await rv::Wait(2.0f);

    // Fewer rounds played than the match has: the next round. (A store that
    // somehow holds more ends the match here rather than reload for ever.)
    if (GC::GetGameIntegerGameValue(GC::gameTeamsRoundKey) < m_scene->totalTeamsRound) {
        // With totalTeamsRound at 3, a stored count of 1 or 2 reloads the scene, and 3 falls
        // through to the final result below.
        m_mission->GetWorld().LoadScene(m_mission->GetWorld().ActiveSceneName());
        co_return;
    }

    if (!m_mission->m_outcome.EndMatch()) co_return;
    // The final score is rounds won, read from the store, and must be set before ScoreA and ScoreB
    // are compared.
    SetScores(GC::GetGameIntegerGameValue(GC::gameTeamAWinRound),
              GC::GetGameIntegerGameValue(GC::gameTeamBWinRound));
    // Team A needs strictly more rounds: 2 to 1 completes the mission, while 1 to 1 fails it.
    const MissionState result = ScoreA() > ScoreB() ? MissionState::completed : MissionState::failed;
    m_mission->m_outcome.Settle(result);
    m_mission->InitUIAccordingToMissionState(result);
    co_await rv::Wait(4.0f);

    if (TDMCompleteScreen* screen = m_scene->screen_TDMCompleted.Get())
        screen->InitScreen(m_teamA, m_teamB, StatusText(), ScoreA(), ScoreB());
    forEachMember([](char team, int i, const TDMMemberStats&) {
        GC::SetintegerGameValue(MemberTallyKey(team, i, "kills"), 0);
        GC::SetintegerGameValue(MemberTallyKey(team, i, "deaths"), 0);
    });
    // A count of 0 is what InitTeamsData takes as the start of a new match. The keys are cleared
    // only after the scores have been read from them.
    GC::SetintegerGameValue(GC::gameTeamsRoundKey, 0);
    GC::SetintegerGameValue(GC::gameTeamAWinRound, 0);
    GC::SetintegerGameValue(GC::gameTeamBWinRound, 0);
    co_await rv::Wait(1.0f);

    if (rv::SceneObject* o = m_scene->scrnVictory.Get()) o->SetOn(false);
    if (rv::SceneObject* o = m_scene->scrnGameOver.Get()) o->SetOn(false);
    if (TDMCompleteScreen* screen = m_scene->screen_TDMCompleted.Get()) screen->Object().SetOn(true);
    // The match is over: the clocks and the bots' watch end with it.
    if (m_keepFighting) m_mission->StopSequence(m_keepFighting);
    // The zero lets the "not yet running" checks in SpawnTeamB and StartTeamsUpMode start a new
    // watch.
    m_keepFighting = 0;
}

}  // namespace game
