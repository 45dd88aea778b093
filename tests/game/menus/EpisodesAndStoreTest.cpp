/*
 * Checks how the map tiles unlock and how the video offers of the store pay out. Progress and gold
 * go in as stored integers, a MenuStart brings the menu up on them, and the results are read back
 * from the tiles, the popup and the store. Cleared levels are written before the menu starts,
 * because the tiles are expected to take them in at that point, while watched videos count in the
 * running menu. Ads settings likewise go in before the ads manager is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/LaunchSettings.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/UIEpisodeSelection.h"
#include "game/menus/UIGameEpisode.h"
#include "game/store/AdsManagerSetup.h"
#include "game/store/UIStore.h"
#include "game/ui/UIPopup.h"
#include "tests/game/scenes/MenuTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

struct Episodes : ::testing::Test {
    // Each test gets its own empty store, so no progress leaks into the next one. The scope refers
    // to the store and is declared after it, so it is destroyed first.
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};

    static UIGameEpisode& Tile(test::MenuStart& game, int i) {
        // An index without a tile throws from at() and does not read past the end of the list.
        return *game.world.FindComponent<UIEpisodeSelection>(true)->episodes.at(static_cast<size_t>(i)).Get();
    }
    // Clears `n` levels of map `map` across the modes (96 levels in all).
    static void Clear(int map, int n) {
        const char* modes[] = {"Sniper", "Assault", "Gatling", "Companion"};
        for (const char* mode : modes) {
            // Each mode takes up to 24 levels in the order above: 28 is stored as 24, 4, 0 and 0.
            // The zeros are written as well, so a second call replaces the first one completely.
            const int here = std::min(n, 24);
            GC::SetintegerGameValue(std::string(mode) + "_" + std::to_string(map) + "_clearedLevel", here);
            n -= here;
        }
    }
};

TEST_F(Episodes, ANewPlayerHasTheFirstMapOpenAtNoughtAndTheOthersLocked) {
    test::MenuStart game;
    game.StepFrames(2);
    EXPECT_EQ(Tile(game, 0).txt_CompletePercentage->text, "0%");
    EXPECT_TRUE(Tile(game, 0).pnl_UnLocked->IsOn());
    EXPECT_TRUE(Tile(game, 1).pnl_Locked->IsOn());
    EXPECT_EQ(Tile(game, 1).txt_Info->text,
              "You have to complete atleast 30% Walled Compound map \n OR \n Watch 0/3 video ads to unlock "
              "this map.");
}

TEST_F(Episodes, TheNextMapOpensAtItsThresholdOnTheNextMenuStart) {
    Clear(0, 28);  // 28 of 96 is 29.1 %, below 30
    {
        // The inner scope ends this menu before the next one starts on the same store.
        test::MenuStart game;
        game.StepFrames(2);
        EXPECT_FALSE(Tile(game, 1).IsUnlocked());
        EXPECT_EQ(Tile(game, 0).txt_CompletePercentage->text, "29%");
        // The bar uses the whole percentage that the label shows: 28 / 96 is 0.2917, but 0.29 is
        // expected.
        EXPECT_FLOAT_EQ(Tile(game, 0).img_Complete->GetFillFraction(), 0.29f);
    }
    Clear(0, 29);  // 30.2 %
    test::MenuStart game;
    game.StepFrames(2);
    EXPECT_TRUE(Tile(game, 1).IsUnlocked());
    EXPECT_TRUE(Tile(game, 1).pnl_UnLocked->IsOn());
    // Progress on the first map opens the second one only.
    EXPECT_FALSE(Tile(game, 2).IsUnlocked());
}

TEST_F(Episodes, WatchedVideosOpenAMapAtOnce) {
    test::MenuStart game;
    game.StepFrames(2);
    UIGameEpisode& tile = Tile(game, 1);
    tile.VideoWatched();
    tile.VideoWatched();
    EXPECT_FALSE(tile.IsUnlocked());
    EXPECT_NE(tile.txt_Info->text.find("Watch 2/3 video"), std::string::npos);
    // The third video completes the 3 that the text asks for, and the tile opens in the running
    // menu without a new start.
    tile.VideoWatched();
    EXPECT_TRUE(tile.IsUnlocked());
    EXPECT_TRUE(tile.pnl_UnLocked->IsOn());
}

TEST_F(Episodes, ALockedTileExplainsItselfAndAnOpenOneIsStoredForTheModeSelection) {
    test::MenuStart game;
    game.StepFrames(2);
    UIManager::Instance()->GoToScreen(UIScreenType::EnvironmentSelection);
    game.Step(0.6f);
    game.TapNamed("btn_Episode1");
    UIPopup& popup = *UIManager::Instance()->popup;
    EXPECT_EQ(popup.title->text, "Message");
    EXPECT_EQ(popup.description->text,
              "You have to complete atleast 30% Walled Compound map \n OR \n Watch 3 video ads to unlock "
              "this map.");
    UIManager::Instance()->DismissPopup();
    game.Step(0.6f);
    // A 1 stored under the map's own name opens it, so this tap selects the map where the one
    // before only explained the lock. What gets stored is the tile's index, 2.
    GC::SetintegerGameValue(Tile(game, 2).episodeAttributes.name, 1);
    game.TapNamed("btn_Episode2");
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment), 2);
}

TEST_F(Episodes, EachTileShowsAPictureOfItsOwnMap) {
    test::MenuStart game;
    game.StepFrames(2);
    const std::vector<std::string> expected = {"spr_Episode_Compound", "spr_Episode_Village",
                                               "spr_Episode_Yard"};
    for (int i = 0; i < 3; ++i) {
        rv::SceneObject* picture = Tile(game, i).Object().FindDescendant("img_Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Get<rv::Image>()->sprite, expected[static_cast<size_t>(i)]);
    }
}

TEST_F(Episodes, WithoutAVideoTheUnlockButtonSaysSorry) {
    test::MenuStart game;
    game.StepFrames(2);
    Tile(game, 1).OnUnlock();
    EXPECT_EQ(UIManager::Instance()->popup->title->text, "Sorry");
    // The refused press must not count as a watched video, or three presses would open the map for
    // nothing.
    EXPECT_EQ(GC::GetGameIntegerGameValue(Tile(game, 1).VideosKey()), 0);
}

struct Store : Episodes {};

TEST_F(Store, WithoutAVideoAnOfferSaysSorryAndGivesNothing) {
    test::MenuStart game;
    game.StepFrames(2);
    // Starting from 7 shows that the refusal neither pays nor resets the balance.
    GC::SetintegerGameValue(GC::gameGoldKey, 7);
    UIStore& shop = *game.world.FindComponent<UIStore>(true);
    shop.OnItem(1);
    UIPopup& popup = *UIManager::Instance()->popup;
    EXPECT_EQ(popup.title->text, "Sorry");
    EXPECT_EQ(popup.description->text,
              "Ad is not available right now. Please check your internet connectivity or come later.");
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), 7);
}

TEST_F(Store, TheOfferPressedLastPaysOnceWhenTheVideoEnds) {
    test::MenuStart game;
    game.settings.Set("ads", "ready");
    // Half a second of video ends well within the 2 s steps below.
    game.settings.Set("adVideoSeconds", "0.5");
    CreateAdsManager(game.world);
    game.Step(1.0f);
    GC::SetintegerGameValue(GC::gameGoldKey, 0);
    UIStore& shop = *game.world.FindComponent<UIStore>(true);
    // Both offers are pressed before any time passes. The balance must then be the quantity of
    // item 2 alone, not that of item 0 and not the sum.
    shop.OnItem(0);
    shop.OnItem(2);
    game.Step(2.0f);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), shop.items[2].quantity);
    EXPECT_EQ(game.world.FindObject("txt_gold")->Get<rv::Text>()->text,
              std::to_string(shop.items[2].quantity));
    shop.OnItem(-1);  // a position no offer has changes nothing
    shop.OnItem(3);
    // The wait gives a video time to end, so an offer that paid late would still show up in the
    // balance.
    game.Step(2.0f);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), shop.items[2].quantity);
}

}  // namespace
}  // namespace game
