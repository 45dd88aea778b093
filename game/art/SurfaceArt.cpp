/*
 * Paints the tileable surface textures procedurally and defines them in the picture registry by
 * name. Each definition pairs a name with a callback that returns a finished bitmap, and inside it
 * a second function gives the colour of one pixel from its position. The painters share one
 * scheme: smooth noise sets a base tone, a per-cell hash varies single tiles or planks, and
 * thresholds cut out joints, cracks and stains. They capture nothing and use fixed seeds, so no
 * state passes from one texture to another.
 */
#include "game/art/SurfaceArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Noise.h"
#include "engine/render/Paint.h"
#include "engine/render/PictureRegistry.h"

namespace rv::art {
namespace {

// Width and height in pixels. The painters below also use literal sizes such as 64, 128 and 255
// that assume 256, so this value cannot be changed alone.
constexpr int kSize = 256;

// Fills every pixel from a function of its position; the noise periods
// below divide the size, so each texture repeats without a seam.
Bitmap Texture(const std::function<glm::vec3(float x, float y)>& colourAt) {
    Bitmap b(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Painters may overshoot, since highlights multiply a colour by more than 1. Clamping
            // comes before the byte conversion because converting a float outside the byte range
            // is undefined.
            const glm::vec3 c =
                glm::clamp(colourAt(static_cast<float>(x), static_cast<float>(y)), 0.0f, 1.0f);
            // The conversion truncates rather than rounds, so 0.5 becomes 127. Alpha is fixed at
            // 255, which makes the textures opaque.
            b.Set(x, y,
                  {static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                   static_cast<uint8_t>(c.b * 255), 255});
        }
    return b;
}

// Samples noise with the given number of cells across the texture, so 16 cells are 16 pixels wide
// each. The period equals the cell count, which makes x = 256 land on the same noise as x = 0.
// Pass a whole number for cells, because the period drops any fraction. Callers scale x or y first
// to stretch the pattern: x * 4 with 32 cells gives features 2 pixels wide.
float Tiled(float x, float y, float cells, uint32_t seed, int octaves = 4) {
    const int period = static_cast<int>(cells);
    return FractalNoise({x / kSize * cells, y / kSize * cells}, seed, octaves, period);
}

glm::vec3 Rgb(uint32_t hex) {
    return glm::vec3(Hex(hex));
}

}  // namespace

void RegisterSurfacePictures(PictureRegistry& r) {
    r.Define("tex_Floor", [] {
        return Texture([](float x, float y) {
            const float tile = 64.0f;
            const float gx = std::fmod(x, tile), gy = std::fmod(y, tile);
            // Distance to the nearest side of the 64-pixel tile. With whole pixel positions,
            // columns 63, 0 and 1 fall below 2 and form the dark joint, and two lighter pixels on
            // either side look like a bevel.
            const float edge = std::min({gx, gy, tile - gx, tile - gy});
            const float n = Tiled(x, y, 16, 3);
            const int tx = static_cast<int>(x / tile), ty = static_cast<int>(y / tile);
            // Hashing the tile's index rather than the pixel gives one shade for the whole tile.
            const float tone = 0.9f + 0.12f * Hash01(tx, ty, 5);
            glm::vec3 c = Rgb(0x9EA4A8) * tone * (0.85f + 0.3f * n);
            if (edge < 2.0f)
                c *= 0.55f;
            else if (edge < 4.0f)
                c *= 1.08f;
            return c;
        });
    });
    r.Define("tex_Concrete", [] {
        return Texture([](float x, float y) {
            const float n = Tiled(x, y, 8, 11, 5);
            // The hash is taken per pixel, so a speck is a single pixel, darkened to 85 percent.
            const float speck = Hash01(static_cast<int>(x), static_cast<int>(y), 2) > 0.97f ? 0.85f : 1.0f;
            return Rgb(0x8E8C86) * (0.75f + 0.45f * n) * speck;
        });
    });
    r.Define("tex_Grass", [] {
        return Texture([](float x, float y) {
            const float n = Tiled(x, y, 8, 21, 5);
            // Scaling x by 4 squeezes the noise into upright strokes, 2 pixels wide and 8 tall per
            // cell. The weights 0.7 and 0.3 add up to 1, which keeps the blend between the two
            // greens.
            const float blades = Tiled(x * 4.0f, y, 32, 22, 2);
            return glm::mix(Rgb(0x3F6B2A), Rgb(0x7FA348), n * 0.7f + blades * 0.3f);
        });
    });
    r.Define("tex_Sand", [] {
        return Texture([](float x, float y) {
            // Twelve full waves fit the height, about 21 pixels each, so the ripples meet at top
            // and bottom. Noise shifts y by up to some 40 pixels before the sine, which bends the
            // straight lines.
            const float ripple =
                std::sin((y + Tiled(x, y, 4, 31) * 40.0f) / kSize * 6.2831853f * 12.0f) * 0.5f + 0.5f;
            const float n = Tiled(x, y, 16, 32, 3);
            return Rgb(0xD9B98A) * (0.85f + 0.1f * ripple + 0.1f * n);
        });
    });
    r.Define("tex_Brick", [] {
        return Texture([](float x, float y) {
            const float bw = 64.0f, bh = 32.0f;
            const int row = static_cast<int>(y / bh);
            // Odd rows shift by half a brick, 32 pixels, to give the running bond.
            const float ox = std::fmod(x + (row % 2) * bw * 0.5f, bw), oy = std::fmod(y, bh);
            const int col = static_cast<int>((x + (row % 2) * bw * 0.5f) / bw);
            const float n = Tiled(x, y, 16, 41);
            // Mortar returns early, so it takes the fine noise but not the shade of its brick.
            if (ox < 3.0f || oy < 3.0f) return Rgb(0xB8B0A2) * (0.8f + 0.2f * n);
            // The modulo joins the brick cut by the texture's edge: in row 1, x = 240 falls in
            // column 4 and x = 10 in column 0, and both hash as column 0.
            const float tone = 0.85f + 0.25f * Hash01(col % 4, row, 7);
            return Rgb(0x9C4A32) * tone * (0.8f + 0.35f * n);
        });
    });
    r.Define("tex_Metal", [] {
        return Texture([](float x, float y) {
            const float cell = 32.0f;
            const float cx = std::fmod(x, cell) - cell * 0.5f, cy = std::fmod(y, cell) - cell * 0.5f;
            // Neighbouring cells alternate like a chessboard. There are 8 cells per side, an even
            // number, so the alternation carries on across the seam.
            const int flip = (static_cast<int>(x / cell) + static_cast<int>(y / cell)) % 2;
            // The axes turn by 45 degrees: u runs across the ridge and v along it, and flip swaps
            // them to turn the ridge. They are not normalised, so the limits 3 and 11 below mean
            // about 2.1 and 7.8 pixels from the centre.
            const float u = flip ? cx + cy : cx - cy, v = flip ? cx - cy : cx + cy;
            const float ridge = (std::abs(u) < 3.0f && std::abs(v) < 11.0f) ? 1.0f : 0.0f;
            const float n = Tiled(x, y, 8, 51);
            glm::vec3 c = Rgb(0x7A8088) * (0.8f + 0.3f * n);
            if (ridge > 0) c = c * 1.25f + glm::vec3(0.04f);
            return c;
        });
    });
    r.Define("tex_Crate", [] {
        return Texture([](float x, float y) {
            const float plank = 256.0f / 5.0f;
            const float inPlank = std::fmod(y, plank);
            const float grain = Tiled(x * 0.25f, y * 3.0f, 8, 61, 3);
            glm::vec3 c = Rgb(0xA8733A) * (0.8f + 0.35f * grain) *
                          (0.92f + 0.1f * Hash01(static_cast<int>(y / plank), 1, 62));
            if (inPlank < 2.5f) c *= 0.45f;
            const float border = std::min({x, y, 255.0f - x, 255.0f - y});
            const float diag = std::abs(x - y);
            // The frame and the diagonal brace replace the plank colour, seams included, so they
            // look nailed on top. The outline below must come afterwards, or this assignment would
            // wipe it out.
            if (border < 22.0f || diag < 14.0f) c = Rgb(0x7B5128) * (0.85f + 0.25f * grain);
            if (std::abs(border - 22.0f) < 1.5f || std::abs(diag - 14.0f) < 1.5f) c *= 0.5f;
            return c;
        });
    });
    // Light and near grey, so the map material's colour tints them: lime
    // plaster with blotches, hairline cracks and chipped patches.
    r.Define("tex_Plaster", [] {
        return Texture([](float x, float y) {
            const float blotch = Tiled(x, y, 4, 81, 4);
            const float fine = Tiled(x, y, 32, 82, 2);
            // Noise crosses 0.5 along thin winding contours. The distance from 0.5 is near zero
            // there, so a small threshold draws hairlines, and raising it makes the cracks wider.
            const float vein = std::abs(Tiled(x, y, 8, 83, 3) - 0.5f);
            float tone = 0.86f + 0.14f * blotch + 0.05f * fine;
            if (vein < 0.012f) tone *= 0.72f;                 // cracks
            if (Tiled(x, y, 8, 84, 3) > 0.72f) tone *= 0.8f;  // chipped to the brick
            return glm::vec3(tone, tone * 0.97f, tone * 0.93f);
        });
    });
    // Corrugated sheet: ribs across, dents, and rust running down the ribs.
    r.Define("tex_Corrugated", [] {
        return Texture([](float x, float y) {
            const float rib = std::sin(x / kSize * 6.2831853f * 16.0f);
            const float dents = Tiled(x, y, 8, 91, 3);
            const float streak = Tiled(x * 4.0f, y * 0.5f, 32, 92, 3);
            glm::vec3 c = glm::vec3(0.82f + 0.14f * rib + 0.08f * (dents - 0.5f));
            // Rust fades in above the threshold instead of starting hard: a streak of 0.72 blends
            // in 30 percent of the brown.
            if (streak > 0.62f) c = glm::mix(c, Rgb(0x8A4A2A), std::min(1.0f, (streak - 0.62f) * 3.0f));
            if (std::fmod(y, 128.0f) < 2.0f) c *= 0.6f;  // the seam between sheets
            return c;
        });
    });
    // Weathered planks running across, each its own shade, with nail heads.
    r.Define("tex_Planks", [] {
        return Texture([](float x, float y) {
            const float plank = 256.0f / 8.0f;
            const int row = static_cast<int>(y / plank);
            const float grain = Tiled(x * 0.25f, y * 3.0f, 8, 101, 3);
            float tone = (0.74f + 0.3f * grain) * (0.88f + 0.16f * Hash01(row, 1, 102));
            if (std::fmod(y, plank) < 2.0f) tone *= 0.45f;
            // Each row moves its nails by 37 pixels so they do not line up. They repeat every 128
            // pixels, giving two per plank; in row 1 they sit at x = 99 and 227, each 3 by 3
            // pixels.
            const float nx = std::fmod(x + row * 37.0f, 128.0f), ny = std::fmod(y, plank);
            if (std::abs(nx - 8.0f) < 1.5f && std::abs(ny - plank * 0.5f) < 1.5f) tone *= 0.5f;
            return glm::vec3(tone, tone * 0.92f, tone * 0.84f);
        });
    });
    // Worn asphalt: grit, tar-sealed cracks, patched squares and oil stains.
    r.Define("tex_Asphalt", [] {
        return Texture([](float x, float y) {
            const float n = Tiled(x, y, 32, 71, 3);
            const float grit = Hash01(static_cast<int>(x), static_cast<int>(y), 72);
            float tone = 0.8f + 0.25f * n + 0.2f * (grit - 0.5f);
            const float wear = Tiled(x, y, 4, 73, 3);
            tone *= 0.9f + 0.25f * wear;
            const int px = static_cast<int>(x / 128.0f), py = static_cast<int>(y / 128.0f);
            // Each 128-pixel quarter decides by hash whether it has a patch. The rectangle lies
            // well inside its quarter, so the texture's edge never cuts it.
            if (Hash01(px, py, 74) > 0.6f) {  // a patch, darker and squarer than the rest
                const float gx = std::fmod(x, 128.0f), gy = std::fmod(y, 128.0f);
                if (gx > 20.0f && gx < 96.0f && gy > 30.0f && gy < 84.0f) tone *= 0.78f;
            }
            if (std::abs(Tiled(x, y, 8, 75, 3) - 0.5f) < 0.01f) tone *= 0.55f;  // sealed cracks
            if (Tiled(x, y, 8, 76, 2) > 0.74f) tone *= 0.7f;                    // oil
            return Rgb(0x3A3C40) * tone;
        });
    });
    // A wall of cast blocks laid in courses: mortar joints, each block its
    // own shade, rain streaks running down from the joints.
    r.Define("tex_Blocks", [] {
        return Texture([](float x, float y) {
            const float bw = 64.0f, bh = 32.0f;
            const int row = static_cast<int>(y / bh);
            const float sx = x + (row % 2) * bw * 0.5f;
            const float ox = std::fmod(sx, bw), oy = std::fmod(y, bh);
            const int col = static_cast<int>(sx / bw) % 4;
            const float n = Tiled(x, y, 16, 111, 4);
            const float streak = Tiled(x * 4.0f, y * 0.25f, 32, 112, 3);
            float tone = (0.86f + 0.16f * Hash01(col, row, 113)) * (0.84f + 0.26f * n);
            // Streaks darken gradually up to a cap: 0.7 gives a factor of 0.88, and from 0.85 on
            // it stays at 0.7.
            if (streak > 0.6f) tone *= 1.0f - std::min(0.3f, (streak - 0.6f) * 1.2f);
            if (Hash01(static_cast<int>(x), static_cast<int>(y), 114) > 0.985f) tone *= 0.8f;  // pores
            if (ox < 2.5f || oy < 2.5f) tone *= 0.62f;
            return glm::vec3(tone, tone * 0.99f, tone * 0.96f);
        });
    });
    // Packed earth of a village street: warm dust, scattered pebbles and
    // darker trodden patches.
    r.Define("tex_Earth", [] {
        return Texture([](float x, float y) {
            const float n = Tiled(x, y, 4, 121, 5);
            const float fine = Tiled(x, y, 32, 122, 2);
            glm::vec3 c = glm::mix(Rgb(0xB89A72), Rgb(0xD8BF93), n) * (0.95f + 0.08f * fine);
            const float trodden = Tiled(x, y, 2, 123, 3);
            // The factor reaches exactly 1 at the threshold of 0.4, so trodden patches fade out
            // with no visible rim.
            if (trodden < 0.4f) c *= 0.9f + 0.25f * trodden;
            const float stones = Tiled(x, y, 16, 124, 1);
            // The centre of a pebble, above 0.86, is lightened and the ring around it darkened,
            // which makes it look raised.
            if (stones > 0.8f) c = glm::mix(c, Rgb(0x9A8F84), 0.6f) * (stones > 0.86f ? 1.1f : 0.92f);
            return c;
        });
    });
    // Mud render over mud brick: smeared render, and where it has fallen
    // away, courses of brick with dark joints.
    r.Define("tex_MudBrick", [] {
        return Texture([](float x, float y) {
            const float smear = Tiled(x * 0.5f, y, 8, 131, 4);
            const float fine = Tiled(x, y, 32, 132, 2);
            float tone = 0.84f + 0.14f * smear + 0.06f * fine;
            if (Tiled(x, y, 4, 133, 3) > 0.64f) {  // the render is gone: bricks show
                const float bw = 48.0f, bh = 21.333f;
                const int row = static_cast<int>(y / bh);
                const float ox = std::fmod(x + (row % 2) * bw * 0.5f, bw), oy = std::fmod(y, bh);
                // This assigns the tone instead of multiplying it, so bare brick loses the smears
                // of the render. The cracks come later and therefore run over both.
                tone = (ox < 3.0f || oy < 3.0f) ? 0.6f
                                                : 0.78f + 0.12f * Hash01(static_cast<int>(x / bw), row, 134);
            }
            if (std::abs(Tiled(x, y, 8, 135, 3) - 0.5f) < 0.01f) tone *= 0.75f;  // cracks
            return glm::vec3(tone, tone * 0.95f, tone * 0.88f);
        });
    });
}

}  // namespace rv::art
