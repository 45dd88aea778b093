/*
 * Paints the large pictures of the menus in code and hands them to the registry as named drawing
 * functions. Each picture function makes its own Bitmap, wraps a Painter around it, layers shapes
 * from back to front and returns the bitmap. Since later fills cover earlier ones, the order of
 * calls is what gives depth: sky first, then glows, far ridges or buildings, near objects, the
 * ground, and a vignette over the scene. The helpers keep no state between calls; sizes come in as
 * fractions of w and h, and variety comes from the fixed seeds passed down to them.
 */
#include "game/art/TileArt.h"

#include <cmath>
#include <functional>

#include "engine/render/Noise.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureRegistry.h"
#include "game/art/ArtKit.h"
#include "game/art/AvatarArt.h"
#include "game/art/IconShapes.h"
#include "game/art/WeaponArt.h"

namespace rv::art {
namespace {

constexpr float kPi = 3.14159265f;

// ---- landscape pieces ---------------------------------------------------------

void Sky(Painter& p, float w, float h, glm::vec4 top, glm::vec4 horizon, float horizonY) {
    // Covers the whole canvas although the gradient ends at horizonY, so it has to be the first
    // layer of a scene; called later it would paint over what is already there.
    p.Fill(Path::Rect(0, 0, w, h), Paint::Linear({0, 0}, {0, horizonY}, top, horizon));
}

void Glow(Painter& p, glm::vec2 at, float radius, glm::vec4 colour) {
    // Fades to the same colour at zero alpha rather than to plain transparent black, so the rim of
    // the glow does not turn grey on its way out.
    p.Fill(Path::Circle(at, radius), Paint::Radial(at, radius, colour, WithAlpha(colour, 0.0f)));
}

// A range of hills or mountains: a noisy line across the picture, filled below.
void Ridge(Painter& p, float w, float h, float baseY, float amplitude, float frequency, uint32_t seed,
           glm::vec4 colour, bool sharp = false) {
    // The contour starts at the bottom left corner and ends at the bottom right, so the fill
    // reaches the foot of the canvas. A ridge therefore hides all that was drawn below its line,
    // and ranges must be painted from far to near.
    Path::Contour pts{{0, h}};
    for (int i = 0; i <= 96; ++i) {
        const float x = w * i / 96.0f;
        // Dividing by w ties the shape to the picture and not to its pixels: with a frequency of
        // 0.6 the line crosses 4.8 units of noise at any width. More octaves give the sharp
        // variant a rougher line.
        float n = FractalNoise({x * frequency / w * 8.0f, 0.5f}, seed, sharp ? 5 : 3);
        // Folds the noise around its middle, so that 0.5 becomes 1 and both 0 and 1 become 0. The
        // crease at the fold is what makes pointed crests instead of rounded hills.
        if (sharp) n = 1.0f - std::abs(n * 2.0f - 1.0f);
        // y grows downward, so subtracting lifts the line: baseY is the level where the noise is
        // zero, and amplitude is the rise where it is one.
        pts.push_back({x, baseY - n * amplitude});
    }
    pts.push_back({w, h});
    p.Fill(Path::FromPoints(pts), colour);
}

void Skyline(Painter& p, float w, float h, float baseY, float minH, float maxH, uint32_t seed,
             glm::vec4 colour, glm::vec4 windows) {
    // Starts a little left of the canvas so the first building is cut by the edge instead of
    // lining up with it.
    float x = -5;
    int i = 0;
    while (x < w) {
        // The second argument of Hash01 picks a separate value for each property of building i: 1
        // for width, 2 for height, 3 for the mast, 4 for the gap. Reusing a number would tie two
        // properties together, for example making every wide building tall.
        const float bw = 18 + Hash01(i, 1, seed) * 36;
        const float bh = minH + Hash01(i, 2, seed) * (maxH - minH);
        // The wall runs from the roof down to the bottom of the canvas, not just to baseY, so no
        // sky shows under it. Callers cover the lower part with ground, water or a nearer skyline.
        p.Fill(Path::Rect(x, baseY - bh, bw + 1, h - baseY + bh), colour);
        if (Hash01(i, 3, seed) > 0.7f) p.Fill(Path::Rect(x + bw * 0.45f, baseY - bh - 10, 2, 10), colour);
        // A window colour with zero alpha, such as glm::vec4(0), means an unlit skyline and skips
        // the loops. Windows are lit by their pixel position, so moving or resizing the buildings
        // also changes which ones are lit.
        if (windows.a > 0)
            for (float wy = baseY - bh + 6; wy < baseY - 4; wy += 8)
                for (float wx = x + 4; wx < x + bw - 4; wx += 7)
                    if (Hash01(static_cast<int>(wx), static_cast<int>(wy), seed) > 0.62f)
                        p.Fill(Path::Rect(wx, wy, 3, 4), windows);
        // The step is at least the width plus 2, so the loop always moves on. The wall was drawn
        // one pixel wider than bw, which leaves a gap of about 1 pixel at the least.
        x += bw + 2 + Hash01(i, 4, seed) * 6;
        ++i;
    }
}

void Pines(Painter& p, float w, float baseY, float size, int count, uint32_t seed, glm::vec4 colour) {
    for (int i = 0; i < count; ++i) {
        // Gives each tree its own slot of w / count and shifts it by up to 0.8 of that slot, so
        // the trees look scattered but still spread over the full width without bunching up.
        const float x = w * (i + Hash01(i, 7, seed) * 0.8f) / count;
        const float s = size * (0.7f + 0.6f * Hash01(i, 8, seed));
        Path tree;
        for (int k = 0; k < 3; ++k) {
            // The three tiers overlap and narrow upward. Measured above baseY, the lowest runs
            // from 0.05s to 0.6s, the next from 0.35s to 0.9s and the top one from 0.65s to 1.2s,
            // so a tree stands 1.2 times s tall.
            const float y = baseY - s * (0.35f + k * 0.3f);
            tree.Add(Path::FromPoints({{x - s * (0.32f - k * 0.07f), y + s * 0.3f},
                                       {x, y - s * 0.25f},
                                       {x + s * (0.32f - k * 0.07f), y + s * 0.3f}}));
        }
        tree.Add(Path::Rect(x - s * 0.04f, baseY - s * 0.1f, s * 0.08f, s * 0.12f));
        p.Fill(tree, colour);
    }
}

void Stars(Painter& p, float w, float h, int count, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        // h is the height of the band that gets stars, not of the canvas: callers pass the horizon
        // or a part of the picture so that none land on the ground.
        const glm::vec2 at(Hash01(i, 1, seed) * w, Hash01(i, 2, seed) * h);
        p.Fill(Path::Circle(at, 0.6f + Hash01(i, 3, seed) * 1.2f),
               glm::vec4(1, 1, 1, 0.4f + 0.6f * Hash01(i, 4, seed)));
    }
}

void Ground(Painter& p, float w, float h, float y, glm::vec4 near, glm::vec4 far) {
    // The parameters come as near then far, but the gradient runs downward from y and so takes far
    // first. Swapping them at a call puts the foreground tone at the horizon.
    p.Fill(Path::Rect(0, y, w, h - y), Paint::Vertical(y, h, far, near));
}

// ---- the game's own maps ----------------------------------------------------

// A walled compound in the desert: a long wall with a gate and two towers.
void Compound(Painter& p, float w, float h, float horizon) {
    Sky(p, w, h, Hex(0x4A86C8), Hex(0xF2D6A6), horizon);
    Glow(p, {w * 0.2f, h * 0.26f}, h * 0.45f, Hex(0xFFF1C1, 0.7f));
    Ridge(p, w, h, horizon, h * 0.08f, 0.6f, 4, Hex(0xC9A57A));
    // The wall hangs from the horizon but stands on a fixed foot. On a 216 pixel tall tile the
    // horizon is 133.9, so the wall runs from about 123 to 173.
    const float wallTop = horizon - h * 0.05f, wallBase = h * 0.8f;
    p.Fill(Path::Rect(0, wallTop, w, wallBase - wallTop), Hex(0xB59F80));
    for (int i = 0; i < 14; ++i)  // weathered blocks
        p.Fill(Path::Rect(Hash01(i, 1, 51) * w, wallTop + Hash01(i, 2, 51) * (wallBase - wallTop) * 0.8f,
                          12 + Hash01(i, 3, 51) * 26, 5),
               Hex(0x8E7A60, 0.45f));
    p.Fill(Path::Rect(0, wallTop, w, 4), Hex(0xD2BE9C));
    // The gate: a dark opening under a lintel.
    p.Fill(Path::Rect(w * 0.44f, wallTop + h * 0.04f, w * 0.12f, wallBase - wallTop - h * 0.04f),
           Hex(0x3B3026));
    p.Fill(Path::Rect(w * 0.42f, wallTop - h * 0.02f, w * 0.16f, h * 0.06f), Hex(0x9C8566));
    for (float x : {0.16f, 0.78f}) {  // towers with a roof and a slit
        // The towers are painted after the wall and share its foot, so they stand in front of it
        // and rise 0.3h above its top edge.
        const float cx = w * x, top = wallTop - h * 0.3f;
        p.Fill(Path::Rect(cx - w * 0.05f, top, w * 0.1f, wallBase - top), Hex(0xA38C6C));
        p.Fill(Path::Rect(cx - w * 0.065f, top - h * 0.03f, w * 0.13f, h * 0.035f), Hex(0x5B4A3A));
        p.Fill(Path::Rect(cx - w * 0.02f, top + h * 0.06f, w * 0.04f, h * 0.05f), Hex(0x2C241C));
    }
    for (int i = 0; i < 9; ++i)  // sandbags along the foot of the wall
        p.Fill(Path::Ellipse({w * (0.05f + i * 0.11f), wallBase + 2}, w * 0.04f, h * 0.025f), Hex(0xC2AC82));
    // Drawn last, from just below the centres of the sandbags, so the ground cuts off their lower
    // halves and they seem to rest on it.
    Ground(p, w, h, wallBase + 4, Hex(0xE2C18E), Hex(0xCFAE7C));
}

// A village of flat-roofed plaster houses, a dome and palms.
void Village(Painter& p, float w, float h, float horizon) {
    Sky(p, w, h, Hex(0x7FA6C9), Hex(0xF5E2C0), horizon);
    Glow(p, {w * 0.8f, h * 0.22f}, h * 0.4f, Hex(0xFFF4D6, 0.7f));
    p.Fill(Path::Circle({w * 0.8f, h * 0.22f}, h * 0.06f), Hex(0xFFF8E8));
    const float base = h * 0.82f;
    // The dome goes in before the houses so that their walls cover its lower part and it appears
    // to rise from behind the roofs.
    p.Fill(Path::Ellipse({w * 0.62f, horizon - h * 0.04f}, w * 0.07f, h * 0.12f), Hex(0xE7DCC4));
    float x = -6;
    // The condition tests x while i only numbers the houses for the hash. Each one is at least a
    // tenth of the width, so the row ends after ten houses at most.
    for (int i = 0; x < w; ++i) {
        const float bw = w * (0.1f + Hash01(i, 1, 61) * 0.1f);
        const float bh = h * (0.16f + Hash01(i, 2, 61) * 0.2f);
        const glm::vec4 wall = Hash01(i, 3, 61) > 0.5f ? Hex(0xE9DDC2) : Hex(0xD8C3A0);
        p.Fill(Path::Rect(x, base - bh, bw, bh), wall);
        p.Fill(Path::Rect(x, base - bh, bw, 3), Hex(0xBFA987));
        p.Fill(Path::Rect(x + bw * 0.35f, base - bh * 0.45f, bw * 0.22f, bh * 0.45f), Hex(0x5A4130));
        // Only taller houses get a window. It sits between 0.66 and 0.8 of the wall height, clear
        // of the door, which reaches up to 0.45.
        if (bh > h * 0.22f)
            p.Fill(Path::Rect(x + bw * 0.15f, base - bh * 0.8f, bw * 0.14f, bh * 0.14f), Hex(0x3E3328));
        x += bw + 2;
    }
    for (float px : {0.08f, 0.46f, 0.9f}) {  // palms
        const float cx = w * px, top = horizon - h * 0.2f;
        p.Fill(Path::Stroke({{cx, base}, {cx + 6, top}}, 4), Hex(0x6B5034));
        for (int k = 0; k < 6; ++k) {
            // Six fronds fan out from -2.6 to -0.35 radians. The sine is negative throughout, so
            // subtracting it moves each tip down, and 0.04h is added on top: the first tip ends
            // about 11 pixels below the crown on a 216 pixel tile, which makes the fronds droop.
            const float a = -2.6f + k * 0.45f;
            p.Fill(
                Path::Stroke({{cx + 6, top},
                              {cx + 6 + std::cos(a) * w * 0.06f, top - std::sin(a) * h * 0.02f + h * 0.04f}},
                             3),
                Hex(0x4E7A35));
        }
    }
    Ground(p, w, h, base, Hex(0xE8CC98), Hex(0xD6B884));
}

// A yard of stacked containers under a gantry crane, on asphalt.
void Yard(Painter& p, float w, float h, float horizon) {
    Sky(p, w, h, Hex(0x8A9AAC), Hex(0xD5DADF), horizon);
    const float base = h * 0.8f;
    // The crane behind the stacks.
    const glm::vec4 crane = Hex(0xD9A521);
    for (float x : {0.2f, 0.7f})
        p.Fill(Path::Rect(w * x, horizon - h * 0.42f, 6, base - horizon + h * 0.42f), crane);
    p.Fill(Path::Rect(w * 0.12f, horizon - h * 0.44f, w * 0.72f, 8), crane);
    p.Fill(Path::Rect(w * 0.42f, horizon - h * 0.44f + 8, 2, h * 0.18f), Hex(0x2C2F33));
    const uint32_t colours[] = {0x2F5C8E, 0x3F7A4E, 0xB0482E, 0xC9A02C, 0x7B8792, 0x8E3A2C};
    const float cw = w * 0.16f, ch = h * 0.11f;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 7; ++i) {
            // The bottom row is always complete, and only the upper rows leave out containers,
            // which gives the stacks an uneven top.
            if (row > 0 && Hash01(i, row, 71) > 0.6f) continue;
            // The row starts left of the canvas, and seven containers run past the right edge, so
            // the bottom row has no open end. Odd rows shift by 0.3 of a container so the joints
            // do not line up.
            const float cx = i * (cw + 3) - w * 0.04f + (row % 2) * cw * 0.3f;
            const float cy = base - (row + 1) * (ch + 2);
            // The factor stays just under 6 so that the cast cannot reach past the sixth colour: a
            // hash of 0.5 gives 2.995 and picks index 2, and even a hash of 1 gives 5.99 and picks
            // index 5.
            const glm::vec4 c = Hex(colours[static_cast<size_t>(Hash01(i, row + 5, 71) * 5.99f)]);
            p.Fill(Path::Rect(cx, cy, cw, ch), c);
            for (float rx = cx + 4; rx < cx + cw - 2; rx += 6)  // the ribs
                p.Fill(Path::Rect(rx, cy + 2, 1.5f, ch - 4), Hex(0x000000, 0.18f));
        }
    // A shed with a corrugated roof at the right.
    p.Fill(Path::Rect(w * 0.8f, base - h * 0.2f, w * 0.22f, h * 0.2f), Hex(0x9AA3AB));
    p.Fill(Path::FromPoints(
               {{w * 0.78f, base - h * 0.2f}, {w * 0.91f, base - h * 0.28f}, {w * 1.02f, base - h * 0.2f}}),
           Hex(0x6F7880));
    Ground(p, w, h, base, Hex(0x3A3D41), Hex(0x55595E));
    p.Fill(Path::Rect(0, base + (h - base) * 0.5f, w, 3), Hex(0xE6C63A, 0.8f));  // a painted lane line
}

