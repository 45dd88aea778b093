// Whole missions on the real scenes and content, played headless by the bot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <string>

#include "engine/input/InputRig.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bots/MissionBot.h"
#include "game/combat/AI.h"
#include "game/combat/FPSPlayer.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/core/ModeTable.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/MissionComplete.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/support/GameWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

struct Scenario {
    rv::LogCapture log;
    rv::test::GameWorld game;
    const GameContent& content = game.content;
    rv::World* world = &game.world;

    explicit Scenario(uint64_t seed, rv::LaunchSettings::Pairs settings = {})
        : game(
              {.seed = static_cast<uint32_t>(seed), .frameSeconds = 0.02f, .settings = std::move(settings)}) {
    }

    // What --mission MODE:LEVEL@MAP does.
    void Open(int modeIndex, int levelNumber = 1, int map = 0) {
        EXPECT_TRUE(world->LoadSceneNow(*world->SceneNameAt(0)));
        GC::SetintegerGameValue(GC::gameModeKey, modeIndex);
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, levelNumber);
        GC::SetintegerGameValue(GC::gameSelectedEnvironment, map);
        const LevelEntry& level =
            content.modes[static_cast<size_t>(modeIndex)].levels.at(static_cast<size_t>(levelNumber - 1));
        GC::SetintegerGameValue(GC::gameLevelPP, level.perkPoints);
        GC::SetintegerGameValue(GC::gameLevelMinimumReward, level.minimumReward);
        GC::gameWeapons = content.weapons;
        EXPECT_TRUE(world->LoadSceneNow("Gameplay" + std::to_string(map)));
    }

    // --autoplay too: plays until the bot is done.
    MissionBot* Play(int modeIndex, float limitSeconds, int levelNumber = 1, int map = 0) {
        Open(modeIndex, levelNumber, map);
        MissionBot* bot = MissionBot::AttachIfGameplayScene(*world, false);
        EXPECT_NE(bot, nullptr);
        if (!bot) return nullptr;
        bot->timeLimit = limitSeconds;
        bot->printResult = false;
        while (!world->IsQuitting()) world->Frame(0.02f);
        return bot;
    }
};

// Plays level 1 of a mode to its end and checks both the bot's report and the stored rewards. The
// limit of 600 seconds is at most about 30000 frames of 0.02 seconds.
void ExpectLevelOneCompletedAndPaid(int mode, uint64_t seed = 11) {
    Scenario s(seed);
    MissionBot* bot = s.Play(mode, 600.0f);
    ASSERT_NE(bot, nullptr);
    // Finished alone is not success, since a mission that ends in an error is finished too; the
    // outcome in the result line decides.
    ASSERT_TRUE(bot->Finished());
    SCOPED_TRACE(bot->ResultLine());
    EXPECT_NE(bot->ResultLine().find("\"outcome\":\"completed\""), std::string::npos);
    const std::string key = s.content.modes[static_cast<size_t>(mode)].name + "_0_clearedLevel";
    EXPECT_EQ(GC::GetGameIntegerGameValue(key), 1) << key;
    // Paid at least the level's minimum reward, boosted; the bank and perk points grew.
    EXPECT_GE(GC::GetGameIntegerGameValue(GC::gameGoldKey),
              1500 + s.content.modes[static_cast<size_t>(mode)].levels.front().minimumReward);
    // 30 is the smallest amount a completed mission puts into the bank.
    EXPECT_GE(GC::GetGameIntegerGameValue(GC::gameTreasureBankKey), 30);
    EXPECT_GT(GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints), 0);
}

