/*
 * Pushes SDL events into the queue, steps the world a frame, and checks what the event pump makes
 * of them: a quit, pauses and resumes, a call when the application is going away, and the raw
 * events for connected listeners. The fixture puts a pump and a probe component into one world.
 * The probe turns each lifecycle call into a word in a list, so a single comparison checks both
 * the order and the number of calls.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/EventPump.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv {
namespace {

class LifeProbe : public Component {
  public:
    std::vector<std::string> heard;
    void OnApplicationPaused(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
    void OnApplicationQuitting() override { heard.push_back("quitting"); }
};

struct PumpFixture : ::testing::Test, test::WorldFixture {
    EventPump* pump = nullptr;
    LifeProbe* probe = nullptr;
    PumpFixture() {
        pump = &world.AddSubsystem(std::make_unique<EventPump>());
        probe = &world.CreateObject("Probe").Add<LifeProbe>();
        // SDL's queue belongs to the whole process, so whatever SDL's start or an earlier test
        // left there is dropped before the first frame; a stray window event could otherwise add a
        // word to the probe's list.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        StepFrames(1);
    }
    static void Push(uint32_t type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    static void PushWindow(uint8_t what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
};

TEST_F(PumpFixture, QuitRequestsQuitTheWorld) {
    ASSERT_TRUE(pump->ok());
    Push(SDL_QUIT);
    StepFrames(1);
    EXPECT_TRUE(world.IsQuitting());
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"quitting"}));
}

TEST_F(PumpFixture, BackgroundAndMinimisePauseOnceAndResumeWhenBothAreOver) {
    ASSERT_TRUE(pump->ok());
    // The system sends "will" and "did" for one change; the game hears it once.
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_DIDENTERBACKGROUND);
    StepFrames(1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"paused"}));
    EXPECT_TRUE(pump->IsApplicationPaused());

    // Both events fall in one frame: the background reason ends while the minimised one holds, so
    // the pause goes on and the list keeps its single word.
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_APP_WILLENTERFOREGROUND);  // back in front, but still minimised
    StepFrames(1);
    EXPECT_EQ(probe->heard.size(), 1u);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    StepFrames(1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"paused", "resumed"}));
    EXPECT_FALSE(pump->IsApplicationPaused());
}

TEST_F(PumpFixture, FocusLossPausesLikeMinimisingAndBothMustEndToResume) {
    ASSERT_TRUE(pump->ok());
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    StepFrames(1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"paused"}));
    // Minimised and restored while another window keeps the focus.
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Being restored ends only the minimised reason; the lost focus still holds the pause until
    // FOCUS_GAINED arrives.
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    StepFrames(1);
    EXPECT_EQ(probe->heard.size(), 1u);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    StepFrames(1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"paused", "resumed"}));
}

TEST_F(PumpFixture, GoingAwayIsHeardAfterThePauseOnLowMemoryAndAtTheEnd) {
    ASSERT_TRUE(pump->ok());
    // The callback writes to the probe's own list, so its place among the pause and resume words
    // can be compared.
    pump->OnGoingAway([this] { probe->heard.push_back("going away"); });
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_DIDENTERBACKGROUND);
    StepFrames(1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"paused", "going away"}));
    Push(SDL_APP_DIDENTERFOREGROUND);  // coming back saves nothing
    Push(SDL_APP_LOWMEMORY);           // nor pauses: no event would end it
    Push(SDL_APP_TERMINATING);
    StepFrames(1);
    // The second frame adds three words in the order of the pushes: the foreground event gives
    // "resumed", then low memory and terminating give one "going away" each.
    EXPECT_EQ(probe->heard,
              (std::vector<std::string>{"paused", "going away", "resumed", "going away", "going away"}));
    EXPECT_FALSE(pump->IsApplicationPaused());
}

TEST_F(PumpFixture, EveryEventReachesEveryListenerInOrder) {
    ASSERT_TRUE(pump->ok());
    std::vector<std::string> seen;
    int selfRemoving = 0, removingId = 0;
    pump->Connect([&](const SDL_Event& e) { seen.push_back(std::string("a") += std::to_string(e.type)); });
    // The lambda captures removingId by reference because the id is known only once Connect has
    // returned. It disconnects itself while an event is being handed out, and the listener
    // connected after it must still get that event.
    removingId = pump->Connect([&](const SDL_Event&) {
        ++selfRemoving;
        pump->Disconnect(removingId);
    });
    pump->Connect([&](const SDL_Event& e) { seen.push_back(std::string("b") += std::to_string(e.type)); });
    Push(SDL_KEYDOWN);
    Push(SDL_FINGERDOWN);
    StepFrames(1);
    const std::string key = std::to_string(SDL_KEYDOWN), finger = std::to_string(SDL_FINGERDOWN);
    EXPECT_EQ(seen, (std::vector<std::string>{"a" + key, "b" + key, "a" + finger, "b" + finger}));
    EXPECT_EQ(selfRemoving, 1);  // it took itself out after the first event
    EXPECT_GE(pump->EventsSeen(), 2u);
}

}  // namespace
}  // namespace rv