// ---- episode themes -----------------------------------------------------------

void Landscape(Painter& p, const std::string& theme, float w, float h) {
    // Every theme shares this horizon, at 0.62 of the height. Names are matched exactly and
    // anything unknown falls through to the night scene, so a new entry in EpisodeThemes needs its
    // own branch here.
    const float horizon = h * 0.62f;
    if (theme == "Compound") {
        Compound(p, w, h, horizon);
    } else if (theme == "Village") {
        Village(p, w, h, horizon);
    } else if (theme == "Yard") {
        Yard(p, w, h, horizon);
    } else if (theme == "Desert") {
        Sky(p, w, h, Hex(0x3D7CC9), Hex(0xF6D29B), horizon);
        Glow(p, {w * 0.72f, h * 0.3f}, h * 0.5f, Hex(0xFFF1C1, 0.8f));
        p.Fill(Path::Circle({w * 0.72f, h * 0.3f}, h * 0.07f), Hex(0xFFF8E1));
        Ridge(p, w, h, horizon, h * 0.16f, 0.7f, 3, Hex(0xC89B6A));
        p.Fill(
            Path::FromPoints({{w * 0.18f, horizon}, {w * 0.28f, horizon - h * 0.2f}, {w * 0.38f, horizon}}),
            Hex(0xB8875A));
        Ridge(p, w, h, h * 0.8f, h * 0.14f, 0.5f, 9, Hex(0xE0B27A));
        // No Ground call is needed here, because this last dune already fills the picture down to
        // its lower edge.
        Ridge(p, w, h, h * 0.95f, h * 0.1f, 0.4f, 12, Hex(0xEDC48E));
    } else if (theme == "City") {
        Sky(p, w, h, Hex(0x6A8FB8), Hex(0xF0C9A0), horizon);
        Skyline(p, w, h, horizon + h * 0.05f, h * 0.12f, h * 0.32f, 5, Hex(0x7C8797), glm::vec4(0));
        // The nearer skyline is darker, sits lower and has lit windows, while the far one is paler
        // and unlit. That contrast in tone is what separates the two rows.
        Skyline(p, w, h, horizon + h * 0.18f, h * 0.1f, h * 0.36f, 8, Hex(0x3E4756), Hex(0xF7D58A, 0.7f));
        Ground(p, w, h, h * 0.86f, Hex(0x2A2E35), Hex(0x4A505A));
    } else if (theme == "Snow") {
        Sky(p, w, h, Hex(0x7FA7D6), Hex(0xE8F0F8), horizon);
        Ridge(p, w, h, horizon, h * 0.34f, 0.9f, 21, Hex(0xA9BCD3), true);
        Ridge(p, w, h, horizon + h * 0.08f, h * 0.26f, 0.8f, 24, Hex(0xEEF3F9), true);
        Pines(p, w, h * 0.86f, h * 0.22f, 14, 4, Hex(0x2F4A3F));
        Ground(p, w, h, h * 0.85f, Hex(0xFFFFFF), Hex(0xDDE6F0));
    } else if (theme == "Forest") {
        Sky(p, w, h, Hex(0x5B9BD5), Hex(0xD9EBC8), horizon);
        Ridge(p, w, h, horizon, h * 0.18f, 0.8f, 31, Hex(0x6E9A78));
        Pines(p, w, horizon + h * 0.1f, h * 0.2f, 22, 5, Hex(0x3D6B4A));
        Pines(p, w, h * 0.95f, h * 0.34f, 10, 6, Hex(0x1F3D2A));
        // The ground starts above the foot of the near pines, at 0.92h against 0.95h, so it hides
        // the ends of their trunks. The snow scene does the same by a smaller margin.
        Ground(p, w, h, h * 0.92f, Hex(0x26422B), Hex(0x35573A));
    } else if (theme == "Harbour") {
        Sky(p, w, h, Hex(0x4C7DB0), Hex(0xF3D7B5), horizon);
        Glow(p, {w * 0.3f, horizon}, h * 0.5f, Hex(0xFFE0A8, 0.7f));
        Skyline(p, w, h, horizon, h * 0.05f, h * 0.14f, 41, Hex(0x6D7C8C), glm::vec4(0));
        // Container cranes.
        for (float x : {0.62f, 0.78f}) {
            const float cx = w * x;
            p.Fill(Path::Rect(cx - 3, horizon - h * 0.42f, 6, h * 0.42f), Hex(0x3A4552));
            p.Fill(Path::Rect(cx - w * 0.12f, horizon - h * 0.42f, w * 0.2f, 5), Hex(0x3A4552));
            p.Fill(Path::Stroke({{cx, horizon - h * 0.5f}, {cx - w * 0.1f, horizon - h * 0.41f}}, 2),
                   Hex(0x3A4552));
        }
        // The water has to follow the skyline and cranes, since the buildings are filled down to
        // the bottom of the canvas and would otherwise stand in the sea.
        p.Fill(Path::Rect(0, horizon, w, h - horizon),
               Paint::Vertical(horizon, h, Hex(0x5E86A8), Hex(0x1F3B57)));
        for (int i = 0; i < 30; ++i)
            p.Fill(Path::Rect(Hash01(i, 1, 9) * w, horizon + Hash01(i, 2, 9) * (h - horizon),
                              10 + Hash01(i, 3, 9) * 30, 1.5f),
                   glm::vec4(1, 1, 1, 0.25f));
        p.Fill(Path::FromPoints({{w * 0.08f, h * 0.8f},
                                 {w * 0.46f, h * 0.8f},
                                 {w * 0.42f, h * 0.88f},
                                 {w * 0.12f, h * 0.88f}}),
               Hex(0x2B3440));
        p.Fill(Path::Rect(w * 0.22f, h * 0.72f, w * 0.1f, h * 0.08f), Hex(0x2B3440));
    } else {  // Night
        Sky(p, w, h, Hex(0x0B1026), Hex(0x2B3A67), horizon);
        Stars(p, w, horizon, 90, 77);
        p.Fill(Path::Circle({w * 0.78f, h * 0.2f}, h * 0.08f), Hex(0xF4F1DE));
        // Unlike the desert sun, the halo is laid over the disc, so it tints the moon as well as
        // the sky around it.
        Glow(p, {w * 0.78f, h * 0.2f}, h * 0.3f, Hex(0xCFD8FF, 0.3f));
        Skyline(p, w, h, horizon + h * 0.12f, h * 0.1f, h * 0.38f, 13, Hex(0x141A2E), Hex(0xFFD36E, 0.9f));
        Ground(p, w, h, h * 0.86f, Hex(0x07090F), Hex(0x141A2E));
    }
}

