/*
 * Exercises sequences, the coroutines a component starts, in a world stepped by hand in frames of
 * 0.02 s. StartSequence runs the body at once up to its first wait, and later frames resume it. A
 * typical test starts a sequence, steps a counted number of frames and compares the runner's log.
 * The others change the time scale or end sequences by id, by tag, or by switching off or
 * destroying their object, then check that nothing resumes.
 */
#include <gtest/gtest.h>

#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv::test {
namespace {

// The coroutines log on both sides of their waits, so the log shows how far each has got. Calling
// one merely creates it: the body does not begin until StartSequence accepts it.
class Runner : public Component {
  public:
    std::vector<std::string> log;

    // The text is taken by value so that the coroutine keeps its own copy across the wait. A
    // reference to the caller's temporary would dangle by the time it is logged.
    Sequence WaitThenNote(float seconds, std::string what) {
        log.push_back("begin");
        co_await Wait(seconds);
        log.push_back(what);
    }
    Sequence Child() {
        log.push_back("child-begin");
        co_await Wait(0.1f);
        log.push_back("child-end");
    }
    Sequence Parent() {
        co_await Child();
        log.push_back("parent-after-child");
    }
    Sequence StopsItself() {
        log.push_back("running");
        // Called from inside the running sequence, so the stop cannot take effect before the next
        // suspension. Freeing the coroutine's frame here would pull it away from under the lines
        // that follow.
        StopAllSequences();
        log.push_back("still-running-until-next-wait");
        co_await NextFrame();
        log.push_back("never");
    }
};

// Base classes are built before members, so the world already exists when the object and its
// runner are created from it.
struct SequenceTest : ::testing::Test, WorldFixture {
    SceneObject& object = world.CreateObject("runner");
    Runner& runner = object.Add<Runner>();
};

TEST_F(SequenceTest, StartedSequenceRunsAtOnceUpToItsFirstWait) {
    runner.StartSequence(runner.WaitThenNote(1.0f, "done"));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
}

TEST_F(SequenceTest, WaitEndsAfterItsScaledDuration) {
    runner.StartSequence(runner.WaitThenNote(1.0f, "done"));
    // 49 frames of 0.02 s make 0.98 s, just short of the wait; the fiftieth completes it.
    StepFrames(49);
    EXPECT_EQ(runner.log.size(), 1u);
    StepFrames(1);
    EXPECT_EQ(runner.log.back(), "done");
}

TEST_F(SequenceTest, WaitsStandStillAtTimeScaleZeroAndResumeAfter) {
    runner.StartSequence(runner.WaitThenNote(0.5f, "done"));
    StepFrames(10);  // 0.2 s
    world.GetTime().timeScale = 0.0f;
    StepFrames(500);
    EXPECT_EQ(runner.log.size(), 1u);
    world.GetTime().timeScale = 1.0f;
    StepFrames(15);  // 0.5 s in all
    EXPECT_EQ(runner.log.back(), "done");
}

TEST_F(SequenceTest, RealtimeWaitIgnoresTimeScale) {
    struct R : Component {
        bool done = false;
        Sequence Go() {
            co_await WaitRealtime(0.1f);
            done = true;
        }
    };
    auto& r = object.Add<R>();
    r.StartSequence(r.Go());
    world.GetTime().timeScale = 0.0f;
    // Five frames are 0.1 s of real time, which goes on counting although scaled time stands
    // still.
    StepFrames(5);
    EXPECT_TRUE(r.done);
}

TEST_F(SequenceTest, WaitZeroLastsUntilTheNextFrame) {
    runner.StartSequence(runner.WaitThenNote(0.0f, "done"));
    // Even a wait of zero suspends, so the second entry is not there when StartSequence returns.
    EXPECT_EQ(runner.log.size(), 1u);
    StepFrames(1);
    EXPECT_EQ(runner.log.back(), "done");
}

TEST_F(SequenceTest, SwitchingTheObjectOffEndsItsSequences) {
    const uint64_t id = runner.StartSequence(runner.WaitThenNote(0.1f, "done"));
    object.SetOn(false);
    EXPECT_FALSE(runner.IsSequenceRunning(id));
    object.SetOn(true);
    // 0.4 s is well past the 0.1 s wait. The log still holds one entry, so switching the object on
    // again does not revive what switching it off ended.
    StepFrames(20);
    EXPECT_EQ(runner.log.size(), 1u);
}

TEST_F(SequenceTest, SwitchingAParentOffEndsSequencesBelowIt) {
    SceneObject& parent = world.CreateObject("parent");
    object.SetParent(&parent);
    runner.StartSequence(runner.WaitThenNote(0.1f, "done"));
    // The runner's own object is not touched here; losing its active parent is enough to end the
    // sequence.
    parent.SetOn(false);
    parent.SetOn(true);
    StepFrames(20);
    EXPECT_EQ(runner.log.size(), 1u);
}

TEST_F(SequenceTest, DisablingOnlyTheComponentKeepsItsSequences) {
    runner.StartSequence(runner.WaitThenNote(0.1f, "done"));
    // Unlike switching off the object, this leaves the sequence running to its end.
    runner.SetEnabled(false);
    StepFrames(10);
    EXPECT_EQ(runner.log.back(), "done");
}

TEST_F(SequenceTest, StartingOnASwitchedOffObjectDoesNothing) {
    object.SetOn(false);
    // An id of 0 means that nothing was started. The empty log shows that the body was not even
    // entered.
    EXPECT_EQ(runner.StartSequence(runner.WaitThenNote(0.1f, "done")), 0u);
    EXPECT_TRUE(runner.log.empty());
}

TEST_F(SequenceTest, DestroyedComponentTakesItsSequencesOutOfTheScheduler) {
    runner.StartSequence(runner.WaitThenNote(0.1f, "done"));
    object.Destroy();
    // Destruction waits for the end of the frame, so one step is needed before the scheduler can
    // be checked.
    StepFrames(1);
    EXPECT_EQ(world.GetScheduler().PendingCount(), 0u);
    StepFrames(10);  // would resume a dead frame if it were still registered
}

TEST_F(SequenceTest, AwaitedChildRunsToTheEndBeforeItsParentGoesOn) {
    runner.StartSequence(runner.Parent());
    // Starting the parent runs straight into the child, up to the child's wait.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"child-begin"}));
    StepFrames(5);
    // The parent goes on in the same frame in which its child ends, with no extra frame between
    // them.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"child-begin", "child-end", "parent-after-child"}));
}

TEST_F(SequenceTest, StoppingAParentAlsoStopsItsChild) {
    const uint64_t id = runner.StartSequence(runner.Parent());
    // The id belongs to the parent, while the sequence actually suspended in a wait is the child.
    // Both have to go, or the scheduler would still hold an entry.
    runner.StopSequence(id);
    StepFrames(10);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"child-begin"}));
    EXPECT_EQ(world.GetScheduler().PendingCount(), 0u);
}

