/*
 * Lets the menu bot play through the real menu screens and checks where it ends up and which
 * choices were saved. A test first writes the player's progress as preferences, then starts the
 * menu, and a helper steps frames until the menu scene is left or the time runs out. The screens
 * the bot reports, the scene loaded at the end and the stored mode, level and map are then
 * compared. The preferences live in memory and are new for each test, so no progress carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/bots/MenuBot.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/UIGameEpisode.h"
#include "game/menus/UIModeSelection.h"
#include "game/ui/UIManager.h"
#include "tests/game/scenes/MenuTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

// The store is declared first because the scoped preferences refer to it and must be destroyed
// before it.
struct MenuRoad : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
};

// Runs the menu with its bot until the scene changes or `seconds` pass.
std::vector<UIScreenType> PlayTheRoad(test::MenuStart& game, const std::string& mode, float seconds) {
    MenuBot* bot = MenuBot::AttachIfMenuScene(game.world, ModeIndexOfWord(mode), "");
    EXPECT_NE(bot, nullptr);
    // The bot lives in the menu's world and may go away with the scene, so it is looked up through
    // the reference on each turn and never through the raw pointer.
    rv::Ref<MenuBot> ref(bot);
    // The limit counts simulated time, not real time, and is rounded down to whole frames.
    const int frames = static_cast<int>(seconds / game.frameSeconds);
    std::vector<UIScreenType> reached;
    for (int i = 0; i < frames && game.world.ActiveSceneName() == "MainMenu"; ++i) {
        // Copied before the step, because that step may load the next scene and take the bot with
        // it. The result is therefore what the bot had reported before the last frame.
        if (MenuBot* b = ref.Get()) reached = b->Reached();
        game.StepFrames(1);
    }
    return reached;
}

TEST_F(MenuRoad, TheBotGoesFromTheMainMenuThroughMapAndModeToTheFirstMission) {
    test::MenuStart game;
    const auto reached = PlayTheRoad(game, "assault", 30.0f);
    EXPECT_EQ(reached, (std::vector<UIScreenType>{UIScreenType::MainMenu, UIScreenType::EnvironmentSelection,
                                                  UIScreenType::ModeSelection, UIScreenType::Loading}));
    EXPECT_EQ(game.world.ActiveSceneName(), "Gameplay0");
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameModeKey), 1);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey), 1);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment), 0);
}

TEST_F(MenuRoad, ForATeamDeathMatchTheBotWaitsThroughTheLineUp) {
    GC::SetintegerGameValue("Assault_0_clearedLevel", 3);
    test::MenuStart game;
    const auto reached = PlayTheRoad(game, "tdm", 40.0f);
    // Stops the test on a short list, since the fourth and fifth entries are read by index below.
    ASSERT_GE(reached.size(), 5u);
    EXPECT_EQ(reached[3], UIScreenType::TDMTeams);
    EXPECT_EQ(reached[4], UIScreenType::Loading);
    EXPECT_EQ(game.world.ActiveSceneName(), "Gameplay0");
    EXPECT_TRUE(GC::isTDM);
    EXPECT_GE(GC::teamAData.size(), 5u);
}

// Nothing is cleared in the new preferences, so the mode asked for cannot be played yet. The bot
// picks mode 1 instead of giving up.
TEST_F(MenuRoad, ALockedModeIsWorkedTowardThroughTheModeThatOpensIt) {
    test::MenuStart game;
    PlayTheRoad(game, "galting", 30.0f);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameModeKey), 1);  // Assault opens the Gatling
}

TEST_F(MenuRoad, BackFromAMissionTheModeSelectionOpensOverTheMainMenuWithTheNextLevel) {
    GC::SetintegerGameValue(GC::fromGameplayKey, 1);
    GC::SetintegerGameValue(GC::gameModeKey, 1);
    GC::SetintegerGameValue("Assault_0_clearedLevel", 2);
    test::MenuStart game;
    game.Step(1.0f);
    EXPECT_EQ(game.Active(), UIScreenType::ModeSelection);
    // The flag is used up once the screen has opened. Level 3 is selected below because 2 levels
    // are stored as cleared.
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::fromGameplayKey), 0);
    auto* modes = game.world.FindComponent<UIModeSelection>(true);
    EXPECT_EQ(modes->selectedLevelIndex, 3);
    game.TapNamed("btn_Back");
    game.Step(1.0f);
    EXPECT_EQ(game.Active(), UIScreenType::MainMenu);
}

TEST_F(MenuRoad, EveryButtonIsAtLeastNineMillimetresOnASixInchPhone) {
    test::MenuStart game;
    game.StepFrames(2);
    // The popup's buttons are measured while it is up.
    UIManager::Instance()->ShowPopup(UIPopupType::ThreeButtonPopup, "Title", "Text",
                                     {{"One", [] {}}, {"Two", [] {}}, {"Three", [] {}}});
    game.Step(1.0f);
    ASSERT_NE(game.world.FindObject("ControlsEditor", true), nullptr)
        << "the settings screen's editor counts too";
    // The helper returns the names of the buttons that are too small, so comparing with an empty
    // list prints them on failure.
    EXPECT_EQ(test::ButtonsUnderNineMillimetres(game.world), std::vector<std::string>{});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(MenuRoad, ANewPlayerBuysTheRifleASniperMissionNeedsAndEquipsIt) {
    GC::SetintegerGameValue(GC::gameGoldKey, 1500);  // a new player's
    test::MenuStart game;
    const auto reached = PlayTheRoad(game, "sniper", 60.0f);
    // Only the visit to the weapon screen is required, not its place in the road. The purchase
    // shows in the gold, which falls from 1500 to 500, and in the weapon's own stored value of 1.
    EXPECT_NE(std::find(reached.begin(), reached.end(), UIScreenType::WeaponSelection), reached.end());
    EXPECT_EQ(game.world.ActiveSceneName(), "Gameplay0");
    EXPECT_EQ(GC::GetGameIntegerGameValue("Blaser R93"), 1);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedWeapon), 4) << "the Blaser R93 equipped";
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), 500);
}

TEST_F(MenuRoad, APopupOverTheModeScreenIsClosedAndTheRoadGoesOn) {
    GC::SetintegerGameValue(GC::fromGameplayKey, 1);
    GC::SetintegerGameValue(GC::gameModeKey, 1);
    GC::SetintegerGameValue("Assault_0_clearedLevel", 10);
    test::MenuStart game;
    game.Step(1.0f);
    // Makes sure the mode screen is already up, so the popup really opens over it. The bot is
    // attached only afterwards and has to start from there, with the popup in its way.
    ASSERT_EQ(game.Active(), UIScreenType::ModeSelection);
    UIManager::Instance()->ShowPopup(UIPopupType::OneButtonPopup, "Congratulations", "A new weapon.",
                                     {{"OK", [] { UIManager::Instance()->DismissPopup(); }}});
    PlayTheRoad(game, "assault", 30.0f);
    EXPECT_EQ(game.world.ActiveSceneName(), "Gameplay0");
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey), 11);
}

// The bonus-round message comes a moment after the bonus level is chosen,
// over the bot's own presses on the mode screen: the bot closes it and reads
// the screen again rather than waiting there for ever.
TEST_F(MenuRoad, TheBonusRoundMessageOverTheModeScreenDoesNotStopTheRoad) {
    // Six cleared levels make level 7 the next one. Unlike in the popup test above, the bot is
    // attached before any frame has been stepped here.
    GC::SetintegerGameValue(GC::fromGameplayKey, 1);
    GC::SetintegerGameValue(GC::gameModeKey, 1);
    GC::SetintegerGameValue("Assault_0_clearedLevel", 6);
    test::MenuStart game;
    PlayTheRoad(game, "assault", 30.0f);
    EXPECT_EQ(game.world.ActiveSceneName(), "Gameplay0");
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey), 7);
}

TEST_F(MenuRoad, OnceTheNextMapOpensTheBotPlaysThere) {
    GC::SetintegerGameValue(GC::fromGameplayKey, 1);
    GC::SetintegerGameValue(GC::gameModeKey, 1);
    test::MenuStart game;
    game.Step(1.0f);
    ASSERT_EQ(game.Active(), UIScreenType::ModeSelection);
    std::vector<UIGameEpisode*> maps = game.world.FindComponents<UIGameEpisode>(true);
    ASSERT_GE(maps.size(), 2u);
    // The second map is found by its button, and storing 1 under the map's name opens it. This
    // happens after the menu has started, because the name is read from the scene itself. The bot
    // must then choose map 1, which loads "Gameplay1".
    for (UIGameEpisode* map : maps)
        if (map->btn_Episode && map->btn_Episode->Object().name == "btn_Episode1")
            GC::SetintegerGameValue(map->episodeAttributes.name, 1);
    PlayTheRoad(game, "assault", 40.0f);
    EXPECT_EQ(game.world.ActiveSceneName(), "Gameplay1");
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment), 1);
}

}  // namespace
}  // namespace game
