/*
 * Draws the two line-ups of a team match and takes the lobby through to the map load. OnFirstFrame
 * fills the opponent pool, and Init must follow it, since it sizes the opponents' marks from that
 * pool. Two sequences then run side by side, each making a member, storing it in its team's data
 * and showing its row. The first team's sequence starts the countdown, which ends in OnStart: that
 * hands both teams to GameConfiguration, starts the load and stops everything tagged "lineup".
 * GetTeams stands apart and leaves the lobby's marks and data untouched.
 */
#include "game/teams/TDMTeams.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/teams/MemberItem.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIManager.h"

namespace game {

using GC = GameConfiguration;

// Uniqueness goes by position, not by text: two equal names in the list can each be drawn once.
// The marks carry over from call to call, so the caller keeps one vector per list and clears it to
// start afresh.
std::optional<std::string> DrawUniqueName(const std::vector<std::string>& names, std::vector<int>& marks) {
    // Positions without a mark yet count as free; existing marks are kept.
    marks.resize(names.size(), 0);
    int free = 0;
    for (int mark : marks) free += mark == 0 ? 1 : 0;
    if (free == 0) return std::nullopt;
    rv::World* world = rv::World::Current();
    // The upper bound is exclusive, so pick is an index among the free positions only. Without a
    // world the first free one is taken.
    int pick = world ? world->GetRandom().Between(0, free) : 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (marks[i] != 0) continue;
        // Counts down over free positions. With marks {1, 0, 0} and pick 1, position 1 lowers pick
        // to 0 and position 2 is drawn.
        if (pick-- == 0) {
            marks[i] = 1;
            return names[i];
        }
    }
    return std::nullopt;
}

namespace {

MainMenuController* Lookups() {
    return MainMenuController::Instance();
}

TDMMemberStats Bot(std::string name, std::string flag) {
    TDMMemberStats m;
    m.name = std::move(name);
    m.flag = std::move(flag);
    // Without a menu controller the avatar keeps its default and the bot is still usable.
    if (MainMenuController* c = Lookups()) m.avatar = c->GetRandomAvatar();
    return m;
}

TDMMemberStats Player() {
    TDMMemberStats m;
    if (MainMenuController* c = Lookups()) {
        m.name = c->GetPlayerName();
        m.flag = c->GetPlayerFlag();
        m.avatar = c->GetPlayerAvatar();
    }
    return m;
}

}  // namespace

void TDMTeams::OnFirstFrame() {
    checkForTeamA.assign(playerTeam.members.size(), 0);
    CreateBotTeamStats();
    if (rv::Text* t = txt_Dtails.Get()) t->Object().SetOn(false);
}

// Replaces the pool with 10 to 14 names, as the upper bound is exclusive. Marks made for an
// earlier pool no longer fit, which is why Init assigns them anew.
void TDMTeams::CreateBotTeamStats() {
    availableOpenentTeam = TeamAttributes{"OpenentTeam", {}};
    const int count = GetWorld().GetRandom().Between(10, 15);
    MainMenuController* c = Lookups();
    for (int i = 0; i < count; ++i) availableOpenentTeam.members.push_back(c ? c->GetBotsName() : "Bot");
}

std::string TDMTeams::GetRandomCountrySprite() const {
    MainMenuController* c = Lookups();
    return c ? c->GetCountryFlag() : std::string();
}

std::string TDMTeams::GetUniquePlayerTeamMemberName() {
    if (auto name = DrawUniqueName(playerTeam.members, checkForTeamA)) return *name;
    rv::Log::Warning("[TDMTeams] No free name is left in the player's team list; a bot name stands in.");
    MainMenuController* c = Lookups();
    return c ? c->GetBotsName() : "Bot";
}

std::string TDMTeams::GetUniqueOpenentTeamMemberName() {
    if (auto name = DrawUniqueName(availableOpenentTeam.members, checkForTeamB)) return *name;
    rv::Log::Warning("[TDMTeams] No free name is left in the opponent pool; a bot name stands in.");
    MainMenuController* c = Lookups();
    return c ? c->GetBotsName() : "Bot";
}

// Both sequences share the tag "lineup" with the countdown, so OnStart can end all three with one
// call.
void TDMTeams::Init() {
    checkForTeamB.assign(availableOpenentTeam.members.size(), 0);
    StartSequence(AssigningTeamA(), "lineup");
    StartSequence(AssigningTeamB(), "lineup");
}