TEST_F(SequenceTest, ASequenceThatStopsItselfEndsAtItsNextWaitWithoutCrashing) {
    runner.StartSequence(runner.StopsItself());
    StepFrames(3);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"running", "still-running-until-next-wait"}));
    EXPECT_EQ(runner.RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, TaggedSequencesStopTogether) {
    runner.StartSequence(runner.WaitThenNote(0.1f, "a"), "cycle");
    runner.StartSequence(runner.WaitThenNote(0.1f, "b"), "cycle");
    runner.StartSequence(runner.WaitThenNote(0.1f, "c"));
    runner.StopSequences("cycle");
    StepFrames(10);
    EXPECT_EQ(runner.log.back(), "c");
    // Three times "begin", then the single "c" of the untagged sequence.
    EXPECT_EQ(runner.log.size(), 4u);
}

TEST_F(SequenceTest, WaitUntilResumesWhenThePredicateHolds) {
    bool flag = false;
    struct R : Component {
        bool* flag;
        bool resumed = false;
        Sequence Go() {
            co_await WaitUntil([this] { return *flag; });
            resumed = true;
        }
    };
    auto& r = object.Add<R>();
    // Must be set before the sequence starts, because its predicate dereferences the pointer.
    r.flag = &flag;
    r.StartSequence(r.Go());
    StepFrames(3);
    EXPECT_FALSE(r.resumed);
    flag = true;
    StepFrames(1);
    EXPECT_TRUE(r.resumed);
}

// What the main loop sleeps to once the screen stands still: the nearest
// wake-up in real time, scaled ones only while scaled time runs.
TEST_F(SequenceTest, TheWorldTellsHowLongUntilItsNextWakeUp) {
    struct R : Component {
        Sequence Realtime(float seconds) { co_await WaitRealtime(seconds); }
        Sequence Scaled(float seconds) { co_await Wait(seconds); }
        Sequence Frame() { co_await NextFrame(); }
    };
    auto& r = object.Add<R>();
    StepFrames(1);  // the components' first frames are behind
    EXPECT_EQ(world.SecondsUntilDue(), std::nullopt);

    r.StartSequence(r.Scaled(2.0f));
    // The fallback of -1 turns a missing value into a plain test failure, since no expected time
    // is negative.
    EXPECT_NEAR(world.SecondsUntilDue().value_or(-1.0), 2.0, 1e-6);
    world.GetTime().timeScale = 0.5f;
    EXPECT_NEAR(world.SecondsUntilDue().value_or(-1.0), 4.0, 1e-6) << "half speed: twice the real time";
    world.GetTime().timeScale = 0.0f;
    EXPECT_EQ(world.SecondsUntilDue(), std::nullopt) << "paused: it never comes";

    r.StartSequence(r.Realtime(0.5f));
    StepFrames(5);  // 0.1 s
    // The scaled wait is still pending but frozen at scale zero, so only the realtime one counts:
    // 0.5 - 0.1.
    EXPECT_NEAR(world.SecondsUntilDue().value_or(-1.0), 0.4, 1e-6);
    StepFrames(20);
    EXPECT_EQ(world.SecondsUntilDue(), std::nullopt) << "the realtime wait has ended";

    r.StartSequence(r.Frame());
    EXPECT_EQ(world.SecondsUntilDue(), 0.0);
    // These frames use up the NextFrame wait, so the zero below can only come from the new
    // component.
    StepFrames(2);
    world.CreateObject("late").Add<R>();
    EXPECT_EQ(world.SecondsUntilDue(), 0.0) << "a new component's first frame is due";
}

}  // namespace
}  // namespace rv::test
