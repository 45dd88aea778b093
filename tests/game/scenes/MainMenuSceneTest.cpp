/*
 * Runs the game headless from the main menu scene and checks the wiring of its manager, popup,
 * background and loading screen. Each test starts a world, steps one frame so that
 * UIManager::Instance() can be used, then drives the menu by taps or manager calls and reads the
 * widgets back. Time passes only through the explicit steps, so each wait has to cover the
 * animation or load it precedes.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/scenes/MainMenuScene.h"
#include "game/ui/RandomBgImages.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace game {
namespace {

struct MainMenuScene : ::testing::Test {
    // The store is declared first because the scoped prefs refer to it: members are destroyed in
    // reverse order, so the store outlives them.
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
};

TEST_F(MainMenuScene, TheManagerFindsItsScreensPopupAndOverlay) {
    // Written before the start, since the name label is read after a single frame.
    GameConfiguration::SetStringGameKeyValue(GameConfiguration::gamePlayerNameKey, "Ana");
    test::GameStart game(kMainMenuSceneName);
    game.StepFrames(1);
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, game.world.FindComponent<UIManager>());
    EXPECT_EQ(manager->GetActiveScreen()->screenID, UIScreenType::MainMenu);
    ASSERT_TRUE(manager->screenRefs.at(UIScreenType::Loading));
    EXPECT_NE(manager->screenRefs.at(UIScreenType::Loading)->Get<UILoading>(), nullptr);
    EXPECT_TRUE(manager->popup);
    ASSERT_TRUE(manager->fader);
    EXPECT_FALSE(manager->fader->IsOn());
    EXPECT_EQ(game.Find("txt_PlayerName")->Get<rv::Text>()->text, "Ana");

    auto* background = game.world.FindComponent<RandomBgImages>();
    ASSERT_NE(background, nullptr);
    // Compared through the index the component holds, so the test passes whichever background was
    // picked; at() throws if the index is out of range.
    EXPECT_EQ(background->img_CurrentBG->sprite, background->spr_BGs.at(background->lobbyBgIndex));
}

TEST_F(MainMenuScene, TheExitButtonOffersToQuitAndNoClosesTheOffer) {
    test::GameStart game(kMainMenuSceneName);
    game.StepFrames(1);
    UIManager& manager = *UIManager::Instance();
    // The hidden loading screen lies over the main menu but lets presses through.
    game.Tap(*game.Find("btn_Exit"));
    UIPopup& popup = *manager.popup;
    EXPECT_TRUE(manager.fader->IsOn());
    EXPECT_EQ(popup.title->text, "Confirmation");
    game.Step(0.5f);
    game.Tap(popup.button2->Object());
    // The fader has to be off straight after the tap, while the popup gets another second before
    // its scale must be exactly zero.
    EXPECT_FALSE(manager.fader->IsOn());
    game.Step(1.0f);
    EXPECT_EQ(popup.Object().localScale.x, 0.0f);
    EXPECT_FALSE(game.world.IsQuitting());
}

TEST_F(MainMenuScene, TheLoadingScreenShowsAndLoadsTheRequestedScene) {
    test::GameStart game(kMainMenuSceneName);
    game.StepFrames(1);
    UIManager& manager = *UIManager::Instance();
    manager.GoToScreen(UIScreenType::Loading);
    manager.screenRefs.at(UIScreenType::Loading)->Get<UILoading>()->Init(kInitialSceneName);
    // One second in, the loading screen must still be up in the menu scene; by 3.1 seconds after
    // Init the requested scene must be active.
    game.Step(1.0f);
    EXPECT_EQ(manager.GetActiveScreen()->screenID, UIScreenType::Loading);
    EXPECT_EQ(manager.GetActiveScreen()->canvasGroup->opacity, 1.0f);
    game.Step(2.1f);
    EXPECT_EQ(game.world.ActiveSceneName(), kInitialSceneName);
}

// The menu's loading screen and the one a mission shows on its way out are
// one and the same to the player.
TEST_F(MainMenuScene, TheMenuAndTheMissionShowTheSameLoadingScreen) {
    auto looks = [](rv::SceneObject& screen) {
        std::vector<std::string> texts;
        for (rv::Text* text : screen.FindAll<rv::Text>(true)) texts.push_back(text->text);
        return texts;
    };
    test::GameStart game(kMainMenuSceneName);
    game.StepFrames(1);
    const auto menu = looks(UIManager::Instance()->screenRefs.at(UIScreenType::Loading)->Object());
    ASSERT_TRUE(game.world.LoadSceneNow("Gameplay0"));
    rv::SceneObject* mission = game.Find("scrnLoading");
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(looks(*mission), menu);
    // Pins the list to one known text, so two screens without any text could not pass as equal.
    EXPECT_EQ(menu, std::vector<std::string>{"Loading..."});
}

}  // namespace
}  // namespace game
