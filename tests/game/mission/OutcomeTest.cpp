/*
 * Plays missions to their end and checks what is shown, stored and paid, then covers the
 * controller's pause, replay, menu, mode start and briefing text. Each case makes its own fixture,
 * sets the levels, calls Play and reports kills or a failure by hand, since the recording spawner
 * makes no enemies. Time moves only through the Step calls, so the waits are checked by stopping
 * just short of a moment and then just past it. Gold is compared as a difference from a value read
 * before the payout.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/mission/MissionComplete.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// Reads a result row as the text on screen. Row 0 is kills, row 1 headshots and row 3 the total;
// row 2 holds the level's 100 after a win and 10 after a failure.
std::string Row(const MissionFixture& f, size_t row, bool boosted) {
    const auto& r = f.s.result->missionCompleteRewards[row];
    return (boosted ? r.txt_BoostedReward : r.txt_BaseReward)->text;
}

// The steps bracket both waits, counted from the last kill: 1.9 s and 2.1 s around the banner at 2
// s, then 6.9 s and 7.1 s around the result at 7 s.
TEST(MissionComplete, VictoryBannerAfterTwoSecondsThenTheResultFiveSecondsLater) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(2)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    c.SetHeadShotCount();
    c.SetEnemiesKilledCount();
    c.SetEnemiesKilledCount();
    f.Step(1.9f);
    EXPECT_FALSE(f.s.victory->IsOn());
    f.Step(0.2f);
    EXPECT_TRUE(f.s.victory->IsOn());
    EXPECT_FALSE(f.s.modeObject->IsOn());
    // The key joins the mode's name and the map: mode 1 is Assault, and Play defaults to map 0.
    EXPECT_EQ(GC::GetGameIntegerGameValue("Assault_0_clearedLevel"), 1);
    f.Step(4.8f);
    EXPECT_FALSE(f.s.result->Object().IsOn());
    f.Step(0.2f);
    EXPECT_FALSE(f.s.victory->IsOn());
    ASSERT_TRUE(f.s.result->Object().IsOn());
    // A Shooting level hands its kills and headshots: 2 × 10 + 1 × 20 + 100.
    EXPECT_EQ(Row(f, 0, false), "20");
    EXPECT_EQ(Row(f, 1, false), "20");
    EXPECT_EQ(Row(f, 2, false), "100");
    EXPECT_EQ(Row(f, 3, false), "140");
    EXPECT_EQ(Row(f, 3, true), "210");
}

// The same reports as in a Shooting level, but the Boss type leaves both rows at zero, so the
// total is just the minimum reward of 100.
TEST(MissionComplete, BossAndRewardLevelsHandNoKillsOrHeadshots) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Boss(2)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    c.SetHeadShotCount();
    c.SetEnemiesKilledCount();
    c.SetEnemiesKilledCount();
    f.Step(7.1f);
    ASSERT_TRUE(f.s.result->Object().IsOn());
    EXPECT_EQ(Row(f, 0, false), "0");
    EXPECT_EQ(Row(f, 1, false), "0");
    EXPECT_EQ(Row(f, 3, false), "100");
}

TEST(MissionFailed, NpcsVanishAfterASecondAndTheResultHandsTenFourSecondsLater) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(5)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    c.SetEnemiesKilledCount();
    const int before = f.Gold();
    c.MissionFailed();
    // One frame past the first second; the next 4 s bring the clock to 5.02 s, just past the
    // moment the result replaces the game-over screen.
    f.Step(1.02f);
    EXPECT_TRUE(f.s.gameOver->IsOn());
    EXPECT_FALSE(f.s.scope->IsOn());
    f.Step(4.0f);
    EXPECT_FALSE(f.s.gameOver->IsOn());
    ASSERT_TRUE(f.s.result->Object().IsOn());
    // 1 kill × 10 + 10 × 1 + the level's minimum reward 100, boosted by half.
    EXPECT_EQ(Row(f, 2, false), "10");
    EXPECT_EQ(Row(f, 3, false), "120");
    EXPECT_EQ(f.Gold() - before, 180);
    // A failure pays gold alone: the treasure bank and the perk points stay at zero.
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameTreasureBankKey), 0);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints), 0);
}

// The store commits once a frame, so a game killed at any moment keeps what
// one frame's end held: the level cleared must never be there without its
// reward, however long the result screen takes to show.
TEST(MissionOutcome, TheRewardIsPaidInTheFrameThatStoresTheOutcome) {
    struct Case {
        const char* what;
        bool win;
        int paid;  // boosted gold
    };
    // Both cases come to 210 by different sums. The win is 2 × 10 + 20 + 100 = 140 and the failure
    // 10 + 20 + 10 + 100 = 140, each boosted by half.
    for (Case k : {Case{"cleared", true, 210}, Case{"failed", false, 210}}) {
        SCOPED_TRACE(k.what);
        MissionFixture f;
        f.SetLevels(1, {MissionFixture::Shooting(k.win ? 2 : 5)});
        GC::SetintegerGameValue(GC::gameLevelPP, 30);
        f.Play(1, 1);
        GamePlayController& c = *f.s.controller;
        c.SetHeadShotCount();
        c.SetEnemiesKilledCount();
        if (k.win)
            c.SetEnemiesKilledCount();
        else
            c.MissionFailed();
        // Read after the last report and before the first step, so the difference covers the whole
        // payout.
        const int before = f.Gold();
        const auto stored = [&] {
            return k.win ? GC::GetGameIntegerGameValue("Assault_0_clearedLevel") == 1 : f.s.gameOver->IsOn();
        };
        // Goes frame by frame and stops at the first frame that shows the outcome. A longer step
        // could run past it and hide a payment that came a few frames late.
        f.StepUntil(stored, 3.0f);
        ASSERT_TRUE(stored());
        EXPECT_FALSE(f.s.result->Object().IsOn()) << "the result screen is still seconds away";
        EXPECT_EQ(f.Gold() - before, k.paid) << "paid in that very frame";
        if (k.win) {
            EXPECT_GE(GC::GetGameIntegerGameValue(GC::gameTreasureBankKey), 30);
            EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints), 30);
        }
        // Six seconds outlast either wait, 5 s after the victory banner or 4 s after the game-over
        // screen.
        f.StepUntil([&] { return f.s.result->Object().IsOn(); }, 6.0f);
        ASSERT_TRUE(f.s.result->Object().IsOn());
        EXPECT_EQ(Row(f, 3, true), std::to_string(k.paid)) << "shows what was paid";
        EXPECT_EQ(f.Gold() - before, k.paid) << "and pays nothing more";
        if (!k.win) continue;
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints), 30);
        // Doubling adds the paid amount once more, so the gain goes from 210 to 420.
        f.s.result->X2Reward();  // the rewarded video's double
        EXPECT_EQ(f.Gold() - before, 2 * k.paid);
    }
}

TEST(MissionOutcome, AMissionEndsOnceEvenIfMoreReportsArrive) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(1)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    const int before = f.Gold();
    c.SetEnemiesKilledCount();
    c.SetEnemiesKilledCount();  // a kill after the count was reached
    f.Step(1.0f);
    c.MissionFailed();  // the player dies under the victory banner
    // Nine seconds in total, beyond the 7 s that a completed mission needs to show its result, so
    // a second ending would have had time to appear.
    f.Step(8.0f);
    EXPECT_EQ(c.Outcome(), MissionState::completed);
    EXPECT_FALSE(f.s.gameOver->IsOn());
    // Paid once: (2 × 10 + 100) boosted.
    EXPECT_EQ(f.Gold() - before, 180);
}

// The stored number moves by one step at most and never drops. With 3 stored, level 4 gives 4
// while levels 2 and 3 leave it at 3; with 0 stored, clearing level 5 gives 1, not 5.
TEST(UnlockNextLevel, RaisesTheCounterByOneOnlyForTheNextUnclearedLevel) {
    struct Case {
        int stored, level, expected;
    };
    for (Case k : {Case{3, 4, 4}, Case{3, 2, 3}, Case{3, 3, 3}, Case{0, 1, 1}, Case{0, 5, 1}}) {
        MissionFixture f;
        f.SetLevels(4, std::vector<Level>(6, MissionFixture::Shooting(3)));
        GC::SetintegerGameValue("Companion_2_clearedLevel", k.stored);
        f.Play(4, k.level, /*map=*/2);
        f.s.controller->UnlockNextLevel();
        EXPECT_EQ(GC::GetGameIntegerGameValue("Companion_2_clearedLevel"), k.expected)
            << "stored " << k.stored << ", cleared level " << k.level;
    }
}

