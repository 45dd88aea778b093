#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "engine/runtime/SceneObject.h"
#include "game/menus/Rotate.h"
#include "game/menus/Rotator.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

struct Spinning : rv::test::HeadlessWorld, ::testing::Test {
    rv::SceneObject& object = world.CreateObject("Model");
};

float AngleBetween(glm::vec3 a, glm::vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// Degrees per frame about the object's own axis, whatever the frame's length
// and however the object already leans.
TEST_F(Spinning, RotateTurnsByItsSpeedEachFrameAboutItsOwnAxis) {
    const struct {
        RotateAxis axis;
        glm::vec3 own;
    } cases[] = {{RotateAxis::x, {1, 0, 0}}, {RotateAxis::y, {0, 1, 0}}, {RotateAxis::z, {0, 0, 1}}};
    for (const auto& [axis, own] : cases) {
        SCOPED_TRACE(static_cast<int>(axis));
        const glm::quat lean = glm::angleAxis(glm::radians(35.0f), glm::normalize(glm::vec3(1, 0, 1)));
        rv::SceneObject& model = world.CreateObject("Leaning");
        model.localRotation = lean;
        auto& spin = model.Add<Rotate>();
        spin._axis = axis;
        spin.speed = 3.0f;
        StepFrames(10, 1.0f / 60.0f);
        StepFrames(10, 1.0f / 15.0f);  // longer frames turn it no further each
        const glm::quat turned = glm::inverse(lean) * model.localRotation;
        EXPECT_NEAR(glm::degrees(glm::angle(turned)), 60.0f, 0.05f);
        EXPECT_NEAR(AngleBetween(glm::axis(turned), own), 0.0f, 0.1f);
    }
}

TEST_F(Spinning, RotatorAddsCurveTimesSpeedToTheHeadingAndStandsTheObjectUpright) {
    // Leaning and turned: the first frame keeps its heading and drops the lean.
    object.localRotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(25.0f), glm::vec3(1, 0, 0));
    auto& rotator = object.Add<Rotator>();
    std::vector<float> asked;
    rotator.curve = [&asked](float t) {
        asked.push_back(t);
        return 2.0f;
    };
    rotator.speed = 1.5f;
    StepFrames(1, 0.25f);
    EXPECT_NEAR(rotator.Heading(), 33.0f, 0.01f);
    EXPECT_NEAR(AngleBetween(object.Up(), {0, 1, 0}), 0.0f, 0.01f);
    // Per frame, not per second; the curve reads the time the frames add up to.
    StepFrames(49, 0.25f);
    EXPECT_FLOAT_EQ(rotator.time, 12.5f);
    ASSERT_EQ(asked.size(), 50u);
    EXPECT_FLOAT_EQ(asked.front(), 0.25f);
    EXPECT_FLOAT_EQ(asked.back(), 12.5f);
    // 30 + 50 x 3 = 180: past the half turn the heading goes on, not back.
    EXPECT_NEAR(std::fabs(rotator.Heading()), 180.0f, 0.05f);
    StepFrames(10, 0.25f);
    EXPECT_NEAR(rotator.Heading(), -150.0f, 0.05f);
}

TEST_F(Spinning, ARotatorSwayingAboutZeroComesBackAndABrokenCurveHoldsStill) {
    auto& rotator = object.Add<Rotator>();
    rotator.curve = [](float t) { return std::cos(t * 3.14159265f); };  // a swing every 2 s
    rotator.speed = 1.0f;
    float widest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames(1, 1.0f / 60.0f);
        widest = std::max(widest, std::fabs(rotator.Heading()));
    }
    EXPECT_GT(widest, 15.0f);
    EXPECT_NEAR(rotator.Heading(), 0.0f, 1.5f);

    rotator.curve = [](float) { return std::numeric_limits<float>::quiet_NaN(); };
    const float before = rotator.Heading();
    StepFrames(5);
    EXPECT_NEAR(rotator.Heading(), before, 0.01f);
    EXPECT_FALSE(std::isnan(object.localRotation.w));
}

}  // namespace
}  // namespace game
