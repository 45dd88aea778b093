/*
 * Paints antialiased shapes, shadows and pictures into an RGBA bitmap on the CPU. Paths are
 * rasterised into per-pixel coverage, a colour is chosen for each covered pixel, and BlendPixel
 * composites it over what is there, so later calls land on top of earlier ones. Shadows and clips
 * first turn a path into a float mask the size of the bitmap. The current clip mask is applied in
 * BlendPixel, so it limits fills, shadows and bitmaps alike until PopClip restores the one before.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/render/Rasterizer.h"

namespace rv {

Painter::Painter(Bitmap& target) : m_target(target) {}

// Source-over with straight (not premultiplied) alpha. The caller keeps x and y inside the bitmap,
// as neither is checked here. Half-opaque paint over a half-opaque pixel gives outA = 0.5 + 0.5 *
// 0.5 = 0.75, and the new colour weighs 0.5 / 0.75, two thirds.
void Painter::BlendPixel(int x, int y, glm::vec4 c, float coverage) {
    // An empty mask means no clip, not that everything is clipped away.
    if (!m_clip.empty()) coverage *= m_clip[static_cast<size_t>(y) * Width() + x];
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    uint8_t* p = m_target.Data() + (static_cast<size_t>(y) * Width() + x) * 4;
    const float da = p[3] / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    for (int i = 0; i < 3; ++i) {
        const float d = p[i] / 255.0f;
        const float v = (c[i] * sa + d * da * (1.0f - sa)) / outA;
        p[i] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    p[3] = static_cast<uint8_t>(outA * 255.0f + 0.5f);
}

// The colour is asked for at the pixel's centre, hence the half added to x and y.
void Painter::FillGeneric(const Path& path, const void* context, ColourFn fn) {
    Rasterize(path, Width(), Height(), [&](int y, int x0, int x1, const float* coverage) {
        for (int x = x0; x < x1; ++x) {
            if (coverage[x] <= 0.0f) continue;
            BlendPixel(x, y, fn(context, {x + 0.5f, y + 0.5f}), coverage[x]);
        }
    });
}

void Painter::Fill(const Path& path, const Paint& paint) {
    // One colour serves the whole path here, so the paint is evaluated once instead of per pixel.
    if (paint.kind == Paint::Kind::Solid || paint.stops.size() == 1) {
        const glm::vec4 c = paint.At({0, 0});
        Rasterize(path, Width(), Height(), [&](int y, int x0, int x1, const float* coverage) {
            for (int x = x0; x < x1; ++x)
                if (coverage[x] > 0.0f) BlendPixel(x, y, c, coverage[x]);
        });
        return;
    }
    FillWith(path, [&paint](glm::vec2 p) { return paint.At(p); });
}

void Painter::FillOutlined(const Path& path, const Paint& paint, glm::vec4 outline, float width) {
    Fill(path, paint);
    Fill(Path::Outline(path, width), outline);
}

// Pixels the rasteriser does not report stay 0. The current clip is left out: BlendPixel or
// PushClip multiplies it in later.
std::vector<float> Painter::CoverageOf(const Path& path) const {
    std::vector<float> mask(static_cast<size_t>(Width()) * Height(), 0.0f);
    Rasterize(path, Width(), Height(), [&](int y, int x0, int x1, const float* coverage) {
        std::copy(coverage + x0, coverage + x1, mask.begin() + static_cast<ptrdiff_t>(y) * Width() + x0);
    });
    return mask;
}

// Each pass averages rows from mask into tmp, then columns back into mask, so the result ends
// where it began. A running sum makes the cost independent of the radius: with radius 2, going
// from x = 4 to 5 adds column 7 and drops column 2. Indices past an edge repeat the edge pixel.
void Painter::Blur(std::vector<float>& mask, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<float> tmp(mask.size());
    const float norm = 1.0f / (2 * radius + 1);
    // Three box passes come close to a gaussian.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            float sum = 0.0f;
            const float* row = &mask[static_cast<size_t>(y) * w];
            for (int x = -radius; x <= radius; ++x) sum += row[std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[static_cast<size_t>(y) * w + x] = sum * norm;
                sum += row[std::min(x + radius + 1, w - 1)] - row[std::max(x - radius, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            float sum = 0.0f;
            for (int y = -radius; y <= radius; ++y)
                sum += tmp[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + x];
            for (int y = 0; y < h; ++y) {
                mask[static_cast<size_t>(y) * w + x] = sum * norm;
                sum += tmp[static_cast<size_t>(std::min(y + radius + 1, h - 1)) * w + x] -
                       tmp[static_cast<size_t>(std::max(y - radius, 0)) * w + x];
            }
        }
    }
}

// The shadow also covers the area under the shape, so paint it before the shape's fill. A blur of
// 8 gives radius 4, and three passes spread it up to 12 pixels. Masks up to 0.002, about half an
// 8-bit step, are skipped.
void Painter::Shadow(const Path& path, glm::vec2 offset, float blur, glm::vec4 colour) {
    std::vector<float> mask = CoverageOf(path.Translated(offset));
    Blur(mask, Width(), Height(), static_cast<int>(std::round(blur / 2.0f)));
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (const float m = mask[static_cast<size_t>(y) * Width() + x]; m > 0.002f)
                BlendPixel(x, y, colour, m);
}

// Shades the part of the shape that its moved, blurred copy leaves uncovered: inside 1 and moved
// 0.25 give 0.75. Multiplying by the inside coverage keeps it within the path. Call it after the
// fill, which would otherwise cover it.
void Painter::InnerShadow(const Path& path, glm::vec2 offset, float blur, glm::vec4 colour) {
    const std::vector<float> inside = CoverageOf(path);
    std::vector<float> moved = CoverageOf(path.Translated(offset));
    Blur(moved, Width(), Height(), static_cast<int>(std::round(blur / 2.0f)));
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            const size_t i = static_cast<size_t>(y) * Width() + x;
            const float m = inside[i] * (1.0f - moved[i]);
            if (m > 0.002f) BlendPixel(x, y, colour, m);
        }
}

// `transform` takes source pixels to target pixels and must be invertible, since each target pixel
// is mapped back to find its texels.
void Painter::DrawBitmap(const Bitmap& source, const glm::mat3& transform, glm::vec4 tint) {
    if (source.Empty()) return;
    const float sw = static_cast<float>(source.Width()), sh = static_cast<float>(source.Height());
    const Path area = Path::Rect(0, 0, sw, sh).Transformed(transform);
    const glm::mat3 inverse = glm::inverse(transform);
    const auto texel = [&](int x, int y) {
        const glm::u8vec4 c =
            source.At(std::clamp(x, 0, source.Width() - 1), std::clamp(y, 0, source.Height() - 1));
        return glm::vec4(c) / 255.0f;
    };
    Rasterize(area, Width(), Height(), [&](int y, int x0, int x1, const float* coverage) {
        for (int x = x0; x < x1; ++x) {
            if (coverage[x] <= 0.0f) continue;
            // Texel centres lie at halves, so 0.5 comes off again: untransformed, target pixel 10
            // maps to exactly 10 and reads texel 10 unblended.
            const glm::vec2 s = glm::vec2(inverse * glm::vec3(x + 0.5f, y + 0.5f, 1.0f)) - 0.5f;
            // Floor, not a plain cast: at s.x = -0.5 it gives -1 and fx = 0.5, where truncation
            // would give a negative weight. `texel` clamps the -1 to the edge.
            const int ix = static_cast<int>(std::floor(s.x)), iy = static_cast<int>(std::floor(s.y));
            const float fx = s.x - ix, fy = s.y - iy;
            // Bilinear in premultiplied form, so transparent texels do not darken edges.
            glm::vec4 acc(0.0f);
            const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            const glm::vec4 taps[4] = {texel(ix, iy), texel(ix + 1, iy), texel(ix, iy + 1),
                                       texel(ix + 1, iy + 1)};
            for (int k = 0; k < 4; ++k)
                acc += glm::vec4(glm::vec3(taps[k]) * taps[k].a, taps[k].a) * weights[k];
            if (acc.a <= 0.0f) continue;
            // Back to straight alpha, as BlendPixel expects; the check above keeps the division
            // from meeting zero.
            const glm::vec4 colour(glm::vec3(acc) / acc.a * glm::vec3(tint), acc.a * tint.a);
            BlendPixel(x, y, colour, coverage[x]);
        }
    });
}

void Painter::PushClip(const Path& path) {
    std::vector<float> mask = CoverageOf(path);
    // Clips nest by multiplying, so m_clip already holds the intersection of every open clip.
    if (!m_clip.empty())
        for (size_t i = 0; i < mask.size(); ++i) mask[i] *= m_clip[i];
    // The outer mask is saved even when empty, so the matching PopClip brings back the unclipped
    // state.
    m_clipStack.push_back(std::move(m_clip));
    m_clip = std::move(mask);
}

void Painter::PopClip() {
    if (m_clipStack.empty()) {
        m_clip.clear();
        return;
    }
    m_clip = std::move(m_clipStack.back());
    m_clipStack.pop_back();
}

}  // namespace rv
