// Every screen a player meets, laid out on every shape of phone and tablet
// held in landscape, and looked over as a finger would find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/WidgetRect.h"
#include "game/combat/FPSPlayer.h"
#include "game/controls/ControlsEditor.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/ControlSettings.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/menus/LeaderBoardController.h"
#include "game/menus/UIModeSelection.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/MissionComplete.h"
#include "game/store/AdsManager.h"
#include "game/teams/TDMCompleteScreen.h"
#include "game/teams/TeamLineUp.h"
#include "game/ui/NamePrompt.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreenType.h"
#include "tests/game/scenes/LayoutCheck.h"
#include "tests/support/GameWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// Layouts known to break and not yet mended: the screen, the shapes where
// it breaks, and the kind of fault (the start of the fault's line). Only that
// kind is excused there; the test prints each excused fault and fails once
// an entry holds, so the list only shrinks.
struct StillToMend {
    const char* screen;
    const char* shapes;
    const char* fault;

    bool Covers(const std::string& at, const std::string& shape) const {
        return at == screen && (std::string(" ") + shapes + " ").find(" " + shape + " ") != std::string::npos;
    }
};
const std::vector<StillToMend> kStillToMend = {};

// A player's name as wide as one can be typed.
constexpr const char* kWidestName = "WWWWWWWWWWWWWWWW";
static_assert(std::char_traits<char>::length(kWidestName) == kPlayerNameMaxLength);

// One world per shape: the screens of a test are visited in turn, as a
// player walks from one to the next.
struct Walk {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
    rv::LogCapture log;
    const ScreenShape& shape;
    LayoutCheck check;
    rv::test::GameWorld game;
    rv::UISystem& ui;
    std::vector<std::string> failures;
    std::vector<std::string> known;

    // `textSize`: the player's text size step, as the accessibility page stores it.
    explicit Walk(const ScreenShape& s, int textSize = 0)
        : shape(s), game({.seed = 5, .frameSeconds = 0.02f, .memoryStore = false}), ui(game.UI()) {
        GC::ClearCarriedValues();
        AccessibilitySettings a11y = AccessibilitySettings::Read();
        a11y.textSize = textSize;
        a11y.Write();
        ui.SetTextScale(a11y.TextScale());
        ui.SetScreen(shape.pixels, shape.Dpi());
        check.InstallMeasurer(ui);
        EXPECT_FLOAT_EQ(ui.TextScale(), a11y.TextScale()) << "the check measures what is drawn";
    }
    ~Walk() { GC::ClearCarriedValues(); }

    // Looks the screen in view over, under the name a failure shows.
    void Look(const std::string& screen, bool offersATouch = true) {
        game.StepFrames(1);
        const std::string key = screen + "@" + shape.name;
        std::vector<std::string> faults = check.Faults(ui, shape, offersATouch);
        std::vector<const StillToMend*> open;
        for (const StillToMend& entry : kStillToMend)
            if (entry.Covers(screen, shape.name)) open.push_back(&entry);
        std::set<const StillToMend*> seen;
        for (const std::string& fault : faults) {
            const auto entry = std::find_if(open.begin(), open.end(), [&](const StillToMend* e) {
                return fault.rfind(e->fault, 0) == 0;
            });
            if (entry == open.end()) {
                failures.push_back(key + ": " + fault);
                continue;
            }
            seen.insert(*entry);
            std::printf("still to mend, %s: %s\n", key.c_str(), fault.c_str());
        }
        for (const StillToMend* entry : open) {
            if (!seen.count(entry))
                failures.push_back(key + " has no \"" + entry->fault +
                                   "\" now: take it off the list to mend");
            known.push_back(key + " (" + entry->fault + ")");
        }
    }
    void Tap(const std::string& name) {
        rv::SceneObject* object = game.Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->IsOnInTree()) << name;
        game.Tap(*object);
        game.Step(0.2f);
    }
    void Report() {
        if (!known.empty()) {
            std::string list;
            for (const std::string& key : known) list += "\n  " + key;
            std::printf("layouts still to mend:%s\n", list.c_str());
        }
        std::string all;
        for (const std::string& failure : failures) all += failure + "\n";
        EXPECT_TRUE(failures.empty()) << all;
    }
    UIManager& Manager() { return *UIManager::Instance(); }
};

