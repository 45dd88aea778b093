/*
 * Checks the screen that lines up both teams before a match: how many bots the opposing side
 * draws, the timed reveal of the rows, the countdown to the map's load and the drawing of unique
 * names. The fixture stores a player name, loads the main menu and finds its TDMTeams; the tests
 * then call that component directly, or go to its screen, call Init and step the game. Results are
 * read from the component and from the static team lists in GameConfiguration, which the reveal
 * fills for the match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/runtime/Log.h"
#include "game/core/GameConfiguration.h"
#include "game/teams/MemberItem.h"
#include "game/teams/TDMTeams.h"
#include "game/ui/UILoading.h"
#include "tests/game/scenes/MenuTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

struct LineUp : ::testing::Test {
    rv::MemoryPrefsStore store;
    // Declared between the store and the game, so the in-memory preferences are current before the
    // game is built and stay so until it is gone.
    rv::ScopedPrefs current{store};
    test::MenuStart game;
    TDMTeams* teams = nullptr;

    void SetUp() override {
        GC::SetStringGameKeyValue(GC::gamePlayerNameKey, "Ana");
        game.world.LoadSceneNow("MainMenu");
        game.StepFrames(2);
        teams = game.world.FindComponent<TDMTeams>(true);
        ASSERT_NE(teams, nullptr);
    }
    // A missing or hidden label reads as an empty string, which lets the caller skip the frames
    // before the countdown.
    std::string Countdown() const {
        rv::Text* t = teams->txt_Dtails.Get();
        return t && t->Object().IsOnInTree() ? t->text : std::string();
    }
    int ShownRows(const std::vector<rv::Ref<MemberItem>>& rows) const {
        int n = 0;
        for (const auto& row : rows) n += row->Object().IsOn() ? 1 : 0;
        return n;
    }
};

// One drawn line-up can lie anywhere in the range; many show its ends.
TEST_F(LineUp, TheOpposingSideDrawsTenToFourteenBots) {
    // The extreme start values make the first draw set both. If the five sizes are equally likely,
    // 200 draws miss one end with a chance of about 0.8^200, so practically never.
    size_t fewest = SIZE_MAX, most = 0;
    for (int i = 0; i < 200; ++i) {
        teams->CreateBotTeamStats();
        fewest = std::min(fewest, teams->availableOpenentTeam.members.size());
        most = std::max(most, teams->availableOpenentTeam.members.size());
    }
    EXPECT_EQ(fewest, 10u);
    EXPECT_EQ(most, 14u);
}

TEST_F(LineUp, RowsAppearOneByOneThenTheCountdownRunsAndTheMapLoads) {
    // Counting 3, 2, 1, 0 at a second each makes the four lines and the 4 s to the load that are
    // expected below.
    teams->timer = 3;
    UIManager::Instance()->GoToScreen(UIScreenType::TDMTeams);
    teams->Init();
    EXPECT_EQ(ShownRows(teams->teamA), 0);
    game.Step(1.05f);
    EXPECT_EQ(ShownRows(teams->teamA), 1);
    EXPECT_EQ(teams->teamA[0]->name->text, "Ana");
    EXPECT_EQ(teams->teamAData[0].avatar, "spr_Avatar_00");
    // Watch the line from its first "3" to the load.
    std::vector<std::string> lines;
    double firstThree = -1.0, loaded = -1.0;
    UILoading* loading = teams->loading.Get();
    // The cap of 1200 frames keeps a load that never comes from hanging the test; loaded then
    // stays -1 and the time check fails.
    for (int i = 0; i < 60 * 20 && loaded < 0.0; ++i) {
        game.StepFrames(1);
        const std::string line = Countdown();
        // The label is read every frame, so only a text that differs from the last one is kept.
        if (!line.empty() && (lines.empty() || lines.back() != line)) {
            lines.push_back(line);
            if (lines.size() == 1) firstThree = game.world.GetTime().time();
        }
        if (loading->sceneName == "Gameplay0") loaded = game.world.GetTime().time();
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Match Starts in 3 sec...", "Match Starts in 2 sec...",
                                               "Match Starts in 1 sec...", "Match Starts in 0 sec..."}));
    EXPECT_NEAR(loaded - firstThree, 4.0, 0.05);
    EXPECT_EQ(ShownRows(teams->teamA), 5);

    // Team A's bots never share a name position; team B holds what was shown.
    std::set<std::string> names;
    // Starts at 1 to leave out the player. A repeated bot name would make the set smaller than the
    // count of bots.
    for (size_t i = 1; i < teams->teamAData.size(); ++i) names.insert(teams->teamAData[i].name);
    EXPECT_EQ(names.size(), teams->teamAData.size() - 1);
    EXPECT_EQ(GC::teamAData.size(), 5u);
    EXPECT_EQ(static_cast<int>(GC::teamBData.size()), ShownRows(teams->teamB));
    const size_t handed = GC::teamBData.size();
    game.Step(5.0f);  // the stopped reveal adds no one later
    EXPECT_EQ(GC::teamBData.size(), handed);
}

TEST_F(LineUp, TeamsUpGetsTwoTeamsOfFiveWithThePlayerFirst) {
    const auto teamsUp = teams->GetTeams();
    ASSERT_EQ(teamsUp.size(), 2u);
    EXPECT_EQ(teamsUp[0].size(), 5u);
    EXPECT_EQ(teamsUp[1].size(), 5u);
    EXPECT_EQ(teamsUp[0][0].name, "Ana");
    // Init has not run here, so a filled list could only come from GetTeams itself.
    EXPECT_TRUE(teams->teamAData.empty());  // the lobby is left alone
}

TEST_F(LineUp, ANameListShorterThanTheRowsFallsBackInsteadOfWaitingForever) {
    std::vector<std::string> names{"A", "B"};
    std::vector<int> marks;
    std::set<std::string> drawn;
    // marks carries the taken names from call to call, which is why the third draw finds nothing.
    // The set makes the random order irrelevant.
    for (int i = 0; i < 2; ++i) drawn.insert(*DrawUniqueName(names, marks));
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B"}));
    EXPECT_FALSE(DrawUniqueName(names, marks).has_value());
    std::vector<int> none;
    EXPECT_FALSE(DrawUniqueName({}, none).has_value());

    rv::LogCapture log;
    teams->playerTeam.members = {"Solo"};
    teams->checkForTeamA.assign(1, 0);
    UIManager::Instance()->GoToScreen(UIScreenType::TDMTeams);
    teams->Init();
    // Every row is in by 9 s; the map loads no sooner than 10 s.
    game.Step(9.5f);
    ASSERT_EQ(game.world.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(ShownRows(teams->teamA), 5);
    EXPECT_EQ(teams->teamAData[1].name, "Solo");
    // Five rows are the player and four bots. One bot gets "Solo", the other three find the list
    // used up and log once each.
    EXPECT_EQ(log.Count("No free name is left in the player's team list"), 3);
}

}  // namespace
}  // namespace game
