/*
 * Bakes stationary meshes into shared world-space vertex and index arrays, so that many of them
 * draw as one index range. Update hashes the frame's mergeable items through Fingerprint and stops
 * there when nothing changed. Otherwise Merge groups the items, transforms the unit meshes made by
 * the constructor and gives each group one contiguous run of indices, which Update uploads.
 * Fingerprint and Merge both filter with Merges, so the hash covers just the items that get baked.
 * Update and the destructor make GL calls and need a current context.
 */
#include "engine/render/StaticBatches.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/MeshBuffers.h"
#include "engine/render/MeshInstance.h"

namespace rv {
namespace {

// Tiling is not compared because Merge bakes it into the uvs, so meshes that differ only in tiling
// can share a draw. A new material field that affects shading has to be added here and in
// Fingerprint, or unlike meshes would merge and changes would go unnoticed.
bool SameLook(const Material& a, const Material& b) {
    return a.colour == b.colour && a.texture == b.texture && a.specular == b.specular &&
           a.shininess == b.shininess && a.emission == b.emission && a.unlit == b.unlit;
}

// Meshes bigger than a cell (the ground, long walls) go in batches of
// their own rather than swelling a cell's bounds.
constexpr int kLargeCell = INT32_MIN;

struct Cell {
    int x, z;
    bool operator==(const Cell&) const = default;
};

// The centre alone picks the cell, so a mesh may stick out of it; the batch's bounds grow to hold
// it. Rounding down keeps cells the same size across zero: x = -0.5 gives cell -1 and x = 40 gives
// cell 2, while a plain cast would put -0.5 and 0.5 both in cell 0.
Cell CellOf(const MeshItem& item) {
    if (item.radius > StaticBatches::kCellSize) return {kLargeCell, kLargeCell};
    return {static_cast<int>(std::floor(item.centre.x / StaticBatches::kCellSize)),
            static_cast<int>(std::floor(item.centre.z / StaticBatches::kCellSize))};
}

// 64-bit FNV-1a: xor a byte in, then multiply, with the unsigned overflow wrapping as the hash
// intends. The state carries over between calls, so the order of calls counts.
void Mix(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

}  // namespace

StaticBatches::StaticBatches() {
    for (int kind = 0; kind < static_cast<int>(m_units.size()); ++kind)
        m_units[static_cast<size_t>(kind)] = MeshData::Make(static_cast<MeshKind>(kind));
}

StaticBatches::~StaticBatches() {
    Release();
}

void StaticBatches::Release() {
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_ibo) glDeleteBuffers(1, &m_ibo);
    m_vao = m_vbo = m_ibo = 0;
}

bool StaticBatches::Merges(const MeshItem& item) {
    const MeshInstance& r = *item.renderer;
    // Capsules are drawn in parts with matrices of their own; see-through
    // meshes are sorted one by one.
    return r.stationary && r.mesh != MeshKind::Capsule && !r.material.transparent &&
           r.material.colour.a >= 0.999f;
}

StaticGeometry StaticBatches::Merge(const std::vector<MeshItem>& meshes) const {
    struct Group {
        Cell cell;
        StaticBatch batch;
        std::vector<const MeshItem*> items;
        glm::vec3 low{0.0f}, high{0.0f};
    };
    std::vector<Group> groups;
    for (const MeshItem& item : meshes) {
        if (!Merges(item)) continue;
        const Cell cell = CellOf(item);
        const Material& look = item.renderer->material;
        const bool casts = item.renderer->castShadows;
        Group* group = nullptr;
        for (Group& g : groups)
            if (g.cell == cell && g.batch.layer == item.layer && g.batch.castShadows == casts &&
                SameLook(g.batch.look, look)) {
                group = &g;
                break;
            }
        const glm::vec3 reach(item.radius);
        if (!group) {
            groups.push_back({cell, {}, {}, item.centre - reach, item.centre + reach});
            // Taken only after push_back, which may move the groups and leave older pointers
            // dangling.
            group = &groups.back();
            group->batch.look = look;
            group->batch.layer = item.layer;
            group->batch.castShadows = casts;
        }
        group->items.push_back(&item);
        group->low = glm::min(group->low, item.centre - reach);
        group->high = glm::max(group->high, item.centre + reach);
    }

    StaticGeometry out;
    for (Group& g : groups) {
        StaticBatch& b = g.batch;
        b.low = g.low;
        b.high = g.high;
        b.large = g.cell.x == kLargeCell;
        b.centre = (g.low + g.high) * 0.5f;
        // Half the box's diagonal, so the sphere holds the whole box: a box of 6 by 2 by 3 has a
        // diagonal of 7 and a radius of 3.5.
        b.radius = glm::length(g.high - g.low) * 0.5f;
        b.firstIndex = static_cast<uint32_t>(out.indices.size());
        for (const MeshItem* item : g.items) {
            const MeshData& unit = m_units[static_cast<size_t>(item->renderer->mesh)];
            // The inverse transpose keeps normals perpendicular to their surface when the model
            // scales its axes unevenly. It also changes their length, hence the division below,
            // which leaves a zero normal as it is.
            const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item->model));
            const glm::vec2 uvScale = item->renderer->UvScale();
            // Unit indices count from 0 within their mesh, so each copy shifts them by the number
            // of vertices already written.
            const auto base = static_cast<uint32_t>(out.vertices.size());
            for (const MeshVertex& v : unit.vertices) {
                const glm::vec3 n = normalMatrix * v.normal;
                const float length = glm::length(n);
                out.vertices.push_back({glm::vec3(item->model * glm::vec4(v.position, 1.0f)),
                                        length > 0.0f ? n / length : n, v.uv * uvScale});
            }
            for (uint32_t i : unit.indices) out.indices.push_back(base + i);
        }
        b.indexCount = static_cast<uint32_t>(out.indices.size()) - b.firstIndex;
        out.batches.push_back(std::move(b));
    }
    return out;
}