// Every menu screen, the main menu's gift offer, the popup and the pages of
// the settings screen, in turn.
void WalkTheMenu(Walk& walk) {
    ASSERT_TRUE(walk.game.Open("MainMenu"));
    walk.game.Step(1.0f);
    for (UIScreenType type : AllUIScreenTypes()) {
        walk.Manager().GoToScreen(type);
        walk.game.Step(1.0f);
        // The loading screen and the line-up being drawn wait for nobody's touch.
        walk.Look(MemberName(type), type != UIScreenType::Loading && type != UIScreenType::TDMTeams);
    }
    // The rankings as an answered connection test shows them, with the
    // player's own row under the list.
    walk.Manager().GoToScreen(UIScreenType::LeaderBoard);
    walk.game.Step(1.0f);
    LeaderBoardController* board = walk.game.world.FindComponent<LeaderBoardController>(true);
    ASSERT_NE(board, nullptr);
    board->Abandon();
    board->isDataLoaded = true;
    if (rv::SceneObject* notice = board->loading.Get()) notice->SetOn(false);
    if (rv::SceneObject* notice = board->internetMessage.Get()) notice->SetOn(false);
    // A player far down the list: a rank of seven figures and a long count.
    GameConfiguration::SetintegerGameValue(GameConfiguration::gamePlayerHSRank, 1234567);
    GameConfiguration::SetintegerGameValue(GameConfiguration::gameHeadShotsKey, 987654);
    board->ShowLeaderBoard(2);
    ASSERT_GT(board->pnl_ItemShowCase[2]->Object().ChildCount(), 4u);
    walk.Look("LeaderBoardRows");
    walk.Manager().GoToScreen(UIScreenType::MainMenu);
    walk.game.Step(1.0f);
    rv::SceneObject* gift = walk.game.Find("pnl_FreeGift");
    ASSERT_NE(gift, nullptr);
    gift->SetOn(true);
    walk.Look("MainMenuGift");
    walk.Tap("btn_CloseGift");
    walk.Manager().ShowPopup(UIPopupType::ThreeButtonPopup, "Title",
                             "A text of two lines\nfor the popup's box.",
                             {{"One", [] {}}, {"Two", [] {}}, {"Three", [] {}}});
    walk.game.Step(1.0f);
    walk.Look("Popup");
    walk.Manager().DismissPopup();
    walk.game.Step(1.0f);
    walk.Manager().GoToScreen(UIScreenType::Settings);
    walk.game.Step(1.0f);
    walk.Tap("btn_Accessibility");
    walk.Look("SettingsAccessibility");
    walk.Tap("btn_AccessibilityDone");
    walk.Tap("btn_Keys");
    walk.Look("SettingsKeys");
    walk.Tap("btn_KeysDone");
}

struct ScreenLayout : ::testing::TestWithParam<ScreenShape> {};

TEST_P(ScreenLayout, EveryMenuScreenAndThePopupHold) {
    Walk walk(GetParam());
    WalkTheMenu(walk);
    walk.Tap("btn_Controls");
    ASSERT_TRUE(walk.game.world.FindComponent<ControlsEditor>(true)->IsOpen());
    walk.Look("EditorFromSettings");
    walk.Report();
}

// The player's largest text size grows every text as far as its box allows,
// and the lists and fitted boxes measured with it still hold.
TEST_P(ScreenLayout, EveryMenuScreenHoldsAtTheLargestTextSize) {
    // Stored, as the accessibility page stores it: the settings screen
    // applies the stored size whenever it is built.
    Walk walk(GetParam(), AccessibilitySettings::kLargest);
    WalkTheMenu(walk);
    EXPECT_FLOAT_EQ(walk.ui.TextScale(), AccessibilitySettings::Read().TextScale());
    walk.Report();
}

