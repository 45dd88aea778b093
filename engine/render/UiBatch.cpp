/*
 * Turns rectangles, pictures and laid-out text into one vertex list, one index list and the draw
 * commands that cover them. Picture trims or slices its rectangle and passes each piece to Quad,
 * while a radial fill goes out as a fan through Triangle. Both routes call CommandFor before they
 * append indices, because a new command starts at the index count of that moment. The clip stack
 * is shared state: a push or pop affects only geometry added after it. Commands stay in call
 * order, so later calls draw over earlier ones.
 */
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rv {
namespace {

constexpr float kPi = 3.14159265358979f;

// Cuts a textured rectangle to a clip rectangle, moving the texture with it.
bool ClipRect(glm::vec4& rect, glm::vec4& uv, const glm::vec4& clip) {
    const float x0 = std::max(rect.x, clip.x), y0 = std::max(rect.y, clip.y);
    const float x1 = std::min(rect.x + rect.z, clip.x + clip.z),
                y1 = std::min(rect.y + rect.w, clip.y + clip.w);
    // Nothing is left when the two only touch; rect and uv are then unchanged. Getting past this
    // also means the width and height divided by below are above zero.
    if (x1 <= x0 || y1 <= y0) return false;
    // Both helpers read the uncut rect, so uv must be written before rect. Cutting x 0..100 to
    // 25..100 with u running 0.2 to 0.6 gives a new left u of 0.3.
    const auto u = [&](float x) { return uv.x + (uv.z - uv.x) * (x - rect.x) / rect.z; };
    const auto v = [&](float y) { return uv.y + (uv.w - uv.y) * (y - rect.y) / rect.w; };
    uv = {u(x0), v(y0), u(x1), v(y1)};
    rect = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

// Clamps first, since a value outside 0..1 would not fit a byte, then adds a half to round to
// nearest: 0.5 becomes 128.
glm::u8vec4 ToBytes(glm::vec4 c) {
    const auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Clips go too, so a push left without its pop cannot cut the next contents.
void UiBatch::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
    m_clips.clear();
}

void UiBatch::PushClip(glm::vec4 rect) {
    // Here r holds edges, not a size, rounded outwards so that no partly covered pixel is lost: x
    // 10.4 with width 20.2 becomes 10 to 31.
    glm::ivec4 r(static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                 static_cast<int>(std::ceil(rect.x + rect.z)), static_cast<int>(std::ceil(rect.y + rect.w)));
    if (!m_clips.empty()) {
        const glm::ivec4& o = m_clips.back();
        r = {std::max(r.x, o.x), std::max(r.y, o.y), std::min(r.z, o.x + o.z), std::min(r.w, o.y + o.w)};
    }
    // Clips that do not overlap give a size of zero rather than a negative one. The entry is
    // pushed all the same, so each push still pairs with one pop.
    m_clips.push_back({r.x, r.y, std::max(0, r.z - r.x), std::max(0, r.w - r.y)});
}

void UiBatch::PopClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

// Extends the last command while page and clip both match, else opens another. Two quads on page 0
// share a command of 12 indices; a third on page 1 starts one at firstIndex 12. Only the last
// command is looked at, since joining an earlier one would change the drawing order.
UiDrawCommand& UiBatch::CommandFor(int page, uint32_t indexCount) {
    std::optional<glm::ivec4> clip;
    if (!m_clips.empty()) clip = m_clips.back();
    if (m_commands.empty() || m_commands.back().page != page || m_commands.back().clip != clip)
        m_commands.push_back({page, clip, static_cast<uint32_t>(m_indices.size()), 0});
    m_commands.back().indexCount += indexCount;
    return m_commands.back();
}

// Corners come in order round the rectangle from the top left, so 0-1-2 and 0-2-3 share the
// diagonal and cover it without overlap.
void UiBatch::AddQuadVertices(const UiVertex v[4], int page) {
    CommandFor(page, 6);
    const auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), v, v + 4);
    m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiBatch::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, int page) {
    CommandFor(page, 3);
    const auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, b, c});
    m_indices.insert(m_indices.end(), {base, base + 1, base + 2});
}

