/*
 * Tests the World and what lives in it: hook order, object lifetime, scene loads, delayed calls
 * and singletons, along with damping, random draws and the object tree. Time moves only when a
 * test calls Frame, Step or StepFrames. Destroy and LoadScene are requests carried out in a later
 * frame, so tests look at the state both before and after a step. Probes write their hooks into a
 * journal, and LogCapture picks up messages about refused requests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/DampedApproach.h"
#include "engine/runtime/Singleton.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv::test {
namespace {

using Journal = std::vector<std::string>;

TEST(FrameOrder, HooksRunInTheDocumentedOrder) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world(1);
    struct Ordered : Probe {
        using Probe::Probe;
        void OnFirstFrame() override {
            Note("first");
            // The call with no delay and the sequence waiting for the next frame are both set up
            // in frame 1 and both run in frame 2, after OnFrame and before OnAfterFrame, the call
            // first.
            CallLater("Late", 0.0f);
            StartSequence(Seq());
        }
        Sequence Seq() {
            co_await NextFrame();
            Note("sequence");
        }
    };
    world.RegisterScene("S", 0, [&](World& w) {
        auto& probe = w.CreateObject("o").Add<Ordered>(&journal);
        // The name is registered while the scene is built, so it is known by the time OnFirstFrame
        // asks for the call.
        probe.RegisterCall("Late", [&probe] { probe.Note("call"); });
    });
    world.LoadSceneNow("S");
    // A physics step as long as the frame gives exactly one OnPhysicsStep per frame, which keeps
    // the expected order unambiguous.
    world.GetTime().physicsStep = 0.02f;
    world.Frame(0.02f);
    world.Frame(0.02f);
    const Journal expected{"probe:created", "probe:enabled",                                // scene build
                           "probe:first",   "probe:physics", "probe:frame", "probe:after",  // frame 1
                           "probe:physics", "probe:frame",   "probe:call",  "probe:sequence",
                           "probe:after"};  // frame 2
    EXPECT_EQ(journal, expected);
}

// At a few frames a second every frame still runs its share of physics steps
// (NavAgents walk in them); only a stall longer than the main loop ever hands
// on drops its backlog.
TEST(FrameOrder, PhysicsKeepsUpWithLongFramesAndDropsTheBacklogOfAStall) {
    Journal journal;
    WorldFixture f;
    f.world.CreateObject("o").Add<Probe>(&journal);
    f.world.GetTime().physicsStep = 0.02f;
    // Clears the journal, runs a single frame of the given length and counts the physics hooks in
    // it.
    auto stepsIn = [&](float dt) {
        journal.clear();
        f.world.Frame(dt);
        return std::count(journal.begin(), journal.end(), "probe:physics");
    };
    // Run without a check, so that the counts below come from a component whose first frame is
    // over.
    stepsIn(0.02f);
    EXPECT_EQ(stepsIn(0.24f), 12);
    EXPECT_EQ(stepsIn(0.2f), 10);
    // 3 s would hold 150 steps. The cap of 0.25 s is 12.5 steps, and 13 are run. Had the backlog
    // been kept, the next frame would run far more than one.
    EXPECT_EQ(stepsIn(3.0f), 13) << "a stall runs a quarter second of physics";
    EXPECT_EQ(stepsIn(0.02f), 1) << "and drops the rest";
}

TEST(Lifecycle, ComponentsOfAnObjectThatStartsOffWaitUntilItIsSwitchedOn) {
    Journal journal;
    WorldFixture f;
    SceneObject& parent = f.world.CreateObject("parent");
    // Switched off before the child exists, so the child's component is added under an inactive
    // parent and gets no hook yet.
    parent.SetOn(false);
    parent.CreateChild("child").Add<Probe>(&journal);
    EXPECT_TRUE(journal.empty());
    parent.SetOn(true);
    // Both hooks arrive inside SetOn, with no frame stepped in between.
    EXPECT_EQ(journal, (Journal{"probe:created", "probe:enabled"}));
    parent.SetOn(false);
    EXPECT_EQ(journal.back(), "probe:disabled");
}

TEST(Lifecycle, ABatchWiresTheWholeTreeBeforeAnyComponentIsCreated) {
    WorldFixture f;
    struct SeesSibling : Component {
        bool sawChild = false;
        void OnCreated() override { sawChild = Object().FindChild("late") != nullptr; }
    };
    // The component is added before the child it looks for. If OnCreated ran during Add, the child
    // would not be there yet.
    Template t{"thing", [](SceneObject& root) {
                   root.Add<SeesSibling>();
                   root.CreateChild("late");
               }};
    SceneObject& spawned = f.world.Spawn(t, {1, 2, 3});
    EXPECT_TRUE(spawned.Get<SeesSibling>()->sawChild);
    EXPECT_EQ(spawned.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(spawned.name, "thing");
}

TEST(Destruction, IsDeferredToTheEndOfTheFrame) {
    Journal journal;
    WorldFixture f;
    SceneObject& o = f.world.CreateObject("o");
    o.Add<Probe>(&journal);
    // The Ref does not keep the object alive: it turns false once the object is gone, which makes
    // it a probe for the moment of destruction.
    Ref<SceneObject> ref(&o);
    o.Destroy();
    EXPECT_TRUE(ref);
    f.StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.back(), "probe:destroyed");
}

TEST(Destruction, WithADelayWaitsInScaledTime) {
    WorldFixture f;
    SceneObject& o = f.world.CreateObject("o");
    Ref<SceneObject> ref(&o);
    o.Destroy(2.0f);
    // 1.9 s is short of the delay, the 5 s at scale zero add nothing, and the last 0.2 s bring the
    // scaled time to 2.1.
    f.Step(1.9f);
    EXPECT_TRUE(ref);
    f.world.GetTime().timeScale = 0.0f;
    f.Step(5.0f);
    EXPECT_TRUE(ref);
    f.world.GetTime().timeScale = 1.0f;
    f.Step(0.2f);
    EXPECT_FALSE(ref);
}

TEST(SceneLoad, ReplacesTheScenesObjectsAndKeepsTheSurvivors) {
    World world(1);
    world.RegisterScene("A", 0, [](World& w) {
        w.CreateObject("fromA");
        w.CreateObject("keeper").SurviveSceneLoads();
    });
    world.RegisterScene("B", 1, [](World& w) { w.CreateObject("fromB"); });
    world.LoadSceneNow("A");
    ASSERT_TRUE(world.FindObject("fromA"));
    // B was registered under index 1. A true result means that the request was accepted, not that
    // the scene has changed.
    EXPECT_TRUE(world.LoadScene(1));
    EXPECT_TRUE(world.FindObject("fromA"));  // not before the next frame
    world.Frame(0.02f);
    EXPECT_EQ(world.ActiveSceneName(), "B");
    EXPECT_FALSE(world.FindObject("fromA"));
    EXPECT_TRUE(world.FindObject("fromB"));
    EXPECT_TRUE(world.FindObject("keeper"));
}

TEST(SceneLoad, AnUnknownSceneIsRefusedWithALogLine) {
    World world(1);
    // Has to exist before the call whose message it is meant to catch.
    LogCapture log;
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST(SceneLoad, SinceSceneLoadRestartsWithEachLoad) {
    World world(1);
    world.RegisterScene("A", 0, [](World&) {});
    world.LoadSceneNow("A");
    // 50 frames of 0.02 s make up the 1 s expected below.
    for (int i = 0; i < 50; ++i) world.Frame(0.02f);
    EXPECT_NEAR(world.GetTime().sinceSceneLoad(), 1.0f, 1e-4);
    world.LoadScene("A");
    // The load takes place within this frame and the clock reads zero afterwards, so the frame's
    // own 0.02 s is not counted.
    world.Frame(0.02f);
    EXPECT_NEAR(world.GetTime().sinceSceneLoad(), 0.0f, 1e-4);
}

TEST(DelayedCalls, RunByNameAndCanBeCancelled) {
    WorldFixture f;
    struct C : Component {
        int count = 0;
        void OnCreated() override {
            RegisterCall("Disable", [this] { ++count; });
        }
    };
    auto& c = f.world.CreateObject("o").Add<C>();
    // Two calls under one name are pending side by side, due at 2 s and 3 s. The first has run by
    // 2.1 s; cancelling the name then drops the second, and stepping on to 4.1 s shows that it is
    // gone.
    c.CallLater("Disable", 2.0f);
    c.CallLater("Disable", 3.0f);
    f.Step(2.1f);
    EXPECT_EQ(c.count, 1);
    c.CancelCalls("Disable");
    f.Step(2.0f);
    EXPECT_EQ(c.count, 1);
}

TEST(DelayedCalls, AnUnregisteredNameIsReported) {
    WorldFixture f;
    LogCapture log;
    auto& c = f.world.CreateObject("o").Add<Component>();
    // The unknown name is reported by CallLater itself, so no frame has to pass.
    c.CallLater("Missing", 1.0f);
    EXPECT_TRUE(log.Contains("Missing"));
}

struct Manager : Singleton<Manager> {};
// The empty OnCreated replaces the inherited one, so that hook can neither register the component
// nor carry it over a scene load. Manager keeps the inherited hook.
struct SceneBound : Singleton<SceneBound> {
    void OnCreated() override {}  // found by the search, discarded with its scene
};

TEST(SingletonTest, CreatesARegisteredInstanceNamedAfterTheClassThatSurvivesSceneLoads) {
    World world(1);
    world.RegisterScene("A", 0, [](World&) {});
    world.LoadSceneNow("A");
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Object().name, "Manager");
    // The instance is created in the persistent scene, which loading A again does not replace, so
    // the pointer stays the same below.
    EXPECT_EQ(&m->Object().GetScene(), &world.PersistentScene());
    world.LoadScene("A");
    world.Frame(0.02f);
    EXPECT_EQ(Manager::Instance(), m);
}

TEST(SingletonTest, FindsAComponentInTheSceneWhenNoneIsRegistered) {
    World world(1);
    SceneBound* placed = nullptr;
    // The builder writes the variable on each load, so after the second load it points to the new
    // scene's component.
    world.RegisterScene("A", 0, [&](World& w) { placed = &w.CreateObject("holder").Add<SceneBound>(); });
    world.LoadSceneNow("A");
    EXPECT_EQ(SceneBound::Instance(), placed);
    EXPECT_EQ(placed->Object().name, "holder");
    world.LoadScene("A");
    world.Frame(0.02f);
    SceneBound* fresh = SceneBound::Instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Object().name, "holder");  // the new scene's copy, not a created one
}

TEST(SingletonTest, ASecondComponentDoesNotReplaceTheRegisteredOne) {
    World world(1);
    auto& first = world.CreateObject("a").Add<Manager>();
    world.CreateObject("b").Add<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST(SingletonTest, ReturnsNothingOnceQuittingHasBegun) {
    World world(1);
    // Creates the instance first, so that the null below is due to quitting and not to there being
    // none.
    Manager::Instance();
    world.Quit();
    LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Manager"));
}

TEST(DampedApproachTest, ReachesTheTargetWithoutOvershootAndKeepsVelocityBetweenCalls) {
    float value = 0.0f, velocity = 0.0f;
    float previous = value;
    for (int i = 0; i < 60; ++i) {
        // The velocity is passed by reference and carried from call to call. Resetting it in the
        // loop would make each step start from rest. The 60 steps cover 1 s, more than six times
        // the smoothing time of 0.15.
        value = DampedApproach(value, 1.0f, velocity, 0.15f, 1.0f / 60.0f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 1.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 1.0f, 0.01f);
}

TEST(DampedApproachTest, MatchesTheStandardStep) {
    float velocity = 0.0f;
    // omega = 2/0.15, x = omega*0.02; the step from 1 toward 0.
    const float omega = 2.0f / 0.15f, x = omega * 0.02f;
    // Approximates exp(-x) by a rational function. Here omega is 13.33 and x is 0.2667, so k is
    // about 0.766, the new value about 0.970 and the velocity about -2.72.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float temp = (0.0f + omega * 1.0f) * 0.02f;
    const float expected = 0.0f + (1.0f + temp) * k;
    EXPECT_FLOAT_EQ(DampedApproach(1.0f, 0.0f, velocity, 0.15f, 0.02f), expected);
    EXPECT_FLOAT_EQ(velocity, (0.0f - omega * temp) * k);
}

TEST(RandomTest, IntegerRangesAreHalfOpenAndSeedsReplay) {
    Random a(7), b(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Between(13, 21);
        EXPECT_GE(v, 13);
        EXPECT_LT(v, 21);
        sawLow |= v == 13;
        // The second generator has to draw once for each draw of the first to stay in step with
        // it.
        EXPECT_EQ(v, b.Between(13, 21));
    }
    EXPECT_TRUE(sawLow);
    // An empty range gives back its bound.
    EXPECT_EQ(a.Between(5, 5), 5);
    EXPECT_EQ(a.Between(INT32_MIN, INT32_MIN + 1), INT32_MIN);
    // The width of this range is 2^32 - 1, more than a signed 32-bit int can hold.
    const int wide = a.Between(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomTest, RealRangesIncludeBothEndsAndSphereDrawsStayInside) {
    Random r(3);
    for (int i = 0; i < 1000; ++i) {
        const float v = r.Between(0.5f, 2.0f);
        EXPECT_GE(v, 0.5f);
        EXPECT_LE(v, 2.0f);
        const glm::vec3 p = r.InUnitBall();
        // Comparing the squared length with 1 squared avoids a square root.
        EXPECT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
    }
}

TEST(Hierarchy, ReparentingKeepsWorldPlacementAndSiblingIndexMoves) {
    WorldFixture f;
    SceneObject& a = f.world.CreateObject("a");
    a.localPosition = {10, 0, 0};
    SceneObject& b = f.world.CreateObject("b");
    b.localPosition = {1, 2, 3};
    b.SetParent(&a);
    EXPECT_EQ(b.Position(), glm::vec3(1, 2, 3));
    // The world position is kept, so the local one becomes the difference to the new parent: 1 -
    // 10 = -9.
    EXPECT_EQ(b.localPosition, glm::vec3(-9, 2, 3));
    SceneObject& c = a.CreateChild("c");
    // The new child was added after b, at index 1; moving it to 0 shifts b without losing it.
    c.SetIndexInParent(0);
    EXPECT_EQ(a.Child(0), &c);
    EXPECT_EQ(a.FindDescendant("b"), &b);
}

}  // namespace
}  // namespace rv::test
