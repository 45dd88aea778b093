// A mission that goes away pauses, saves and waits on the pause screen.
#include "tests/game/mission/PumpedMission.h"

namespace game::test {
namespace {

using AwayFixture = PumpedMission;

// Each case pairs a leaving event with the one that undoes it. The application events carry no
// window code, so theirs are 0. The mission is opened afresh for each pair, so no case inherits a
// pause from the one before.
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
        // Counted after the mission has opened, so commits made while opening it do not count as
        // the save on leaving.
        const int commitsBefore = store.commits;

        Push(away.type, away.window);
        game.StepFrames(1);
        EXPECT_TRUE(PauseShown());
        EXPECT_EQ(world.GetTime().timeScale, 0.0f);
        EXPECT_TRUE(game.audio.IsAway());
        // Saved in the frame it went away, without the main loop's commit.
        EXPECT_EQ(store.commits, commitsBefore + 1);

        Push(away.backType, away.backWindow);
        // Ten frames give a wrong automatic resume time to show. Returning brings back the sound
        // alone; the clock stays at 0 until OnResume.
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
    // Both events are handled in the one frame that follows, and neither the loss nor the return
    // lifts the player's own pause.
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
    // Once the mission is over, going away neither opens the pause screen nor stops the clock, so
    // the failure can run on to its result.
    EXPECT_EQ(world.GetTime().timeScale, 1.0f);
}

}  // namespace
}  // namespace game::test