void Frame(Painter& p, float w, float h, float radius) {
    // The vignette comes first so that it darkens the scene but not the two border lines.
    Vignette(p, 0.45f);
    p.Fill(Path::Outline(Path::RoundedRect(3, 3, w - 6, h - 6, radius - 2), 1.5f), glm::vec4(1, 1, 1, 0.25f));
    p.Fill(Path::Outline(Path::RoundedRect(1, 1, w - 2, h - 2, radius), 2.5f), kInk);
}

Bitmap Episode(const std::string& theme) {
    const float w = 384, h = 216;
    Bitmap b(static_cast<int>(w), static_cast<int>(h));
    Painter p(b);
    p.PushClip(Path::RoundedRect(1, 1, w - 2, h - 2, 14));
    Landscape(p, theme, w, h);
    Frame(p, w, h, 14);
    p.PopClip();
    // Frame drew this line while the clip was active, and the clip follows the same rounded edge,
    // so any part of the stroke outside it was lost. Drawing it again after PopClip gives the
    // border its full width. The radius of 14 must match in the clip, the frame and this outline.
    p.Fill(Path::Outline(Path::RoundedRect(1, 1, w - 2, h - 2, 14), 2.5f), kInk);
    return b;
}

// ---- mode cards ---------------------------------------------------------------

