/*
 * Spawns enemies through the real spawner and checks what each copy is given: its route, behaviour
 * flags, hit points, animator controller and facing. SpawnerFixture lays a flat navigation mesh
 * and adds the spawner while the mission is being built, since patrol points are drawn on that
 * mesh. Tests take a common set of attributes, adjust it, and pass it to Spawn, which returns the
 * AI of the new copy. Random positions are checked against distance bounds, fixed ones for
 * equality.
 */
#include "game/mission/EnemySpawner.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/NpcTemplates.h"
#include "game/combat/WaypointGroup.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace game::test {
namespace {

// A mission on flat ground 60 m across, with the real spawner, route and
// marker templates and the game's enemy template.
struct SpawnerFixture : MissionFixture {
    EnemySpawner* spawner = nullptr;
    rv::Template enemy = MakeNpcTemplate(NpcKind::Enemy);

    explicit SpawnerFixture(int modeIndex = 1) {
        wire = [this](GamePlayController& c) {
            // The scene's mesh, made as the scene is built, as a map's is.
            rv::NavMeshGeometry ground;
            // The box is one unit high and centred at -0.5, so its top lies at height 0. It
            // reaches from -30 to 30 along x and z.
            ground.AddBox({0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f}, glm::quat(1, 0, 0, 0));
            std::string error;
            std::shared_ptr<const rv::NavMesh> mesh = rv::NavMesh::Build(ground, {}, error);
            EXPECT_TRUE(mesh) << error;
            rv::NavigationSystem::Ensure(world).SetMesh(mesh);
            spawner = &c.Object().Add<EnemySpawner>();
            // A marker needs no components, because a route uses it just for its position; its
            // name is the stem that the spawner numbers.
            spawner->itemPoint = {"WayPoint", [](rv::SceneObject&) {}};
            spawner->wayPointGroup = {"WaypointGroup", [](rv::SceneObject& o) { o.Add<WaypointGroup>(); }};
            spawner->min_PointOffset = 3;
            // The patrol test relies on this upper limit of 8 when it bounds the distance between
            // neighbouring markers.
            spawner->max_PointOffset = 8;
        };
        SetLevels(modeIndex, {Shooting(5)});
        Play(modeIndex, 1);
    }
    AI& Spawn(const EnemyAttributes& a) {
        rv::SceneObject* copy = spawner->InstanitateEnemy(&enemy, a);
        EXPECT_NE(copy, nullptr);
        return *copy->Find<AI>();
    }
    // The values are chosen to be told apart: the quarter turn differs from an unrotated object,
    // spawn and target points differ, and two controller names show which one was picked. The way
    // point count keeps its default, which gives a patrol no points.
    static EnemyAttributes Attributes(EnemyBehaviour behaviour) {
        EnemyAttributes a;
        a.type = EnemyType::Simple;
        a.behaviour = behaviour;
        a.hitPoints = 120.0f;
        a.damage = 3.0f;
        a.spawnPoint.position = {2.0f, 0.0f, 4.0f};
        a.spawnPoint.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        a.targetPoint.position = {-10.0f, 0.0f, -6.0f};
        a.genericShooterController = "genericShooter";
        a.customController = "customIdle";
        return a;
    }
};

// Measures distance on the ground plane and ignores height, as a point on the mesh may sit
// slightly above or below the ground.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

TEST(EnemySpawner, PatrolRouteIsARandomWalkOfNamedMarkersFromTheSpawnPoint) {
    SpawnerFixture f;
    EnemyAttributes a = SpawnerFixture::Attributes(EnemyBehaviour::Patrol);
    a.wayPointCount = 4;
    AI& ai = f.Spawn(a);
    WaypointGroup* route = ai.waypointGroup.Get();
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->wayPoints.size(), 4u);
    // The walk begins at the spawn point, so the first marker is measured from there and each
    // later one from the marker before it.
    glm::vec3 previous = a.spawnPoint.position;
    for (size_t i = 0; i < 4; ++i) {
        rv::SceneObject* marker = route->wayPoints[i].Get();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->name, "WayPoint" + std::to_string(i));
        EXPECT_EQ(marker->Parent(), &route->Object());
        // Each drawn around the one before (a draw that finds no mesh is the origin).
        if (marker->Position() != glm::vec3(0.0f)) {
            EXPECT_LT(Flat(marker->Position(), previous), 8.0f + 1e-3f) << i;
        }
        // This also runs when a draw fell back to the origin, because the next marker is then
        // drawn around the origin.
        previous = marker->Position();
    }
    EXPECT_TRUE(ai.walkOnPatrol);
    EXPECT_FALSE(ai.huntPlayer);
    EXPECT_FLOAT_EQ(ai.CharacterDamageComponent->hitPoints, 120.0f);
    // The attributes also name a custom controller, but a patrol takes the generic one.
    EXPECT_EQ(ai.animatorController, "genericShooter");
    // The working state is cleared for the next enemy.
    EXPECT_FALSE(f.spawner->newWaypoints);
    EXPECT_TRUE(f.spawner->randomPoints.empty());
    EXPECT_FALSE(f.spawner->walkOnPatrol);
}

