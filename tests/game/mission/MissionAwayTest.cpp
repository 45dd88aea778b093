// A mission that goes away pauses, saves and waits on the pause screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputRig.h"
#include "engine/platform/EventPump.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "tests/support/GameWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

class CountingStore : public rv::MemoryPrefsStore {
  public:
    int commits = 0;
    bool Commit() override {
        ++commits;
        return true;
    }
};

// The game world with the platform's event pump in front, as the executable
// builds it, and the store commit the executable hangs on it.
struct AwayFixture : ::testing::Test {
    rv::LogCapture log;
    CountingStore store;
    rv::ScopedPrefs current{store};
    rv::test::GameWorld game{
        {.seed = 11, .frameSeconds = 0.02f, .memoryStore = false, .display = [](rv::PictureRegistry&) {
             WorldDisplay d;
             d.events = std::make_unique<rv::EventPump>();
             return d;
         }}};
    rv::World& world = game.world;
    rv::EventPump& pump = *world.GetSubsystem<rv::EventPump>();

    AwayFixture() {
        pump.OnGoingAway([] { rv::Prefs::Current().Commit(); });
        rv::InputRig* rig = world.GetSubsystem<rv::InputRig>();
        pump.Connect([rig](const SDL_Event& e) { rig->HandleEvent(e); });
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void OpenMission() {
        EXPECT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
        GC::SetintegerGameValue(GC::gameModeKey, 1);
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
        GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
        GC::gameWeapons = game.content.weapons;
        EXPECT_TRUE(world.LoadSceneNow("Gameplay0"));
        game.StepFrames(30);
    }
    bool PauseShown() const {
        const GamePlayController* c = GamePlayController::Instance();
        return c && c->Wiring().scrnPaused && c->Wiring().scrnPaused->IsOn();
    }
    static void Push(uint32_t type, uint8_t windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
};

TEST_F(AwayFixture, GoingAwayPausesTheMissionSavesAndComingBackKeepsThePauseScreen) {
    struct Away {
        const char* what;
        uint32_t type, backType;
        uint8_t window, backWindow;
    };
    const Away cases[] = {
        {"focus lost", SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST,
         SDL_WINDOWEVENT_FOCUS_GAINED},
        {"minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
        {"background", SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND, 0, 0},
    };
    for (const Away& away : cases) {
        SCOPED_TRACE(away.what);
        OpenMission();
        ASSERT_FALSE(PauseShown());
        ASSERT_EQ(world.GetTime().timeScale, 1.0f);
        const int commitsBefore = store.commits;

        Push(away.type, away.window);
        game.StepFrames(1);
        EXPECT_TRUE(PauseShown());
        EXPECT_EQ(world.GetTime().timeScale, 0.0f);
        EXPECT_TRUE(game.audio.IsAway());
        // Saved in the frame it went away, without the main loop's commit.
        EXPECT_EQ(store.commits, commitsBefore + 1);

        Push(away.backType, away.backWindow);
        game.StepFrames(10);
        EXPECT_TRUE(PauseShown());
        EXPECT_EQ(world.GetTime().timeScale, 0.0f);
        EXPECT_FALSE(game.audio.IsAway());

        GamePlayController::Instance()->OnResume();
        game.StepFrames(1);
        EXPECT_FALSE(PauseShown());
    }
}

TEST_F(AwayFixture, AMissionAlreadyOverOrPausedIsLeftAsItIs) {
    OpenMission();
    GamePlayController* c = GamePlayController::Instance();
    ASSERT_NE(c, nullptr);
    c->OnPause();
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    game.StepFrames(1);
    EXPECT_TRUE(PauseShown());

    c->OnResume();
    c->OnGameFail();
    game.StepFrames(5);
    ASSERT_TRUE(c->IsMissionOver());
    Push(SDL_APP_WILLENTERBACKGROUND);
    game.StepFrames(1);
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(world.GetTime().timeScale, 1.0f);
}

}  // namespace
}  // namespace game::test
