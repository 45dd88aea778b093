/*
 * Drops, pushes and releases a crate over a floor and compares the motion with simple sums.
 * RigidBody's velocity calls are read back at once, while positions change only as StepFrames runs
 * the simulation at 0.02 s a frame. The tests also cover a paused game, frozen rotation, a
 * kinematic body driven by its object, and bodies nested in one hierarchy.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/RigidBody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace rv::test {
namespace {

// A floor whose top is at y = 0 and a 1 m crate above it.
struct CrateScene : PhysicsFixture {
    SceneObject* crate = nullptr;
    RigidBody* body = nullptr;
    // The height is that of the crate's centre: 0.5 sets it down on the floor, and the default of
    // 3 leaves 2.5 m to fall.
    CrateScene(float height = 3.0f) {
        Box("floor", {0, -0.5f, 0}, {20, 1, 20});
        crate = &Box("crate", {0, height, 0}, {1, 1, 1});
        body = &crate->Add<RigidBody>();
        body->mass = 10.0f;
    }
};

TEST(RigidBody, FallsAndComesToRestOnABox) {
    CrateScene s;
    s.StepFrames(10);
    EXPECT_LT(s.crate->localPosition.y, 3.0f);
    // Ten frames are 0.2 s, in which free fall at 9.81 m/s² gains about 2 m/s; the bound leaves
    // room for drag.
    EXPECT_LT(s.body->Velocity().y, -1.0f);
    s.StepFrames(200);
    EXPECT_NEAR(s.crate->localPosition.y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(s.body->Velocity()), 0.0f, 0.05f);
    // It rests on the floor, so a ray straight down from above meets its top.
    auto hit = s.physics.RayTest({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, s.crate);
    EXPECT_NEAR(hit->point.y, 1.0f, 0.03f);
}

TEST(RigidBody, StandsStillWhileTheGameIsPaused) {
    CrateScene s;
    s.world.GetTime().timeScale = 0.0f;
    // Frames still run at a time scale of 0, so the step count shows that the simulation itself
    // stood still, not just the crate.
    const int64_t steps = s.physics.StepCount();
    s.StepFrames(50);
    EXPECT_EQ(s.physics.StepCount(), steps);
    EXPECT_FLOAT_EQ(s.crate->localPosition.y, 3.0f);
}

TEST(RigidBody, ImpulsesAndForcesMoveItByItsMass) {
    CrateScene s(0.5f);
    s.body->affectedByGravity = false;
    s.body->drag = 0.0f;
    s.body->ApplyCentralImpulse({20, 0, 0});  // 10 kg: 2 m/s
    EXPECT_NEAR(s.body->Velocity().x, 2.0f, 1e-4f);
    // A change of velocity leaves mass out: 5 gives 5 m/s, where an impulse of 5 would give this
    // crate 0.5.
    s.body->ChangeVelocity({0, 0, 5});
    EXPECT_NEAR(s.body->Velocity().z, 5.0f, 1e-4f);
}

TEST(RigidBody, FrozenRotationStaysPutWhenPushedOffCentre) {
    CrateScene s(0.5f);
    s.body->affectedByGravity = false;
    s.body->freezeRotation = glm::bvec3(true);
    s.StepFrames(1);
    // Pushes along +Z at a point 0.5 m to the side, which would spin a free crate about Y. With
    // rotation frozen only the 50 / 10 = 5 m/s of forward speed may remain.
    s.body->ApplyImpulse({0, 0, 50}, s.crate->Position() + glm::vec3(0.5f, 0, 0));
    s.StepFrames(20);
    EXPECT_GT(s.crate->localPosition.z, 0.5f);
    EXPECT_NEAR(glm::angle(s.crate->localRotation), 0.0f, 1e-4f);

    s.body->freezeRotation = glm::bvec3(false);
    // The same push again, aimed from the crate's present position because it has moved since.
    s.body->ApplyImpulse({0, 0, 50}, s.crate->Position() + glm::vec3(0.5f, 0, 0));
    s.StepFrames(5);
    EXPECT_GT(glm::angle(s.crate->localRotation), 0.05f);
}

TEST(RigidBody, KinematicFollowsItsObjectThenFallsWhenReleased) {
    CrateScene s;
    s.body->kinematic = true;
    s.StepFrames(20);
    EXPECT_FLOAT_EQ(s.crate->localPosition.y, 3.0f);
    s.body->ApplyCentralImpulse({100, 0, 0});  // ignored while kinematic
    s.crate->localPosition.x = 2.0f;
    s.StepFrames(1);
    EXPECT_FLOAT_EQ(s.crate->localPosition.x, 2.0f);
    EXPECT_NEAR(s.body->Velocity().x, 100.0f, 1.0f);  // 2 m in one 0.02 s step
    // The object was not moved this time, so the speed taken from its motion must drop back to
    // zero.
    s.StepFrames(1);
    EXPECT_NEAR(s.body->Velocity().x, 0.0f, 1e-3f);

    // Released, as a ragdoll part is when its character dies: it keeps the motion
    // it had, and the push applies at once.
    s.body->kinematic = false;
    s.body->ApplyCentralImpulse({0, 0, 30});
    // 30 / 10 kg = 3 m/s, read before any step. The 100 earlier along X was ignored, so it must
    // not turn up after the release.
    EXPECT_NEAR(s.body->Velocity().z, 3.0f, 1e-3f);
    s.StepFrames(100);
    EXPECT_NEAR(s.crate->localPosition.y, 0.5f, 0.05f);
    EXPECT_GT(s.crate->localPosition.z, 1.0f);
}

TEST(RigidBody, PartsOfAHierarchyLandWhereTheSimulationPutsThem) {
    PhysicsFixture f;
    f.Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& hips = f.world.CreateObject("hips");
    hips.localPosition = {0, 2, 0};
    hips.Add<BoxCollider>(glm::vec3(0.4f));
    hips.Add<RigidBody>();
    SceneObject& leg = hips.CreateChild("leg");
    leg.localPosition = {2, 0, 0};
    leg.Add<BoxCollider>(glm::vec3(0.4f));
    leg.Add<RigidBody>();
    f.StepFrames(150);
    // Half the 0.4 m box. Both bodies fall 1.8 m, and the leg's place is checked in world space:
    // if the hips' fall were added to the leg's own, it would end near y = -1.6.
    EXPECT_NEAR(hips.Position().y, 0.2f, 0.03f);
    EXPECT_NEAR(leg.Position().y, 0.2f, 0.03f);
    EXPECT_NEAR(leg.Position().x, 2.0f, 0.05f);
}

}  // namespace
}  // namespace rv::test
