#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace rv::test {
namespace {

// A 0.4 m block whose top face centre is `anchor` above it.
SceneObject& Block(PhysicsFixture& f, const char* name, const glm::vec3& at, bool kinematic = false) {
    SceneObject& o = f.Box(name, at, glm::vec3(0.4f));
    auto& body = o.Add<RigidBody>();
    body.kinematic = kinematic;
    return o;
}

float TopGap(const SceneObject& o, const glm::vec3& placementPoint) {
    return glm::distance(o.TransformPoint({0, 0.2f, 0}), placementPoint);
}

TEST(Joint, HoldsABodyToTheWorldWhereItHangs) {
    PhysicsFixture f;
    SceneObject& weight = Block(f, "weight", {0, 5, 0});
    auto& joint = weight.Add<Joint>();
    joint.anchor = {0, 0.2f, 0};  // the top face's centre, at (0, 5.2, 0)
    joint.swingLimit = 180.0f;
    EXPECT_TRUE(joint.IsAttached());
    weight.Get<RigidBody>()->ApplyCentralImpulse({1.5f, 0, 0});
    float highest = 0;
    for (int i = 0; i < 150; ++i) {
        f.StepFrames(1);
        EXPECT_LT(TopGap(weight, {0, 5.2f, 0}), 0.02f) << "step " << i;
        highest = std::max(highest, weight.Position().y);
    }
    EXPECT_GT(highest, 5.02f);  // it swung up round the placementPoint instead of falling
    joint.SetEnabled(false);
    f.StepFrames(25);
    EXPECT_LT(weight.Position().y, 4.0f);  // let go, it falls
}

TEST(Joint, ALimbStaysOnWhenItsBodiesTurnFromKinematicToDynamic) {
    PhysicsFixture f;
    f.Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& torso = Block(f, "torso", {0, 2, 0}, /*kinematic=*/true);
    SceneObject& arm = Block(f, "arm", {0.6f, 2, 0}, /*kinematic=*/true);
    auto& shoulder = arm.Add<Joint>();
    shoulder.connectedBody = torso.Get<RigidBody>();
    shoulder.anchor = {-0.3f, 0, 0};
    shoulder.axis = {1, 0, 0};
    f.StepFrames(5);
    EXPECT_TRUE(shoulder.IsAttached());

    // The character dies: its parts go limp, together.
    torso.Get<RigidBody>()->kinematic = false;
    arm.Get<RigidBody>()->kinematic = false;
    arm.Get<RigidBody>()->ApplyCentralImpulse({2, 0, 0});
    f.StepFrames(150);
    EXPECT_TRUE(shoulder.IsAttached());
    const glm::vec3 armEnd = arm.TransformPoint({-0.3f, 0, 0});
    const glm::vec3 torsoSide = torso.TransformPoint({0.3f, 0, 0});
    EXPECT_LT(glm::distance(armEnd, torsoSide), 0.05f);
    EXPECT_LT(torso.Position().y, 0.5f);  // both came down to the floor

    torso.Destroy();
    f.StepFrames(2);
    EXPECT_FALSE(shoulder.IsAttached());
    f.StepFrames(5);  // the arm goes on alone
}

}  // namespace
}  // namespace rv::test
