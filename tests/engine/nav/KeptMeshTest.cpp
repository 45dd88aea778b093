#include <gtest/gtest.h>

#include "engine/nav/NavigationSystem.h"
#include "engine/runtime/World.h"
#include "tests/engine/nav/NavTestSupport.h"

namespace rv::test {
namespace {

// A map played again walks the mesh built for it before; anything that would
// build a different mesh gets none of the kept ones.
TEST(NavigationSystem, KeepsMeshesForTheGeometryAndSettingsTheyWereBuiltFrom) {
    World world(1);
    NavigationSystem& nav = NavigationSystem::Ensure(world);
    const NavMeshGeometry field = WalledField();
    EXPECT_EQ(nav.KeptMesh(field, {}), nullptr);
    const std::shared_ptr<NavMesh> mesh = BuildWalledField();
    nav.Keep(field, {}, mesh);
    EXPECT_EQ(nav.KeptMesh(WalledField(), {}), mesh);

    NavMeshSettings wider;
    wider.agentRadius = 0.6f;
    EXPECT_EQ(nav.KeptMesh(field, wider), nullptr);
    NavMeshGeometry moved = field;
    moved.vertices[0].x += 0.01f;
    EXPECT_EQ(nav.KeptMesh(moved, {}), nullptr);
    NavMeshGeometry otherArea = field;
    otherArea.areas.assign(otherArea.TriangleCount(), 2);
    EXPECT_EQ(nav.KeptMesh(otherArea, {}), nullptr);

    // Only the last four: the one asked for most lately stays longest.
    const auto keepAnother = [&](int i) {
        NavMeshGeometry other = field;
        other.vertices[0].y += static_cast<float>(i);
        nav.Keep(other, {}, mesh);
    };
    keepAnother(1);
    keepAnother(2);
    EXPECT_EQ(nav.KeptMesh(field, {}), mesh);
    keepAnother(3);
    keepAnother(4);
    EXPECT_EQ(nav.KeptMesh(field, {}), mesh);  // the first two made room
    for (int i = 5; i <= 8; ++i) keepAnother(i);
    EXPECT_EQ(nav.KeptMesh(field, {}), nullptr);
    nav.Keep(field, {}, nullptr);
    EXPECT_EQ(nav.KeptMesh(field, {}), nullptr);
}

}  // namespace
}  // namespace rv::test
