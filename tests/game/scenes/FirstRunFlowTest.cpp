/*
 * Checks the first start of the game, from the name prompt to the main menu, with a tapping player
 * and with the autoplay bot. Progress lives in the preferences, so a second GameStart on the same
 * store behaves as a returning player's next launch. Timed steps on either side of three seconds
 * pin down when the initial scene gives way to the menu.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextEntry.h"
#include "game/scenes/MainMenuScene.h"
#include "game/ui/FirstRunBot.h"
#include "game/ui/InitialScene.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace game {
namespace {

using test::GameStart;

int Stored(const std::string& key) {
    return GameConfiguration::GetGameIntegerGameValue(key);
}
std::string PlayerName() {
    return GameConfiguration::GetStringGameKeyValue(GameConfiguration::gamePlayerNameKey);
}

// Each test gets its own fixture and so a fresh store. The store is declared first because current
// refers to it and must be destroyed before it.
struct FirstRunFlow : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
};

TEST_F(FirstRunFlow, ANewPlayerIsAskedOnceAndAnEmptyNameBecomesPlayer) {
    {
        GameStart game;
        // Set to 1 ahead of the first frame, so the 0 read below shows that the scene reset it.
        GameConfiguration::SetintegerGameValue(GameConfiguration::fromGameplayKey, 1);
        game.StepFrames(1);
        rv::SceneObject* panel = game.Find("pnl_PlayerName");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->IsOnInTree());
        EXPECT_EQ(Stored(GameConfiguration::fromGameplayKey), 0);
        // Longer than the three-second delay checked below, so still being here means the prompt
        // holds the scene back.
        game.Step(5.0f);
        EXPECT_EQ(game.world.ActiveSceneName(), kInitialSceneName) << "the prompt waits for the player";

        game.Tap(*game.Find("btn_Enter"));
        EXPECT_FALSE(panel->IsOnInTree());
        EXPECT_EQ(PlayerName(), "Player");
        EXPECT_EQ(Stored("firstTimePlayerName"), 1);
        EXPECT_EQ(game.audio.CountPlays("sfx_ButtonClick"), 1);
        // 2.9 seconds after the tap the scene is still up; at 3.1 it has changed.
        game.Step(2.9f);
        EXPECT_EQ(game.world.ActiveSceneName(), kInitialSceneName);
        game.Step(0.2f);
        EXPECT_EQ(game.world.ActiveSceneName(), kMainMenuSceneName);
    }
    {
        GameStart next;
        next.StepFrames(1);
        EXPECT_FALSE(next.Find("pnl_PlayerName")->IsOnInTree());
        // With no prompt to answer, the delay runs from the start of the scene instead of from a
        // tap.
        next.Step(2.9f);
        EXPECT_EQ(next.world.ActiveSceneName(), kInitialSceneName);
        next.Step(0.2f);
        EXPECT_EQ(next.world.ActiveSceneName(), kMainMenuSceneName);
        EXPECT_EQ(PlayerName(), "Player");
    }
}

TEST_F(FirstRunFlow, ATypedNameIsKeptWithinTheFieldsLimit) {
    GameStart game;
    game.StepFrames(1);
    auto* field = game.Find("input_Name")->Get<rv::TextEntry>();
    game.Tap(field->Object());
    game.ui.TextInput("Sergeant Nadia Okonkwo");
    game.StepFrames(1);
    EXPECT_EQ(field->GetText().size(), 16u);
    game.Tap(*game.Find("btn_Enter"));
    // Sixteen characters, spaces included: "Sergeant" is 8, "Nadia" ends at 14, and the space and
    // "O" fill the rest.
    EXPECT_EQ(PlayerName(), "Sergeant Nadia O");
}

TEST_F(FirstRunFlow, TheAutoplayBotAnswersThePromptLikeANewPlayer) {
    GameStart game;
    ASSERT_TRUE(FirstRunBot::AttachIfFirstRunScene(game.world));
    game.Step(1.0f);
    EXPECT_EQ(Stored("firstTimePlayerName"), 1);
    EXPECT_EQ(PlayerName(), "Player");
    game.Step(3.0f);
    EXPECT_EQ(game.world.ActiveSceneName(), kMainMenuSceneName);
    // The main menu is active by now, so the bot declines to attach.
    EXPECT_FALSE(FirstRunBot::AttachIfFirstRunScene(game.world));
}

TEST_F(FirstRunFlow, TheBotLeavesAReturningPlayerAlone) {
    { GameStart install; }  // writes the first-run values
    GameConfiguration::SetStringGameKeyValue(GameConfiguration::gamePlayerNameKey, "Ana");
    // Marks the prompt as already answered, so the bot has nothing to fill in and "Ana" must
    // survive.
    GameConfiguration::SetintegerGameValue("firstTimePlayerName", 1);
    GameStart game;
    FirstRunBot::AttachIfFirstRunScene(game.world);
    game.Step(3.5f);
    EXPECT_EQ(PlayerName(), "Ana");
    EXPECT_EQ(game.world.ActiveSceneName(), kMainMenuSceneName);
}

}  // namespace
}  // namespace game
