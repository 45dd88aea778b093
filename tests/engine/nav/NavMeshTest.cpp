/*
 * Checks the navigation mesh by itself, with no world or agent: finding the nearest point, finding
 * paths and reporting failed builds. Apart from the build failures, the tests share one walled
 * field, built afresh for each, and stop early if that build gives no mesh. Queries report failure
 * through an empty result or a path status, while a failed build returns null and puts its reason
 * in the caller's string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "tests/engine/nav/NavTestSupport.h"

namespace rv::test {
namespace {

TEST(NavMesh, SamplePositionFindsTheNearestPointWithinReach) {
    auto mesh = BuildWalledField();
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->PolygonCount(), 4);

    // The point hangs 1 m above the ground, within the 1.5 m reach, so the answer is the ground
    // right below it.
    auto found = mesh->SamplePosition({5, 1, 5}, 1.5f, 1);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->x, 5.0f, 0.05f);
    EXPECT_NEAR(found->y, 0.0f, 0.25f);
    EXPECT_NEAR(found->z, 5.0f, 0.05f);

    // Up on the island, five metres above the ground.
    found = mesh->SamplePosition({15, 5.5f, 15}, 1.5f, 1);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->y, 5.0f, 0.25f);
}

TEST(NavMesh, SamplePositionGivesNothingWithoutMeshWithinReach) {
    auto mesh = BuildWalledField();
    ASSERT_TRUE(mesh);
    struct Case {
        glm::vec3 point;
        float reach;
    };
    const Case cases[] = {
        {{5, 10, 5}, 1.5f},     // high above the ground
        {{100, 0, 100}, 1.5f},  // off the map
        {{5, 0, 5}, 0.0f},     {{5, 0, 5}, -1.0f}, {{std::numeric_limits<float>::quiet_NaN(), 0, 5}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.point.x << "," << c.point.y << "," << c.point.z << " r " << c.reach);
        EXPECT_FALSE(mesh->SamplePosition(c.point, c.reach, 1));
    }
    // With enough reach the ground is found below the high point.
    EXPECT_TRUE(mesh->SamplePosition({5, 10, 5}, 11.0f, 1));

    // Off a corner of the mesh, diagonally: the search box holds the corner,
    // but the corner is farther than the reach.
    auto corner = mesh->SamplePosition({30, 0, 30}, 20.0f, 1);
    ASSERT_TRUE(corner);
    // 0.9 m along three axes is 1.56 m in a straight line: outside a reach of 1.2 though no single
    // axis exceeds it, and inside 1.6.
    const glm::vec3 beyond = *corner + glm::vec3(0.9f);
    EXPECT_FALSE(mesh->SamplePosition(beyond, 1.2f, 1));
    EXPECT_TRUE(mesh->SamplePosition(beyond, 1.6f, 1));
}

TEST(NavMesh, SamplePositionHonoursTheAreaMask) {
    auto mesh = BuildWalledField();
    ASSERT_TRUE(mesh);
    // The mask has one bit per area: 1 admits area 0, the plain ground, 1u << 3 admits the strip,
    // and 0 admits nothing.
    const glm::vec3 onStrip(-16, 0.3f, -16), onGround(5, 0.3f, 5);
    EXPECT_TRUE(mesh->SamplePosition(onGround, 1.0f, 1));
    EXPECT_FALSE(mesh->SamplePosition(onGround, 1.0f, 1u << 3));
    EXPECT_TRUE(mesh->SamplePosition(onStrip, 1.0f, 1u << 3));
    EXPECT_TRUE(mesh->SamplePosition(onStrip, 1.0f, kAllNavAreas));
    EXPECT_FALSE(mesh->SamplePosition(onGround, 1.0f, 0));
}

TEST(NavMesh, PathsGoRoundWallsAndEndShortOfWhatCannotBeReached) {
    auto mesh = BuildWalledField();
    ASSERT_TRUE(mesh);
    const NavPath around = mesh->FindPath({-5, 0, 0}, {5, 0, 0});
    ASSERT_EQ(around.status, NavPathStatus::Complete);
    EXPECT_GT(around.Length(), 20.0f);  // straight through would be 10 m
    // Hugging the wall's corners takes about 23.5 m, which leaves some 2.5 m for keeping clear of
    // them.
    EXPECT_LT(around.Length(), 26.0f);
    EXPECT_NEAR(glm::distance(around.corners.back(), glm::vec3(5, 0, 0)), 0.0f, 0.3f);

    // The island's top is on the mesh but nothing leads up to it, so the path is Partial. An end
    // with no mesh near it makes the path Invalid instead.
    const NavPath toIsland = mesh->FindPath({-5, 0, 0}, {15, 5, 15});
    EXPECT_EQ(toIsland.status, NavPathStatus::Partial);
    EXPECT_EQ(mesh->FindPath({-5, 0, 0}, {100, 0, 100}).status, NavPathStatus::Invalid);
}

TEST(NavMesh, BuildExplainsWhyItFails) {
    std::string error;
    EXPECT_FALSE(NavMesh::Build(NavMeshGeometry{}, NavMeshSettings{}, error));
    EXPECT_EQ(error, "navigation geometry: there are no triangles");

    NavMeshGeometry broken = WalledField();
    // An index past the vertices must be refused with a message that names it.
    broken.indices.back() = 99999;
    EXPECT_FALSE(NavMesh::Build(broken, NavMeshSettings{}, error));
    EXPECT_EQ(error, "navigation geometry: index 99999 is past the vertices");

    NavMeshGeometry steep;  // only a wall: nothing to walk on
    // The sides are vertical, and the level top is only 0.2 m wide, too narrow for an agent.
    steep.AddBox({0, 5, 0}, {0.2f, 10, 10}, glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(NavMesh::Build(steep, NavMeshSettings{}, error));
    EXPECT_EQ(error, "navigation build: no walkable surface wide and high enough for an agent");

    NavMeshSettings silly;
    silly.cellSize = 0.0f;
    EXPECT_FALSE(NavMesh::Build(WalledField(), silly, error));
    EXPECT_NE(error.find("navigation settings"), std::string::npos);
}

}  // namespace
}  // namespace rv::test
