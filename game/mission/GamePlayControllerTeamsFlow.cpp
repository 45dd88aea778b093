// The team matches' flow: the team death match against its clock, and
// TeamsUp played in rounds with a scene reload between them.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/combat/AI.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "game/teams/MatchClock.h"
#include "game/teams/MemberItem.h"
#include "game/teams/TDMCompleteScreen.h"

namespace game {

using GC = GameConfiguration;

namespace {

constexpr float kSpawnInterval = 0.5f;
constexpr float kSpawnInvulnerability = 2.0f;
constexpr float kStuckSeconds = 4.0f;  // a bot that has not moved this long is sent on again

}  // namespace

void GamePlayController::InitTeamsData() {
    // The team lists are GameConfiguration's own; TeamsUp keeps its tallies
    // over its rounds.
    m_team.Begin(currentMode != GameModes::TeamsUp ||
                 GC::GetGameIntegerGameValue(GC::gameTeamsRoundKey) == 0);
    if (m_team.TeamA().empty() || m_team.TeamB().empty())
        rv::Log::Error("[GamePlayController] A team match needs both teams; team A has " +
                       std::to_string(m_team.TeamA().size()) + " members and team B " +
                       std::to_string(m_team.TeamB().size()) + ".");
}

rv::Sequence GamePlayController::Countdown(float& value, rv::Ref<rv::Text> text, std::function<void()> end) {
    for (;;) {
        if (value < 0.0f) {
            end();
            co_return;
        }
        if (rv::Text* t = text.Get()) t->text = MatchClockText(value);
        value -= 1.0f;
        co_await rv::Wait(1.0f);
    }
}

rv::Sequence GamePlayController::TDMTimer() {
    m_team.MatchClock() = tdm_MatchTime;
    return Countdown(m_team.MatchClock(), txt_TimerTDM, [this] { StartSequence(TDMCompleted()); });
}

rv::Sequence GamePlayController::RoundTimer() {
    m_team.RoundClock() = teams_RoundTime;
    return Countdown(m_team.RoundClock(), txt_TimerTeams, [this] { CheckRoundStatus(); });
}

rv::Sequence GamePlayController::WaitBeforeStartMatch() {
    m_team.StartClock() = waitTime;
    return Countdown(m_team.StartClock(), txt_TimerTeams, [this] {
        StartTeamsUpMode();
        m_team.RoundTimerHandle() = StartSequence(RoundTimer());
    });
}

bool GamePlayController::IsLive(const rv::SceneObject* o) const {
    if (!o || !o->IsOnInTree()) return false;
    if (const AI* ai = o->Get<AI>()) return ai->IsAlive();
    if (const FPSPlayer* p = o->Get<FPSPlayer>()) return !p->IsDead();
    return true;
}

rv::SceneObject* GamePlayController::SpawnBot(const rv::Template& from, const glm::vec3& at,
                                              const glm::quat& facing, int id, const std::string& name) {
    rv::SceneObject& bot = GetWorld().Spawn(from, at, facing);
    if (NPCAttack* attack = bot.Get<NPCAttack>()) attack->SetID(id);
    bot.name = name;
    return &bot;
}

void GamePlayController::RetireFromSlot(std::vector<rv::Ref<rv::SceneObject>>& slots, int id) {
    // The fallen body stays a while, then makes room.
    if (id < 0 || id >= static_cast<int>(slots.size())) return;
    if (rv::SceneObject* old = slots[static_cast<size_t>(id)].Get(); old && !old->Get<FPSPlayer>())
        old->Destroy(6.0f);
}

rv::Sequence GamePlayController::SpawnTeamA() {
    co_await rv::Wait(kSpawnInterval);
    for (size_t i = 0; i < m_team.TeamA().size() && i < m_team.SlotsA().size(); ++i) {
        if (genericLevelStartPoints.empty()) {
            rv::Log::Error("[GamePlayController] No start points for team A on this map.");
            break;
        }
        const Place& point = GetWorld().GetRandom().Pick(genericLevelStartPoints);
        if (i == 0) {
            PlacePlayer(point.position);
            m_team.SlotsA()[0] = player;
            if (FPSPlayer* p = fps.Get()) p->invulnerable = true;
            CallLater(DelayedCall::Delay, kSpawnInvulnerability);
        } else if (!playerCompanions.empty()) {
            m_team.SlotsA()[i].Reset(SpawnBot(GetWorld().GetRandom().Pick(playerCompanions), point.position,
                                              {}, static_cast<int>(i), m_team.TeamA()[i].name));
        }
        co_await rv::Wait(kSpawnInterval);
    }
    StartSequence(SpawnTeamB());
}

rv::Sequence GamePlayController::SpawnTeamB() {
    co_await rv::Wait(kSpawnInterval);
    for (size_t i = 0; i < m_team.TeamB().size(); ++i) {
        SpawnTDMEnemy(static_cast<int>(i));
        co_await rv::Wait(kSpawnInterval);
    }
    AssignCampanionTarget();
    if (!m_team.KeepFightingHandle()) m_team.KeepFightingHandle() = StartSequence(KeepTeamsFighting());
}

void GamePlayController::SpawnTDMEnemy(int id) {
    if (id < 0 || id >= static_cast<int>(m_team.SlotsB().size())) return;
    const rv::Template* from = GetRandomEnemy(EnemyType::Simple);
    if (!from || genericEnemySpawnPoints.empty()) {
        rv::Log::Error("[GamePlayController] No team B template or spawn point; member " +
                       std::to_string(id) + " stays out.");
        return;
    }
    const Place& point = GetWorld().GetRandom().Pick(genericEnemySpawnPoints);
    RetireFromSlot(m_team.SlotsB(), id);
    rv::SceneObject* bot =
        SpawnBot(*from, point.position, {}, id, m_team.TeamB()[static_cast<size_t>(id)].name);
    AI* ai = bot->Get<AI>();
    if (ai) ai->SetMyReady(nullptr, false, false, false, false, 100.0f, 5.0f, "", EnemyType::Simple);
    m_team.SlotsB()[static_cast<size_t>(id)].Reset(bot);
    if (ai) ai->AssignTarget(GetMyTarget("E"));
}

void GamePlayController::SpawnTDMCampanian(int id) {
    if (id <= 0 || id >= static_cast<int>(m_team.SlotsA().size())) return;
    if (playerCompanions.empty() || genericLevelStartPoints.empty()) return;
    const Place& point = GetWorld().GetRandom().Pick(genericLevelStartPoints);
    RetireFromSlot(m_team.SlotsA(), id);
    rv::SceneObject* bot = SpawnBot(GetWorld().GetRandom().Pick(playerCompanions), point.position, {}, id,
                                    m_team.TeamA()[static_cast<size_t>(id)].name);
    m_team.SlotsA()[static_cast<size_t>(id)].Reset(bot);
    if (AI* ai = bot->Get<AI>()) ai->AssignTarget(GetMyTarget("C"));
}

rv::SceneObject* GamePlayController::GetMyTarget(const std::string& side) {
    const std::vector<rv::Ref<rv::SceneObject>>* slots = side == "E"   ? &m_team.SlotsA()
                                                         : side == "C" ? &m_team.SlotsB()
                                                                       : nullptr;
    if (!slots) return nullptr;
    // A uniform draw among the live members; with none alive there is no
    // target rather than a draw that never ends.
    std::vector<rv::SceneObject*> live;
    for (const auto& slot : *slots)
        if (IsLive(slot.Get())) live.push_back(slot.Get());
    if (live.empty()) return nullptr;
    return GetWorld().GetRandom().Pick(live);
}

void GamePlayController::AssignCampanionTarget() {
    for (const auto& slot : m_team.SlotsA())
        if (rv::SceneObject* o = slot.Get())
            if (AI* ai = o->Get<AI>()) ai->AssignTarget(GetMyTarget("C"));
}

void GamePlayController::Retarget(std::vector<rv::Ref<rv::SceneObject>>& hunters,
                                  const rv::SceneObject* fallen, const std::string& side) {
    for (const auto& slot : hunters) {
        rv::SceneObject* o = slot.Get();
        AI* ai = o ? o->Get<AI>() : nullptr;
        if (ai && ai->IsAlive() && ai->target.Get() == fallen) ai->AssignTarget(GetMyTarget(side));
    }
}

// Every bot keeps a live opponent to go after, and one that has stood still
// for a while is sent again to where its target is: nobody idles in a corner.
rv::Sequence GamePlayController::KeepTeamsFighting() {
    for (;;) {
        co_await rv::Wait(1.0f);
        if (IsTeamMatchOver()) co_return;
        const double now = GetTime().time();
        auto watch = [&](std::vector<rv::Ref<rv::SceneObject>>& slots,
                         std::vector<TeamMatch::BotWatch>& marks, const char* side) {
            marks.resize(slots.size());
            for (size_t i = 0; i < slots.size(); ++i) {
                rv::SceneObject* o = slots[i].Get();
                AI* ai = o ? o->Get<AI>() : nullptr;
                if (!ai || !ai->IsAlive() || !ai->Started()) continue;
                const bool stuck =
                    glm::distance(o->Position(), marks[i].at) < 0.5f && now - marks[i].since > kStuckSeconds;
                if (glm::distance(o->Position(), marks[i].at) >= 0.5f) marks[i] = {o->Position(), now};
                if (!IsLive(ai->target.Get()) || stuck) {
                    ai->AssignTarget(GetMyTarget(side));
                    marks[i] = {o->Position(), now};
                }
            }
        };
        watch(m_team.SlotsA(), m_team.WatchA(), "C");
        watch(m_team.SlotsB(), m_team.WatchB(), "E");
    }
}

std::string GamePlayController::GetTDMMatchStatusString() const {
    return m_team.StatusText();
}

rv::Sequence GamePlayController::TDMCompleted() {
    if (!m_outcome.EndMatch()) co_return;
    for (const auto& slot : m_team.SlotsB())
        if (rv::SceneObject* o = slot.Get()) o->SetOn(false);
    co_await rv::Wait(1.0f);
    const std::string status = GetTDMMatchStatusString();
    const MissionState result = status == "Defeated" ? MissionState::failed : MissionState::completed;
    m_outcome.Settle(result);
    InitUIAccordingToMissionState(result);
    co_await rv::Wait(4.0f);
    if (TDMCompleteScreen* screen = screen_TDMCompleted.Get())
        screen->InitScreen(m_team.TeamA(), m_team.TeamB(), status, m_team.ScoreA(), m_team.ScoreB());
    co_await rv::Wait(1.0f);
    if (rv::SceneObject* o = scrnVictory.Get()) o->SetOn(false);
    if (rv::SceneObject* o = scrnGameOver.Get()) o->SetOn(false);
    if (TDMCompleteScreen* screen = screen_TDMCompleted.Get()) screen->Object().SetOn(true);
}

rv::Sequence GamePlayController::SpawnTeams() {
    rv::Random& random = GetWorld().GetRandom();
    // A free point of `points`: a uniform draw among the unused ones.
    auto takePoint = [&](const std::vector<Place>& points) -> const Place* {
        std::vector<size_t> free;
        for (size_t k = 0; k < m_team.PointsTaken().size(); ++k)
            if (m_team.PointsTaken()[k] == 0) free.push_back(k);
        if (free.empty()) return nullptr;
        const size_t k = random.Pick(free);
        m_team.PointsTaken()[k] = 1;
        return &points[k];
    };
    auto addRow = [&](rv::SceneObject* container, const TDMMemberStats& member,
                      std::vector<rv::Ref<MemberItem>>& rows) {
        if (!itemTeamMember) return;
        rv::SceneObject& row = GetWorld().Spawn(itemTeamMember);
        if (container) row.SetParent(container, /*keepWorld=*/false);
        MemberItem* item = row.Find<MemberItem>(/*includeOff=*/true);
        if (item) item->Init(member);
        rows.emplace_back(item);
    };

    m_team.PointsTaken().assign(teamsAPoints.size(), 0);
    for (size_t i = 0; i < m_team.TeamA().size() && i < m_team.SlotsA().size(); ++i) {
        const Place* point = takePoint(teamsAPoints);
        if (!point) {
            rv::Log::Error("[GamePlayController] Team A has more members than the map has TeamsUp points.");
            break;
        }
        if (i == 0) {
            PlacePlayer(point->position);
            if (FPSPlayer* p = fps.Get())
                if (SmoothMouseLook* look = p->MouseLookComponent.Get()) {
                    const glm::vec3 f = point->rotation * glm::vec3(0.0f, 0.0f, -1.0f);
                    look->rotationX = glm::degrees(std::atan2(f.x, -f.z));
                }
            m_team.SlotsA()[0] = player;
        } else if (!playerCompanions.empty()) {
            m_team.SlotsA()[i].Reset(SpawnBot(random.Pick(playerCompanions), point->position, point->rotation,
                                              static_cast<int>(i), m_team.TeamA()[i].name));
        }
        addRow(pnl_TeamAMembersShowcase.Get(), m_team.TeamA()[i], m_team.RowsA());
        co_await rv::Wait(kSpawnInterval);
    }

    m_team.PointsTaken().assign(teamsBpoints.size(), 0);
    for (size_t i = 0; i < m_team.TeamB().size() && i < m_team.SlotsB().size(); ++i) {
        const Place* point = takePoint(teamsBpoints);
        const rv::Template* from = GetRandomEnemy(EnemyType::Simple);
        if (!point || !from) {
            rv::Log::Error("[GamePlayController] Team B has more members than the map has TeamsUp points.");
            break;
        }
        rv::SceneObject* bot =
            SpawnBot(*from, point->position, point->rotation, static_cast<int>(i), m_team.TeamB()[i].name);
        if (AI* ai = bot->Get<AI>())
            ai->SetMyReady(nullptr, false, false, false, false, 100.0f, 5.0f, "", EnemyType::Simple);
        m_team.SlotsB()[i].Reset(bot);
        addRow(pnl_TeamBMembersShowcase.Get(), m_team.TeamB()[i], m_team.RowsB());
        co_await rv::Wait(kSpawnInterval);
    }
}

void GamePlayController::StartTeamsUpMode() {
    if (rv::Text* t = txt_StartTime.Get()) {
        t->text.clear();
        t->Object().SetOn(false);
    }
    if (currentModeIndex >= 0 && currentModeIndex < static_cast<int>(gameModes.size())) {
        const auto& hidden = gameModes[static_cast<size_t>(currentModeIndex)].objectsToUnactive;
        if (!hidden.empty())
            if (rv::SceneObject* o = hidden.front().Get()) o->SetOn(true);
    }
    AssigningTargets();
    if (!m_team.KeepFightingHandle()) m_team.KeepFightingHandle() = StartSequence(KeepTeamsFighting());
}

void GamePlayController::AssigningTargets() {
    const size_t n = m_team.SlotsA().size();
    for (size_t k = 1; k < n; ++k)
        if (rv::SceneObject* o = m_team.SlotsA()[k].Get())
            if (AI* ai = o->Get<AI>())
                ai->AssignTarget(k < m_team.SlotsB().size() ? m_team.SlotsB()[k].Get() : GetMyTarget("C"));
    for (size_t k = 0; k < m_team.SlotsB().size(); ++k)
        if (rv::SceneObject* o = m_team.SlotsB()[k].Get())
            if (AI* ai = o->Get<AI>()) ai->AssignTarget(k < n ? m_team.SlotsA()[k].Get() : GetMyTarget("E"));
}

void GamePlayController::CheckRoundStatus() {
    // Counted once: the round clock may run out in the wait before the reload.
    if (IsRoundOver()) return;
    if (m_team.HasAWipedB()) {
        m_outcome.EndRound();
        GC::SetVariableIntegerGameValue(GC::gameTeamAWinRound, 1);
        StartSequence(TeamsRoundComplete(RoundStatus::Victory));
    } else if (m_team.HasBWipedA()) {
        m_outcome.EndRound();
        GC::SetVariableIntegerGameValue(GC::gameTeamBWinRound, 1);
        StartSequence(TeamsRoundComplete(RoundStatus::Lose));
    }
}

std::string GamePlayController::MemberTallyKey(int i, const TDMMemberStats& member, const char* what) {
    return std::to_string(i) + "_" + member.name + what;
}

rv::Sequence GamePlayController::TeamsRoundComplete(RoundStatus /*status*/) {
    if (m_team.RoundTimerHandle()) StopSequence(m_team.RoundTimerHandle());
    m_team.RoundTimerHandle() = 0;
    auto forEachMember = [&](const std::function<void(int, const TDMMemberStats&)>& each) {
        for (size_t i = 0; i < m_team.TeamA().size(); ++i) each(static_cast<int>(i), m_team.TeamA()[i]);
        for (size_t i = 0; i < m_team.TeamB().size(); ++i) each(static_cast<int>(i), m_team.TeamB()[i]);
    };
    forEachMember([](int i, const TDMMemberStats& m) {
        GC::SetVariableIntegerGameValue(MemberTallyKey(i, m, "kills"), m.kills);
        GC::SetVariableIntegerGameValue(MemberTallyKey(i, m, "deaths"), m.deaths);
    });
    GC::SetVariableIntegerGameValue(GC::gameTeamsRoundKey, 1);
    co_await rv::Wait(2.0f);

    // Fewer rounds played than the match has: the next round. (A store that
    // somehow holds more ends the match here rather than reload for ever.)
    if (GC::GetGameIntegerGameValue(GC::gameTeamsRoundKey) < totalTeamsRound) {
        GetWorld().LoadScene(GetWorld().ActiveSceneName());
        co_return;
    }

    if (!m_outcome.EndMatch()) co_return;
    m_team.SetScores(GC::GetGameIntegerGameValue(GC::gameTeamAWinRound),
                     GC::GetGameIntegerGameValue(GC::gameTeamBWinRound));
    const MissionState result =
        m_team.ScoreA() > m_team.ScoreB() ? MissionState::completed : MissionState::failed;
    m_outcome.Settle(result);
    InitUIAccordingToMissionState(result);
    co_await rv::Wait(4.0f);

    if (TDMCompleteScreen* screen = screen_TDMCompleted.Get())
        screen->InitScreen(m_team.TeamA(), m_team.TeamB(), GetTDMMatchStatusString(), m_team.ScoreA(),
                           m_team.ScoreB());
    forEachMember([](int i, const TDMMemberStats& m) {
        GC::SetintegerGameValue(MemberTallyKey(i, m, "kills"), 0);
        GC::SetintegerGameValue(MemberTallyKey(i, m, "deaths"), 0);
    });
    GC::SetintegerGameValue(GC::gameTeamsRoundKey, 0);
    GC::SetintegerGameValue(GC::gameTeamAWinRound, 0);
    GC::SetintegerGameValue(GC::gameTeamBWinRound, 0);
    co_await rv::Wait(1.0f);

    if (rv::SceneObject* o = scrnVictory.Get()) o->SetOn(false);
    if (rv::SceneObject* o = scrnGameOver.Get()) o->SetOn(false);
    if (TDMCompleteScreen* screen = screen_TDMCompleted.Get()) screen->Object().SetOn(true);
    // The match is over: the clocks and the bots' watch end with it.
    if (m_team.KeepFightingHandle()) StopSequence(m_team.KeepFightingHandle());
    m_team.KeepFightingHandle() = 0;
}

}  // namespace game