void Silhouette(Painter& p, const std::string& weapon, glm::vec2 centre, float width, float angle,
                glm::vec4 tint) {
    const Bitmap sil = DrawWeaponSilhouette(weapon);
    const float scale = width / sil.Width();
    // The matrices apply from right to left: the bitmap is moved so its middle is at the origin,
    // then scaled, turned and placed at centre. Without the first step it would swing around its
    // corner. A 320 pixel wide silhouette drawn at 243.2 gets a scale of 0.76, and its height
    // shrinks with it.
    const glm::mat3 t = Translate2D(centre) * Rotate2D(angle) * Scale2D({scale, scale}) *
                        Translate2D({-sil.Width() * 0.5f, -sil.Height() * 0.5f});
    p.DrawBitmap(sil, t, tint);
}

void Bust(Painter& p, glm::vec2 at, float s, glm::vec4 colour) {
    // Head and shoulders form one path so that they share a single shadow, gradient and outline.
    // The head ends 0.07s above the shoulders, which leaves a narrow neck gap.
    Path body = Path::Circle(at + glm::vec2(0, -s * 0.35f), s * 0.28f);
    body.Add(Path::RoundedRect(at.x - s * 0.5f, at.y, s, s * 0.6f, s * 0.3f));
    p.Shadow(body, {0, 4}, 8, glm::vec4(0, 0, 0, 0.5f));
    p.Fill(body,
           Paint::Vertical(at.y - s * 0.6f, at.y + s * 0.6f, Shade(colour, 0.25f), Shade(colour, -0.3f)));
    p.Fill(Path::Outline(body, 2.5f), kInk);
}