// A phone held with its notch on the left and round corners on the right: no
// menu button, tab or tile may lie in them.
TEST(ScreenLayoutWithANotch, EveryMenuTouchKeepsOutOfTheInsets) {
    static const ScreenShape notched{"19.5:9 notch", {2340.0f, 1080.0f}, {132.0f, 0.0f, 88.0f, 0.0f}};
    Walk walk(notched);
    walk.ui.SetSafeArea(notched.insets);
    WalkTheMenu(walk);
    walk.Report();
}

// The mission's screens, also at the largest text size a player can choose.
struct MissionLayout : ::testing::TestWithParam<std::tuple<ScreenShape, int>> {};

TEST_P(MissionLayout, TheMissionHudPauseEditorAndResultsHold) {
    Walk walk(std::get<0>(GetParam()), std::get<1>(GetParam()));
    walk.ui.SetSafeArea(std::get<0>(GetParam()).insets);
    rv::World& world = walk.game.world;
    ASSERT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
    GC::SetintegerGameValue(GC::gameModeKey, 1);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
    GC::SetintegerGameValue(GC::gameLevelMinimumReward, 10);
    GC::SetStringGameKeyValue(GC::gamePlayerNameKey, kWidestName);
    GC::gameWeapons = walk.game.content.weapons;
    ASSERT_TRUE(world.LoadSceneNow("Gameplay0"));
    // The start: the fade is over and the first wave's message is up.
    walk.game.Step(2.0f);
    ASSERT_TRUE(GamePlayController::Instance()->Wiring().pnl_Message->IsOn());
    walk.Look("MissionHud");
    // A headshot kill: both flashes up at once over the briefing's screen.
    GamePlayController::Instance()->SetHeadShotCount();
    FPSPlayer::Find(world)->NoteKill();
    walk.game.Step(0.1f);
    ASSERT_TRUE(GamePlayController::Instance()->Wiring().headShot->IsOn());
    walk.Look("MissionHudFlashes");
    walk.game.Step(3.0f);
    walk.Tap("btn_Pause");
    walk.Look("Pause");
    walk.Tap("btn_Controls");
    ASSERT_TRUE(world.FindComponent<ControlsEditor>(true)->IsOpen());
    walk.Look("EditorFromPause");
    walk.Tap("btn_Done");
    walk.Tap("btn_Resume");

    GamePlayController& c = *GamePlayController::Instance();
    MissionComplete& result = *c.Wiring().scrnMissionComplete;
    c.MissionFailed();
    walk.game.Step(6.0f);
    ASSERT_TRUE(result.Object().IsOn());
    walk.Look("ResultFailed");
    // A mission started again and won, the result filled as its sequence fills it.
    ASSERT_TRUE(world.LoadSceneNow("Gameplay0"));
    walk.game.Step(1.0f);
    GamePlayController& again = *GamePlayController::Instance();
    MissionComplete& won = *again.Wiring().scrnMissionComplete;
    again.InitUIAccordingToMissionState(MissionState::completed);
    // With all it can show: a video ready to double the reward, a bank full
    // enough to break.
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ads->rewardedAvailable = true;
    GC::SetintegerGameValue(GC::gameTreasureBankKey, 800);
    won.Object().SetOn(true);
    won.InitStatsMissionComplete(12, 3, 10);
    walk.game.Step(1.0f);
    ASSERT_TRUE(won.btn_DoubleReward->IsOn());
    ASSERT_TRUE(won.treasureBank.btn_BreakTreasureBank->Object().IsOn());
    walk.Look("ResultWon");
    walk.Report();
}

TEST_P(MissionLayout, TheMirroredMissionHudHolds) {
    Walk walk(std::get<0>(GetParam()), std::get<1>(GetParam()));
    walk.ui.SetSafeArea(std::get<0>(GetParam()).insets);
    rv::World& world = walk.game.world;
    ASSERT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
    GC::SetintegerGameValue(GC::gameModeKey, 1);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
    GC::SetintegerGameValue(ControlSettings::leftHandedKey, 1);
    GC::gameWeapons = walk.game.content.weapons;
    ASSERT_TRUE(world.LoadSceneNow("Gameplay0"));
    walk.game.Step(2.0f);
    walk.Look("MissionHudMirrored");
    walk.Report();
}