// No levels are set for these modes, yet the index stays 3, whereas a mode with a level table
// falls back to level 1 when the stored number is beyond it.
TEST(UnlockNextLevel, WritesNothingInATeamMatch) {
    for (int mode : {2, 5}) {
        MissionFixture f;
        f.Play(mode, 3);  // a team match takes the stored level as it is
        ASSERT_EQ(f.s.controller->LevelIndex(), 3);
        f.s.controller->UnlockNextLevel();
        for (const char* name : {"TDM", "TeamsUp"})
            EXPECT_EQ(GC::GetGameIntegerGameValue(std::string(name) + "_0_clearedLevel"), 0);
    }
}

TEST(OnPause, HoldsTheCompletionSequenceUntilResumed) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(1)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    c.SetEnemiesKilledCount();
    // Two seconds go to the banner and one to the wait for the result, which leaves 4 s to run
    // after the pause.
    f.Step(3.0f);  // inside the 5 s wait
    c.OnPause();
    EXPECT_TRUE(f.s.paused->IsOn());
    EXPECT_EQ(f.world.GetTime().timeScale, 0.0f);
    // At time scale 0 these 30 s add nothing to the wait. After resuming, 3.9 s is still too short
    // and 4.1 s is enough.
    f.Step(30.0f);
    EXPECT_FALSE(f.s.result->Object().IsOn());
    c.OnResume();
    EXPECT_FALSE(f.s.paused->IsOn());
    f.Step(3.9f);
    EXPECT_FALSE(f.s.result->Object().IsOn());
    f.Step(0.2f);
    EXPECT_TRUE(f.s.result->Object().IsOn());
}

