/*
 * Checks what is gathered from a world for drawing a frame, and which meshes each camera gets to
 * see. Tests build objects first, then call Collect, which fills the cameras, meshes, labels,
 * light and environment; it is called again after the world changes. VisibleMeshes then narrows
 * the collected meshes for one camera by layer mask and view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/FrameScene.h"
#include "engine/render/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldSpaceLabel.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv {
namespace {

struct SceneFixture : ::testing::Test, test::WorldFixture {
    FrameScene scene;

    MeshInstance& Mesh(const char* name, glm::vec3 at, int layer = layers::kWorld,
                       SceneObject* parent = nullptr) {
        SceneObject& o = world.CreateObject(name, parent);
        o.localPosition = at;
        o.layer = layer;
        return o.Add<MeshInstance>(MeshKind::Box, glm::vec3(1.0f), Material());
    }
    Camera& Cam(const char* name, int depth, uint32_t mask) {
        auto& c = world.CreateObject(name).Add<Camera>();
        c.depth = depth;
        c.cullingMask = mask;
        return c;
    }
    // Collects afresh on each call, so it sees the world as it stands. The camera must be one that
    // Collect keeps, because the search result is dereferenced directly.
    std::vector<std::string> Visible(const Camera& camera) {
        scene.Collect(world);
        const auto it = std::find_if(scene.cameras.begin(), scene.cameras.end(),
                                     [&](const CameraItem& c) { return c.camera == &camera; });
        std::vector<const MeshItem*> items;
        scene.VisibleMeshes(*it, 16.0f / 9.0f, items);
        std::vector<std::string> names;
        for (const MeshItem* m : items) names.push_back(m->renderer->Object().name);
        // Sorting by name keeps the expectations independent of the order in which meshes are
        // drawn.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(Layers, MasksHaveOneBitPerLayer) {
    // kWorld is layer 0, so the mask has bits 0 and 13 set: 1 + 8192 = 8193.
    const uint32_t mask = LayerMaskOf({layers::kWorld, 13});
    EXPECT_TRUE(MaskHasLayer(mask, 0));
    EXPECT_TRUE(MaskHasLayer(mask, 13));
    EXPECT_FALSE(MaskHasLayer(mask, layers::kFirstPerson));
    // Layers outside 0 to 31 have no bit and give an empty mask; shifting a 32-bit value by such
    // amounts is undefined in C++.
    EXPECT_EQ(LayerBit(32), 0u);
    EXPECT_EQ(LayerBit(-1), 0u);
}

TEST_F(SceneFixture, EachCameraDrawsOnlyTheLayersInItsMask) {
    // The two masks share no layer, so no mesh is drawn by both cameras.
    Camera& main = Cam("Main", 0, kEveryLayer & ~LayerBit(layers::kFirstPerson));
    Camera& weapon = Cam("Weapon", 1, LayerBit(layers::kFirstPerson));
    Mesh("Crate", {0, 0, -5});
    Mesh("Npc", {1, 0, -6}, 13);
    Mesh("Rifle", {0.2f, -0.2f, -0.5f}, layers::kFirstPerson);
    EXPECT_EQ(Visible(main), (std::vector<std::string>{"Crate", "Npc"}));
    EXPECT_EQ(Visible(weapon), (std::vector<std::string>{"Rifle"}));
}

TEST_F(SceneFixture, CamerasDrawInDepthOrder) {
    // The cameras are created out of order, so creation order cannot pass for depth order.
    Cam("Third", 5, kEveryLayer);
    Cam("First", -1, kEveryLayer);
    Cam("Second", 0, kEveryLayer);
    scene.Collect(world);
    ASSERT_EQ(scene.cameras.size(), 3u);
    EXPECT_EQ(scene.cameras[0].camera->Object().name, "First");
    EXPECT_EQ(scene.cameras[2].camera->Object().name, "Third");
}

TEST_F(SceneFixture, SwitchedOffBranchesDisabledRenderersAndThingsOutOfViewAreLeftOut) {
    Camera& cam = Cam("Main", 0, kEveryLayer);
    Mesh("Ahead", {0, 0, -5});
    Mesh("Behind", {0, 0, 5});
    // 60 to the side at 5 ahead is about 85 degrees off the view direction.
    Mesh("FarLeft", {-60, 0, -5});
    Mesh("Disabled", {0, 0, -6}).SetEnabled(false);
    SceneObject& group = world.CreateObject("Group");
    // This mesh stays enabled itself; only its parent is switched off, which must hide the whole
    // branch.
    Mesh("InOffGroup", {0, 0, -7}, layers::kWorld, &group);
    group.SetOn(false);
    EXPECT_EQ(Visible(cam), (std::vector<std::string>{"Ahead"}));
}

TEST_F(SceneFixture, ChildrenAreDrawnWhereTheirParentsPutThem) {
    Cam("Main", 0, kEveryLayer);
    SceneObject& parent = world.CreateObject("Parent");
    parent.localPosition = {10, 0, 0};
    parent.localScale = glm::vec3(2.0f);
    MeshInstance& child = Mesh("Child", {1, 0, 0}, layers::kWorld, &parent);
    child.size = {1, 3, 1};
    scene.Collect(world);
    const auto it = std::find_if(scene.meshes.begin(), scene.meshes.end(),
                                 [&](const MeshItem& m) { return m.renderer == &child; });
    ASSERT_NE(it, scene.meshes.end());
    // The parent's scale applies to the child's offset before its position is added: 10 + 2 * 1 =
    // 12.
    EXPECT_NEAR(it->centre.x, 12.0f, 1e-5f);
    // Column 1 of the model matrix is the mesh's y axis, and its length is the full scale in y: 2
    // * 3 = 6.
    EXPECT_NEAR(glm::length(glm::vec3(it->model[1])), 6.0f, 1e-5f);  // parent scale times size
}

TEST_F(SceneFixture, TheFirstLightAndSettingsCountAndAbsentOnesFallBack) {
    // With an empty world there is no light, and the environment keeps its default values.
    scene.Collect(world);
    EXPECT_FALSE(scene.light);
    EXPECT_EQ(scene.environment.fogEnd, RenderEnvironment{}.fogEnd);

    SceneObject& sun = world.CreateObject("Sun");
    // Turning by -90 degrees about x swings the forward axis from negative z to negative y.
    sun.localRotation = glm::quat(glm::radians(glm::vec3(-90, 0, 0)));  // straight down
    sun.Add<Light>().intensity = 2.0f;
    // Were this later light used or added in, the colour check below would not find a factor of
    // exactly 2.
    world.CreateObject("Moon").Add<Light>().intensity = 0.1f;
    world.CreateObject("Air").Add<RenderSettings>().environment.fogEnd = 42.0f;
    scene.Collect(world);
    ASSERT_TRUE(scene.light);
    EXPECT_NEAR(scene.light->direction.y, -1.0f, 1e-5f);
    // Intensity is already multiplied into the collected colour.
    EXPECT_NEAR(scene.light->colour.r, Light().colour.r * 2.0f, 1e-5f);
    EXPECT_EQ(scene.environment.fogEnd, 42.0f);
}

TEST_F(SceneFixture, LabelsSitAtTheirOffsetAndTheMainCameraIsTheTaggedOne) {
    // This camera has the lower depth, so only the tag can make the other one the main camera.
    Cam("Overlay", -3, kEveryLayer);
    Camera& main = Cam("Main", 0, kEveryLayer);
    main.Object().tag = "MainCamera";
    SceneObject& npc = world.CreateObject("Npc");
    npc.localPosition = {1, 0, -4};
    npc.Add<WorldSpaceLabel>().worldOffset = {0, 2, 0};
    scene.Collect(world);
    ASSERT_EQ(scene.labels.size(), 1u);
    // The offset is added to the object's position: 0 + 2 = 2 in y.
    EXPECT_EQ(scene.labels[0].position, glm::vec3(1, 2, -4));
    EXPECT_EQ(scene.MainCamera()->camera, &main);
}

}  // namespace
}  // namespace rv
