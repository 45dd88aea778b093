#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/character/CoverFinder.h"
#include "game/character/FPSWalker.h"
#include "game/character/Perception.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

struct PhysicsFixture : rv::test::HeadlessWorld {
    rv::PhysicsWorld* physics;
    PhysicsFixture() : HeadlessWorld({.seed = 5}) {
        physics = &rv::PhysicsWorld::Ensure(world);
        // One unit thick and centred at -0.5, so the top of the ground is y = 0.
        Box({0, -0.5f, 0}, {200, 1, 200});
    }
    rv::SceneObject& Box(glm::vec3 at, glm::vec3 size) {
        rv::SceneObject& o = world.CreateObject("Box");
        o.SetPosition(at);
        o.Add<rv::BoxCollider>(size);
        return o;
    }
    FPSWalker& Walker() {
        world.BeginBatch();
        rv::SceneObject& o = world.CreateObject("Player");
        o.SetPosition({0, 0.95f, 0});
        rv::CharacterController& cc = o.Add<rv::CharacterController>();
        // With a zero centre the object's position is the middle of the capsule, not its feet,
        // which is why it starts above the ground.
        cc.center = glm::vec3(0.0f);
        FPSWalker& w = o.Add<FPSWalker>();
        world.EndBatch();
        return w;
    }
};

TEST(FPSWalker, WalksSprintsAndCrouchesAtTheirSpeeds) {
    struct Case {
        bool sprint, crouch;
        float expected;
    };
    PhysicsFixture probe;
    // The expected speeds are read from a default walker, so the table follows when they are
    // tuned.
    const FPSWalker defaults;
    const Case cases[] = {{false, false, defaults.walkSpeed},
                          {true, false, defaults.sprintSpeed},
                          {false, true, defaults.crouchSpeed}};
    for (const Case& c : cases) {
        PhysicsFixture f;
        FPSWalker& w = f.Walker();
        f.Step(0.3f);
        w.inputY = 1.0f;
        w.sprintInput = c.sprint;
        w.crouchInput = c.crouch;
        // This second brings the walker up to speed, so the distance covered in the next one
        // equals its speed in units per second.
        f.Step(1.0f);
        const float z0 = w.Object().Position().z;
        f.Step(1.0f);
        EXPECT_NEAR(z0 - w.Object().Position().z, c.expected, 0.25f) << c.sprint << c.crouch;
        EXPECT_EQ(w.IsSprinting(), c.sprint);
        EXPECT_EQ(w.IsCrouching(), c.crouch);
    }
}

TEST(FPSWalker, JumpsAboutItsJumpHeightAndLandsAgain) {
    PhysicsFixture f;
    FPSWalker& w = f.Walker();
    f.Step(0.5f);
    ASSERT_TRUE(w.IsGrounded());
    const float ground = w.Object().Position().y;
    w.jumpInput = true;
    float top = ground;
    for (int i = 0; i < 90; ++i) {
        f.world.Frame(1.0f / 60.0f);
        top = std::max(top, w.Object().Position().y);
    }
    EXPECT_NEAR(top - ground, w.jumpHeight, 0.15f);
    EXPECT_TRUE(w.IsGrounded());
    EXPECT_NEAR(w.Object().Position().y, ground, 0.05f);
}

TEST(FPSWalker, WallsStopItAndCrouchingLowersTheEyes) {
    PhysicsFixture f;
    f.Box({0, 1, -3}, {6, 2, 1});
    FPSWalker& w = f.Walker();
    w.inputY = 1.0f;
    f.Step(3.0f);
    // The wall's near face is at z = -3 + 0.5 = -2.5.
    EXPECT_GT(w.Object().Position().z, -2.6f);
    const float standing = w.EyeHeight();
    w.crouchInput = true;
    f.Step(0.5f);
    EXPECT_LT(w.EyeHeight(), standing - 0.5f);
    EXPECT_LT(w.CapsuleHeight(), 1.3f);
}

TEST(Perception, SeesInsideTheConeAndRangeUnlessAWallIsInTheWay) {
    PhysicsFixture f;
    f.Box({5, 1.5f, -10}, {2, 3, 0.5f});
    f.Step(0.05f);
    SightCheck look;
    look.eye = {0, 1.6f, 0};
    look.forward = {0, 0, -1};
    // This is the full angle, 45 degrees to each side. The point at (20, -1) lies about 87 degrees
    // off and is out. The one at (10, -20) lies about 27 degrees off and 22 units away, so the
    // wall alone hides it: the line of sight crosses z = -10 at x = 5, inside the box.
    look.fieldOfViewDegrees = 90.0f;
    look.range = 30.0f;
    EXPECT_TRUE(Sees(f.physics, look, {0, 1.2f, -20}));
    EXPECT_FALSE(Sees(f.physics, look, {0, 1.2f, -40})) << "too far";
    EXPECT_FALSE(Sees(f.physics, look, {20, 1.2f, -1})) << "outside the cone";
    EXPECT_TRUE(Sees(f.physics, look, {0, 1.2f, 1.5f})) << "right behind: sensed";
    EXPECT_FALSE(Sees(f.physics, look, {10, 1.2f, -20})) << "behind the wall";
}

TEST(CoverFinder, PicksASpotTheThreatCannotSeeAndNoneInTheOpen) {
    PhysicsFixture f;
    rv::Random random(2);
    CoverQuery query;
    query.self = {0, 0, 0};
    query.threat = {0, 1.6f, -20};
    f.Step(0.05f);
    EXPECT_FALSE(FindCoverSpot(f.physics, nullptr, query, random)) << "an empty field hides nobody";
    f.Box({3, 0.6f, -2}, {2.5f, 1.2f, 0.4f});  // a low wall between the threat and a spot beside the NPC
    f.Step(0.05f);
    const auto spot = FindCoverSpot(f.physics, nullptr, query, random);
    ASSERT_TRUE(spot);
    const glm::vec3 eye = query.threat;
    const glm::vec3 crouched = *spot + glm::vec3(0, query.crouchHeight, 0);
    EXPECT_TRUE(f.physics->RayTest(eye, glm::normalize(crouched - eye), glm::distance(eye, crouched)));
}

}  // namespace
}  // namespace game
