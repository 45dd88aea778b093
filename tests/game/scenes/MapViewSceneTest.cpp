/*
 * Loads the view scene of each shipped map in one headless world and compares what was built with
 * the map's data. Boxes, props, ramps and guarded spots are checked by their meshes, the start,
 * spawn and other places by their count, and the sun by its direction and colour. Frames are then
 * run to see the camera circle while facing the middle. The content is loaded first, since both
 * the scene registration and the expected figures come from it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshInstance.h"
#include "game/core/GameContent.h"
#include "game/scenes/MapSurfaces.h"
#include "game/scenes/MapViewScene.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

TEST(MapView, ShowsEveryShapeOfEachMapUnderItsOwnSun) {
    GameContent content;
    std::string error;
    ASSERT_TRUE(LoadGameContent(rv::test::HeadlessWorld::ContentDir(), content, error)) << error;
    rv::test::HeadlessWorld headless({.seed = 3, .scene = nullptr});
    rv::World& world = headless.world;
    RegisterMapViewScenes(world, content);
    for (const MapContent& map : content.maps) {
        SCOPED_TRACE(map.name);
        ASSERT_TRUE(world.LoadSceneNow(MapViewSceneName(map.index)));
        rv::SceneObject* root = world.FindObject("Map");
        ASSERT_TRUE(root);
        // A box draws itself; a ramp its slope and its high end; a guarded spot
        // its volume; a prop of the kit its model of several parts inside its footprint.
        ASSERT_FALSE(map.props.empty());
        // Gathers the mesh count of the props' models, which the map data does not give, for the
        // total checked after the loop.
        size_t propParts = 0;
        for (const MapShape& box : map.boxes) {
            if (box.prop < 0) {
                // Drawn with the surface the gameplay scene gives it, not a flat colour.
                const rv::MeshInstance* mesh =
                    root->Child(static_cast<size_t>(&box - map.boxes.data()))->Get<rv::MeshInstance>();
                ASSERT_TRUE(mesh) << box.name;
                EXPECT_EQ(mesh->material.texture, MapSurfaceMaterial(map, box.material).texture) << box.name;
                continue;
            }
            rv::SceneObject* footprint = root->FindChild(box.name);
            ASSERT_TRUE(footprint) << box.name;
            EXPECT_FALSE(footprint->Get<rv::MeshInstance>()) << box.name << " draws its model, not its box";
            const size_t parts = footprint->FindAll<rv::MeshInstance>().size();
            EXPECT_GE(parts, 2u) << box.name;
            propParts += parts;
        }
        // Boxes that are props give way to their parts. With 10 boxes, 2 of them props of 3 parts
        // each, 1 ramp and 1 guarded spot, the total is 10 - 2 + 6 + 2 + 1 = 17. The sum holds
        // only if each prop has exactly one box.
        EXPECT_EQ(
            root->FindAll<rv::MeshInstance>().size(),
            map.boxes.size() - map.props.size() + propParts + 2 * map.ramps.size() + map.guardedSpots.size());
        EXPECT_FALSE(MapSurfaceMaterial(map, map.boxes.front().material).texture.empty()) << "the ground";
        rv::SceneObject* places = world.FindObject("Places");
        ASSERT_TRUE(places);
        size_t targets = 0;
        // A sniper takes one place for itself and one for each target, so a sniper with three
        // targets adds four.
        for (const MapSniperPlacement& s : map.sniperPlacements) targets += 1 + s.targets.size();
        EXPECT_EQ(places->ChildCount(), map.playerStartPoints.size() + map.enemySpawnPoints.size() +
                                            map.rewardSpots.size() + map.teamAPoints.size() +
                                            map.teamBPoints.size() + targets);
        auto* sun = world.FindComponent<rv::Light>();
        ASSERT_TRUE(sun);
        // The distance between the two vectors is compared, not just the angle, so the map's sun
        // direction must also have unit length.
        EXPECT_NEAR(glm::distance(sun->Object().Forward(), map.lighting.sunDirection), 0.0f, 1e-4f);
        EXPECT_EQ(sun->colour, map.lighting.sunColour);

        // One frame runs before the camera is looked up and its first position noted; the 50
        // frames after that make one second of circling.
        world.Frame(0.02f);
        rv::Camera* camera = rv::Camera::Main(world);
        ASSERT_TRUE(camera);
        const glm::vec3 before = camera->Object().Position();
        for (int i = 0; i < 50; ++i) world.Frame(0.02f);
        EXPECT_GT(glm::distance(camera->Object().Position(), before), 1.0f);  // it circles
        // Looking at the map's middle.
        EXPECT_GT(glm::dot(camera->Object().Forward(), glm::normalize(-camera->Object().Position())), 0.999f);
    }
}

}  // namespace
}  // namespace game
