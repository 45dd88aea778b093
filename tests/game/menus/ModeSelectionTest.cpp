/*
 * Drives the menu's mode selection screen over an in-memory preference store and checks what it
 * shows and what it hands to the mission. Tests put progress in the store, then build a Visit,
 * which loads the menu, opens the screen and exposes its widgets. From there they call the
 * screen's methods or tap its buttons, step the world past fades and delays, and read back widget
 * texts, stored keys and the active screen or scene. Progress is kept per mode and map under keys
 * such as "Assault_0_clearedLevel", and the same store serves the whole test, so values written
 * for one Visit are still there for the next.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "game/core/GameConfiguration.h"
#include "game/core/MissionWeapon.h"
#include "game/menus/UILevelItem.h"
#include "game/menus/UIModeSelection.h"
#include "game/menus/UISuperPowerChoice.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/PlayerAids.h"
#include "game/store/WeaponStore.h"
#include "game/ui/UIPopup.h"
#include "tests/game/scenes/MenuTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

struct ModeSelection : ::testing::Test {
    // The store is declared before the ScopedPrefs built on it, so it is constructed first and
    // destroyed last.
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};

    // The menu on the mode selection of map 0, with `assaultCleared` levels
    // of Assault behind the player and Assault stored as the last mode.
    struct Visit {
        test::MenuStart game;
        UIModeSelection* modes = nullptr;
        // Progress and mode are written before the scene loads, so the menu finds them when it
        // starts. The defaults matter to callers: without a second argument the stored mode is 1,
        // Assault. Both keys are overwritten on each construction, which lets a test build several
        // visits in a row.
        explicit Visit(int assaultCleared, int storedMode = 1) {
            GC::SetintegerGameValue("Assault_0_clearedLevel", assaultCleared);
            GC::SetintegerGameValue(GC::gameModeKey, storedMode);
            game.world.LoadSceneNow("MainMenu");
            game.StepFrames(2);
            UIManager::Instance()->GoToScreen(UIScreenType::ModeSelection);
            // Lets the change of screens pass before the tests look at or tap anything.
            game.Step(0.6f);
            modes = game.world.FindComponent<UIModeSelection>(true);
        }
        // Levels count from 1 and the list from 0, so level 4 is entry 3. A level outside the list
        // makes at() throw instead of reading past the end.
        UILevelItem& Item(int level) {
            return *modes->ref_LevelItems.at(static_cast<size_t>(level - 1)).Get();
        }
        rv::Text& Number(int level) { return *Item(level).txt_LevelIndex.Get(); }
    };
};

// With 3 levels cleared, levels 1 to 3 are done, 4 is the next to play and 5 to 24 are locked. A
// cleared level has a green number, the next one a white number and a running highlight.
TEST_F(ModeSelection, ThreeClearedLevelsAreGreenTheFourthIsNextAndPreselectedTheRestLocked) {
    Visit v(3);
    ASSERT_NE(v.modes->currentMode, nullptr);
    EXPECT_EQ(v.modes->currentMode->name, "Assault");
    ASSERT_EQ(v.modes->ref_LevelItems.size(), 24u);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_FALSE(v.Item(level).IsLocked()) << level;
        EXPECT_EQ(v.Number(level).color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)) << level;
        EXPECT_FALSE(v.Item(level).pnl_Locked->IsOn()) << level;
    }
    EXPECT_FALSE(v.Item(4).IsLocked());
    EXPECT_EQ(v.Number(4).color, glm::vec4(1.0f));
    EXPECT_TRUE(v.Item(4).anim->IsOn());
    EXPECT_EQ(v.modes->selectedLevelIndex, 4);
    for (int level = 5; level <= 24; ++level) {
        EXPECT_TRUE(v.Item(level).IsLocked()) << level;
        EXPECT_TRUE(v.Item(level).pnl_Locked->IsOn()) << level;
        EXPECT_FALSE(v.Item(level).anim->IsOn()) << level;
    }
    // The count and the bar are about cleared levels, not the selected one: 3 of 24 fills 0.125,
    // while the description below already speaks of level 4.
    EXPECT_EQ(v.modes->txt_ModeLevels->text, "3/24");
    EXPECT_FLOAT_EQ(v.modes->img_LevelCompleteBar->GetFillFraction(), 3.0f / 24.0f);
    EXPECT_EQ(v.modes->txt_LevelDescription->text, "4 - Defeat 7 enemies");
}

TEST_F(ModeSelection, ANewPlayerHasLevelOneOpenAndTheModesWithPrerequisitesLocked) {
    Visit v(0, 2);  // the stored TDM is locked on this map: the first open mode shows
    ASSERT_NE(v.modes->currentMode, nullptr);
    EXPECT_EQ(v.modes->currentMode->name, "Sniper");
    EXPECT_FALSE(v.Item(1).IsLocked());
    EXPECT_EQ(v.Number(1).color, glm::vec4(1.0f));
    EXPECT_TRUE(v.Item(2).IsLocked());

    // The modes waiting for Assault levels look locked in the list.
    for (const UIGameMode& mode : v.modes->gameModes)
        EXPECT_EQ(mode.objLocked->IsOn(), mode.completeLevelsCount > 0) << mode.name;

    // Looking at a locked mode swaps the panels: the lock notice comes on, and the levels, the
    // bottom panel and the statistics go off.
    v.modes->InitGameMode(3);  // Gatling wants 5 Assault levels
    EXPECT_EQ(v.modes->txt_ModeTittle->text, "Gatling") << "the title names the mode in view";
    EXPECT_TRUE(v.modes->pnl_locked->IsOn());
    EXPECT_FALSE(v.modes->pnl_Levels->IsOn());
    EXPECT_FALSE(v.modes->pnl_Bottom->IsOn());
    EXPECT_FALSE(v.modes->pnl_ModeStats->IsOn());
    EXPECT_EQ(v.modes->pnl_locked->Find<rv::Text>()->text,
              "Complete 5 levels of Assault mode to unlock this mode.");
    // The title follows the mode in view, but currentMode stays on the last open mode.
    EXPECT_EQ(v.modes->currentMode->name, "Sniper");
}

// Each threshold is tried one level below and exactly at it: mode 2 opens at 3 cleared Assault
// levels, mode 3 at 5 and mode 5 at 8. Mode 4 is open with none.
TEST_F(ModeSelection, ModesOpenWhenTheirPrerequisiteHasEnoughClearedLevels) {
    struct Case {
        int assaultCleared;
        int mode;
        bool open;
    };
    for (const Case c : {Case{2, 2, false}, Case{3, 2, true}, Case{4, 3, false}, Case{5, 3, true},
                         Case{7, 5, false}, Case{8, 5, true}, Case{0, 4, true}}) {
        Visit v(c.assaultCleared);
        const UIGameMode& mode = v.modes->gameModes[static_cast<size_t>(c.mode)];
        // The rule and the lock drawn in the list are checked separately, so the two cannot drift
        // apart unnoticed.
        EXPECT_EQ(v.modes->IsUnlocked(mode), c.open) << c.assaultCleared << " cleared, mode " << c.mode;
        EXPECT_EQ(mode.objLocked->IsOn(), !c.open) << c.assaultCleared << " cleared, mode " << c.mode;
    }
}

// The usual choice is the level after the last cleared one. After 24 that would be 25, which is
// not in the list, so the selection stays on 24.
TEST_F(ModeSelection, EveryLevelClearedKeepsTheLastLevelSelectedToReplay) {
    Visit v(24);
    EXPECT_EQ(v.modes->selectedLevelIndex, 24);
    EXPECT_EQ(v.modes->txt_ModeLevels->text, "24/24");
    EXPECT_FLOAT_EQ(v.modes->img_LevelCompleteBar->GetFillFraction(), 1.0f);
    EXPECT_FALSE(v.Item(24).IsLocked());
}

TEST_F(ModeSelection, TheRewardBadgeFollowsTheModeInView) {
    Visit v(20);  // Assault 7 and 15 are reward levels
    EXPECT_TRUE(v.Item(7).pnl_Bonus->IsOn());
    EXPECT_FALSE(v.Item(6).pnl_Bonus->IsOn());
    GC::SetintegerGameValue("Sniper_0_clearedLevel", 20);
    // The same 24 items serve each mode, so a change of mode has to take the badge off item 7 as
    // well as put it on item 6.
    v.modes->InitGameMode(0);  // Sniper's reward levels are 6 and 12
    EXPECT_FALSE(v.Item(7).pnl_Bonus->IsOn());
    EXPECT_TRUE(v.Item(6).pnl_Bonus->IsOn());
}

// The bonus message comes 0.3 s after a reward level is chosen, whether the
// screen preselects it or the player presses it, and once per menu visit.
TEST_F(ModeSelection, ABonusRoundIsAnnouncedOnceWhenItsLevelIsChosen) {
    // The target scale is part of the test because a closed popup is told by its scale of 0,
    // whatever text it holds.
    const auto announced = [] {
        UIPopup& popup = *UIManager::Instance()->popup;
        return popup.targetScale > 0.0f && popup.title->text == "Congratulations" &&
               popup.description->text == "Bonus round is unlocked. Go and get your reward.";
    };
    {
        // Five cleared levels make level 6 the preselected one, so the message must come without a
        // tap.
        GC::SetintegerGameValue("Sniper_0_clearedLevel", 5);  // Sniper 6 is a bonus round
        Visit v(0, 0);
        v.game.Step(0.6f);  // the screens' fades, then the message's wait
        EXPECT_TRUE(announced()) << "the screen opened on level 6";
        UIPopup& popup = *UIManager::Instance()->popup;
        ASSERT_TRUE(popup.button1);
        EXPECT_EQ(popup.button1Text->text, "OK");
        v.game.Step(0.5f);  // the popup grows to its size
        v.game.Tap(popup.button1->Object());
        v.game.Step(0.6f);
        EXPECT_EQ(popup.targetScale, 0.0f);
        // Level 5 takes the selection off level 6, so the second tap really chooses the bonus
        // round again. The half second that follows is longer than the 0.3 s wait, so a repeated
        // message would be seen.
        v.game.Tap(v.Item(5).btn_Level->Object());
        v.game.Tap(v.Item(6).btn_Level->Object());
        v.game.Step(0.5f);
        EXPECT_FALSE(announced()) << "once per visit of the menu";
    }
    {
        // The store still holds the 5 Sniper levels of the block above; they are reset so that
        // Sniper opens on level 1. The new Visit loads the menu again, and the message may come
        // once more.
        GC::SetintegerGameValue("Sniper_0_clearedLevel", 0);
        Visit v(20, 0);  // Assault 7 is a bonus round, cleared
        v.game.Step(0.5f);
        EXPECT_FALSE(announced()) << "Sniper 1 is no bonus round";
        v.game.Tap(v.modes->gameModes[1].btn_Mode->Get<rv::Button>()->Object());
        v.game.Step(0.5f);
        EXPECT_FALSE(announced()) << "Assault opens on level 21, no bonus round";
        v.game.Tap(v.Item(7).btn_Level->Object());
        // The two steps lie on either side of the 0.3 s wait: a few frames must be too short, and
        // another 0.4 s long enough.
        v.game.StepFrames(6);
        EXPECT_FALSE(announced()) << "not before 0.3 s";
        v.game.Step(0.4f);
        EXPECT_TRUE(announced());
    }
}

TEST_F(ModeSelection, PlayingLevelFourHandsTheMissionItsSettings) {
    Visit v(3);
    // Level 4 is preselected, so Play is pressed without choosing one. The level is stored
    // counting from 1, as it is shown.
    v.game.Tap(v.modes->btn_Play->Object());
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameModeKey), 1);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey), 4);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameLevelPP), 30);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameLevelMinimumReward), 160);
    EXPECT_FALSE(GC::isTDM);
    EXPECT_EQ(GC::gameWeapons.size(), test::ShippedContent().weapons.size());
    EXPECT_EQ(GC::sprPlayerAvatar, "spr_Avatar_00");
    // The way to the mission has two stages: the loading screen is up after 1 s, and the gameplay
    // scene of map 0 is active 2.5 s later.
    v.game.Step(1.0f);
    EXPECT_EQ(v.game.Active(), UIScreenType::Loading);
    v.game.Step(2.5f);
    EXPECT_EQ(v.game.world.ActiveSceneName(), "Gameplay0");
}

TEST_F(ModeSelection, ATeamDeathMatchOpensTheLineUpAndTeamsUpGoesStraightToLoading) {
    {
        // Eight cleared Assault levels open both team modes, which want 3 and 8.
        Visit v(8);
        // The briefing has to hold text first, or finding it empty after the switch would prove
        // nothing.
        ASSERT_NE(v.modes->txt_LevelBriefing->text, "");
        v.modes->InitGameMode(2);
        EXPECT_EQ(v.modes->txt_LevelDescription->text, "") << "no level of Assault under a team match";
        EXPECT_EQ(v.modes->txt_LevelBriefing->text, "");
        v.modes->OnPlay();
        EXPECT_TRUE(GC::isTDM);
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameModeKey), 2);
        v.game.Step(1.0f);
        EXPECT_EQ(v.game.Active(), UIScreenType::TDMTeams);
    }
    {
        Visit v(8);
        // The 9 is a marker: mode 5 has no level to store, so OnPlay must leave the value as it
        // finds it.
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, 9);
        v.modes->InitGameMode(5);
        v.modes->OnPlay();
        EXPECT_FALSE(GC::isTDM);
        EXPECT_EQ(GC::teamAData.size(), 5u);
        EXPECT_EQ(GC::teamBData.size(), 5u);
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey), 9);  // team matches have no level
        v.game.Step(1.0f);
        EXPECT_EQ(v.game.Active(), UIScreenType::Loading);
    }
}

TEST_F(ModeSelection, AStoredMapWithoutAGameplaySceneFallsBackToTheFirstMap) {
    Visit v(3);
    // The map is changed after the screen has opened, so it is OnPlay that meets the bad value. It
    // logs one line, writes map 0 back to the store and starts the mission there.
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, 7);
    rv::LogCapture log;
    v.modes->OnPlay();
    EXPECT_EQ(log.Count("The stored map 7"), 1);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment), 0);
    v.game.Step(3.5f);
    EXPECT_EQ(v.game.world.ActiveSceneName(), "Gameplay0");
}

// The screen is left and opened again within one loaded menu, so its contents must be renewed on
// opening and not just when the scene loads.
TEST_F(ModeSelection, ComingBackAfterChoosingAnotherMapShowsThatMapsProgressAndBriefing) {
    GC::SetintegerGameValue("Assault_1_clearedLevel", 6);
    Visit v(3);
    const GameContent& content = test::ShippedContent();
    // The level is an index from 0 here: briefing(3, 0) belongs to level 4 on the first map, and
    // briefing(6, 1) to level 7 on the second.
    auto briefing = [&](size_t level, size_t map) {
        return content.briefings.For(content.modes, 1, level, content.maps.at(map));
    };
    EXPECT_EQ(v.modes->txt_ModeLevels->text, "3/24");
    EXPECT_EQ(v.modes->txt_LevelBriefing->text, briefing(3, 0));
    UIManager::Instance()->GoBack();
    v.game.Step(0.6f);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, 1);
    UIManager::Instance()->GoToScreen(UIScreenType::ModeSelection);
    v.game.Step(0.6f);
    EXPECT_EQ(v.modes->txt_ModeLevels->text, "6/24");
    EXPECT_EQ(v.modes->selectedLevelIndex, 7);
    EXPECT_FALSE(v.Item(7).IsLocked());
    EXPECT_EQ(v.modes->txt_LevelBriefing->text, briefing(6, 1));
    // If both maps shared one text, the check before this would pass even with the first map's
    // briefing left on screen.
    EXPECT_NE(briefing(6, 1), briefing(6, 0)) << "each map has its own";
    v.game.Tap(v.Item(4).btn_Level->Object());
    EXPECT_EQ(v.modes->txt_LevelBriefing->text, briefing(3, 1));
}

TEST_F(ModeSelection, AStoredModeOrMapOutOfRangeFallsBackWithOneLogLine) {
    // The capture starts before the visit because the fallback happens while the menu opens.
    rv::LogCapture log;
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
    Visit v(3, 99);
    ASSERT_NE(v.modes->currentMode, nullptr);
    EXPECT_EQ(v.modes->currentMode->name, "Sniper");
    EXPECT_EQ(log.Count("The stored mode 99"), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ModeSelection, SaysWhichWeaponTheMissionHandsAndLeadsAPlayerWithoutOneToTheStore) {
    struct Case {
        const char* owned;  // the ownership key, or null
        // An index into gameModes, also given to MissionWeapon::ClassOfMode to find the class the
        // store should show.
        int mode;
        const char* line;
        bool store;
    };
    const Case cases[] = {
        {nullptr, 0, "Weapon: Pistol, no sniper rifle", true},
        {nullptr, 3, "Weapon: Pistol, no heavy weapon", true},
        {"Barrett M82", 0, "Weapon: Barrett M82", false},
        {"Barrett M82", 1, "Weapon: MP-5", false},
    };
    for (const Case& c : cases) {
        GC::SetintegerGameValue("Galting_0_clearedLevel", 0);
        if (c.owned) GC::SetintegerGameValue(c.owned, 1);
        // With 24 Assault levels cleared no mode in the table is locked.
        Visit v(24);
        v.game.Tap(*v.modes->gameModes[static_cast<size_t>(c.mode)].btn_Mode);
        // A locked mode would not become currentMode, so this confirms that the tap took effect
        // before the weapon line is read.
        ASSERT_EQ(v.modes->currentMode, &v.modes->gameModes[static_cast<size_t>(c.mode)]) << c.line;
        EXPECT_EQ(v.modes->txt_MissionWeapon->text, c.line);
        rv::SceneObject& offer = v.modes->btn_GetWeapon->Object();
        EXPECT_EQ(offer.IsOnInTree(), c.store) << c.line;
        if (c.store) {
            v.game.Tap(offer);
            v.game.Step(1.0f);
            EXPECT_EQ(v.game.Active(), UIScreenType::WeaponSelection) << c.line;
            const WeaponStore* shop = v.game.world.FindComponent<WeaponStore>(true);
            ASSERT_NE(shop, nullptr);
            // The offer leads to the class the mode lacks, not just to the store.
            EXPECT_EQ(shop->currentWeaponAttributes.type, MissionWeapon::ClassOfMode(c.mode)) << c.line;
        }
        // The store outlives the visit, so the weapon is taken away again; otherwise a later case
        // could start with a weapon its row does not name.
        if (c.owned) GC::SetintegerGameValue(c.owned, 0);
    }
}

// Only the wave modes arm a super power in their missions; a sniper mission
// and the team matches would offer a choice that does nothing.
TEST_F(ModeSelection, TheSuperPowerChoiceShowsOnlyForModesThatArmOne) {
    // Eight cleared levels open the modes listed below, so a hidden choice comes from the kind of
    // mode and not from a lock.
    Visit v(8);
    auto* choice = v.game.world.FindComponent<UISuperPowerChoice>(true);
    ASSERT_NE(choice, nullptr);
    const rv::SceneObject& power = choice->btn_SuperPower->Object();
    EXPECT_TRUE(power.IsOnInTree()) << "Assault, stored as the last mode";
    const struct {
        int mode;
        // The list ends on mode 1 again, straight after mode 5, so the choice must also come back
        // after being hidden.
        bool shown;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, true}, {5, false}, {1, true}};
    for (const auto& c : cases) {
        v.modes->InitGameMode(c.mode);
        EXPECT_EQ(power.IsOnInTree(), c.shown) << "mode " << c.mode;
    }
    // A locked mode shows no choice either.
    GC::SetintegerGameValue("Assault_0_clearedLevel", 4);
    // Four levels are one short of the five that mode 3 wants. The loop left the choice showing,
    // so this checks a real change from shown to hidden.
    v.modes->InitGameMode(3);
    EXPECT_FALSE(power.IsOnInTree());
}

TEST_F(ModeSelection, ChoosingAdrenalineMakesTheNextMissionArmIt) {
    Visit v(3);
    auto* choice = v.game.world.FindComponent<UISuperPowerChoice>(true);
    ASSERT_NE(choice, nullptr);
    rv::Button& power = *choice->btn_SuperPower.Get();
    const rv::Text& caption = *power.Object().FindChild("Text")->Get<rv::Text>();
    EXPECT_EQ(caption.text, "AIRSTRIKE");
    // Two powers alternate, starting from AIRSTRIKE. Three taps end on ADRENALINE, which is stored
    // as 1.
    const char* expected[] = {"ADRENALINE", "AIRSTRIKE", "ADRENALINE"};
    for (const char* name : expected) {
        v.game.Tap(power.Object());
        EXPECT_EQ(caption.text, name);
    }
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSuperPowerKeys), 1);

    v.game.Tap(v.modes->btn_Play->Object());
    v.game.Step(3.5f);
    ASSERT_EQ(v.game.world.ActiveSceneName(), "Gameplay0");
    // Gives the mission a few frames to set itself up before its power is read.
    v.game.StepFrames(3);
    const GamePlayController* mission = v.game.world.FindComponent<GamePlayController>(true);
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(mission->Aids().Power(), nullptr);
    EXPECT_EQ(mission->Aids().Power()->name, "Adrenaline");
}

}  // namespace
}  // namespace game