void Shield(Painter& p, glm::vec2 at, float s, glm::vec4 colour) {
    const Path shield = Path::FromPoints({{at.x - s * 0.45f, at.y - s * 0.5f},
                                          {at.x + s * 0.45f, at.y - s * 0.5f},
                                          {at.x + s * 0.45f, at.y},
                                          {at.x, at.y + s * 0.6f},
                                          {at.x - s * 0.45f, at.y}});
    // The shadow lies under the glossy body and the star on top of both. The point reaches 0.6s
    // down but the top only 0.5s up, so the star is raised slightly to sit in the broad part.
    p.Shadow(shield, {0, 4}, 8, glm::vec4(0, 0, 0, 0.5f));
    Glossy(p, shield, colour, 3.0f);
    p.Fill(Path::Star({at.x, at.y - s * 0.05f}, s * 0.22f, s * 0.09f), glm::vec4(1, 1, 1, 0.9f));
}

Bitmap ModeCard(const std::string& mode) {
    const float w = 256, h = 320;
    struct Theme {
        uint32_t top, bottom;
    };
    // A mode without a case here gets the blue theme, and the chain further down gives it the two
    // shields. TeamsUp relies on both defaults, so a new mode needs a case in each place.
    const Theme theme = mode == "Sniper"      ? Theme{0x2D6A8E, 0x0E2233}
                        : mode == "Assault"   ? Theme{0xA2462B, 0x2E110A}
                        : mode == "TDM"       ? Theme{0x6C3A9B, 0x1D0E2E}
                        : mode == "Galting"   ? Theme{0x7D7A2A, 0x23220A}
                        : mode == "Companion" ? Theme{0x2E8B57, 0x0C2616}
                                              : Theme{0x2F5FAF, 0x0D1B36};
    Bitmap b(static_cast<int>(w), static_cast<int>(h));
    Painter p(b);
    const Path card = Path::RoundedRect(1, 1, w - 2, h - 2, 18);
    p.PushClip(card);
    p.Fill(Path::Rect(0, 0, w, h), Paint::Vertical(0, h, Hex(theme.top), Hex(theme.bottom)));
    for (int i = 0; i < 6; ++i) {
        // The stripes lean 120 pixels to the right on their way up, so the first one starts
        // outside the left edge to reach the upper left part of the card.
        const float x = -60 + i * 70.0f;
        p.Fill(Path::FromPoints({{x, h}, {x + 30, h}, {x + 150, 0}, {x + 120, 0}}),
               glm::vec4(1, 1, 1, 0.05f));
    }
    const glm::vec2 c(w * 0.5f, h * 0.42f);
    Glow(p, c, w * 0.55f, glm::vec4(1, 1, 1, 0.22f));
    const glm::vec4 white(1, 1, 1, 0.95f);
    if (mode == "Sniper") {
        // The shift is the centre minus half the reticle's size of 0.8w: 128 - 102.4 = 25.6 across
        // and 134.4 - 102.4 = 32 down.
        p.Fill(Reticle(w * 0.8f).Translated({w * 0.1f, c.y - w * 0.4f}), glm::vec4(1, 1, 1, 0.35f));
        Silhouette(p, "sniper_Barrett_M82", c + glm::vec2(0, 10), w * 1.0f, -0.12f, white);
    } else if (mode == "Assault") {
        Silhouette(p, "assault_AK47", c, w * 0.95f, -0.3f, white);
    } else if (mode == "TDM") {
        Silhouette(p, "assault_M4", c, w * 0.9f, -0.6f, white);
        // Adding kPi turns this rifle half a circle further, so it crosses the first one and
        // points the opposite way.
        Silhouette(p, "assault_SC_Rifle", c, w * 0.9f, 0.6f + kPi, white);
    } else if (mode == "Galting") {
        Silhouette(p, "heavy_M134_GAU_17", c, w * 0.95f, -0.15f, white);
    } else if (mode == "Companion") {
        Bust(p, c + glm::vec2(-40, 30), 80, Hex(0x6E7F3F));
        Bust(p, c + glm::vec2(40, 30), 80, Hex(0x4A5A6A));
    } else {
        Shield(p, c + glm::vec2(-36, 0), 100, Hex(0x2F7FD8));
        Shield(p, c + glm::vec2(36, 10), 100, Hex(0xD9412E));
    }
    // A dark band at the foot for the mode's name.
    p.Fill(Path::Rect(0, h * 0.76f, w, h * 0.24f),
           Paint::Vertical(h * 0.76f, h, glm::vec4(0, 0, 0, 0.35f), glm::vec4(0, 0, 0, 0.7f)));
    p.Fill(Path::Rect(0, h * 0.76f, w, 3), Hex(0xF39C1F));
    Frame(p, w, h, 18);
    p.PopClip();
    // Repeats the border outside the clip for the same reason as in Episode; card serves as both
    // clip and outline, so those two cannot drift apart.
    p.Fill(Path::Outline(card, 2.5f), kInk);
    return b;
}

