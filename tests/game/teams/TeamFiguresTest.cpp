// The clocks' face, the match status and the result rows' arithmetic.
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/teams/MatchClock.h"
#include "game/teams/TDMCompleteScreen.h"
#include "game/teams/UITDMMemberStats.h"
#include "game/ui/UIElementAnimationController.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// Fractions are dropped, negative time shows as zero, and minutes wrap at the hour: 3661 s is 1 h
// 1 min 1 s and reads "01:01".
TEST(MatchClock, ShowsMinutesAndSecondsOfTheDuration) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{90.0f, "01:30"},   {0.0f, "00:00"},  {59.9f, "00:59"}, {600.0f, "10:00"},
                 {3661.0f, "01:01"}, {-1.0f, "00:00"}, {179.0f, "02:59"}};
    for (const auto& c : cases) EXPECT_EQ(MatchClockText(c.seconds), c.text) << c.seconds;
}

// Gold is 25 a kill, so 7 kills give 175. Assists depend on deaths as well: one kill gives 0 with
// two deaths but 1 with three. With no deaths the ratio is the kill count itself, which avoids a
// division by zero.
TEST(ResultRow, GoldAssistsAndRatio) {
    const struct {
        int kills, deaths, gold, assists;
        const char* ratio;
    } cases[] = {
        {4, 2, 100, 1, "2"}, {3, 1, 75, 1, "3"},  {1, 2, 25, 0, "0.5"},  {1, 3, 25, 1, "0.3333333"},
        {0, 0, 0, 0, "0"},   {4, 0, 100, 1, "4"}, {7, 5, 175, 3, "1.4"},
    };
    for (const auto& c : cases) {
        const MemberRowFigures f = FiguresOf({"m", "", "", c.kills, c.deaths});
        EXPECT_EQ(f.gold, c.gold) << c.kills << "/" << c.deaths;
        EXPECT_EQ(f.assists, c.assists) << c.kills << "/" << c.deaths;
        EXPECT_EQ(f.ratio, c.ratio) << c.kills << "/" << c.deaths;
    }
}

struct ResultScreenFixture : ::testing::Test, rv::test::HeadlessWorld {
    TDMCompleteScreen* screen = nullptr;

    // No scene is named, so the screen, its two panels and the row prefab are put together by
    // hand.
    ResultScreenFixture() : HeadlessWorld({.seed = 3, .scene = nullptr}) {
        rv::SceneObject& root = world.CreateObject("screen");
        screen = &root.Add<TDMCompleteScreen>();
        screen->pnlStatsTeamA.Reset(&root.CreateChild("A"));
        screen->pnlStatsTeamB.Reset(&root.CreateChild("B"));
        screen->item_MemberStats = {"Row", [](rv::SceneObject& row) {
                                        auto& stats = row.Add<UITDMMemberStats>();
                                        rv::SceneObject& body = row.CreateChild("pnlItem");
                                        body.Add<rv::WidgetRect>();
                                        stats.uiController.Reset(&body.Add<UIElementAnimationController>());
                                        stats.pnlItem.Reset(&body);
                                        // Starts off, so a row body found on later must have been
                                        // switched on by the screen.
                                        body.SetOn(false);
                                    }};
    }
    // Member i has i more kills than the first, so paying the wrong row shows in the sum: 4 kills
    // give 100 gold, the next member's 5 would give 125.
    static std::vector<TDMMemberStats> Team(int n, int kills, int deaths) {
        std::vector<TDMMemberStats> t;
        for (int i = 0; i < n; ++i) t.push_back({"m" + std::to_string(i), "", "", kills + i, deaths});
        return t;
    }
    int Gold() const { return GC::GetGameIntegerGameValue(GC::gameGoldKey); }
};

// The second InitScreen repeats the same match on the same screen: the gold must not grow, and the
// ten rows must be replaced rather than added to.
TEST_F(ResultScreenFixture, OnlyThePlayersRowPaysAndOnlyOnce) {
    const int before = Gold();
    screen->InitScreen(Team(5, 4, 2), Team(5, 9, 1), "Victory", 12, 30);
    EXPECT_EQ(Gold() - before, 100) << "the player's 4 kills; team B's first row pays nothing";
    ASSERT_EQ(screen->Rows().size(), 10u);
    // Rows start moving 0.2 s apart, team B's after team A's.
    for (size_t i = 0; i < 10; ++i) {
        // The wait runs on across both teams: row 0 starts at 0.2 s, and team B's first, row 5, at
        // 1.2 s.
        EXPECT_NEAR(screen->Rows()[i]->uiController->startWait, 0.2f * static_cast<float>(i + 1), 1e-4f);
        EXPECT_TRUE(screen->Rows()[i]->pnlItem->IsOn());
    }
    screen->InitScreen(Team(5, 4, 2), Team(5, 9, 1), "Victory", 12, 30);
    EXPECT_EQ(Gold() - before, 100) << "a match pays once";
    EXPECT_EQ(screen->Rows().size(), 10u);
}

// Team B's first member is now the first row of all, so payment must go by team and not by
// position. Its 9 kills would otherwise bring 225 gold.
TEST_F(ResultScreenFixture, WithNoTeamATeamBStillPaysNothing) {
    const int before = Gold();
    screen->InitScreen({}, Team(5, 9, 1), "Defeated", 0, 30);
    EXPECT_EQ(Gold(), before);
}

}  // namespace
}  // namespace game::test
