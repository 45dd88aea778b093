/*
 * Exercises the main menu's rewards, offers, links and name field, and reads the outcome from the
 * store, the popup and the labels. GameConfiguration is the state they share: it works on the
 * store that ScopedPrefs has made current, so a value written by a test is what the menu finds,
 * and several menus can run in turn on one store. A value that matters at start-up is written
 * before the first frames are stepped. One written later takes effect through a refresh, a tap or
 * a direct call to the component.
 */
#include <gtest/gtest.h>

#include "engine/platform/AppIdentity.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UIMain.h"
#include "game/store/AdsManagerSetup.h"
#include "game/ui/TextCaret.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup.h"
#include "tests/game/scenes/MenuTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

struct MainMenu : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};

    // Sets the points towards the next level, the points that level needs and the level itself.
    // They belong together, since an award compares the first with the second and may change all
    // three.
    void SetPerks(int points, int needed, int level) {
        GC::SetintegerGameValue(GC::gamePlayerPerksPoints, points);
        GC::SetintegerGameValue(GC::gamePlayerTotalPerkPoints, needed);
        GC::SetintegerGameValue(GC::gamePlayerLevel, level);
    }
};

TEST_F(MainMenu, TheBreakButtonShowsFromEightyPercentAndBreaksTheBankOncePerPress) {
    // The bank holds 1000, so 799 is 79.9 %, the last value that still hides the button.
    GC::SetintegerGameValue(GC::gameTreasureBankKey, 799);
    test::MenuStart game;
    game.StepFrames(2);
    UIMain& main = *game.world.FindComponent<UIMain>();
    rv::Button& breakButton = *main.treasureBank.btn_BreakTreasureBank.Get();
    EXPECT_FALSE(breakButton.Object().IsOn());
    EXPECT_EQ(main.treasureBank.txt_TreasureBankFilled->text, "79.9% Filled");
    EXPECT_EQ(TreasureBankFilledText(104), "10.4% Filled") << "seven digits at most, as the result screen";

    GC::SetintegerGameValue(GC::gameTreasureBankKey, 1000);
    GC::SetintegerGameValue(GC::gameGoldKey, 50);
    SetPerks(0, 100, 1);
    // Repeated refreshes must not attach the click handler again, as each extra one would run on
    // the same tap.
    for (int i = 0; i < 5; ++i) main.InitTreasureBankStats();  // however often it refreshes
    EXPECT_TRUE(breakButton.Object().IsOn());
    EXPECT_EQ(main.treasureBank.txt_TreasureBankValue->text, "1000/1000");
    game.Tap(breakButton.Object());
    // The break moves the whole bank into gold, 50 + 1000 = 1050, and empties it. Its 175 perk
    // points pass the 100 needed, which gives level 2 with 75 left over.
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), 1050);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameTreasureBankKey), 0);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerLevel), 2);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints), 75);
    EXPECT_FALSE(breakButton.Object().IsOn());
    game.Step(1.0f);
    UIPopup* popup = game.world.FindComponent<UIPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->description->text, "You broke the bank: +1000 gold and +175 perk points.")
        << "the break says what it gave";
    UIManager::Instance()->DismissPopup();
    game.Step(1.0f);

    // 800 is exactly 80 %, so the button must be back. The gold then goes from 1050 to 1850.
    GC::SetintegerGameValue(GC::gameTreasureBankKey, 800);
    main.InitTreasureBankStats();
    main.InitTreasureBankStats();
    game.Tap(breakButton.Object());
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), 1850);  // one handler, one break
}

TEST_F(MainMenu, PerkPointsRaiseAtMostOneLevelPerAward) {
    struct Case {
        int points, needed, level, award;
        int newPoints, newNeeded, newLevel;
    };
    // Passing the need takes it off the points once, raises the level by one and the need by 100.
    // So 90 + 175 = 265 leaves 165. An award of 400 leaves 300 at level 2, although that is
    // already above the new need of 200. The surplus waits for the next award, where 300 + 1 - 200
    // = 101 brings level 3. In the last case 10 + 20 = 30 stays below 100, and only the points
    // change.
    for (const Case c : {Case{0, 100, 1, 175, 75, 200, 2}, Case{90, 100, 1, 175, 165, 200, 2},
                         Case{0, 100, 1, 400, 300, 200, 2}, Case{300, 200, 2, 1, 101, 300, 3},
                         Case{10, 100, 1, 20, 30, 100, 1}}) {
        test::MenuStart game;
        game.StepFrames(2);
        // The cases share the fixture's store, so all three values are written anew after each
        // menu start.
        SetPerks(c.points, c.needed, c.level);
        game.world.FindComponent<UIMain>()->GiveRewardPerkPoints(c.award);
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints), c.newPoints)
            << c.points << "+" << c.award;
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerTotalPerkPoints), c.newNeeded) << c.points;
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerLevel), c.newLevel) << c.points;
        EXPECT_EQ(game.world.FindObject("txt_PlayerPerkPoints")->Get<rv::Text>()->text,
                  std::to_string(c.newPoints) + "/" + std::to_string(c.newNeeded));
    }
}