// ---- backgrounds -----------------------------------------------------------------

void Watchtower(Painter& p, float x, float base, float s, glm::vec4 c) {
    // s is the height of the legs; with cabin and roof the tower reaches 1.4s. The cabin floor
    // lies at 0.98s, slightly below the tops of the legs, so no gap shows between them.
    p.Fill(Path::Stroke({{x - s * 0.3f, base}, {x - s * 0.15f, base - s}}, s * 0.05f), c);
    p.Fill(Path::Stroke({{x + s * 0.3f, base}, {x + s * 0.15f, base - s}}, s * 0.05f), c);
    p.Fill(Path::Stroke({{x - s * 0.25f, base - s * 0.2f}, {x + s * 0.2f, base - s * 0.7f}}, s * 0.03f), c);
    p.Fill(Path::Stroke({{x + s * 0.25f, base - s * 0.2f}, {x - s * 0.2f, base - s * 0.7f}}, s * 0.03f), c);
    p.Fill(Path::Rect(x - s * 0.25f, base - s * 1.2f, s * 0.5f, s * 0.22f), c);
    p.Fill(Path::FromPoints(
               {{x - s * 0.32f, base - s * 1.2f}, {x, base - s * 1.4f}, {x + s * 0.32f, base - s * 1.2f}}),
           c);
}

void Soldier(Painter& p, float x, float base, float s, glm::vec4 c) {
    // The parts are collected in one path and filled once in a single flat colour. The legs begin
    // at 0.42s and the torso ends at 0.4s, so they overlap and the figure stays in one piece,
    // about 0.99s tall.
    Path body = Path::Circle({x, base - s * 0.9f}, s * 0.09f);
    body.Add(Path::RoundedRect(x - s * 0.12f, base - s * 0.8f, s * 0.24f, s * 0.4f, s * 0.06f));
    body.Add(Path::Stroke({{x - s * 0.06f, base - s * 0.42f}, {x - s * 0.1f, base}}, s * 0.09f));
    body.Add(Path::Stroke({{x + s * 0.06f, base - s * 0.42f}, {x + s * 0.12f, base}}, s * 0.09f));
    body.Add(Path::Stroke({{x - s * 0.2f, base - s * 0.62f}, {x + s * 0.42f, base - s * 0.7f}}, s * 0.05f));
    body.Add(Path::Stroke({{x + s * 0.1f, base - s * 0.72f}, {x + s * 0.16f, base - s * 0.6f}}, s * 0.07f));
    p.Fill(body, c);
}