void UiBatch::Quad(glm::vec4 rect, glm::vec4 uv, int page, glm::vec4 colour) {
    if (rect.z <= 0.0f || rect.w <= 0.0f || colour.a <= 0.0f) return;
    if (!m_clips.empty()) {
        // Whatever lies wholly outside the clip is dropped here; the rest is cut by the scissor.
        const glm::ivec4& c = m_clips.back();
        if (rect.x >= c.x + c.z || rect.y >= c.y + c.w || rect.x + rect.z <= c.x || rect.y + rect.w <= c.y)
            return;
    }
    const glm::u8vec4 col = ToBytes(colour);
    const UiVertex v[4] = {{{rect.x, rect.y}, {uv.x, uv.y}, col},
                           {{rect.x + rect.z, rect.y}, {uv.z, uv.y}, col},
                           {{rect.x + rect.z, rect.y + rect.w}, {uv.z, uv.w}, col},
                           {{rect.x, rect.y + rect.w}, {uv.x, uv.w}, col}};
    AddQuadVertices(v, page);
}

void UiBatch::Quad(glm::vec4 rect, const AtlasRegion& region, glm::vec4 colour) {
    Quad(rect, region.uv, region.page, colour);
}

void UiBatch::Picture(glm::vec4 rect, const AtlasPicture& picture, glm::vec4 colour, float borderScale,
                      const PictureFill* fill, bool keepAspect, bool slice) {
    if (rect.z <= 0.0f || rect.w <= 0.0f) return;
    const AtlasRegion& region = picture.region;
    if (fill && fill->method == FillStyle::Radial) {
        // Leaves before the aspect and slicing steps, so a radial fill always spans the whole
        // rectangle and ignores keepAspect, slice and borderScale.
        RadialFill(rect, picture, ToBytes(colour), *fill);
        return;
    }
    const bool sliced = slice && picture.border != glm::ivec4(0);
    if (keepAspect && !sliced && picture.size.x > 0 && picture.size.y > 0) {
        const float aspect = static_cast<float>(picture.size.x) / picture.size.y;
        // Shrinks the longer side and centres the result: a square picture in a 200 by 100
        // rectangle is drawn 100 wide, moved 50 to the right.
        if (rect.z / rect.w > aspect) {
            const float w = rect.w * aspect;
            rect = {rect.x + (rect.z - w) * 0.5f, rect.y, w, rect.w};
        } else {
            const float h = rect.z / aspect;
            rect = {rect.x, rect.y + (rect.w - h) * 0.5f, rect.z, h};
        }
    }
    // The part of the rectangle the fill keeps.
    glm::vec4 keep = rect;
    // The fill cuts the rectangle after the aspect fit, so the amount is a share of the visible
    // picture. At x 10 and width 200, a quarter filled from the right keeps 50 pixels from x 160.
    if (fill) {
        const float a = std::clamp(fill->amount, 0.0f, 1.0f);
        if (a <= 0.0f) return;
        if (fill->method == FillStyle::Horizontal) {
            keep.z = rect.z * a;
            if (fill->origin == 1) keep.x = rect.x + rect.z - keep.z;
        } else {
            // Screen rows run downwards: a fill from the bottom keeps the lower part.
            keep.w = rect.w * a;
            keep.y = fill->origin == 1 ? rect.y : rect.y + rect.w - keep.w;
        }
    }
    // Each piece is cut by the fill on its own, texture included, so a bar is revealed rather than
    // squeezed, and slices beyond the fill drop out.
    const auto emit = [&](glm::vec4 r, glm::vec4 uv) {
        if (fill && !ClipRect(r, uv, keep)) return;
        Quad(r, uv, region.page, colour);
    };
    if (!sliced) {
        emit(rect, region.uv);
        return;
    }
    // Nine slices: the border keeps its size (scaled with the canvas), never
    // more than half the rectangle.
    const glm::vec4 b = glm::vec4(picture.border) * borderScale;
    // A border of 20 on each side of a 30 wide rectangle is held to 15 and 15, which leaves the
    // middle column no width.
    const float l = std::min(b.x, rect.z * 0.5f), r = std::min(b.z, rect.z * 0.5f);
    const float t = std::min(b.y, rect.w * 0.5f), bo = std::min(b.w, rect.w * 0.5f);
    const float xs[4] = {rect.x, rect.x + l, rect.x + rect.z - r, rect.x + rect.z};
    const float ys[4] = {rect.y, rect.y + t, rect.y + rect.w - bo, rect.y + rect.w};
    // Texture distance per picture pixel. The texture cuts use the unscaled border, so borderScale
    // changes its size on screen but not which pixels it shows.
    const float du = (region.uv.z - region.uv.x) / std::max(1, picture.size.x);
    const float dv = (region.uv.w - region.uv.y) / std::max(1, picture.size.y);
    const float us[4] = {region.uv.x, region.uv.x + picture.border.x * du,
                         region.uv.z - picture.border.z * du, region.uv.z};
    const float vs[4] = {region.uv.y, region.uv.y + picture.border.y * dv,
                         region.uv.w - picture.border.w * dv, region.uv.w};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const glm::vec4 cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            // Skips columns and rows with no border or no middle left.
            if (cell.z <= 0.01f || cell.w <= 0.01f) continue;
            emit(cell, {us[i], vs[j], us[i + 1], vs[j + 1]});
        }
}