TEST_F(MainMenu, TheM134IsAwardedOnceAtExactlyTenClearedAssaultLevels) {
    const std::string& weapon = test::ShippedContent().weapons.at(5).weaponName;
    struct Case {
        int cleared;
        int owned;
        bool awarded;
    };
    // Both conditions must hold: exactly ten levels and a weapon not yet owned. With 11 levels
    // cleared the award is not made up for.
    for (const Case c : {Case{10, 0, true}, Case{10, 1, false}, Case{11, 0, false}, Case{9, 0, false}}) {
        // A store for each case keeps a weapon awarded in one from counting as owned in the next.
        rv::MemoryPrefsStore fresh;
        rv::ScopedPrefs scoped(fresh);
        GC::SetintegerGameValue("Assault_0_clearedLevel", c.cleared);
        test::MenuStart game;
        // The key comes from the menu's own weapon list, so the menu has to exist first. The owned
        // count is still written before any frame is stepped, in time for the decision about the
        // award.
        const std::string key =
            game.world.FindComponent<MainMenuController>()->gameWeapons.at(5).WeaponName();
        GC::SetintegerGameValue(key, c.owned);
        game.StepFrames(2);
        UIPopup& popup = *UIManager::Instance()->popup;
        EXPECT_EQ(GC::GetGameIntegerGameValue(key), c.awarded ? 1 : c.owned) << c.cleared << weapon;
        EXPECT_EQ(popup.title->text == "Congratulations", c.awarded) << c.cleared;
        if (c.awarded) {
            EXPECT_EQ(popup.description->text, "You have been awarded by a M-134 weapon.");
        }
    }
}

TEST_F(MainMenu, TheStartUpOfferShowsOncePerInstallationAndOnlyWithAVideoReady) {
    // Three menu starts on one store: no video, then a video twice.
    struct Start {
        const char* ads;
        bool shown;
    };
    // The start without a video must not use the offer up, or the second start would not show it.
    // The second does use it up, so the third stays without it although a video is ready.
    for (const Start start : {Start{"none", false}, Start{"ready", true}, Start{"ready", false}}) {
        test::MenuStart game;
        game.settings.Set("ads", start.ads);
        CreateAdsManager(game.world);
        game.Step(1.0f);
        EXPECT_EQ(game.world.FindObject("pnl_FreeGift", true)->IsOn(), start.shown) << start.ads;
    }
    // This stored 1 outlives the menus, each of which is built anew in the loop.
    EXPECT_EQ(GC::GetGameIntegerGameValue("RewardPopup"), 1);
}

TEST_F(MainMenu, TheFreeBundlePaysTwoGrenadesTwoKitsAndAHundredGoldAndTheLabelsFollow) {
    test::MenuStart game;
    game.settings.Set("ads", "ready");
    game.settings.Set("adVideoSeconds", "0.5");
    CreateAdsManager(game.world);
    game.Step(1.0f);
    // The balance is set after start-up, so 10 + 100 = 110 holds the bundle's gold and nothing
    // else.
    GC::SetintegerGameValue(GC::gameGoldKey, 10);
    game.world.FindComponent<MainMenuController>()->ShowRewardVideo();
    // 1.5 s leaves room for the half-second video to end, which is when the bundle is paid.
    game.Step(1.5f);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), 110);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGrenade), 2);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameMedicalKit), 2);
    EXPECT_EQ(game.world.FindObject("txt_gold")->Get<rv::Text>()->text, "110");
}