// With a video ready the bot takes the double reward, and its line waits for
// the video's payment: the gold it reports is what the store holds.
// The radio speaks of the map being played: sniper level 9 on the
// industrial yard names that map's perch and the spots its runners make for.
TEST(MissionScenario, TheBriefingTypedIsTheMapsOwn) {
    Scenario s(3);
    EXPECT_TRUE(s.world->LoadSceneNow(*s.world->SceneNameAt(0)));
    GC::SetintegerGameValue(GC::gameModeKey, 0);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, 9);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, 2);
    GC::gameWeapons = s.content.weapons;
    ASSERT_TRUE(s.world->LoadSceneNow("Gameplay2"));
    const std::string expected = s.content.briefings.For(s.content.modes, 0, 8, s.content.maps.at(2));
    EXPECT_NE(expected, s.content.modes[0].levels[8].briefing);
    const GamePlayController* c = s.world->FindComponent<GamePlayController>(true);
    ASSERT_NE(c, nullptr);
    rv::Text* typed = c->Wiring().txt_LevelMessage.Get();
    ASSERT_NE(typed, nullptr);
    std::string longest;
    for (int i = 0; i < 500; ++i) {
        s.world->Frame(0.02f);
        if (typed->text.size() > longest.size()) longest = typed->text;
    }
    EXPECT_EQ(longest, expected);
}

TEST(MissionScenario, TheLineReportsTheDoubleRewardTheStoreHolds) {
    Scenario s(11, {{"ads", "ready"}, {"adVideoSeconds", "0.5"}});
    MissionBot* bot = s.Play(1, 600.0f);
    ASSERT_NE(bot, nullptr);
    ASSERT_TRUE(bot->Finished());
    const std::string& line = bot->ResultLine();
    SCOPED_TRACE(line);
    const int gold = GC::GetGameIntegerGameValue(GC::gameGoldKey);
    EXPECT_NE(line.find("\"goldAfter\":" + std::to_string(gold) + ","), std::string::npos);
    MissionComplete* result = s.world->FindComponent<MissionComplete>(true);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->btn_DoubleReward->IsOn()) << "the double reward was not taken";
    // The base pay twice over, on top of what the mission's drops brought.
    EXPECT_GE(gold - 1500, 2 * result->totalReward);
}

TEST(MissionScenario, AKilledPlayerSeesTheGameOverBannerThenTheFailedResult) {
    Scenario s(5);
    s.Open(1);
    for (int i = 0; i < 150; ++i) s.world->Frame(0.02f);
    FPSPlayer* player = FPSPlayer::Find(*s.world);
    GamePlayController* c = GamePlayController::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(c, nullptr);
    const int gold = GC::GetGameIntegerGameValue(GC::gameGoldKey);
    player->ApplyDamage(1000.0f, nullptr, false);
    for (int i = 0; i < 52; ++i) s.world->Frame(0.02f);
    EXPECT_TRUE(c->Wiring().scrnGameOver->IsOn());
    EXPECT_FALSE(c->Wiring().scrnMissionComplete->Object().IsOn());
    for (int i = 0; i < 200; ++i) s.world->Frame(0.02f);
    EXPECT_FALSE(c->Wiring().scrnGameOver->IsOn());
    ASSERT_TRUE(c->Wiring().scrnMissionComplete->Object().IsOn());
    EXPECT_TRUE(c->Wiring().scrnMissionComplete->btn_Restart->IsOn());
    EXPECT_FALSE(c->Wiring().scrnMissionComplete->btn_Next->IsOn());
    EXPECT_EQ(GC::GetGameIntegerGameValue("Assault_0_clearedLevel"), 0);
    EXPECT_GT(GC::GetGameIntegerGameValue(GC::gameGoldKey), gold) << "a failed mission still pays";
}

