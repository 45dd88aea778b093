#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace rv::test {
namespace {

// A floor with its top at y = 0 and a walker standing on it at the origin.
struct WalkScene : PhysicsFixture {
    SceneObject* walker = nullptr;
    CharacterController* controller = nullptr;
    WalkScene() {
        Box("floor", {0, -0.5f, 0}, {60, 1, 60});
        walker = &world.CreateObject("walker");
        controller = &walker->Add<CharacterController>();
    }
    // Walks with a little gravity, one move per frame.
    void Walk(const glm::vec3& perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            controller->Move(perFrame + glm::vec3(0, -0.1f, 0));
            StepFrames(1);
        }
    }
    // A wedge rising along +X from x = start, at `degrees`, 4 m wide.
    void Ramp(float start, float degrees, float length) {
        auto mesh = std::make_shared<TriangleMesh>();
        const float rise = length * std::tan(glm::radians(degrees));
        mesh->vertices = {{start, 0, -2},
                          {start, 0, 2},
                          {start + length, rise, -2},
                          {start + length, rise, 2},
                          {start + length, 0, -2},
                          {start + length, 0, 2}};
        mesh->indices = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};
        world.CreateObject("ramp").Add<MeshCollider>(mesh);
    }
};

TEST(CharacterController, ClimbsStepsUpToItsStepOffsetOnly) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case c : {Case{0.15f, true}, Case{0.28f, true}, Case{0.45f, false}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.height);
        WalkScene s;
        s.Box("step", {3, c.height / 2, 0}, {2, c.height, 4});
        s.Walk({0.1f, 0, 0}, 40);
        if (c.climbs) {
            EXPECT_NEAR(s.walker->localPosition.y, c.height, 0.03f);
            EXPECT_GT(s.walker->localPosition.x, 2.5f);
        } else {
            EXPECT_NEAR(s.walker->localPosition.y, 0.0f, 0.03f);
            EXPECT_NEAR(s.walker->localPosition.x, 2.0f - s.controller->radius, 0.05f);
            EXPECT_TRUE(s.controller->collisionFlags() & kCollidedSides);
        }
        EXPECT_TRUE(s.controller->isGrounded());
    }
}

TEST(CharacterController, WalksUpSlopesWithinItsLimitOnly) {
    for (const auto& [degrees, climbs] : {std::pair{30.0f, true}, std::pair{60.0f, false}}) {
        SCOPED_TRACE(degrees);
        WalkScene s;
        s.Ramp(1.0f, degrees, 3.0f);
        s.Walk({0.1f, 0, 0}, 25);
        if (climbs) {
            const float x = s.walker->localPosition.x;
            EXPECT_GT(x, 2.4f);  // hardly slowed down
            // The round bottom touches the slope uphill of the feet, a little above the surface.
            const float clearance = s.controller->radius * (1.0f / std::cos(glm::radians(degrees)) - 1.0f);
            EXPECT_NEAR(s.walker->localPosition.y,
                        (x - 1.0f) * std::tan(glm::radians(degrees)) + clearance + s.controller->skinWidth,
                        0.02f);
            EXPECT_TRUE(s.controller->isGrounded());
        } else {
            EXPECT_LT(s.walker->localPosition.x, 1.3f);
            EXPECT_LT(s.walker->localPosition.y, 0.35f);
        }
    }
}

TEST(CharacterController, SlidesAlongAWallItWalksInto) {
    WalkScene s;
    s.Box("wall", {0, 1.5f, -2}, {40, 3, 1});  // its face at z = -1.5
    s.Walk({0.1f, 0, -0.1f}, 50);
    EXPECT_NEAR(s.walker->localPosition.z, -1.5f + s.controller->radius, 0.05f);
    EXPECT_NEAR(s.walker->localPosition.x, 5.0f, 0.1f);  // the wall took none of the along-wall motion
    EXPECT_NEAR(s.walker->localPosition.y, 0.0f, 0.03f);
}

TEST(CharacterController, KnowsWhenItStandsAndFallsOffLedges) {
    WalkScene s;
    s.walker->localPosition = {0, 0.5f, 0};
    s.Walk({0, 0, 0}, 10);
    EXPECT_TRUE(s.controller->isGrounded());
    EXPECT_NEAR(s.walker->localPosition.y, 0.0f, 0.03f);

    s.Box("ledge", {0, 4.5f, 20}, {4, 1, 4});  // its top at y = 5
    s.walker->localPosition = {0, 5.0f, 20};
    s.Walk({0, 0, 0}, 3);
    EXPECT_TRUE(s.controller->isGrounded());
    s.Walk({0, 0, 0.2f}, 15);  // walks off the edge at z = 22
    EXPECT_FALSE(s.controller->isGrounded());
    EXPECT_LT(s.walker->localPosition.y, 4.5f);
}

TEST(CharacterController, IgnoresItsOwnBodyPartsAndPushesOutOfWalls) {
    WalkScene s;
    SceneObject& head = s.walker->CreateChild("head");
    head.localPosition = {0, 1.6f, 0};
    head.Add<BoxCollider>(glm::vec3(0.3f));
    s.Walk({0.1f, 0, 0}, 10);
    EXPECT_NEAR(s.walker->localPosition.x, 1.0f, 0.02f);

    // Placed overlapping a wall: the first move pushes it clear.
    s.Box("pillar", {3, 1.5f, 0}, {1, 3, 1});  // faces at x = 2.5
    s.walker->localPosition = {2.3f, 0, 0};
    s.Walk({0, 0, 0}, 1);
    EXPECT_LE(s.walker->localPosition.x, 2.5f - s.controller->radius + 0.01f);
    EXPECT_NEAR(s.walker->localPosition.y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace rv::test
