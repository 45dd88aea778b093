/*
 * Checks the arithmetic of the result panel and what it writes to the stored values: gold,
 * treasure bank, perk points and player level. ResultFixture starts a mission and switches the
 * panel on itself, so a test can feed in its own figures without playing. InitStatsMissionComplete
 * takes the whole path, filling the reward rows, paying the gold and granting bank and perk
 * points, while other tests call single steps. Gold is measured as a difference from the balance
 * read beforehand.
 */
#include "game/mission/MissionComplete.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/runtime/LaunchSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/AdsManager.h"
#include "game/store/AdsManagerSetup.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

struct ResultFixture : MissionFixture {
    MissionComplete* panel = nullptr;
    ResultFixture() {
        SetLevels(1, {Shooting(3)});
        Play(1, 1);
        panel = s.result;
        panel->Object().SetOn(true);
    }
    std::string Text(const rv::Ref<rv::Text>& t) const { return t->text; }
    std::string Total(bool boosted) const {
        // Row 3 holds the totals, with the plain amount and the boosted amount in separate texts.
        const auto& row = panel->missionCompleteRewards[3];
        return Text(boosted ? row.txt_BoostedReward : row.txt_BaseReward);
    }
    int Get(const std::string& key) const { return GC::GetGameIntegerGameValue(key); }
};

TEST(MissionCompleteResult, BoostIsAddedTruncatedInSinglePrecision) {
    // 101 plus 50.5 is 151.5, cut to 151. The negative case is cut towards zero as well, to -151
    // and not -152. At the largest int the result stays there instead of overflowing.
    EXPECT_EQ(MissionComplete::BoostedAmount(101, 0.5f), 151);
    EXPECT_EQ(MissionComplete::BoostedAmount(3, 0.1f), 3);
    EXPECT_EQ(MissionComplete::BoostedAmount(-101, 0.5f), -151);
    EXPECT_EQ(MissionComplete::BoostedAmount(0, 0.5f), 0);
    EXPECT_EQ(MissionComplete::BoostedAmount(std::numeric_limits<int>::max(), 0.5f), std::numeric_limits<int>::max());
}

TEST(MissionCompleteResult, FilledTextHasSevenSignificantDigitsAndNoTrailingZeros) {
    // The argument counts tenths of a percent, so 805 reads 80.5 and 800 reads 80 without a
    // trailing point or zero.
    EXPECT_EQ(MissionComplete::FilledText(805), "80.5% Filled");
    EXPECT_EQ(MissionComplete::FilledText(347), "34.7% Filled");
    EXPECT_EQ(MissionComplete::FilledText(800), "80% Filled");
    EXPECT_EQ(MissionComplete::FilledText(1000), "100% Filled");
    EXPECT_EQ(MissionComplete::FilledText(0), "0% Filled");
    EXPECT_EQ(MissionComplete::FilledText(1), "0.1% Filled");
}

TEST(MissionCompleteResult, ABoostOfHalfOnOneHundredAndOneThenTheDoubleReward) {
    ResultFixture f;
    f.panel->offSetPerKill = 0;
    f.panel->offsetPerHeadShot = 0;
    // With kills and head shots worth nothing and time worth 1, the base total is exactly the 101
    // passed in.
    f.panel->offsetForTime = 1;
    const int gold = f.Gold();
    f.panel->InitStatsMissionComplete(0, 0, 101);
    EXPECT_EQ(f.Total(false), "101");
    EXPECT_EQ(f.Total(true), "151");
    EXPECT_EQ(f.Gold() - gold, 151);
    // The double reward pays the boosted 151 a second time, giving 302. Boosting the doubled base
    // of 202 would give 303.
    f.panel->X2Reward();
    EXPECT_EQ(f.Total(false), "202");
    EXPECT_EQ(f.Total(true), "302");
    EXPECT_EQ(f.Gold() - gold, 302);
}

TEST(MissionCompleteResult, TheBankStopsAtAThousandAndOffersTheBreakFromEightHundred) {
    struct Case {
        int bank, add, expected;
        const char* value;
        bool offered;
    };
    // 990 and 30 make 1020, of which the bank keeps 1000. 769 and 30 stop at 799, one short of the
    // offer, while 770 and 30 reach 800, which already counts.
    for (Case k : {Case{990, 30, 1000, "1000/1000", true}, Case{769, 30, 799, "799/1000", false},
                   Case{770, 30, 800, "800/1000", true}}) {
        ResultFixture f;
        GC::SetintegerGameValue(GC::gameTreasureBankKey, k.bank);
        f.panel->GiveRewardTreasurebank(k.add);
        EXPECT_EQ(f.Get(GC::gameTreasureBankKey), k.expected);
        EXPECT_EQ(f.Text(f.panel->treasureBank.txt_TreasureBankValue), k.value);
        EXPECT_EQ(f.panel->treasureBank.btn_BreakTreasureBank->Object().IsOn(), k.offered) << k.bank;
    }
}