// The failed result as it is built in the scene: its own title, a row for
// the level's minimum reward so that the rows add up, and the bank and the
// profile as they stand rather than as the panel was built.
TEST(MissionScenario, TheFailedResultsRowsAddUpAndItsBarsShowTheStore) {
    Scenario s(5);
    GC::SetintegerGameValue(GC::gameTreasureBankKey, 250);
    GC::SetintegerGameValue(GC::gamePlayerPerksPoints, 0);
    s.Open(1);  // past the first run, which names a new player
    GC::SetStringGameKeyValue(GC::gamePlayerNameKey, "Wren");
    for (int i = 0; i < 50; ++i) s.world->Frame(0.02f);
    GamePlayController& c = *GamePlayController::Instance();
    c.MissionFailed();
    for (int i = 0; i < 300; ++i) s.world->Frame(0.02f);
    MissionComplete& result = *c.Wiring().scrnMissionComplete;
    ASSERT_TRUE(result.Object().IsOn());
    EXPECT_EQ(result.txt_Title->text, MissionComplete::kFailedTitle);
    ASSERT_TRUE(result.levelRewardRow->IsOn());
    int rows = std::stoi(result.levelReward.txt_BaseReward->text);
    for (size_t i = 0; i < 3; ++i) rows += std::stoi(result.missionCompleteRewards[i].txt_BaseReward->text);
    EXPECT_EQ(rows, std::stoi(result.missionCompleteRewards[3].txt_BaseReward->text));
    EXPECT_EQ(result.levelReward.txt_BaseReward->text,
              std::to_string(s.content.modes[1].levels.front().minimumReward));
    EXPECT_FLOAT_EQ(result.treasureBank.img_TreasureBankFillBar->GetFillFraction(), 0.25f);
    EXPECT_EQ(result.treasureBank.txt_TreasureBankFilled->text, "25% Filled");
    EXPECT_FLOAT_EQ(result.playerProfile.img_PlayerLevelBar->GetFillFraction(), 0.0f);
    EXPECT_EQ(result.playerProfile.txt_PlayerName->text, "Wren");

    // Back leaves by MAIN MENU, the way out the failed result offers.
    rv::InputRig& rig = *s.world->GetSubsystem<rv::InputRig>();
    rig.HandleEvent(rv::test::KeyEvent(SDL_SCANCODE_ESCAPE, true));
    s.world->Frame(0.02f);
    rig.HandleEvent(rv::test::KeyEvent(SDL_SCANCODE_ESCAPE, false));
    for (int i = 0; i < 300 && s.world->ActiveSceneName() != "MainMenu"; ++i) s.world->Frame(0.02f);
    EXPECT_EQ(s.world->ActiveSceneName(), "MainMenu");
}

TEST(MissionScenario, SniperLevelOne) {
    ExpectLevelOneCompletedAndPaid(0);
}
// The patrol of this seed shows itself from the roof for two seconds only,
// then walks its route behind a wall: the bot has to hit it before then.
TEST(MissionScenario, SniperLevelOneWithAPatrolThatGoesOutOfSight) {
    ExpectLevelOneCompletedAndPaid(0, 1);
}
// Six enemies of 320 hit points see the village's north-east roof at once:
// shot at in turn, three to the chest each, they win. A sniper finishes the
// wounded one and aims for the head, one hit there for three to the chest.
TEST(MissionScenario, SniperLevel23OfTheVillageIsWonWithTheBarrett) {
    Scenario s(1);
    GC::SetintegerGameValue("Barrett M82", 1);
    MissionBot* bot = s.Play(0, 300.0f, 23, 1);
    ASSERT_NE(bot, nullptr);
    ASSERT_TRUE(bot->Finished());
    EXPECT_NE(bot->ResultLine().find("\"outcome\":\"completed\""), std::string::npos) << bot->ResultLine();
}
// Missions of the level sweep that once did not end, or could not be won:
// the bot stuck on a palm trunk its route grazed (companion 18 of the
// village), turning between two enemies in turn (gatling 21 of the
// village), or walking past a barrel as its fuse ran out (assault 24 of the
// yard). Each ends now, and ends won, with the weapons a campaign player owns.
TEST(MissionScenario, LaterLevelsOfTheSweepEndWon) {
    struct Case {
        int mode, level, map;
        uint64_t seed;
    };
    const Case cases[] = {{4, 18, 1, 3}, {3, 21, 1, 3}, {1, 24, 2, 2}};
    for (const Case& c : cases) {
        Scenario s(c.seed);
        for (const char* weapon : {"Blaser R93", "Barrett M82", "M-134", "Negev", "AK-47", "M4"})
            GC::SetintegerGameValue(weapon, 1);
        MissionBot* bot = s.Play(c.mode, 600.0f, c.level, c.map);
        ASSERT_NE(bot, nullptr);
        ASSERT_TRUE(bot->Finished());
        EXPECT_NE(bot->ResultLine().find("\"outcome\":\"completed\""), std::string::npos)
            << "mode " << c.mode << " level " << c.level << "@" << c.map << " seed " << c.seed << ": "
            << bot->ResultLine();
    }
}
TEST(MissionScenario, AssaultLevelOne) {
    ExpectLevelOneCompletedAndPaid(1);
}
TEST(MissionScenario, GatlingLevelOne) {
    ExpectLevelOneCompletedAndPaid(3);
}
TEST(MissionScenario, CompanionLevelOne) {
    ExpectLevelOneCompletedAndPaid(4);
}