TEST_F(MainMenu, StoredIndicesOutOfRangeFallBackToTheFirstEntryWithOneLogLine) {
    // One index lies below its list and two lie beyond the end, so both sides of the range are
    // covered.
    GC::SetintegerGameValue(GC::gamePlayerIcon, 40);
    GC::SetintegerGameValue(GC::gamePlayerRegion, -3);
    GC::SetintegerGameValue(GC::gameSelectedWeapon, 1000);
    test::MenuStart game;
    game.StepFrames(2);
    MainMenuController& c = *game.world.FindComponent<MainMenuController>();
    // Capturing starts after the menu is up, so only lines logged by the lookups below are
    // counted.
    rv::LogCapture log;
    EXPECT_EQ(c.GetPlayerAvatar(), c.avatarIcons.front());
    EXPECT_EQ(c.GetPlayerFlag(), c.countryFlags.front());
    EXPECT_EQ(c.GetSelectedWeapon().weaponKey, c.gameWeapons.front().weaponKey);
    // The profile screen, set up with the scene, stored the first avatar in
    // place of the bad one, so the lookup has nothing left to report.
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerIcon), 0);
    EXPECT_EQ(log.Count("The stored avatar 40"), 0);
    EXPECT_EQ(log.Count("The stored region -3"), 1);
    EXPECT_EQ(log.Count("The stored weapon 1000"), 1);
}

TEST_F(MainMenu, TheRateAndMoreGamesLinksOpenThroughThePlatform) {
    test::MenuStart game;
    auto& opener = *game.world.GetSubsystem<rv::UrlOpener>();
    game.StepFrames(2);
    game.TapNamed("btn_Rateus");
    // One popup serves both questions with its texts replaced, so this reference stays good for
    // the second one.
    UIPopup& popup = *UIManager::Instance()->popup;
    EXPECT_EQ(popup.title->text, "Feed Back");
    EXPECT_EQ(popup.description->text, "Please take a moment to rate Ravelin game?");
    game.Step(0.6f);
    game.Tap(popup.button1->Object());
    // This must stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0], rv::AppIdentity().StorePageUrl());
    game.Step(0.6f);
    game.TapNamed("btn_MoreGames");
    EXPECT_EQ(popup.description->text, "Do you want to play more games from our store?");
    game.Step(0.6f);
    game.Tap(popup.button1->Object());
    EXPECT_EQ(opener.Opened().size(), 2u);
}

TEST_F(MainMenu, BothStoresShowTheBalanceAndFollowASpend) {
    GC::SetintegerGameValue(GC::gameGoldKey, 1234);
    test::MenuStart game;
    game.StepFrames(2);
    for (UIScreenType shop : {UIScreenType::WeaponSelection, UIScreenType::CampanionSelection}) {
        UIManager::Instance()->GoToScreen(shop);
        game.Step(1.0f);
        rv::SceneObject* balance = game.OnView("txt_Gold");
        ASSERT_NE(balance, nullptr) << MemberName(shop);
        EXPECT_EQ(balance->Get<rv::Text>()->text, "1234") << MemberName(shop);
        // This call adds to the stored value where SetintegerGameValue replaces it: 1234 - 200 =
        // 1034. The label has one frame to follow.
        GC::SetVariableIntegerGameValue(GC::gameGoldKey, -200);
        game.StepFrames(1);
        EXPECT_EQ(balance->Get<rv::Text>()->text, "1034") << MemberName(shop);
        // The second store must start from the same 1234.
        GC::SetintegerGameValue(GC::gameGoldKey, 1234);
    }
}

// While the name field has the keyboard a caret blinks after the last letter;
// without the focus there is none.
TEST_F(MainMenu, TheNameFieldShowsABlinkingCaretAfterItsTextWhileEditing) {
    test::MenuStart game;
    game.StepFrames(2);
    UIManager::Instance()->GoToScreen(UIScreenType::Profile);
    game.Step(1.0f);
    rv::SceneObject* field = game.OnView("playerName");
    ASSERT_NE(field, nullptr);
    const TextCaret& caret = *field->Get<TextCaret>();
    EXPECT_FALSE(caret.Shown());
    game.Tap(*field);
    game.StepFrames(1);
    int lit = 0, dark = 0;
    // More than ten lit and more than ten dark frames out of 60 rule out a caret that is steady or
    // flickers just once.
    for (int i = 0; i < 60; ++i) {
        game.StepFrames(1);
        (caret.Shown() ? lit : dark)++;
    }
    EXPECT_GT(lit, 10);
    EXPECT_GT(dark, 10) << "it blinks";
    // The bar is measured in a lit frame. The limit of 60 frames keeps a caret that never lights
    // from hanging the test.
    for (int i = 0; i < 60 && !caret.Shown(); ++i) game.StepFrames(1);
    const float shortText = caret.bar->anchoredPosition.x;
    game.ui.TextInput("abc");
    game.StepFrames(1);
    for (int i = 0; i < 60 && !caret.Shown(); ++i) game.StepFrames(1);
    EXPECT_GT(caret.bar->anchoredPosition.x, shortText) << "it follows the typing";
    game.ui.Key(rv::UIKey::Enter);
    game.StepFrames(40);
    EXPECT_FALSE(caret.Shown());
}

}  // namespace
}  // namespace game