TEST(MissionCompleteResult, BreakingAFullBankPaysItOnceAndGrantsPerkPoints) {
    ResultFixture f;
    GC::SetintegerGameValue(GC::gameTreasureBankKey, 990);
    GC::SetintegerGameValue(GC::gamePlayerPerksPoints, 0);
    // A requirement of 1000 keeps the 175 points granted below from raising the level, which would
    // subtract from them.
    GC::SetintegerGameValue(GC::gamePlayerTotalPerkPoints, 1000);
    // Refreshed twice, as a result and the bank grant both do.
    f.panel->GiveRewardTreasurebank(30);
    f.panel->InitTreasureBankStats();
    const int gold = f.Gold();
    rv::Button* breakButton = f.panel->treasureBank.btn_BreakTreasureBank.Get();
    // If every refresh added another click handler, this one press would run the break more than
    // once; the sums below would show it.
    ASSERT_TRUE(breakButton->Click());
    EXPECT_EQ(f.Gold() - gold, 1000);
    EXPECT_EQ(f.Get(GC::gameTreasureBankKey), 0);
    EXPECT_EQ(f.Get(GC::gamePlayerPerksPoints), 175);
    EXPECT_FALSE(breakButton->Object().IsOn());
}

TEST(MissionCompleteResult, PerkPointsRaiseTheLevelOnceAndKeepTheRemainder) {
    struct Case {
        int points, total, level, grant;
        int points2, total2, level2;
    };
    // 90 and 30 make 120, which pays the 100 for level 2 and leaves 20 towards 200. 10 and 30 stay
    // below 100. With 450, one level is paid and 350 remain, although that is more than the new
    // requirement of 200.
    for (Case k : {Case{90, 100, 1, 30, 20, 200, 2}, Case{10, 100, 1, 30, 40, 100, 1},
                   Case{0, 100, 1, 450, 350, 200, 2}}) {
        ResultFixture f;
        GC::SetintegerGameValue(GC::gamePlayerPerksPoints, k.points);
        GC::SetintegerGameValue(GC::gamePlayerTotalPerkPoints, k.total);
        GC::SetintegerGameValue(GC::gamePlayerLevel, k.level);
        f.panel->GiveRewardPerkPoints(k.grant);
        EXPECT_EQ(f.Get(GC::gamePlayerPerksPoints), k.points2);
        EXPECT_EQ(f.Get(GC::gamePlayerTotalPerkPoints), k.total2);
        EXPECT_EQ(f.Get(GC::gamePlayerLevel), k.level2);
        EXPECT_EQ(f.Text(f.panel->playerProfile.txt_PlayerPerkPoints),
                  std::to_string(k.points2) + "/" + std::to_string(k.total2));
    }
}

TEST(MissionCompleteResult, ACompletedMissionFillsTheBankAndGrantsTheLevelsPerkPoints) {
    ResultFixture f;
    GC::SetintegerGameValue(GC::gameLevelPP, 30);
    GC::SetStringGameKeyValue(GC::gamePlayerNameKey, "Ada");
    f.panel->InitStatsMissionComplete(3, 1, 100);
    const int bank = f.Get(GC::gameTreasureBankKey);
    // The bank grant is random, from 30 to 49, and the bank was empty before.
    EXPECT_GE(bank, 30);
    EXPECT_LE(bank, 49);
    EXPECT_EQ(f.Get(GC::gamePlayerPerksPoints), 30);
    EXPECT_EQ(f.Text(f.panel->playerProfile.txt_PlayerName), "Ada");
    EXPECT_TRUE(f.panel->btn_Next->IsOn());
    EXPECT_FALSE(f.panel->btn_DoubleReward->IsOn()) << "no video ready";
    EXPECT_EQ(f.Total(false), "150");
}

TEST(MissionCompleteResult, TheDoubleRewardWatchesOneVideoAndPaysOnItsReward) {
    ResultFixture f;
    f.world.AddSubsystem(std::make_unique<rv::LaunchSettings>(rv::LaunchSettings::Pairs{{"ads", "ready"}}));
    CreateAdsManager(f.world);
    // The launch setting is added before the manager is created, and two frames pass before the
    // panel asks whether a video is ready.
    f.StepFrames(2);
    f.panel->offSetPerKill = 0;
    f.panel->offsetPerHeadShot = 0;
    const int gold = f.Gold();
    f.panel->InitStatsMissionComplete(0, 0, 101);
    ASSERT_TRUE(f.panel->btn_DoubleReward->IsOn());
    ASSERT_TRUE(f.panel->btn_DR->Click());
    // The offer disappears on the click, before anything is paid, so one result cannot be doubled
    // twice. Gold stays at 151 until the video grants its reward.
    EXPECT_FALSE(f.panel->btn_DoubleReward->IsOn());
    EXPECT_EQ(f.Gold() - gold, 151);
    f.Step(1.5f);
    EXPECT_EQ(f.Gold() - gold, 302);
    EXPECT_EQ(f.Total(true), "302");
}

TEST(MissionCompleteResult, NextGoesToTheMenuOnTheModeSelection) {
    ResultFixture f;
    f.panel->OnNext();
    // The flag is stored at once, while the scene change takes until the steps below have passed.
    EXPECT_EQ(f.Get(GC::fromGameplayKey), 1);
    f.Step(3.2f);
    EXPECT_EQ(f.world.ActiveSceneName(), "MainMenu");
}

}  // namespace
}  // namespace game::test
