/*
 * Moves a kinematic ball, and in one test a walking character, into a trigger box and checks who
 * is told of the entry and how often. MoveBallTo writes the ball's x position and steps frames;
 * the probes on both objects then write to one shared journal, where "spot<ball" means that spot
 * heard ball enter. An entry counts once until the ball leaves or is switched off, so tests that
 * look for a second one first clear the journal, move the ball out or switch it off.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace rv::test {
namespace {

// A trigger volume at the origin and a kinematic ball that the test moves.
struct TriggerScene : PhysicsFixture {
    std::vector<std::string> journal;
    SceneObject* volume = nullptr;
    SceneObject* ball = nullptr;

    TriggerScene() {
        volume = &Box("spot", {0, 0, 0}, {2, 2, 2});
        volume->Get<BoxCollider>()->isTrigger = true;
        volume->Add<EnterProbe>(&journal);
        ball = &world.CreateObject("ball");
        ball->tag = "Flesh";
        ball->localPosition = {-5, 0, 0};
        ball->Add<SphereCollider>(0.25f);
        ball->Add<RigidBody>().kinematic = true;
        ball->Add<EnterProbe>(&journal);
    }
    void MoveBallTo(float x, int frames = 1) {
        ball->localPosition.x = x;
        StepFrames(frames);
    }
};

TEST(Triggers, EnterFiresOncePerEntryOnBothSides) {
    TriggerScene s;
    s.MoveBallTo(-3);
    EXPECT_TRUE(s.journal.empty());
    // The ball only moves between two points inside the volume, so twenty steps of contact still
    // give one line from each side.
    s.MoveBallTo(-0.5f, 10);  // inside for ten steps
    s.MoveBallTo(0.5f, 10);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"spot<ball", "ball<spot"}));
    s.journal.clear();
    s.MoveBallTo(5);
    EXPECT_TRUE(s.journal.empty());
    s.MoveBallTo(0, 3);  // back in: a new entry
    EXPECT_EQ(s.journal, (std::vector<std::string>{"spot<ball", "ball<spot"}));
}

TEST(Triggers, TheEnteringColliderCarriesItsObjectAndTag) {
    TriggerScene s;
    struct TagReader : Component {
        std::string seen;
        void OnColliderEntered(Collider& other) override {
            if (!other.isTrigger) seen = other.Object().tag;
        }
    };
    auto& reader = s.volume->Add<TagReader>();
    s.MoveBallTo(0);
    EXPECT_EQ(reader.seen, "Flesh");
}

TEST(Triggers, ColliderSwitchedBackOnInsideEntersAgain) {
    TriggerScene s;
    s.MoveBallTo(0);
    s.ball->SetOn(false);
    s.StepFrames(2);
    s.ball->SetOn(true);
    s.StepFrames(2);
    // Two entries, each heard by both sides, make four lines: two from the first move and two from
    // switching the ball back on.
    EXPECT_EQ(s.journal.size(), 4u);
    // A rebuild for a changed setting is not a new entry.
    s.ball->Get<SphereCollider>()->radius = 0.3f;
    s.StepFrames(3);
    EXPECT_EQ(s.journal.size(), 4u);
}

TEST(Triggers, StayQuietForBodilessCollidersOffLayersAndWhilePaused) {
    TriggerScene s;
    s.Box("floor", {0, -1, 0}, {10, 0.5f, 10});  // map geometry touching the volume
    s.StepFrames(3);
    EXPECT_TRUE(s.journal.empty());

    // With time stopped the overlap goes unreported, but it isn't lost: the first frame at normal
    // scale reports it to both sides, hence two lines.
    s.world.GetTime().timeScale = 0.0f;
    s.MoveBallTo(0, 5);
    EXPECT_TRUE(s.journal.empty());
    s.world.GetTime().timeScale = 1.0f;
    s.StepFrames(1);
    EXPECT_EQ(s.journal.size(), 2u);

    s.journal.clear();
    // The ball leaves first, so that coming back would be a new entry if layers 9 and 0 still met.
    s.MoveBallTo(5);
    s.ball->layer = 9;
    s.physics.SetLayerCollision(9, 0, false);
    s.MoveBallTo(0, 3);
    EXPECT_TRUE(s.journal.empty());
}

TEST(Triggers, HandlersMayDestroyOrSwitchOffWhatTheyHear) {
    TriggerScene s;
    struct Remover : Component {
        void OnColliderEntered(Collider& other) override {
            other.Object().SetOn(false);
            Object().Destroy();
        }
    };
    s.volume->Add<Remover>();
    s.MoveBallTo(0, 3);
    // The ball heard nothing: it was switched off before its turn.
    EXPECT_EQ(s.journal, (std::vector<std::string>{"spot<ball"}));
    EXPECT_FALSE(s.world.FindObject("spot"));
}

TEST(Triggers, ACharacterWalkingInIsHeard) {
    TriggerScene s;
    s.ball->SetOn(false);
    s.Box("floor", {0, -1.5f, 0}, {20, 1, 20});
    SceneObject& player = s.world.CreateObject("player");
    player.tag = "Player";
    player.localPosition = {-5, -1, 0};
    auto& controller = player.Add<CharacterController>();
    for (int i = 0; i < 60; ++i) {
        // Sixty steps of 0.1 carry the player from x = -5 to about 1, inside the volume, while the
        // downward part holds it against the floor. Only spot writes a line, since the player has
        // no EnterProbe.
        controller.Move({0.1f, -0.1f, 0});
        s.StepFrames(1);
    }
    EXPECT_EQ(s.journal, (std::vector<std::string>{"spot<player"}));
}

}  // namespace
}  // namespace rv::test
