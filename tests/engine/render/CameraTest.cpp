/*
 * Checks how a camera maps world points to pixels and pixels back to rays, how its viewport
 * becomes a pixel rectangle, and which camera counts as the main one. The fixture supplies a world
 * and puts each camera on an object of its own. Unrotated cameras look along negative z, and pixel
 * y grows downwards.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv {
namespace {

struct CameraFixture : ::testing::Test, test::WorldFixture {
    Camera& MakeCamera(const char* name, glm::vec3 at = glm::vec3(0.0f)) {
        SceneObject& o = world.CreateObject(name);
        o.localPosition = at;
        return o.Add<Camera>();
    }
};

TEST_F(CameraFixture, APointAheadLandsMidScreenAndOneBehindNowhere) {
    Camera& cam = MakeCamera("Cam", {0, 1, 0});
    const glm::ivec2 screen(1280, 720);
    // The point lies straight ahead, so it lands at half of 1280 and half of 720; z carries its
    // distance, 10.
    auto ahead = cam.WorldToScreen({0, 1, -10}, screen);
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->x, 640.0f, 0.01f);
    EXPECT_NEAR(ahead->y, 360.0f, 0.01f);
    EXPECT_NEAR(ahead->z, 10.0f, 1e-4f);
    EXPECT_FALSE(cam.WorldToScreen({0, 1, 5}, screen));
    // Up in the world is up on the screen (smaller y).
    EXPECT_LT(cam.WorldToScreen({0, 2, -10}, screen)->y, 360.0f);
}

TEST_F(CameraFixture, NarrowingTheFieldOfViewMagnifiesLikeAScope) {
    Camera& cam = MakeCamera("Cam");
    const glm::ivec2 screen(1280, 720);
    const glm::vec3 target(1, 0, -20);
    // Zoom scales the offset from the screen's centre, not the pixel coordinate itself, so 640 is
    // taken off before comparing.
    const float wide = cam.WorldToScreen(target, screen)->x - 640.0f;
    cam.fieldOfView = 15.0f;
    const float zoomed = cam.WorldToScreen(target, screen)->x - 640.0f;
    EXPECT_GT(zoomed, wide * 3.5f);
}

TEST_F(CameraFixture, ScreenRaysGoThroughThePointsTheyCameFrom) {
    Camera& cam = MakeCamera("Cam", {3, 2, 1});
    // A moved and turned camera shows up a missing translation or rotation, which one at the
    // origin would hide.
    cam.Object().localRotation = glm::quat(glm::radians(glm::vec3(-20, 35, 0)));
    const glm::ivec2 screen(800, 600);
    const Ray centre = cam.RayThroughPixel({400, 300}, screen);
    EXPECT_NEAR(glm::dot(centre.direction, cam.Object().Forward()), 1.0f, 1e-4f);
    const Ray corner = cam.RayThroughPixel({100, 450}, screen);
    // Any point ahead on the ray must project back to the pixel it started from; the distance of
    // 12 is arbitrary.
    const glm::vec3 farPoint = corner.origin + corner.direction * 12.0f;
    const auto back = cam.WorldToScreen(farPoint, screen);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, 100.0f, 0.05f);
    EXPECT_NEAR(back->y, 450.0f, 0.05f);
}

TEST_F(CameraFixture, ViewportsMapToPixelRectangles) {
    Camera& cam = MakeCamera("Cam");
    // The viewport holds fractions of the screen: 0.5 of 1280 gives 640, and 0.5 of 720 gives 360.
    cam.viewport = {0.5f, 0.0f, 0.5f, 0.5f};
    EXPECT_EQ(cam.PixelRect({1280, 720}), glm::ivec4(640, 0, 640, 360));
    // 0.8 + 0.5 passes 1, so the width is cut to the remaining 0.2, or 200 pixels.
    cam.viewport = {0.8f, 0.8f, 0.5f, 0.5f};  // hanging off the edge: cut to the screen
    EXPECT_EQ(cam.PixelRect({1000, 1000}), glm::ivec4(800, 800, 200, 200));
}

TEST_F(CameraFixture, TheMainCameraIsTheTaggedOneElseTheLowestDepth) {
    Camera& overlay = MakeCamera("Overlay");
    overlay.depth = -5;
    Camera& tagged = MakeCamera("Tagged");
    tagged.depth = 3;
    EXPECT_EQ(Camera::Main(world), &overlay);
    // The tag outweighs depth: this camera wins although its 3 is above the other's -5.
    tagged.Object().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(world), &tagged);
    // A camera on a switched-off object is passed over even when tagged, so the choice falls back
    // to depth.
    tagged.Object().SetOn(false);
    EXPECT_EQ(Camera::Main(world), &overlay);
}

}  // namespace
}  // namespace rv