uint64_t StaticBatches::Fingerprint(const std::vector<MeshItem>& meshes) {
    uint64_t hash = 14695981039346656037ull;
    for (const MeshItem& item : meshes) {
        if (!Merges(item)) continue;
        const MeshInstance& r = *item.renderer;
        const Material& m = r.material;
        // The renderer's address is part of the hash, so replacing one mesh by an identical one
        // still counts as a change, as does a new order of the items.
        const void* who = &r;
        Mix(hash, &who, sizeof who);
        Mix(hash, &r.mesh, sizeof r.mesh);
        Mix(hash, &item.model, sizeof item.model);
        Mix(hash, &item.layer, sizeof item.layer);
        const glm::vec2 uv = r.UvScale();
        Mix(hash, &uv, sizeof uv);
        Mix(hash, &m.colour, sizeof m.colour);
        Mix(hash, &m.emission, sizeof m.emission);
        const float highlight[2] = {m.specular, m.shininess};
        Mix(hash, highlight, sizeof highlight);
        const size_t texture = std::hash<std::string>{}(m.texture);
        Mix(hash, &texture, sizeof texture);
        const bool flags[2] = {m.unlit, r.castShadows};
        Mix(hash, flags, sizeof flags);
    }
    return hash;
}

void StaticBatches::Update(const FrameScene& scene) {
    const uint64_t fingerprint = Fingerprint(scene.meshes);
    // m_built makes the first call build whatever the hash is, since m_fingerprint holds no real
    // result before that.
    if (m_built && fingerprint == m_fingerprint) return;
    m_built = true;
    m_fingerprint = fingerprint;
    StaticGeometry geometry = Merge(scene.meshes);
    m_batches = std::move(geometry.batches);
    // Empty buffers are not uploaded: the GL objects go away and Vao() returns 0 until a mergeable
    // mesh turns up again.
    if (m_batches.empty()) {
        Release();
        return;
    }
    if (!m_vao) {
        glGenVertexArrays(1, &m_vao);
        glGenBuffers(1, &m_vbo);
        glGenBuffers(1, &m_ibo);
    }
    UploadMeshBuffers(m_vao, m_vbo, m_ibo, geometry.vertices, geometry.indices);
}

}  // namespace rv