Bitmap MenuBackground(int index) {
    const float w = 960, h = 540;
    Bitmap b(static_cast<int>(w), static_cast<int>(h));
    Painter p(b);
    if (index == 0) {  // sunset over a forward base
        Sky(p, w, h, Hex(0x2B2D5C), Hex(0xF08A4B), h * 0.68f);
        Glow(p, {w * 0.66f, h * 0.62f}, h * 0.7f, Hex(0xFFC46B, 0.6f));
        p.Fill(Path::Circle({w * 0.66f, h * 0.6f}, h * 0.08f), Hex(0xFFE2A3));
        Ridge(p, w, h, h * 0.68f, h * 0.2f, 0.8f, 51, Hex(0x7A4A5E), true);
        Ridge(p, w, h, h * 0.76f, h * 0.1f, 0.6f, 52, Hex(0x3E2A3A));
        const glm::vec4 ink = Hex(0x1A1220);
        Watchtower(p, w * 0.14f, h * 0.84f, h * 0.32f, ink);
        for (int i = 0; i < 3; ++i)
            p.Fill(Path::FromPoints({{w * (0.3f + i * 0.08f), h * 0.84f},
                                     {w * (0.34f + i * 0.08f), h * 0.76f},
                                     {w * (0.38f + i * 0.08f), h * 0.84f}}),
                   ink);
        for (float x = 0; x < w; x += 24) p.Fill(Path::Rect(x, h * 0.8f, 3, h * 0.06f), ink);
        p.Fill(Path::Rect(0, h * 0.81f, w, 2), ink);
        Soldier(p, w * 0.82f, h * 0.9f, h * 0.3f, ink);
        // Comes after the fence and the tents so that the ground line at 0.84h covers the feet of
        // the posts, which reach down to 0.86h.
        Ground(p, w, h, h * 0.84f, Hex(0x120C16), Hex(0x2A1C26));
    } else if (index == 1) {  // a city at night, searchlights in the sky
        Sky(p, w, h, Hex(0x070B1C), Hex(0x23335E), h * 0.75f);
        Stars(p, w, h * 0.6f, 160, 91);
        for (float x : {0.2f, 0.55f, 0.85f}) {
            const glm::vec2 base(w * x, h * 0.8f);
            // -kPi / 2 points straight up, and the offset from the middle tilts the beam outward.
            // For x = 0.2 the angle is about -1.84, so the beam from (192, 432) ends near (48,
            // -88), beyond the top edge.
            const float a = -kPi * 0.5f + (x - 0.5f) * 0.9f;
            // n is d turned by a right angle. Both have length one, so the beam is h long and 120
            // pixels wide at its far end.
            const glm::vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x);
            p.Fill(Path::FromPoints({base, base + d * h + n * 60.0f, base + d * h - n * 60.0f}),
                   Paint::Linear(base, base + d * h, Hex(0xBFD4FF, 0.35f), Hex(0xBFD4FF, 0.0f)));
        }
        // Both skylines follow the searchlights so that the buildings hide the points where the
        // beams start.
        Skyline(p, w, h, h * 0.78f, h * 0.12f, h * 0.4f, 61, Hex(0x1B2340), glm::vec4(0));
        Skyline(p, w, h, h * 0.9f, h * 0.1f, h * 0.5f, 62, Hex(0x0B0F1E), Hex(0xFFCF6A, 0.85f));
        Ground(p, w, h, h * 0.93f, Hex(0x04060C), Hex(0x0B0F1E));
    } else {  // dawn in the mountains, a helicopter crossing
        Sky(p, w, h, Hex(0x4F79B7), Hex(0xF4C7A1), h * 0.6f);
        Glow(p, {w * 0.25f, h * 0.55f}, h * 0.6f, Hex(0xFFE6C4, 0.6f));
        Ridge(p, w, h, h * 0.58f, h * 0.36f, 1.0f, 71, Hex(0x8FA3BF), true);
        Ridge(p, w, h, h * 0.7f, h * 0.28f, 0.9f, 72, Hex(0x5D6E86), true);
        Pines(p, w, h * 0.9f, h * 0.2f, 30, 73, Hex(0x2A3A36));
        Ridge(p, w, h, h * 0.96f, h * 0.08f, 0.5f, 74, Hex(0x1C2624));
        // All parts are offsets from this centre, so changing it moves the whole machine. The mast
        // spans 22 to 14 pixels above it and the hull is 16 high there, so mast and rotor stay
        // joined to the body.
        const glm::vec2 heli(w * 0.68f, h * 0.26f);
        const glm::vec4 ink = Hex(0x1E2630);
        p.Fill(Path::Ellipse(heli, 46, 16), ink);
        p.Fill(Path::Stroke({heli + glm::vec2(30, -4), heli + glm::vec2(110, -10)}, 7), ink);
        p.Fill(Path::Rect(heli.x + 104, heli.y - 26, 6, 26), ink);
        p.Fill(Path::Rect(heli.x - 90, heli.y - 22, 180, 3), ink);
        p.Fill(Path::Rect(heli.x - 4, heli.y - 22, 8, 8), ink);
        p.Fill(Path::Stroke({heli + glm::vec2(-30, 20), heli + glm::vec2(30, 20)}, 3), ink);
    }
    Vignette(p, 0.55f);
    return b;
}

