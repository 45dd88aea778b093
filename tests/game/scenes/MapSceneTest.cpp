/*
 * Builds the first map into a bare world and tests it as physics, navigation and triggers use it.
 * The fixture loads the map file, registers a scene whose builder fills the world from it, and
 * loads that scene, so each test starts with the colliders and walkable mesh in place. The tests
 * then add their own objects and advance the world frame by frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/MapContent.h"
#include "game/scenes/MapScene.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

struct Heard : rv::Component {
    // Borrowed from the test and appended to on each entry, repeats included, so the list shows
    // both who entered and how often.
    std::vector<std::string>* names;
    explicit Heard(std::vector<std::string>* n) : names(n) {}
    void OnColliderEntered(rv::Collider& other) override { names->push_back(other.Object().name); }
};

// The walled compound built into a world, as a gameplay scene would.
struct CompoundScene : ::testing::Test {
    rv::World world{11};
    MapContent map;
    MapObjects objects;
    CompoundScene() {
        std::string error;
        auto loaded = LoadMap(MapFilePath(rv::test::HeadlessWorld::ContentDir(), 0), error);
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and a
        // constructor cannot contain one.
        EXPECT_TRUE(loaded) << error;
        if (loaded) map = *loaded;
        // The builder runs inside LoadSceneNow below, so the map has to be filled in before that
        // call.
        world.RegisterScene("Gameplay0", 2, [this](rv::World& w) {
            std::string buildError;
            auto built = BuildMapObjects(w, map, buildError);
            EXPECT_TRUE(built) << buildError;
            if (built) objects = *built;
        });
        world.LoadSceneNow("Gameplay0");
    }
};

TEST_F(CompoundScene, ItsWallsStopShotsAndItsMeshCarriesWalkers) {
    auto& physics = *world.GetSubsystem<rv::PhysicsWorld>();
    // One collider for each box, ramp and guarded spot; counted before the test adds objects of
    // its own.
    EXPECT_EQ(physics.ColliderCount(), map.boxes.size() + map.ramps.size() + map.guardedSpots.size());
    // From the south approach, a shot north at chest height meets the compound's south wall.
    auto hit = physics.RayTest({-14, 1.2f, 45}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "inner_wall_south");
    // The ray starts at z 45 and runs towards negative z, so it meets the wall after 19.6 units.
    EXPECT_NEAR(hit->point.z, 25.4f, 0.01f);

    // A walker from the first player start reaches the first enemy spawn.
    rv::SceneObject& walker = world.CreateObject("walker");
    walker.localPosition = map.playerStartPoints[0].position;
    auto& agent = walker.Add<rv::NavAgent>();
    agent.speed = 6.0f;
    ASSERT_TRUE(agent.SetDestination(map.enemySpawnPoints[0].position));
    // At most 2000 frames of 0.02 s, which is 40 seconds or 240 units at speed 6; the loop ends
    // early once the walker is within half a unit.
    for (int i = 0; i < 50 * 40 && glm::distance(walker.Position(), map.enemySpawnPoints[0].position) > 0.5f;
         ++i)
        world.Frame(0.02f);
    EXPECT_LT(glm::distance(walker.Position(), map.enemySpawnPoints[0].position), 0.5f);
}

TEST_F(CompoundScene, GuardedSpotsAreTriggersThatHearWhoEnters) {
    ASSERT_EQ(objects.guardedSpots.size(), map.guardedSpots.size());
    std::vector<std::string> heard;
    rv::SceneObject& gate = *objects.guardedSpots[0];
    EXPECT_EQ(gate.name, "north gate");
    gate.Add<Heard>(&heard);
    rv::SceneObject& part = world.CreateObject("enemy_body");
    part.tag = "Flesh";
    part.localPosition = {0, 1, -40};
    part.Add<rv::SphereCollider>(0.3f);
    // Kinematic, so the loop below places the body itself instead of leaving it to forces.
    part.Add<rv::RigidBody>().kinematic = true;
    // Each frame moves the sphere 0.5 units, less than its 0.6 diameter, so successive positions
    // overlap and leave no gap along the path.
    for (float z = -40; z < -20; z += 0.5f) {
        part.localPosition.z = z;
        world.Frame(0.02f);
    }
    EXPECT_EQ(heard, std::vector<std::string>{"enemy_body"});
}

}  // namespace
}  // namespace game