TEST(OnReplay, LoadsTheSameSceneThroughTheLoadingScreenAtFullSpeed) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3)});
    f.Play(1, 1);
    GamePlayController* first = f.s.controller;
    first->SetEnemiesKilledCount();
    // Pausing first sets the time scale to 0, so the 1 checked below shows that the replay
    // restores it.
    first->OnPause();
    first->OnReplay();
    EXPECT_EQ(f.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(first->Wiring().scrnLoading->IsOn());
    // Long enough for the loading screen to finish. The reload has run Build again and renewed
    // f.s, so the checks after it go through f.s.controller and no longer through first.
    f.Step(3.2f);
    EXPECT_EQ(f.world.ActiveSceneName(), "Gameplay0");
    EXPECT_EQ(f.builds, 2);
    EXPECT_EQ(f.s.controller->Waves().Kills(), 0) << "a fresh controller";
}

TEST(OnHome, GoesBackToTheMenuScene) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3)});
    f.Play(1, 1);
    f.s.controller->OnHome();
    f.Step(3.2f);
    EXPECT_EQ(f.world.ActiveSceneName(), "MainMenu");
}

// The object under test is the one the mode normally switches off. It stays on at Sniper level 18
// and at a reward level of any number tried here, while levels 1 and 17 without a reward turn it
// off.
TEST(InitGameMode, SniperLevelsFromEighteenAndRewardLevelsGiveElementZeroBack) {
    struct Case {
        int level;
        bool reward;
        bool on;
    };
    for (Case k :
         {Case{18, false, true}, Case{17, false, false}, Case{17, true, true}, Case{1, false, false}}) {
        MissionFixture f;
        std::vector<Level> levels(18, MissionFixture::Sniper(2));
        // Levels count from one, so level 17 is replaced at element 16.
        if (k.reward) levels[static_cast<size_t>(k.level - 1)] = MissionFixture::Reward({RewardType::Gold});
        f.SetLevels(0, levels);
        f.Play(0, k.level);
        EXPECT_EQ(f.s.unactiveObject->IsOn(), k.on) << "level " << k.level << (k.reward ? " (reward)" : "");
        EXPECT_TRUE(f.s.modeObject->IsOn());
    }
}

// Five seconds give a briefing time to open if one had been started. A team match has no current
// level, so the pointer is null.
TEST(InitGameMode, TeamMatchesShowNoBriefingLevelNumberOrCounter) {
    MissionFixture f;
    GC::SetintegerGameValue(GC::gameTeamAWinRound, 2);
    f.Play(2, 1);
    f.Step(5.0f);
    EXPECT_EQ(f.s.levelIndex->text, "");
    EXPECT_EQ(f.s.kills->text, "");
    EXPECT_FALSE(f.s.messagePanel->IsOn());
    EXPECT_EQ(f.s.controller->CurrentLevel(), nullptr);
}

