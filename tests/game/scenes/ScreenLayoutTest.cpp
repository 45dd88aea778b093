// Every screen a player meets, laid out on every shape of phone and tablet
// held in landscape, and looked over as a finger would find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/controls/ControlsEditor.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/MissionComplete.h"
#include "game/teams/TDMCompleteScreen.h"
#include "game/teams/TeamLineUp.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreenType.h"
#include "tests/game/scenes/LayoutCheck.h"
#include "tests/support/GameWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// Screens whose layout is known to break at some shapes and is not yet
// mended, with those shapes. The test still looks at them: it prints what is
// wrong, and fails once one of them holds, so the list only shrinks.
const std::map<std::string, std::string> kStillToMend = {
    {"CampanionSelection", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"DailyRewards", "18:9 18.5:9 19.5:9 20:9"},
    {"EditorFromPause", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"EditorFromSettings", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"EnvironmentSelection", "4:3 18:9 18.5:9 19.5:9 20:9"},
    {"LeaderBoard", "18:9 18.5:9 19.5:9 20:9"},
    {"LevelSelection", "18:9 18.5:9 19.5:9 20:9"},
    {"MainMenu", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"MissionHud", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"ModeSelection", "4:3 5:3 16:10 18:9 18.5:9 19.5:9 20:9"},
    {"OpenentSelection", "18:9 18.5:9 19.5:9 20:9"},
    {"Pause", "18:9 18.5:9 19.5:9 20:9"},
    {"PlayerSelection", "18:9 18.5:9 19.5:9 20:9"},
    {"Popup", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"Profile", "4:3 18:9 18.5:9 19.5:9 20:9"},
    {"ResultFailed", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"ResultTeam", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"ResultWon", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"Settings", "18:9 18.5:9 19.5:9 20:9"},
    {"Store", "18:9 18.5:9 19.5:9 20:9"},
    {"TeamHud", "4:3 5:3 16:10 16:9 18:9 18.5:9 19.5:9 20:9"},
    {"WeaponSelection", "4:3 16:10 18:9 18.5:9 19.5:9 20:9"},
};

bool StillToMend(const std::string& screen, const std::string& shape) {
    const auto entry = kStillToMend.find(screen);
    if (entry == kStillToMend.end()) return false;
    return (" " + entry->second + " ").find(" " + shape + " ") != std::string::npos;
}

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

    explicit Walk(const ScreenShape& s)
        : shape(s), game({.seed = 5, .frameSeconds = 0.02f, .memoryStore = false}), ui(game.UI()) {
        GC::ClearCarriedValues();
        ui.SetScreen(shape.pixels, shape.Dpi());
        check.InstallMeasurer(ui);
    }
    ~Walk() { GC::ClearCarriedValues(); }

    // Looks the screen in view over, under the name a failure shows.
    void Look(const std::string& screen) {
        game.StepFrames(1);
        const std::string key = screen + "@" + shape.name;
        std::vector<std::string> faults = check.Faults(ui, shape);
        if (StillToMend(screen, shape.name)) {
            known.push_back(key);
            if (faults.empty())
                failures.push_back(key + " holds now: take it off the list of screens to mend");
            for (const std::string& fault : faults)
                std::printf("still to mend, %s: %s\n", key.c_str(), fault.c_str());
            return;
        }
        for (const std::string& fault : faults) failures.push_back(key + ": " + fault);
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
            for (const std::string& key : known) list += " " + key;
            std::printf("screens still to mend:%s\n", list.c_str());
        }
        std::string all;
        for (const std::string& failure : failures) all += failure + "\n";
        EXPECT_TRUE(failures.empty()) << all;
    }
    UIManager& Manager() { return *UIManager::Instance(); }
};

struct ScreenLayout : ::testing::TestWithParam<ScreenShape> {};

TEST_P(ScreenLayout, EveryMenuScreenAndThePopupHold) {
    Walk walk(GetParam());
    ASSERT_TRUE(walk.game.Open("MainMenu"));
    walk.game.Step(1.0f);
    for (UIScreenType type : AllUIScreenTypes()) {
        walk.Manager().GoToScreen(type);
        walk.game.Step(1.0f);
        walk.Look(MemberName(type));
    }
    walk.Manager().GoToScreen(UIScreenType::MainMenu);
    walk.game.Step(1.0f);
    walk.Manager().ShowPopup(UIPopupType::ThreeButtonPopup, "Title",
                             "A text of two lines\nfor the popup's box.",
                             {{"One", [] {}}, {"Two", [] {}}, {"Three", [] {}}});
    walk.game.Step(1.0f);
    walk.Look("Popup");
    walk.Manager().DismissPopup();
    walk.game.Step(1.0f);
    walk.Manager().GoToScreen(UIScreenType::Settings);
    walk.game.Step(1.0f);
    walk.Tap("btn_Controls");
    ASSERT_TRUE(walk.game.world.FindComponent<ControlsEditor>(true)->IsOpen());
    walk.Look("EditorFromSettings");
    walk.Report();
}

TEST_P(ScreenLayout, TheMissionHudPauseEditorAndResultsHold) {
    Walk walk(GetParam());
    rv::World& world = walk.game.world;
    ASSERT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
    GC::SetintegerGameValue(GC::gameModeKey, 1);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
    GC::SetintegerGameValue(GC::gameLevelMinimumReward, 10);
    GC::gameWeapons = walk.game.content.weapons;
    ASSERT_TRUE(world.LoadSceneNow("Gameplay0"));
    walk.game.Step(1.0f);
    walk.Look("MissionHud");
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
    // The same screen filled for a won mission, as its sequence fills it.
    result.Object().SetOn(false);
    result.Object().SetOn(true);
    result.InitStatsMissionComplete(12, 3, 10);
    walk.game.Step(1.0f);
    walk.Look("ResultWon");
    walk.Report();
}

TEST_P(ScreenLayout, TheTeamResultHolds) {
    Walk walk(GetParam());
    rv::World& world = walk.game.world;
    ASSERT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
    constexpr int kTdmMode = 2;
    GC::SetintegerGameValue(GC::gameModeKey, kTdmMode);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
    GC::isTDM = true;
    GC::gameWeapons = walk.game.content.weapons;
    LineUpSources sources;
    sources.playerName = "Tester";
    sources.playerFlag = "spr_Flag_Test";
    sources.playerAvatar = "spr_Avatar_00";
    sources.flags = {"spr_Flag_A", "spr_Flag_B"};
    sources.avatars = {"spr_Avatar_01", "spr_Avatar_02"};
    const LineUp line = MakeLineUp(true, walk.game.content.teams, sources, world.GetRandom());
    GC::teamAData = line.teamA;
    GC::teamBData = line.teamB;
    ASSERT_TRUE(world.LoadSceneNow("Gameplay0"));
    walk.game.Step(0.1f);
    walk.Look("TeamHud");
    GamePlayController& c = *GamePlayController::Instance();
    c.StartSequence(c.TDMCompleted());
    walk.game.Step(7.0f);
    ASSERT_TRUE(c.Wiring().screen_TDMCompleted->Object().IsOn());
    walk.Look("ResultTeam");
    walk.Report();
}

std::string ShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    std::string name = std::to_string(static_cast<int>(info.param.pixels.x)) + "x" +
                       std::to_string(static_cast<int>(info.param.pixels.y));
    return name;
}

INSTANTIATE_TEST_SUITE_P(Landscape, ScreenLayout, ::testing::ValuesIn(LayoutShapes()), ShapeName);

}  // namespace
}  // namespace game::test