// A stored mode index that names no mode leaves a mission with nothing to
// do; it ends at once instead of waiting out the bot's time limit.
TEST(MissionScenario, TheScopeLeavesOnlyTheReticleTheReadoutAndTheFireAndZoomButtons) {
    Scenario s(5);
    s.Open(0);
    for (int i = 0; i < 50; ++i) s.world->Frame(0.02f);
    GamePlayController* c = s.world->FindComponent<GamePlayController>();
    ASSERT_NE(c, nullptr);
    c->GiveWeapon(GameWeapons::sniper_Blaser_R93);
    for (int i = 0; i < 100; ++i) s.world->Frame(0.02f);
    auto shown = [&](const char* name) {
        rv::SceneObject* o = s.world->FindObject(name, true);
        if (!o) o = s.world->FindComponent<GamePlayController>()->Object().FindDescendant(name);
        return o && o->IsOnInTree();
    };
    const char* hidden[] = {"txt_TotalEnemies", "txt_levelIndex", "img_HealthBar", "btn_MedicalKit",
                            "pnl_Ammo",         "TouchReload",    "TouchJump",     "TouchGrenade"};
    const char* kept[] = {"TouchFire", "TouchZoom", "txt_ScopeHealth", "txt_ScopeAmmo"};
    std::map<std::string, bool> before;
    for (const char* name : hidden) before[name] = shown(name);
    before["pnl_Message"] = shown("pnl_Message");
    EXPECT_TRUE(before["txt_TotalEnemies"] && before["TouchReload"]);

    c->ZoomToggle();
    s.world->Frame(0.02f);
    ASSERT_TRUE(c->IsScopeShown());
    for (const char* name : hidden) EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(shown("pnl_Message"));
    for (const char* name : kept) EXPECT_TRUE(shown(name)) << name;
    const rv::SceneObject* ammo = s.world->FindObject("txt_ScopeAmmo", true);
    ASSERT_NE(ammo, nullptr);
    EXPECT_NE(ammo->Get<rv::Text>()->text.find("/ \u221e"), std::string::npos) << ammo->Get<rv::Text>()->text;
    EXPECT_EQ(s.world->FindObject("txt_ScopeHealth", true)->Get<rv::Text>()->text, "\u2665 100 %");

    // Everything comes back as it was, the briefing too.
    c->ZoomToggle();
    s.world->Frame(0.02f);
    EXPECT_FALSE(c->IsScopeShown());
    for (const auto& [name, was] : before) EXPECT_EQ(shown(name.c_str()), was) << name;
}