rv::Sequence TDMTeams::AssigningTeamA() {
    co_await rv::Wait(1.0f);
    // A lobby with fewer rows than the countdown waits for still counts down
    // after its last row.
    const size_t countdownAt = std::min<size_t>(kCountdownAfterMembers, teamA.size());
    for (size_t i = 0; i < teamA.size(); ++i) {
        // Row 0 is the player and draws no name, so five rows use up four names of the player's
        // team.
        TDMMemberStats member =
            i == 0 ? Player() : Bot(GetUniquePlayerTeamMemberName(), GetRandomCountrySprite());
        teamAData.push_back(member);
        // The member is stored before the row is looked up, so an unwired row still counts in the
        // team and towards the countdown.
        if (MemberItem* row = teamA[i].Get()) {
            row->Init(member);
            row->Object().SetOn(true);
        }
        // With five or more rows this is first true at i = 4; with three rows countdownAt is 3 and
        // it is true at i = 2. The flag keeps later rows from starting a second countdown while
        // they go on filling.
        if (i + 1 >= countdownAt && !m_countdownStarted) {
            m_countdownStarted = true;
            StartSequence(StartTimer(), "lineup");
        }
        co_await rv::Wait(GetWorld().GetRandom().Between(0.5f, 2.0f));
    }
}

rv::Sequence TDMTeams::AssigningTeamB() {
    co_await rv::Wait(GetWorld().GetRandom().Between(0.8f, 3.0f));
    for (size_t i = 0; i < teamB.size(); ++i) {
        TDMMemberStats member = Bot(GetUniqueOpenentTeamMemberName(), GetRandomCountrySprite());
        teamBData.push_back(member);
        if (MemberItem* row = teamB[i].Get()) {
            row->Init(member);
            row->Object().SetOn(true);
        }
        co_await rv::Wait(GetWorld().GetRandom().Between(1.0f, 2.0f));
    }
}

void TDMTeams::ShowCountdown() {
    if (rv::Text* t = txt_Dtails.Get()) {
        t->text = "Match Starts in " + std::to_string(timer) + " sec...";
        t->Object().SetOn(true);
    }
}

// With timer at 3 the text reads 3, 2, 1 and 0 for a second each, so OnStart runs about four
// seconds after the countdown begins. The zero is shown before the check at the top of the loop
// sees it.
rv::Sequence TDMTeams::StartTimer() {
    ShowCountdown();
    co_await rv::Wait(1.0f);
    while (true) {
        if (timer <= 0) {
            OnStart();
            co_return;
        }
        --timer;
        ShowCountdown();
        co_await rv::Wait(1.0f);
    }
}

void TDMTeams::OnStart() {
    // These are copies of the members revealed so far; rows are filled on their own clock,
    // independent of the countdown.
    GC::teamAData = teamAData;
    GC::teamBData = teamBData;
    if (UIManager* ui = UIManager::Instance()) ui->GoToScreen(UIScreenType::Loading);
    MainMenuController* c = Lookups();
    // The map number completes the scene name: map 2 loads "Gameplay2". Without a menu controller
    // the saved selection is used.
    const int episode = c ? c->SelectedMap() : GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment);
    if (UILoading* loader = loading.Get())
        loader->Init("Gameplay" + std::to_string(episode));
    else
        rv::Log::Error("[TDMTeams] No loading screen is wired; the match cannot start.");
    // Last: this may be running inside the countdown it ends.
    StopSequences("lineup");
}

// Builds five members a side without waiting or showing rows. Names are not checked against each
// other, so they may repeat.
std::vector<std::vector<TDMMemberStats>> TDMTeams::GetTeams() const {
    std::vector<std::vector<TDMMemberStats>> teams(2);
    MainMenuController* c = Lookups();
    for (int i = 0; i < 5; ++i) {
        if (i == 0) {
            teams[0].push_back(Player());
        } else {
            teams[0].push_back(Bot(c ? c->GetBotsName() : "Bot", c ? c->GetCountryFlag() : ""));
        }
        teams[1].push_back(Bot(c ? c->GetBotsName() : "Bot", c ? c->GetCountryFlag() : ""));
    }
    return teams;
}

}  // namespace game