TEST_P(MissionLayout, TheTeamHudAndResultHold) {
    Walk walk(std::get<0>(GetParam()), std::get<1>(GetParam()));
    walk.ui.SetSafeArea(std::get<0>(GetParam()).insets);
    rv::World& world = walk.game.world;
    ASSERT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
    constexpr int kTdmMode = 2;
    GC::SetintegerGameValue(GC::gameModeKey, kTdmMode);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
    GC::isTDM = true;
    GC::gameWeapons = walk.game.content.weapons;
    LineUpSources sources;
    sources.playerName = kWidestName;
    sources.playerFlag = "spr_Flag_Test";
    sources.playerAvatar = "spr_Avatar_00";
    sources.flags = {"spr_Flag_A", "spr_Flag_B"};
    sources.avatars = {"spr_Avatar_01", "spr_Avatar_02"};
    LineUp line = MakeLineUp(true, walk.game.content.teams, sources, world.GetRandom());
    // Every name as long as the content makes one.
    const auto longest = [](const std::vector<std::string>& names) {
        return *std::max_element(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return a.size() < b.size();
        });
    };
    for (size_t i = 1; i < line.teamA.size(); ++i)
        line.teamA[i].name = longest(walk.game.content.teams.playerTeam.members);
    for (TDMMemberStats& member : line.teamB) member.name = longest(walk.game.content.teams.botNames);
    // And figures as long as a match gives: a ratio of seven digits, a
    // player's kills and gold in the hundreds and thousands.
    line.teamA[0].kills = 999;
    line.teamA[0].deaths = 7;
    line.teamB[0].kills = 2;
    line.teamB[0].deaths = 3;
    GC::teamAData = line.teamA;
    GC::teamBData = line.teamB;
    ASSERT_TRUE(world.LoadSceneNow("Gameplay0"));
    walk.game.Step(0.1f);
    walk.Look("TeamHud");
    GamePlayController& c = *GamePlayController::Instance();
    // A busy moment: more kills at once than the feed shows.
    for (int i = 1; i < 5; ++i) {
        c.TDMEnemyKilledByA(i, i);
        c.TDMCampanionKilledByB(i, i);
    }
    walk.game.Step(0.5f);
    ASSERT_TRUE(c.Wiring().pnl_KillInfoShowcase->IsOnInTree());
    ASSERT_EQ(c.Wiring().pnl_KillInfoShowcase->ChildCount(), 8u);
    walk.Look("TeamHudFeed");
    c.StartSequence(c.TDMCompleted());
    // Long enough for every row to have slid in.
    walk.game.Step(12.0f);
    ASSERT_TRUE(c.Wiring().screen_TDMCompleted->Object().IsOn());
    walk.Look("ResultTeam");

    // TeamsUp's first round, once both teams are on the scoreboard.
    constexpr int kTeamsUpMode = 5;
    GC::SetintegerGameValue(GC::gameModeKey, kTeamsUpMode);
    GC::SetintegerGameValue(GC::gameTeamsRoundKey, 0);
    GC::isTDM = false;
    ASSERT_TRUE(world.LoadSceneNow("Gameplay0"));
    walk.game.Step(6.0f);
    ASSERT_EQ(GamePlayController::Instance()->Wiring().pnl_TeamBMembersShowcase->ChildCount(),
              line.teamB.size());
    walk.Look("TeamsUpHud");
    walk.Report();
}