TEST(MissionScenario, TheCastPoseStandsEveryKindInARowAheadFacingThePlayer) {
    Scenario s(5);
    s.game.settings.Set("pose", "cast20");
    s.Open(1);
    for (int i = 0; i < 160; ++i) s.world->Frame(0.02f);
    FPSPlayer* player = FPSPlayer::Find(*s.world);
    ASSERT_NE(player, nullptr);
    const glm::vec3 eye = player->Object().Position();
    glm::vec3 ahead = player->Object().Forward();
    ahead.y = 0.0f;
    ahead = glm::normalize(ahead);
    std::set<std::string> standing;
    for (AI* ai : s.world->FindComponents<AI>(true)) {
        if (ai->enabled()) continue;  // the mission's own enemies are under way
        const glm::vec3 at = ai->Object().Position();
        EXPECT_NEAR(glm::dot(at - eye, ahead), 20.0f, 0.2f) << ai->Object().name;
        EXPECT_GT(glm::dot(ai->Object().Forward(), eye - at), 0.0f) << ai->Object().name << " looks away";
        standing.insert(ai->Object().name);
    }
    EXPECT_EQ(standing.size(), 6u) << "rifleman, gunner, boss, companion and both teams' bots";
}

// A stored mode index that names no mode leaves a mission with nothing to
// do; it ends at once instead of waiting out the bot's time limit.
TEST(MissionScenario, AMissionThatCannotBePlayedEndsAtOnce) {
    Scenario s(3);
    EXPECT_TRUE(s.world->LoadSceneNow(*s.world->SceneNameAt(0)));
    // The steps of Open are repeated by hand, because Open looks the mode up in the content and 9
    // is outside that list.
    GC::SetintegerGameValue(GC::gameModeKey, 9);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
    GC::gameWeapons = s.content.weapons;
    EXPECT_TRUE(s.world->LoadSceneNow("Gameplay0"));
    MissionBot* bot = MissionBot::AttachIfGameplayScene(*s.world, false);
    ASSERT_NE(bot, nullptr);
    bot->printResult = false;
    // Five frames are a tenth of a second, so the mission has to give up by itself and not through
    // the time limit.
    for (int i = 0; i < 5 && !s.world->IsQuitting(); ++i) s.world->Frame(0.02f);
    ASSERT_TRUE(bot->Finished());
    EXPECT_NE(bot->ResultLine().find("\"outcome\":\"error\""), std::string::npos) << bot->ResultLine();
    EXPECT_NE(bot->ResultLine().find("mode index is 9"), std::string::npos) << bot->ResultLine();
    // A nonzero exit code lets whoever started the program notice the failure without reading the
    // result line.
    EXPECT_NE(s.world->ExitCode(), 0);
}

TEST(MissionScenario, WithoutTheBotTheMenuSaysWhyTheMissionCouldNotStart) {
    Scenario s(3);
    EXPECT_TRUE(s.world->LoadSceneNow(*s.world->SceneNameAt(0)));
    GC::SetintegerGameValue(GC::gameModeKey, -1);
    GC::gameWeapons = s.content.weapons;
    // The load itself succeeds even though the mission cannot start; the return to the menu
    // happens in the frames that follow.
    EXPECT_TRUE(s.world->LoadSceneNow("Gameplay0"));
    for (int i = 0; i < 5; ++i) s.world->Frame(0.02f);
    EXPECT_EQ(s.world->ActiveSceneName(), "MainMenu");
    UIManager* manager = s.world->FindComponent<UIManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->popup);
    // This asks for the popup to be on together with its parents, since an enabled popup under a
    // hidden screen would not be seen.
    EXPECT_TRUE(manager->popup->Object().IsOnInTree());
    ASSERT_TRUE(manager->popup->description);
    EXPECT_NE(manager->popup->description->text.find("mode index is -1"), std::string::npos);
    // The reason travels from the mission to the menu in this static text. It is emptied once
    // shown, so a later visit to the menu does not repeat it.
    EXPECT_TRUE(GC::missionProblem.empty()) << "said once";
    EXPECT_TRUE(s.log.Contains("The mission cannot be played: the stored mode index is -1"));
}

}  // namespace
}  // namespace game::test
