// The accessibility page of the settings screen, on the real menu scene.
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "engine/input/InputRig.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/ui/Text.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/GameConfiguration.h"
#include "tests/game/scenes/MenuTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;
using A11y = AccessibilitySettings;

SDL_Event EscapeKey(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    return e;
}

struct AccessibilityPage : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
    test::MenuStart game;
    rv::InputRig* rig = nullptr;

    void SetUp() override {
        rig = game.world.GetSubsystem<rv::InputRig>();
        if (!rig) rig = &game.world.AddSubsystem(std::make_unique<rv::InputRig>());
        game.Step(4.0f);
        UIManager::Instance()->GoToScreen(UIScreenType::Settings);
        game.Step(1.0f);
        ASSERT_EQ(game.Active(), UIScreenType::Settings);
    }
    void PressBack() {
        rig->HandleEvent(EscapeKey(true));
        game.StepFrames(1);
        rig->HandleEvent(EscapeKey(false));
        game.StepFrames(1);
        game.Step(0.6f);
    }
    void Press(const std::string& name) {
        game.TapNamed(name);
        game.StepFrames(2);
    }
    bool PageShown() {
        rv::SceneObject* page = game.OnView("pnl_Accessibility");
        return page && page->IsOnInTree();
    }
    std::string SizeShown() {
        return game.OnView("btn_TextSize")->FindDescendant("Text")->Get<rv::Text>()->text;
    }
};

// Each press is stored and takes effect at once: the text size steps through
// its three sizes and back, and every text is drawn at its scale.
TEST_F(AccessibilityPage, EveryChoiceIsStoredAndAppliedAtOnce) {
    EXPECT_FALSE(PageShown());
    Press("btn_Accessibility");
    ASSERT_TRUE(PageShown());
    EXPECT_EQ(SizeShown(), "NORMAL");
    struct Step {
        int stored;
        const char* shown;
        float scale;
    };
    for (const Step& step : {Step{1, "LARGE", 1.2f}, Step{-1, "SMALL", 0.85f}, Step{0, "NORMAL", 1.0f}}) {
        Press("btn_TextSize");
        EXPECT_EQ(GC::GetGameIntegerGameValue(A11y::textSizeKey), step.stored);
        EXPECT_EQ(SizeShown(), step.shown);
        EXPECT_FLOAT_EQ(game.ui.TextScale(), step.scale);
    }
    Press("btn_SideMarks");
    EXPECT_EQ(GC::GetGameIntegerGameValue(A11y::sideMarksKey), 1);
    Press("btn_ScreenShake");
    EXPECT_EQ(GC::GetGameIntegerGameValue(A11y::screenShakeOffKey), 1);
    const A11y read = A11y::Read();
    EXPECT_TRUE(read.sideMarks);
    EXPECT_FALSE(read.screenShake);
    Press("btn_AccessibilityDone");
    EXPECT_FALSE(PageShown());
}

// The back key closes the page first, and only then the settings screen.
TEST_F(AccessibilityPage, TheBackKeyClosesThePageBeforeTheScreen) {
    Press("btn_Accessibility");
    ASSERT_TRUE(PageShown());
    PressBack();
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(game.Active(), UIScreenType::Settings);
    PressBack();
    EXPECT_EQ(game.Active(), UIScreenType::MainMenu);
}

// A stored value from an older or edited store reads as the nearest step,
// and a key never written as the defaults.
TEST(AccessibilitySettings, StoredValuesReadAsTheNearestStep) {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
    const A11y fresh = A11y::Read();
    EXPECT_EQ(fresh.textSize, 0);
    EXPECT_FALSE(fresh.sideMarks);
    EXPECT_TRUE(fresh.screenShake);
    for (auto [stored, size, scale] :
         {std::tuple{7, 1, 1.2f}, std::tuple{-40, -1, 0.85f}, std::tuple{INT32_MIN, -1, 0.85f}}) {
        GC::SetintegerGameValue(A11y::textSizeKey, stored);
        EXPECT_EQ(A11y::Read().textSize, size) << stored;
        EXPECT_FLOAT_EQ(A11y::Read().TextScale(), scale) << stored;
    }
    // Anything but 1 leaves the marks off and the shake on.
    GC::SetintegerGameValue(A11y::sideMarksKey, 2);
    GC::SetintegerGameValue(A11y::screenShakeOffKey, -1);
    EXPECT_FALSE(A11y::Read().sideMarks);
    EXPECT_TRUE(A11y::Read().screenShake);
}

}  // namespace
}  // namespace game