// Every briefing the mission radio can type, on every map, stays inside its
// panel: a place name from a map makes a line longer than it reads in the
// table.
TEST_P(ScreenLayout, EveryBriefingFitsTheMissionsPanel) {
    Walk walk(GetParam());
    rv::World& world = walk.game.world;
    const GameContent& content = walk.game.content;
    ASSERT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
    GC::SetintegerGameValue(GC::gameModeKey, 1);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
    GC::gameWeapons = content.weapons;
    ASSERT_TRUE(world.LoadSceneNow("Gameplay0"));
    walk.game.Step(2.0f);
    GamePlayController& c = *GamePlayController::Instance();
    rv::Text& typed = *c.Wiring().txt_LevelMessage;
    c.StopAllSequences();  // the panel stays up with the text it is given
    std::set<std::string> briefings;
    for (size_t m = 0; m < content.modes.size(); ++m)
        for (size_t l = 0; l < content.modes[m].levels.size(); ++l)
            for (const MapContent& map : content.maps)
                briefings.insert(content.briefings.For(content.modes, static_cast<int>(m), l, map));
    ASSERT_GT(briefings.size(), 100u);
    for (const std::string& briefing : briefings) {
        typed.text = briefing;
        walk.game.StepFrames(1);
        for (const std::string& fault : walk.check.Faults(walk.ui, walk.shape))
            if (fault.find("txt_LevelMessage") != std::string::npos) ADD_FAILURE() << fault;
    }
}

// The mode screen's lines that change with the level, the map and the
// moment: each level's briefing on each map and each tip stay in their boxes.
TEST_P(ScreenLayout, EveryBriefingAndTipFitsTheModeScreen) {
    Walk walk(GetParam());
    const GameContent& content = walk.game.content;
    ASSERT_TRUE(walk.game.Open("MainMenu"));
    walk.game.Step(1.0f);
    walk.Manager().GoToScreen(UIScreenType::ModeSelection);
    walk.game.Step(1.0f);
    auto* modes = walk.game.world.FindComponent<UIModeSelection>(true);
    ASSERT_NE(modes, nullptr);
    std::vector<std::pair<rv::Text*, std::string>> lines;
    for (const UIGameMode& mode : modes->gameModes)
        for (const UILevelData& level : mode.levels)
            for (const std::string& briefing : level.briefings)
                lines.emplace_back(modes->txt_LevelBriefing.Get(), briefing);
    for (const std::string& tip : content.menu.tips) lines.emplace_back(modes->txt_Tips.Get(), tip);
    ASSERT_GT(lines.size(), 200u);
    modes->StopAllSequences();  // the tips' own turn would change the line under test
    std::set<std::string> seen;
    for (const auto& [text, line] : lines) {
        if (!seen.insert(line).second) continue;
        text->text = line;
        walk.game.StepFrames(1);
        for (const std::string& fault : walk.check.Faults(walk.ui, walk.shape))
            if (fault.find(text->Object().name) != std::string::npos) ADD_FAILURE() << fault;
    }
}

std::string ShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    std::string name = std::to_string(static_cast<int>(info.param.pixels.x)) + "x" +
                       std::to_string(static_cast<int>(info.param.pixels.y));
    return name;
}

INSTANTIATE_TEST_SUITE_P(Landscape, ScreenLayout, ::testing::ValuesIn(LayoutShapes()), ShapeName);

std::string ShapeAndTextName(const ::testing::TestParamInfo<std::tuple<ScreenShape, int>>& param) {
    const glm::vec2 px = std::get<0>(param.param).pixels;
    return std::to_string(static_cast<int>(px.x)) + "x" + std::to_string(static_cast<int>(px.y)) +
           (std::get<1>(param.param) > 0 ? "_LargeText" : "");
}

// A phone with its notch on the left and round corners on the right.
const ScreenShape kNotched{"19.5:9-notch", {2340.0f, 1080.0f}, {132.0f, 0.0f, 88.0f, 0.0f}};
INSTANTIATE_TEST_SUITE_P(Notched, MissionLayout,
                         ::testing::Combine(::testing::Values(kNotched), ::testing::Values(0)),
                         ShapeAndTextName);

INSTANTIATE_TEST_SUITE_P(Landscape, MissionLayout,
                         ::testing::Combine(::testing::ValuesIn(LayoutShapes()),
                                            ::testing::Values(0, AccessibilitySettings::kLargest)),
                         ShapeAndTextName);

}  // namespace
}  // namespace game::test