// The chosen start point is written into the controller's copy of the level, and the player and
// the companion are both put there. The authored place lies far from the six spots, so the two
// can't be confused.
TEST(InitGameMode, CompanionIsPlacedAtTheRandomStartPointNotTheAuthoredOne) {
    MissionFixture f;
    Level level = MissionFixture::Shooting(3);
    level.startPosition.position = glm::vec3(-100.0f);
    f.SetLevels(4, {level});
    f.Play(4, 1);
    ASSERT_EQ(f.s.spawner->companions.size(), 1u);
    const glm::vec3 at = f.s.spawner->companions[0].position;
    EXPECT_EQ(at, f.s.controller->CurrentLevel()->startPosition.position);
    EXPECT_NE(at, glm::vec3(-100.0f));
    EXPECT_EQ(f.s.player->Position(), at);
}

// With two levels in the table, a stored 40 falls back to the first one, whose three enemies give
// the counter "0/3".
TEST(InitGameMode, AStoredLevelBeyondTheTablePlaysLevelOneInsteadOfReadingPastIt) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3), MissionFixture::Shooting(4)});
    f.Play(1, 40);
    ASSERT_NE(f.s.controller->CurrentLevel(), nullptr);
    EXPECT_EQ(f.s.controller->LevelIndex(), 1);
    EXPECT_EQ(f.s.kills->text, "0/3");
}

TEST(TypeText, TypesOneLetterEveryTwentiethOfASecondAndClosesThreeSecondsAfter) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3)});
    f.Play(1, 1);
    f.Step(10.0f);  // the level's own briefing is over
    GamePlayController& c = *f.s.controller;
    // Text already in the field is kept and the letters are added after it, which is why the
    // finished line reads "> abcd".
    f.s.message->text = "> ";
    const double start = f.Now();
    c.StartSequence(c.TypeText(c.Wiring().pnl_Message, c.Wiring().txt_LevelMessage, "abcd", 1.0f));
    double on = -1, last = -1, off = -1;
    // Frames of 0.01 s land on every wait exactly.
    while (f.Now() - start < 6.0) {
        f.StepFrames(1, 0.01f);
        const double t = f.Now() - start;
        // Each moment is recorded only once, at the first frame that shows it; the closing time
        // counts only after the panel has been seen open.
        if (on < 0 && f.s.messagePanel->IsOn()) on = t;
        if (last < 0 && f.s.message->text == "> abcd") last = t;
        if (on >= 0 && off < 0 && !f.s.messagePanel->IsOn()) off = t;
    }
    // The panel opens after the 1 s delay and the first letter follows 0.2 s later. The fourth
    // comes three gaps after that, at 1.35 s; one more gap and the closing 3 s end at 4.4 s, when
    // the text is cleared too.
    EXPECT_NEAR(on, 1.0, 0.001);
    EXPECT_NEAR(last, 1.0 + 0.2 + 0.05 * 3, 0.001);
    EXPECT_NEAR(off, 1.0 + 0.2 + 0.05 * 4 + 3.0, 0.001);
    EXPECT_EQ(f.s.message->text, "");
}

// Without letters only the fixed waits remain: 0.5 s delay, 0.2 s before typing and 3 s to close.
// The steps check at 3.69 s and 3.71 s, either side of the end.
TEST(TypeText, AnEmptyMessageStillShowsThePanelForTheClosingWait) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3)});
    f.Play(1, 1);
    f.Step(10.0f);
    GamePlayController& c = *f.s.controller;
    c.StartSequence(c.TypeText(c.Wiring().pnl_Message, c.Wiring().txt_LevelMessage, "", 0.5f));
    f.Step(0.5f, 0.01f);
    EXPECT_TRUE(f.s.messagePanel->IsOn());
    f.Step(3.19f, 0.01f);
    EXPECT_TRUE(f.s.messagePanel->IsOn());
    f.Step(0.02f, 0.01f);
    EXPECT_FALSE(f.s.messagePanel->IsOn()) << "shown from 0.5 s to 3.7 s";
}

}  // namespace
}  // namespace game::test
