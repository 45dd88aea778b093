/*
 * Pins down how a kinematic body behaves while touchesWhileKinematic is off. Rays, sweeps and
 * contact tests find it and a walking character is stopped by it, but it enters no trigger and a
 * joint between two such bodies is not attached. Once kinematic is turned off it is simulated and
 * its joint holds. Limbs are posed by writing localPosition and stepping, after which queries must
 * see the new place.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace rv::test {
namespace {

constexpr int kLimbLayer = 6;

// Kinematic limbs that touch nothing while posed, as a living character's.
struct LimbScene : PhysicsFixture {
    SceneObject& Limb(const char* name, const glm::vec3& at) {
        SceneObject& o = Box(name, at, glm::vec3(0.4f), kLimbLayer);
        auto& body = o.Add<RigidBody>();
        body.kinematic = true;
        body.touchesWhileKinematic = false;
        return o;
    }
};

TEST(QueryOnlyBodies, AnswerEveryQueryNearestFirstAndFollowTheirObject) {
    LimbScene s;
    SceneObject& limb = s.Limb("limb", {0, 1, 0});
    s.Box("wall", {0, 1, 3}, {2, 2, 0.2f});
    s.StepFrames(1);
    const glm::vec3 from{0, 1, -5};
    const glm::vec3 ahead{0, 0, 1};

    auto ray = s.physics.RayTest(from, ahead);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->object, &limb);
    // From z = -5 to the near face of the 0.4 m limb at z = -0.2.
    EXPECT_NEAR(ray->distance, 4.8f, 1e-3f);
    auto sweep = s.physics.SphereSweep(from, 0.1f, ahead);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->object, &limb);
    // The sphere reaches to z = -0.1, just past the limb's face at z = -0.2.
    EXPECT_EQ(s.physics.ContactTest({0, 1, -0.4f}, 0.3f).size(), 1u);
    // A mask without its layer sees past it to the wall.
    ray = s.physics.RayTest(from, ahead, 100.0f, ~LayerBit(kLimbLayer));
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->object->name, "wall");

    // Nearer bodies of the simulation still win; a moved limb is met where it went.
    limb.localPosition = {0, 1, 6};
    // The limb now stands behind the wall, whose near face is at z = 2.9. The ray from the front
    // must stop at the wall, and only the one from behind meets the limb, at 10 - 6.2 = 3.8 m.
    s.StepFrames(1);
    ray = s.physics.RayTest(from, ahead);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->object->name, "wall");
    ray = s.physics.RayTest({0, 1, 10}, -ahead);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->object, &limb);
    EXPECT_NEAR(ray->distance, 3.8f, 1e-3f);
    EXPECT_TRUE(s.physics.ContactTest({0, 1, -0.4f}, 0.3f).empty());
}

TEST(QueryOnlyBodies, StopACharacterButEnterNoTrigger) {
    LimbScene s;
    s.Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<std::string> journal;
    SceneObject& spot = s.Box("spot", {0, 1, 0}, {2, 2, 2});
    spot.Get<BoxCollider>()->isTrigger = true;
    spot.Add<EnterProbe>(&journal);
    SceneObject& limb = s.Limb("limb", {-5, 1, 0});
    s.StepFrames(2);
    // Puts the limb in the middle of the trigger box, where a touching body would count as
    // entering.
    limb.localPosition.x = 0;
    s.StepFrames(3);
    // Read before the walker sets out, since its path leads into the same trigger box.
    EXPECT_TRUE(journal.empty());

    SceneObject& walker = s.world.CreateObject("walker");
    walker.localPosition = {0, 1, -3};
    auto& controller = walker.Add<CharacterController>();
    s.StepFrames(1);
    // Asks for 4 m of forward motion from z = -3, enough to end beyond the limb if nothing stopped
    // the walker. The downward part brings it from y = 1 to the floor on the way.
    for (int i = 0; i < 40; ++i) {
        controller.Move({0, -0.1f, 0.1f});
        s.StepFrames(1);
    }
    // The limb's face is at z = -0.2.
    EXPECT_NEAR(walker.localPosition.z, -0.2f - controller.radius, 0.05f);
}

TEST(QueryOnlyBodies, HoldTheirJointsOnceTheyTurnDynamic) {
    LimbScene s;
    s.Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& torso = s.Limb("torso", {0, 2, 0});
    SceneObject& arm = s.Limb("arm", {0.6f, 2, 0});
    auto& shoulder = arm.Add<Joint>();
    shoulder.connectedBody = torso.Get<RigidBody>();
    shoulder.anchor = {-0.3f, 0, 0};
    shoulder.axis = {1, 0, 0};
    s.StepFrames(5);
    // Unlike the plain kinematic pair in JointTest.cpp, which is attached while still posed.
    EXPECT_FALSE(shoulder.IsAttached());

    // Both parts are released before the next step, so neither is simulated while the other is
    // still held. The impulse then pulls the arm away from the torso, which puts the joint to the
    // test.
    torso.Get<RigidBody>()->kinematic = false;
    arm.Get<RigidBody>()->kinematic = false;
    arm.Get<RigidBody>()->ApplyCentralImpulse({2, 0, 0});
    s.StepFrames(150);
    EXPECT_TRUE(shoulder.IsAttached());
    // Both local points started at the same place, (0.3, 2, 0), so the gap between them measures
    // how well the joint held.
    EXPECT_LT(glm::distance(arm.TransformPoint({-0.3f, 0, 0}), torso.TransformPoint({0.3f, 0, 0})), 0.05f);
    EXPECT_LT(torso.Position().y, 0.5f);  // limp, they came down to the floor
}

}  // namespace
}  // namespace rv::test
