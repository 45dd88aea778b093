#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

#include "engine/render/InstanceBuffer.h"
#include "engine/render/Material.h"

namespace rv {

// One shape to draw: a span of a vertex array's indices with a texture, at
// a place, in a look.
struct DrawPart {
    GLuint vao = 0;
    GLsizei first = 0;  // in indices
    GLsizei count = 0;
    GLuint texture = 0;
    glm::mat4 model{1.0f};
    const Material* look = nullptr;  // none for depth only
    glm::vec2 uvScale{1.0f};
};

// One instanced draw: every instance shares the span and the texture.
struct DrawRun {
    GLuint vao = 0;
    GLsizei first = 0;
    GLsizei count = 0;
    GLuint texture = 0;
    InstanceRange instances;
};

// Gathers a pass's parts and puts those of one shape and texture into as
// few instanced draws as the instance block holds, so many characters'
// limbs, heads and weapons cost a few draws, not one each.
class DrawRuns {
  public:
    // What each instance record holds: the model matrix alone (depth), or
    // also its normal matrix and its look (lit).
    enum class Records { Model, Lit };
    static constexpr int kModelRecord = 4;  // vec4s
    static constexpr int kLitRecord = 11;

    void Clear();
    // A part that may be drawn in any order (opaque, depth): it joins the
    // run of the first part of its shape and texture. Runs keep the order
    // of their first parts, so near-to-far sorting still pays.
    void AddAnyOrder(const DrawPart& part);
    // A part whose order shows (blended): it joins a run only right after a
    // part of its shape and texture.
    void AddInOrder(const DrawPart& part);
    bool Empty() const { return m_parts.empty(); }

    // Writes the instance records into `buffer` (after what it holds) and
    // makes the runs, valid once the buffer is uploaded.
    const std::vector<DrawRun>& Build(InstanceBuffer& buffer, Records records);

  private:
    struct Key {
        GLuint vao, texture;
        GLsizei first, count;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint64_t h = k.vao;
            h = h * 0x9E3779B97F4A7C15ull ^ k.texture;
            h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(k.first);
            h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(k.count);
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    static Key KeyOf(const DrawPart& part) { return {part.vao, part.texture, part.first, part.count}; }
    static void Write(const DrawPart& part, Records records, glm::vec4* out);

    std::vector<DrawPart> m_parts;
    std::vector<int> m_groupOf;  // by part
    int m_groups = 0;
    std::unordered_map<Key, int, KeyHash> m_anyOrderGroups;
    std::vector<int> m_counts, m_starts;
    std::vector<int> m_order;
    std::vector<DrawRun> m_runs;
};

}  // namespace rv
