#include <gtest/gtest.h>

#include "engine/platform/Environment.h"
#include "engine/runtime/LaunchSettings.h"
#include "game/bots/MenuTourBot.h"
#include "game/scenes/MainMenuScene.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreenType.h"
#include "tests/engine/platform/LocalHttpServer.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

// The whole tour on the real menu scene and content, from a first-run store:
// every screen reached and used by presses alone.
TEST(MenuTour, VisitsEveryScreenBuysTheCheapestAffordableWeaponAndEquipsIt) {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
    GC::SetintegerGameValue(GC::gameGoldKey, 1500);
    GC::SetintegerGameValue("Pistol", 1);
    GC::SetintegerGameValue("MP-5", 1);
    GC::SetintegerGameValue(GC::gameSelectedWeapon, 1);
    GC::SetintegerGameValue("Junior Agent", 1);
    GC::SetintegerGameValue(GC::gameSoundKey, 1);
    GC::SetintegerGameValue(GC::gameMusicKey, 1);
    GC::SetStringGameKeyValue(GC::gamePlayerNameKey, "Player");

    rv::test::GameWorld game(
        {.seed = 5,
         .memoryStore = false,
         .settings = {{"leaderboardTestLink", rv::test::LocalHttpServer::RefusedUrl()}}});
    rv::World& world = game.world;
    world.LoadSceneNow(kMainMenuSceneName);
    MenuTourBot* bot = MenuTourBot::AttachIfMenuScene(world, "");
    ASSERT_NE(bot, nullptr);
    bot->quitWhenDone = false;
    std::vector<std::string> lines;
    // Each line with the screen shown as it was printed.
    std::vector<std::string> shown;
    bot->print = [&](const std::string& line) {
        lines.push_back(line);
        UIScreen* active = UIManager::Instance() ? UIManager::Instance()->GetActiveScreen() : nullptr;
        shown.push_back(active ? MemberName(active->screenID) : "none");
    };

    for (int frame = 0;
         frame < 60 * 120 && (lines.empty() || lines.back() != "{\"screen\":\"ModeSelection\"}"); ++frame)
        world.Frame(1.0f / 60.0f);

    const std::vector<std::string> expected = {
        "{\"screen\":\"MainMenu\"}",        "{\"screen\":\"Profile\"}",
        "{\"screen\":\"Settings\"}",        "{\"screen\":\"LeaderBoard\",\"online\":false}",
        "{\"screen\":\"WeaponSelection\"}", "{\"screen\":\"CampanionSelection\"}",
        "{\"screen\":\"Store\"}",           "{\"screen\":\"DailyRewards\"}",
        "{\"screen\":\"PlayerSelection\"}", "{\"screen\":\"EnvironmentSelection\"}",
        "{\"screen\":\"ModeSelection\"}"};
    // The leaderboard's line carries the test's figures after its verdict.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& want = expected[i];
        EXPECT_EQ(lines[i].substr(0, want.size() - 1), want.substr(0, want.size() - 1)) << lines[i];
        EXPECT_NE(lines[i].find("\"" + shown[i] + "\""), std::string::npos)
            << lines[i] << " printed while " << shown[i] << " was shown";
    }
    // Carbine, at 800, is the cheapest weapon on sale: bought and equipped.
    EXPECT_EQ(GC::GetGameIntegerGameValue("Carbine"), 1);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedWeapon), 8);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), 700);
    // No companion is that cheap; the music went off and on again.
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedCampanion), 0);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameMusicKey), 1);
    EXPECT_EQ(GC::GetStringGameKeyValue(GC::gamePlayerNameKey), "Ace");
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerIcon), 3);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerRegion), 2);
    GC::ClearCarriedValues();
}

}  // namespace
}  // namespace game