void UiBatch::RadialFill(glm::vec4 rect, const AtlasPicture& picture, glm::u8vec4 colour,
                         const PictureFill& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const AtlasRegion& region = picture.region;
    const glm::vec2 centre(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f);
    const auto vertexAt = [&](glm::vec2 p) {
        const glm::vec2 f((p.x - rect.x) / rect.z, (p.y - rect.y) / rect.w);
        return UiVertex{p,
                        {region.uv.x + (region.uv.z - region.uv.x) * f.x,
                         region.uv.y + (region.uv.w - region.uv.y) * f.y},
                        colour};
    };
    // The point on the rectangle's edge in the direction of `angle` (0 up, clockwise).
    const auto edgePoint = [&](float angle) {
        // The distance to the nearer of the vertical and horizontal sides decides the point. A
        // direction parallel to a side never meets it, so that distance is made huge instead of
        // dividing by almost zero.
        const glm::vec2 d(std::sin(angle), -std::cos(angle));
        const float sx = std::abs(d.x) > 1e-6f ? (rect.z * 0.5f) / std::abs(d.x) : 1e30f;
        const float sy = std::abs(d.y) > 1e-6f ? (rect.w * 0.5f) / std::abs(d.y) : 1e30f;
        return centre + d * std::min(sx, sy);
    };
    const float total = amount * 2.0f * kPi;
    // Angles run clockwise from straight up; the origins are bottom, right, top, left.
    const float start =
        std::array<float, 4>{kPi, kPi * 0.5f, 0.0f, kPi * 1.5f}[std::clamp(fill.origin, 0, 3)];
    const float sign = fill.clockwise ? 1.0f : -1.0f;
    // Between corners the edge is straight, so the corners and the two ends
    // are all the fan needs.
    const float corner = std::atan2(rect.z * 0.5f, rect.w * 0.5f);
    // For a square filled half way clockwise from the top, the corners lie at 45, 135, 225 and 315
    // degrees. The sweep becomes 0, 45, 135, 180, which makes three triangles.
    std::vector<float> sweep{0.0f};  // offsets from the start along the fill
    for (float c : {corner, kPi - corner, kPi + corner, 2.0f * kPi - corner}) {
        // Adding two full turns keeps the value positive before fmod, which would otherwise return
        // a negative remainder for corners behind the start.
        const float offset = std::fmod(sign * (c - start) + 4.0f * kPi, 2.0f * kPi);
        if (offset > 1e-5f && offset < total) sweep.push_back(offset);
    }
    std::sort(sweep.begin(), sweep.end());
    sweep.push_back(total);
    const UiVertex c = vertexAt(centre);
    for (size_t i = 0; i + 1 < sweep.size(); ++i)
        Triangle(c, vertexAt(edgePoint(start + sign * sweep[i])),
                 vertexAt(edgePoint(start + sign * sweep[i + 1])), region.page);
}

void UiBatch::Text(const TextLayoutResult& layout, glm::vec2 origin, glm::vec4 colour,
                   std::optional<glm::vec4> shadow, float shadowOffset, std::optional<glm::vec4> outline) {
    // Rim, shadow and text go in as separate passes over all glyphs, so one letter's rim or shadow
    // cannot cover its neighbour's face.
    if (outline && outline->a > 0.0f) {
        // Eight copies around the glyph: a rim of the outline's colour.
        const float d = shadowOffset;
        const glm::vec2 offsets[8] = {{-d, -d}, {0, -d}, {d, -d}, {-d, 0}, {d, 0}, {-d, d}, {0, d}, {d, d}};
        for (const glm::vec2& o : offsets)
            for (const PlacedGlyph& g : layout.glyphs)
                Quad({origin.x + g.topLeft.x + o.x, origin.y + g.topLeft.y + o.y, g.size.x, g.size.y},
                     g.region, *outline);
    }
    if (shadow && shadow->a > 0.0f)
        for (const PlacedGlyph& g : layout.glyphs)
            Quad({origin.x + g.topLeft.x + shadowOffset, origin.y + g.topLeft.y + shadowOffset, g.size.x,
                  g.size.y},
                 g.region, *shadow);
    for (const PlacedGlyph& g : layout.glyphs)
        Quad({origin.x + g.topLeft.x, origin.y + g.topLeft.y, g.size.x, g.size.y}, g.region, colour);
}

}  // namespace rv
