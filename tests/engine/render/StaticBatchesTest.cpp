/*
 * Sends small worlds of boxes through scene collection and then merging, and checks the merged
 * vertices against a unit box transformed by hand, or counts batches and indices. The scene and
 * the merger live as long as the test, so a later merge must reflect what was switched off since
 * the one before. Changes to a shape take effect at the next merge, since each one collects the
 * world again.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Layers.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/StaticBatches.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv {
namespace {

struct StaticBatchesFixture : ::testing::Test, test::WorldFixture {
    FrameScene scene;
    StaticBatches batches;

    // The default look is opaque, which merging requires. The returned reference lets a test alter
    // the shape before it is first collected.
    MeshInstance& Stationary(glm::vec3 at, Material look = Material::Coloured({0.5f, 0.5f, 0.5f, 1})) {
        SceneObject& o = world.CreateObject("Shape");
        o.localPosition = at;
        MeshInstance& mesh = o.Add<MeshInstance>(MeshKind::Box, glm::vec3(1.0f), std::move(look));
        mesh.stationary = true;
        return mesh;
    }
    // Collect has to come first, because Merge reads only the mesh list it fills.
    StaticGeometry Merged() {
        scene.Collect(world);
        return batches.Merge(scene.meshes);
    }
};

// A turned, stretched box lands in world space: its corners moved, its
// normals turned and unit length, its picture repeated by its size.
TEST_F(StaticBatchesFixture, MergedTrianglesAreInWorldSpace) {
    Material tiled = Material::Textured("tex_Sand");
    // At 0.5 tiles per metre, the 4 by 2 face repeats its picture 2 times across and once up; the
    // same factors are expected on the thin sides too.
    tiled.tilesPerMetre = 0.5f;
    MeshInstance& wall = Stationary({10, 1, 0}, tiled);
    wall.size = {4, 2, 0.5f};
    wall.Object().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const StaticGeometry g = Merged();
    ASSERT_EQ(g.batches.size(), 1u);
    const MeshData unit = MeshData::Box();
    // Vertices are compared by index below, so the merge must keep their number and order.
    ASSERT_EQ(g.vertices.size(), unit.vertices.size());
    EXPECT_EQ(g.batches[0].indexCount, unit.indices.size());
    EXPECT_EQ(g.batches[0].look.texture, "tex_Sand");
    for (size_t i = 0; i < unit.vertices.size(); ++i) {
        const MeshVertex& v = g.vertices[i];
        // Scale, then turn, then move: a quarter turn about y sends (x, y, z) to (z, y, -x). The
        // point (0.5, 0.5, 0.5) becomes (2, 1, 0.25), then (0.25, 1, -2), and ends at (10.25, 2,
        // -2).
        const glm::vec3 expected = glm::vec3(10, 1, 0) + glm::vec3(unit.vertices[i].position.z * 0.5f,
                                                                   unit.vertices[i].position.y * 2.0f,
                                                                   -unit.vertices[i].position.x * 4.0f);
        EXPECT_NEAR(glm::distance(v.position, expected), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << i;
        const glm::vec3 n = unit.vertices[i].normal;
        // Normals take the turn but not the stretch; scaled like positions, one along x would come
        // out 4 long.
        EXPECT_NEAR(glm::distance(v.normal, glm::vec3(n.z, n.y, -n.x)), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(glm::distance(v.uv, unit.vertices[i].uv * glm::vec2(2.0f, 1.0f)), 0.0f, 1e-5f) << i;
    }
    // The batch's bounds hold every corner.
    for (const MeshVertex& v : g.vertices)
        EXPECT_LE(glm::distance(v.position, g.batches[0].centre), g.batches[0].radius + 1e-4f);
}

// Shapes share a draw only with the same look, layer, shadow and cell;
// what moves, what is seen through and capsules are drawn on their own.
TEST_F(StaticBatchesFixture, GroupsByLookLayerShadowAndCell) {
    struct Case {
        const char* name;
        void (*change)(MeshInstance&);
        // A count of 1 has two meanings: for "alike" both boxes share a batch, while for the last
        // four cases the second box is left out and the first stands alone.
        size_t batches;
    };
    const Case cases[] = {
        {"alike", [](MeshInstance&) {}, 1},
        {"colour", [](MeshInstance& m) { m.material.colour.r = 0.9f; }, 2},
        {"picture", [](MeshInstance& m) { m.material.texture = "tex_Metal"; }, 2},
        {"unlit", [](MeshInstance& m) { m.material.unlit = true; }, 2},
        {"layer", [](MeshInstance& m) { m.Object().layer = layers::kFirstPerson; }, 2},
        {"no shadow", [](MeshInstance& m) { m.castShadows = false; }, 2},
        {"next cell", [](MeshInstance& m) { m.Object().localPosition.x += StaticBatches::kCellSize; }, 2},
        {"moves", [](MeshInstance& m) { m.stationary = false; }, 1},
        {"capsule", [](MeshInstance& m) { m.mesh = MeshKind::Capsule; }, 1},
        {"see-through", [](MeshInstance& m) { m.material.colour.a = 0.5f; }, 1},
        {"blended", [](MeshInstance& m) { m.material.transparent = true; }, 1},
    };
    for (const Case& c : cases) {
        MeshInstance& first = Stationary({1, 0, 1});
        MeshInstance& second = Stationary({3, 0, 2});
        c.change(second);
        EXPECT_EQ(Merged().batches.size(), c.batches) << c.name;
        // The world outlives the case, so shapes left on would add to the next count.
        first.Object().SetOn(false);
        second.Object().SetOn(false);
    }
}

TEST_F(StaticBatchesFixture, ASwitchedOffShapeLeavesItsBatch) {
    Stationary({1, 0, 1});
    MeshInstance& crate = Stationary({2, 0, 1});
    EXPECT_EQ(Merged().batches.at(0).indexCount, 2 * MeshData::Box().indices.size());
    crate.Object().SetOn(false);
    EXPECT_EQ(Merged().batches.at(0).indexCount, MeshData::Box().indices.size());
    // Disables the component while its object stays on; that too must keep the box out of the
    // merge.
    Stationary({3, 0, 1}).SetEnabled(false);
    EXPECT_EQ(Merged().batches.at(0).indexCount, MeshData::Box().indices.size());
}

}  // namespace
}  // namespace rv