Bitmap UiBackground() {
    const float w = 960, h = 540;
    Bitmap b(static_cast<int>(w), static_cast<int>(h));
    Painter p(b);
    p.Fill(Path::Rect(0, 0, w, h),
           Paint::Radial({w * 0.5f, h * 0.35f}, w * 0.7f, Hex(0x2A3F5C), Hex(0x0C1320)));
    // A faint hexagon grid.
    const float r = 26;
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 24; ++col) {
            // Spacing for flat-topped hexagons of radius 26: columns are 1.5r = 39 apart, rows
            // 1.732r = 45 apart, and odd columns drop by half a row, 22.5. The corners are drawn
            // at r - 2, which keeps neighbouring outlines from touching.
            const glm::vec2 c(col * r * 1.5f, row * r * 1.732f + (col % 2) * r * 0.866f);
            Path::Contour hex;
            for (int k = 0; k < 6; ++k)
                hex.push_back(c + glm::vec2(std::cos(k * kPi / 3), std::sin(k * kPi / 3)) * (r - 2));
            p.Fill(Path::Stroke(hex, 1.2f, true), glm::vec4(1, 1, 1, 0.035f + 0.04f * Hash01(col, row, 3)));
        }
    for (int i = 0; i < 5; ++i) {
        const float x = w * 0.1f + i * 190.0f;
        p.Fill(Path::FromPoints({{x, h}, {x + 40, h}, {x + 240, 0}, {x + 200, 0}}),
               glm::vec4(1, 1, 1, 0.025f));
    }
    Vignette(p, 0.6f);
    return b;
}

Bitmap CompanionStage() {
    const float w = 960, h = 540;
    Bitmap b(static_cast<int>(w), static_cast<int>(h));
    Painter p(b);
    p.Fill(Path::Rect(0, 0, w, h), Paint::Vertical(0, h, Hex(0x1A2430), Hex(0x0A0E13)));
    p.Fill(Path::FromPoints({{w * 0.42f, 0}, {w * 0.58f, 0}, {w * 0.78f, h * 0.82f}, {w * 0.22f, h * 0.82f}}),
           Paint::Vertical(0, h * 0.82f, Hex(0xFFF3D6, 0.25f), Hex(0xFFF3D6, 0.05f)));
    // The pool of light has the same half width, 0.28w, as the foot of the beam above. The
    // gradient is a circle while the ellipse is flat, so the light fades towards the left and
    // right ends and hardly at all from front to back.
    p.Fill(Path::Ellipse({w * 0.5f, h * 0.84f}, w * 0.28f, h * 0.07f),
           Paint::Radial({w * 0.5f, h * 0.84f}, w * 0.28f, Hex(0xFFF3D6, 0.45f), Hex(0xFFF3D6, 0.0f)));
    p.Fill(Path::Ellipse({w * 0.5f, h * 0.86f}, w * 0.2f, h * 0.035f), glm::vec4(0, 0, 0, 0.5f));
    Vignette(p, 0.6f);
    return b;
}

Bitmap RankRow(uint32_t colour) {
    const float w = 256, h = 48;
    Bitmap b(static_cast<int>(w), static_cast<int>(h));
    Painter p(b);
    const Path row = Path::RoundedRect(2, 2, w - 4, h - 4, 12);
    p.Fill(row, Paint::Linear({0, 0}, {w, h}, Shade(Hex(colour), 0.35f), Shade(Hex(colour), -0.35f)));
    // The gloss goes on before the outline, so the dark rim is not lightened by it.
    Sheen(p, row, 0.3f);
    p.Fill(Path::Outline(row, 2.0f), kInk);
    return b;
}

}  // namespace

const std::vector<std::string>& ModeNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The strings must match those compared in ModeCard, and they also form the picture
    // names.
    static const std::vector<std::string> names = {"Sniper",  "Assault",   "TDM",
                                                   "Galting", "Companion", "TeamsUp"};
    return names;
}

const std::vector<std::string>& EpisodeThemes() {
    static const std::vector<std::string> themes = {"Compound", "Village", "Yard",    "Desert", "City",
                                                    "Snow",     "Forest",  "Harbour", "Night"};
    return themes;
}

void RegisterTilePictures(PictureRegistry& registry) {
    // Each function captures its name by value, so it does not depend on the loop variable after
    // this loop has moved on.
    for (const std::string& mode : ModeNames())
        registry.Define("spr_Mode_" + mode, [mode] { return ModeCard(mode); });
    for (const std::string& theme : EpisodeThemes())
        registry.Define("spr_Episode_" + theme, [theme] { return Episode(theme); });
    for (int i = 0; i < 3; ++i)
        registry.Define("spr_MenuBG_" + std::to_string(i), [i] { return MenuBackground(i); });
    registry.Define("spr_UIBG", UiBackground);
    registry.Define("spr_bgCampanion", CompanionStage);
    const uint32_t ranks[3] = {0xE7B416, 0xB9C2CC, 0xC27A3A};
    // Names count from 1 while the array counts from 0, so spr_RankBG_1 takes ranks[0]. The colour
    // is copied into the function because the array is gone once this call returns.
    for (int i = 0; i < 3; ++i)
        registry.Define("spr_RankBG_" + std::to_string(i + 1), [c = ranks[i]] { return RankRow(c); },
                        {16, 14, 16, 14});
}

}  // namespace rv::art
