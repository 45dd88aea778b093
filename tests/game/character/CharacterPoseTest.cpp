#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"
#include "game/character/CharacterPose.h"
#include "game/character/HumanoidModel.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

// Borrowed pointers into the fixture's world. Thigh needs pose->parts to be filled in, which Make
// does.
struct Soldier {
    CharacterPose* pose = nullptr;
    rv::Animator* animator = nullptr;
    glm::quat Thigh() const { return pose->parts.legL->localRotation; }
};

class CharacterPoseTest : public ::testing::Test, public rv::test::HeadlessWorld {
  protected:
    CharacterPoseTest() : HeadlessWorld({.seed = 1, .scene = nullptr}) {}

    Soldier Make(glm::vec3 at) {
        rv::SceneObject& root = world.CreateObject("Soldier");
        root.SetPosition(at);
        const HumanoidParts parts = BuildHumanoid(root, {});
        Soldier s;
        s.animator = &parts.model->Add<rv::Animator>();
        s.animator->SetController("genericShooter");
        s.pose = &parts.model->Add<CharacterPose>();
        s.pose->parts = parts;
        // The tests tell a posed soldier by its moving thigh, so it has to be walking.
        s.animator->SetNumber(CharacterPose::kSpeed, 3.0f);
        s.animator->SetFlag(CharacterPose::kWalking, true);
        return s;
    }
};

TEST_F(CharacterPoseTest, FarFromTheCameraASoldierIsPosedLessOftenWithTheTimeBetween) {
    rv::SceneObject& eye = world.CreateObject("Eye");
    eye.tag = "MainCamera";
    eye.Add<rv::Camera>();
    const Soldier near = Make({0.0f, 0.0f, -5.0f});
    const Soldier half = Make({0.0f, 0.0f, -(CharacterPose::kHalfRateDistance + 5.0f)});
    const Soldier far = Make({0.0f, 0.0f, -(CharacterPose::kQuarterRateDistance + 5.0f)});
    const glm::quat rest = far.Thigh();

    world.Frame(1.0f / 60.0f);
    EXPECT_NE(near.Thigh(), rest);
    EXPECT_EQ(half.Thigh(), rest);
    EXPECT_EQ(far.Thigh(), rest);

    // Every fourth frame all three have walked the same time, so they stride alike.
    for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60.0f);
    for (const Soldier* s : {&half, &far}) {
        // The dot product of two equal unit quaternions is 1, so this compares the whole rotation.
        EXPECT_NEAR(glm::dot(s->Thigh(), near.Thigh()), 1.0f, 1e-4f);
        EXPECT_NE(s->Thigh(), rest);
    }
}

TEST_F(CharacterPoseTest, WithoutACameraEverySoldierIsPosedEveryFrame) {
    const Soldier far = Make({0.0f, 0.0f, -500.0f});
    const glm::quat rest = far.Thigh();
    world.Frame(1.0f / 60.0f);
    EXPECT_NE(far.Thigh(), rest);
}

}  // namespace
}  // namespace game
