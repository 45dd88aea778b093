#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/nav/NavMesh.h"

namespace rv::test {

// A 40 m square of ground (top at y = 0) split by a wall along the Z axis that
// leaves 10 m gaps at both ends, a raised island nobody can reach, and a strip
// of area 3 in one corner.
inline NavMeshGeometry WalledField() {
    NavMeshGeometry g;
    const glm::quat level(1, 0, 0, 0);
    g.AddBox({0, -0.5f, 0}, {40, 1, 40}, level);
    g.AddBox({0, 1.5f, 0}, {2, 3, 20}, level);
    g.AddBox({15, 4.5f, 15}, {6, 1, 6}, level);
    g.AddTriangle({-19, 0.05f, -19}, {-19, 0.05f, -13}, {-13, 0.05f, -13}, 3);
    g.AddTriangle({-19, 0.05f, -19}, {-13, 0.05f, -13}, {-13, 0.05f, -19}, 3);
    return g;
}

inline std::shared_ptr<NavMesh> BuildWalledField() {
    std::string error;
    std::shared_ptr<NavMesh> mesh = NavMesh::Build(WalledField(), NavMeshSettings{}, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

}  // namespace rv::test
