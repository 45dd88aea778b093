#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/PictureAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Image.h"

namespace rv {

struct UiVertex {
    glm::vec2 position;  // screen pixels, y down
    glm::vec2 uv;
    glm::u8vec4 colour;
};

// One draw call: a run of triangles on one atlas page under one clip.
struct UiDrawCommand {
    int page = 0;
    std::optional<glm::ivec4> clip;  // x, y (from the top), width, height in pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// A picture's fill: only part of it drawn, as bars and cool-downs show.
// Origins as engine/ui's Image has them: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
struct PictureFill {
    FillStyle method = FillStyle::Horizontal;
    float amount = 1.0f;  // 0..1
    int origin = 0;
    bool clockwise = true;  // radial only
};

// The screen-space geometry of one frame's widgets, built in drawing order
// and merged into as few draw calls as the atlas pages and clips allow.
class UiBatch {
  public:
    void Clear();

    // Clips nest: each is cut to the one outside it.
    void PushClip(glm::vec4 rect);
    void PopClip();

    // Rectangles are x, y (top left), width, height in screen pixels.
    void Quad(glm::vec4 rect, const AtlasRegion& region, glm::vec4 colour);
    void Quad(glm::vec4 rect, glm::vec4 uv, int page, glm::vec4 colour);
    // A picture stretched to the rectangle; nine-sliced when asked and it
    // has a border (`borderScale` sizes the border on screen), partly filled
    // when asked.
    void Picture(glm::vec4 rect, const AtlasPicture& picture, glm::vec4 colour, float borderScale = 1.0f,
                 const PictureFill* fill = nullptr, bool keepAspect = false, bool sliced = true);
    // Laid-out text with its box's top left at `origin`. A shadow is drawn
    // first, one pixel per 14 of size down and right; an outline the same
    // distance all round.
    void Text(const TextLayoutResult& layout, glm::vec2 origin, glm::vec4 colour,
              std::optional<glm::vec4> shadow = std::nullopt, float shadowOffset = 1.5f,
              std::optional<glm::vec4> outline = std::nullopt);

    const std::vector<UiVertex>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    const std::vector<UiDrawCommand>& Commands() const { return m_commands; }
    size_t QuadCount() const { return m_indices.size() / 6; }

  private:
    void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, int page);
    void AddQuadVertices(const UiVertex v[4], int page);
    UiDrawCommand& CommandFor(int page, uint32_t indexCount);
    void RadialFill(glm::vec4 rect, const AtlasPicture& picture, glm::u8vec4 colour, const PictureFill& fill);

    std::vector<UiVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<UiDrawCommand> m_commands;
    std::vector<glm::ivec4> m_clips;
};

glm::u8vec4 ToBytes(glm::vec4 colour);

}  // namespace rv
