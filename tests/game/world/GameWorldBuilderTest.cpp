/*
 * Checks what the builder puts into a world that has no display. One test looks up the subsystems
 * and scenes of a default world; the other builds a fresh world for each table row, with a stored
 * frame cap and perhaps a launch setting, and reads the resulting rate from the frame pacer.
 */
#include <gtest/gtest.h>

#include "engine/audio/StockSounds.h"
#include "engine/input/InputRig.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureRegistry.h"
#include "engine/runtime/Log.h"
#include "game/core/ControlSettings.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainMenuScene.h"
#include "tests/support/GameWorld.h"

namespace game {
namespace {

TEST(GameWorldBuilder, AHeadlessWorldGetsTheTwinsThatNeedNoDevice) {
    rv::test::GameWorld game;
    rv::World& world = game.world;
    // The base opener only remembers; SDL's would start a browser.
    rv::UrlOpener* opener = world.GetSubsystem<rv::UrlOpener>();
    ASSERT_NE(opener, nullptr);
    // The cast gives null for any opener that is not the SDL one, so null is the passing result
    // here.
    EXPECT_EQ(dynamic_cast<rv::SdlUrlOpener*>(opener), nullptr);
    // A fixed screen, so layouts come out the same on every machine.
    ASSERT_NE(world.GetSubsystem<rv::Screen>(), nullptr);
    EXPECT_EQ(world.GetSubsystem<rv::Screen>()->PixelSize(), glm::ivec2(1280, 720));
    // The silent backend still knows how long the stock sounds last.
    const rv::StockSound& coins = rv::StockSounds().front();
    EXPECT_FLOAT_EQ(game.audio.ClipLength(std::string(coins.name)), coins.seconds);
    EXPECT_NE(world.GetSubsystem<rv::PictureRegistry>(), nullptr);
    EXPECT_NE(world.GetSubsystem<rv::InputRig>(), nullptr) << "the bots' hands";
    EXPECT_EQ(world.SceneNameAt(0), std::optional<std::string>(kInitialSceneName));
    EXPECT_TRUE(world.HasScene(kMainMenuSceneName));
}

TEST(GameWorldBuilder, TheRunsFrameCapSettingWinsOverTheStoredChoiceUnlessItIsNotACap) {
    struct Case {
        int stored;
        const char* setting;  // null: none given
        int fps;
        bool warned;
    };
    // The setting wins in both directions (60 to 30 and 30 to 60). "fast" is not a cap, so the
    // stored 30 stays and the warning is logged.
    const Case cases[] = {
        {60, nullptr, 60, false}, {30, nullptr, 30, false},   {60, "30", 30, false},
        {30, "60", 60, false},    {30, "display", 60, false},  // no window: the display's rate is 60
        {30, "fast", 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "no setting");
        // Each row gets a new store, declared before the ScopedPrefs that refers to it so that it
        // is destroyed after it.
        rv::MemoryPrefsStore store;
        rv::ScopedPrefs current(store);
        ControlSettings stored;
        stored.frameCap = c.stored;
        // Written before the world is built, since the builder has to find the choice already
        // stored.
        stored.Write();
        // Capturing starts ahead of the build, so a warning logged during it is seen.
        rv::LogCapture log;
        rv::LaunchSettings::Pairs settings;
        if (c.setting) settings.emplace_back("frameCap", c.setting);
        // With memoryStore left on, the world would make its own empty store current and the
        // choice written above would not be found.
        rv::test::GameWorld game({.memoryStore = false, .settings = settings});
        EXPECT_EQ(game.world.GetSubsystem<rv::FramePacer>()->FramesPerSecond(), c.fps);
        EXPECT_EQ(log.Contains("keeping the stored choice"), c.warned);
    }
}

}  // namespace
}  // namespace game