TEST(EnemySpawner, APatrolOfNoWayPointsStillWalksItsEmptyRoute) {
    SpawnerFixture f;
    AI& ai = f.Spawn(SpawnerFixture::Attributes(EnemyBehaviour::Patrol));
    // No points still means a route object: the group exists and is empty, rather than being null.
    ASSERT_NE(ai.waypointGroup.Get(), nullptr);
    EXPECT_TRUE(ai.waypointGroup->wayPoints.empty());
    EXPECT_TRUE(ai.walkOnPatrol);
}

TEST(EnemySpawner, MoveToTargetAndRuningGetATwoPointRoute) {
    for (EnemyBehaviour b : {EnemyBehaviour::MoveToTarget, EnemyBehaviour::Runing}) {
        SpawnerFixture f;
        const EnemyAttributes a = SpawnerFixture::Attributes(b);
        AI& ai = f.Spawn(a);
        ASSERT_NE(ai.waypointGroup.Get(), nullptr);
        const auto& points = ai.waypointGroup->wayPoints;
        ASSERT_EQ(points.size(), 2u);
        // Both ends are copied from the attributes without a random draw, so they can be compared
        // exactly.
        EXPECT_EQ(points[0]->Position(), a.spawnPoint.position);
        EXPECT_EQ(points[1]->Position(), a.targetPoint.position);
        // The two behaviours share the route but differ in their flag: MoveToTarget sets
        // walkOnPatrol and Runing sets patrolOnce, and neither sets the other's.
        EXPECT_EQ(ai.walkOnPatrol, b == EnemyBehaviour::MoveToTarget);
        EXPECT_EQ(ai.patrolOnce, b == EnemyBehaviour::Runing);
    }
}

TEST(EnemySpawner, AWayPointWithNoMeshNearbyLandsAtTheOrigin) {
    SpawnerFixture f;
    // This centre is hundreds of metres beyond the ground's edge at 30, so no draw within 3 can
    // find the mesh.
    EXPECT_EQ(f.spawner->RandomNavmeshLocation(3.0f, {500.0f, 0.0f, 500.0f}), glm::vec3(0.0f));
    // Over the mesh a draw lands on it within the radius, unless the drawn
    // point sits too far above or below the ground: then it is the origin too.
    int onMesh = 0;
    for (int i = 0; i < 40; ++i) {
        const glm::vec3 p = f.spawner->RandomNavmeshLocation(3.0f, {10.0f, 0.0f, 10.0f});
        // The origin can be read as a miss because it is about 14 away from this centre, well
        // outside the radius of 3.
        if (p == glm::vec3(0.0f)) continue;
        ++onMesh;
        EXPECT_LT(Flat(p, {10.0f, 0.0f, 10.0f}), 3.0f + 1e-3f);
        EXPECT_NEAR(p.y, 0.0f, 0.5f);
    }
    // Misses are skipped above, so without this count the loop would pass even if every draw
    // failed. More than half of the 40 must land.
    EXPECT_GT(onMesh, 20);
}

TEST(EnemySpawner, CustomEnemiesHideTheirGunAndFaceTheirSpawnPoint) {
    SpawnerFixture f;
    const EnemyAttributes a = SpawnerFixture::Attributes(EnemyBehaviour::Custom);
    AI& ai = f.Spawn(a);
    EXPECT_TRUE(ai.standWatch);
    EXPECT_EQ(ai.animatorController, "customIdle");
    ASSERT_TRUE(ai.CharacterDamageComponent->gunObj);
    EXPECT_FALSE(ai.CharacterDamageComponent->gunObj->IsOn());
    // A dot product of 1 between unit quaternions means the same rotation.
    EXPECT_NEAR(glm::dot(ai.Object().Rotation(), a.spawnPoint.rotation), 1.0f, 1e-4f);
}

TEST(EnemySpawner, GatlingMissionsAnimateEveryEnemyWithTheGatlingController) {
    SpawnerFixture f(3);
    const EnemyAttributes a = SpawnerFixture::Attributes(EnemyBehaviour::StandWatch);
    AI& ai = f.Spawn(a);
    EXPECT_EQ(ai.animatorController, "gatling");
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::fabs(glm::dot(ai.Object().Rotation(), a.spawnPoint.rotation)), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace game::test
