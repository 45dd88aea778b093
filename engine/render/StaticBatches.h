#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/FrameScene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace rv {

// One draw standing for many stationary meshes of one look in one patch
// of the map, their triangles already in world space.
struct StaticBatch {
    Material look;  // its tiling is baked into the uvs
    int layer = 0;
    bool castShadows = false;
    glm::vec3 centre{0.0f};  // bounding sphere of its meshes
    float radius = 0.0f;
    glm::vec3 low{0.0f}, high{0.0f};  // and box
    bool large = false;               // of meshes bigger than a cell (the ground)
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct StaticGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<StaticBatch> batches;
};

// Merges the meshes that never move into a few large buffers, one draw per
// look and map cell (cells keep culling worth doing). The merge is made
// again whenever the set of such meshes changes: one switched off or
// destroyed, a breaking crate, drops out of its batch at once.
class StaticBatches {
  public:
    static constexpr float kCellSize = 16.0f;

    StaticBatches();
    ~StaticBatches();
    StaticBatches(const StaticBatches&) = delete;
    StaticBatches& operator=(const StaticBatches&) = delete;

    // Whether `item` is drawn through a batch rather than on its own.
    static bool Merges(const MeshItem& item);
    StaticGeometry Merge(const std::vector<MeshItem>& meshes) const;

    // Brings the GL buffers in line with the frame's meshes.
    void Update(const FrameScene& scene);
    const std::vector<StaticBatch>& Batches() const { return m_batches; }
    GLuint Vao() const { return m_vao; }

  private:
    static uint64_t Fingerprint(const std::vector<MeshItem>& meshes);
    void Release();

    std::array<MeshData, 7> m_units;  // by MeshKind
    std::vector<StaticBatch> m_batches;
    uint64_t m_fingerprint = 0;
    bool m_built = false;
    GLuint m_vao = 0, m_vbo = 0, m_ibo = 0;
};

}  // namespace rv
