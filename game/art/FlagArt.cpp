/*
 * Draws small flags as cloth and registers them by country name. Flags maps a name to a function
 * that paints the flat design in a fixed 120 by 80 space, with shared helpers for bands, crosses
 * and crescents. DrawFlag looks the name up, clips to a rounded rectangle, runs the function, then
 * lays folds and a rim over the result. Designs are painted back to front and may spill over the
 * edges, because DrawFlag's clip trims them. The list in FlagCountries decides what is registered,
 * so a new flag needs an entry in both places.
 */
#include "game/art/FlagArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/render/Painter.h"
#include "engine/render/PictureRegistry.h"
#include "game/art/ArtKit.h"

namespace rv::art {
namespace {

// The size of the bitmap and of the space the designs draw in. Many designs mix these with literal
// positions, so a new size would not scale them cleanly.
constexpr float W = 120.0f, H = 80.0f;
constexpr float kPi = 3.14159265f;

using FlagFn = std::function<void(Painter&)>;

// Stacks bands from the top; the second number is a weight, not a height. Weights 2, 1, 1 share
// out the 80 as 40, 20 and 20. Their sum must not be zero.
void HBands(Painter& p, std::initializer_list<std::pair<uint32_t, float>> bands) {
    float total = 0;
    for (auto& b : bands) total += b.second;
    float y = 0;
    for (auto& b : bands) {
        const float h = H * b.second / total;
        // Half a unit too tall, so that no seam shows between bands. The next band paints over the
        // excess, and the last one's runs off the flag.
        p.Fill(Path::Rect(0, y, W, h + 0.5f), Hex(b.first));
        y += h;
    }
}

// The same from left to right: weights 1, 2, 1 share out the 120 as 30, 60 and 30.
void VBands(Painter& p, std::initializer_list<std::pair<uint32_t, float>> bands) {
    float total = 0;
    for (auto& b : bands) total += b.second;
    float x = 0;
    for (auto& b : bands) {
        const float w = W * b.second / total;
        p.Fill(Path::Rect(x, 0, w + 0.5f, H), Hex(b.first));
        x += w;
    }
}

// The inner cross is optional and is skipped while innerWidth is 0. It is painted after both arms
// of the outer cross, so it stays unbroken where they meet.
void Nordic(Painter& p, uint32_t field, uint32_t cross, float width, uint32_t inner = 0,
            float innerWidth = 0) {
    p.Fill(Path::Rect(0, 0, W, H), Hex(field));
    // The upright's centre is at x 48 whatever the width. A width of 16 starts it at 40, and an
    // inner width of 8 then starts at 44.
    const float cx = H * 0.5f - width * 0.5f + 8.0f;  // the upright stands towards the hoist
    p.Fill(Path::Rect(cx, 0, width, H), Hex(cross));
    p.Fill(Path::Rect(0, H * 0.5f - width * 0.5f, W, width), Hex(cross));
    if (innerWidth > 0) {
        const float ix = cx + (width - innerWidth) * 0.5f;
        p.Fill(Path::Rect(ix, 0, innerWidth, H), Hex(inner));
        p.Fill(Path::Rect(0, H * 0.5f - innerWidth * 0.5f, W, innerWidth), Hex(inner));
    }
}

// Draws from the origin at any size, so it serves both as a whole flag and as the corner of
// another one.
void UnionJack(Painter& p, float w, float h) {
    p.Fill(Path::Rect(0, 0, w, h), Hex(0x012169));
    // All widths are in thirtieths of the height. At 80 high t is 2.67 and the red cross is 16
    // wide; at 40 high both are half that.
    const float t = h / 30.0f;
    // The diagonal strokes have width, so they stick out at the corners. On a full flag the outer
    // clip would trim them, but in a corner they would run onto the field.
    p.PushClip(Path::Rect(0, 0, w, h));
    // White goes under red, and the diagonals under the upright cross. The wider white strokes
    // remain as borders on both sides of the red.
    p.Fill(Path::Stroke({{0, 0}, {w, h}}, 6 * t), Hex(0xFFFFFF));
    p.Fill(Path::Stroke({{w, 0}, {0, h}}, 6 * t), Hex(0xFFFFFF));
    p.Fill(Path::Stroke({{0, 0}, {w, h}}, 2 * t), Hex(0xC8102E));
    p.Fill(Path::Stroke({{w, 0}, {0, h}}, 2 * t), Hex(0xC8102E));
    p.Fill(Path::Rect(w * 0.5f - 5 * t, 0, 10 * t, h), Hex(0xFFFFFF));
    p.Fill(Path::Rect(0, h * 0.5f - 5 * t, w, 10 * t), Hex(0xFFFFFF));
    p.Fill(Path::Rect(w * 0.5f - 3 * t, 0, 6 * t, h), Hex(0xC8102E));
    p.Fill(Path::Rect(0, h * 0.5f - 3 * t, w, 6 * t), Hex(0xC8102E));
    p.PopClip();
}

// A crescent as a circle with a second one of the field's colour over it.
void Crescent(glm::vec2 c, float outer, glm::vec2 c2, float inner, Painter& p, uint32_t colour,
              uint32_t field) {
    p.Fill(Path::Circle(c, outer), Hex(colour));
    // Paints over the first circle instead of cutting it, so it fits a plain field of this colour,
    // and whatever lies between the horns must be drawn afterwards.
    p.Fill(Path::Circle(c2, inner), Hex(field));
}

// Builds the outline from its right half, in units of s around c with y downwards, going from the
// top point to the foot of the stem.
Path MapleLeaf(glm::vec2 c, float s) {
    const std::vector<glm::vec2> right = {{0.0f, -1.0f},   {0.14f, -0.72f}, {0.3f, -0.8f},   {0.24f, -0.36f},
                                          {0.52f, -0.62f}, {0.58f, -0.48f}, {0.86f, -0.54f}, {0.76f, -0.26f},
                                          {0.9f, -0.18f},  {0.48f, 0.16f},  {0.56f, 0.32f},  {0.06f, 0.24f},
                                          {0.06f, 0.66f}};
    Path::Contour pts;
    for (const auto& v : right) pts.push_back(c + v * s);
    // Walks back up with x negated, so the outline stays one continuous loop. The top point has x
    // 0 and is skipped, since mirroring it would repeat it: 13 points become 25.
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        if (it->x > 0.0f) pts.push_back(c + glm::vec2(-it->x, it->y) * s);
    return Path::FromPoints(pts);
}

Path Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Path::FromPoints({a, b, c});
}

// Built on the first call and kept, so the returned reference stays valid. The functions assume a
// painter of W by H and do not clear it; a design has to cover the whole field itself.
const std::map<std::string, FlagFn>& Flags() {
    static const std::map<std::string, FlagFn> flags = {
        {"France",
         [](Painter& p) {
             VBands(p, {{0x0055A4, 1}, {0xFFFFFF, 1}, {0xEF4135, 1}});
         }},
        {"Italy",
         [](Painter& p) {
             VBands(p, {{0x009246, 1}, {0xFFFFFF, 1}, {0xCE2B37, 1}});
         }},
        {"Ireland",
         [](Painter& p) {
             VBands(p, {{0x169B62, 1}, {0xFFFFFF, 1}, {0xFF883E, 1}});
         }},
        {"Belgium",
         [](Painter& p) {
             VBands(p, {{0x111111, 1}, {0xFDDA24, 1}, {0xEF3340, 1}});
         }},
        {"Nigeria",
         [](Painter& p) {
             VBands(p, {{0x008751, 1}, {0xFFFFFF, 1}, {0x008751, 1}});
         }},
        {"Germany",
         [](Painter& p) {
             HBands(p, {{0x111111, 1}, {0xDD0000, 1}, {0xFFCE00, 1}});
         }},
        {"Russia",
         [](Painter& p) {
             HBands(p, {{0xFFFFFF, 1}, {0x0039A6, 1}, {0xD52B1E, 1}});
         }},
        {"Netherlands",
         [](Painter& p) {
             HBands(p, {{0xAE1C28, 1}, {0xFFFFFF, 1}, {0x21468B, 1}});
         }},
        {"Austria",
         [](Painter& p) {
             HBands(p, {{0xED2939, 1}, {0xFFFFFF, 1}, {0xED2939, 1}});
         }},
        {"Ukraine",
         [](Painter& p) {
             HBands(p, {{0x0057B7, 1}, {0xFFD700, 1}});
         }},
        {"Poland",
         [](Painter& p) {
             HBands(p, {{0xFFFFFF, 1}, {0xDC143C, 1}});
         }},
        {"Colombia",
         [](Painter& p) {
             HBands(p, {{0xFCD116, 2}, {0x003893, 1}, {0xCE1126, 1}});
         }},
        {"Spain",
         [](Painter& p) {
             HBands(p, {{0xAA151B, 1}, {0xF1BF00, 2}, {0xAA151B, 1}});
             // The arms, simplified: a crowned shield towards the hoist.
             art::Shaded(p, Path::RoundedRect(28, 28, 16, 22, 4), Hex(0xC8102E), 1.0f);
             p.Fill(Path::Rect(30, 24, 12, 5), Hex(0xE0A400));
         }},
        {"Japan",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0xFFFFFF));
             // Radius 24, centred.
             p.Fill(Path::Circle({W * 0.5f, H * 0.5f}, H * 0.3f), Hex(0xBC002D));
         }},
        {"Bangladesh",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0x006A4E));
             // Centred at x 54 rather than 60, a little towards the hoist.
             p.Fill(Path::Circle({W * 0.45f, H * 0.5f}, H * 0.32f), Hex(0xF42A41));
         }},
        {"Sweden", [](Painter& p) { Nordic(p, 0x006AA7, 0xFECC00, 12); }},
        {"Denmark", [](Painter& p) { Nordic(p, 0xC8102E, 0xFFFFFF, 11); }},
        {"Finland", [](Painter& p) { Nordic(p, 0xFFFFFF, 0x002F6C, 14); }},
        {"Norway", [](Painter& p) { Nordic(p, 0xBA0C2F, 0xFFFFFF, 16, 0x00205B, 8); }},
        {"Switzerland",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0xDA291C));
             p.Fill(Path::Rect(W * 0.5f - 7, H * 0.5f - 24, 14, 48), Hex(0xFFFFFF));
             p.Fill(Path::Rect(W * 0.5f - 24, H * 0.5f - 7, 48, 14), Hex(0xFFFFFF));
         }},
        {"UnitedKingdom", [](Painter& p) { UnionJack(p, W, H); }},
        {"UnitedStates",
         [](Painter& p) {
             // Even stripes are red, so the first and the last of the 13 both are.
             for (int i = 0; i < 13; ++i)
                 p.Fill(Path::Rect(0, H * i / 13.0f, W, H / 13.0f + 0.5f),
                        Hex(i % 2 == 0 ? 0xB22234 : 0xFFFFFF));
             // Seven stripes high, so the blue ends exactly on the edge between two stripes.
             const float cw = W * 0.42f, ch = H * 7.0f / 13.0f;
             p.Fill(Path::Rect(0, 0, cw, ch), Hex(0x3C3B6E));
             for (int row = 0; row < 9; ++row) {
                 // Five rows of six and four rows of five make 50 stars.
                 const int count = row % 2 == 0 ? 6 : 5;
                 for (int k = 0; k < count; ++k) {
                     // The blue is split into six columns. Long rows sit at the column centres and
                     // short rows on the lines between them, which gives the staggered pattern:
                     // 4.2, 12.6 and so on against 8.4, 16.8.
                     const float x = cw * (row % 2 == 0 ? (k + 0.5f) / 6.0f : (k + 1.0f) / 6.0f);
                     const float y = ch * (row + 0.75f) / 9.6f;
                     p.Fill(Path::Star({x, y}, 2.0f, 0.85f), Hex(0xFFFFFF));
                 }
             }
         }},
        {"Brazil",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0x009C3B));
             p.Fill(Path::FromPoints({{W * 0.5f, 7}, {W - 10, H * 0.5f}, {W * 0.5f, H - 7}, {10, H * 0.5f}}),
                    Hex(0xFFDF00));
             const glm::vec2 c(W * 0.5f, H * 0.5f);
             p.Fill(Path::Circle(c, H * 0.24f), Hex(0x002776));
             // The arc below is far wider than the disc, and this clip cuts its ends off at the
             // disc's edge.
             p.PushClip(Path::Circle(c, H * 0.24f));
             Path::Contour arc;
             for (int i = 0; i <= 24; ++i) {
                 // From 1.1 to 1.9 pi is the upper part of a circle of radius 40. Its centre is
                 // moved 41.6 down, so the arc's top passes 1.6 below the middle of the disc and
                 // its ends hang lower.
                 const float a = kPi * (1.1f + 0.8f * i / 24.0f);
                 arc.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * (H * 0.5f) +
                               glm::vec2(0, H * 0.52f));
             }
             p.Fill(Path::Stroke(arc, 3.5f), Hex(0xFFFFFF));
             p.PopClip();
             for (auto s : {glm::vec2(-7, 6), glm::vec2(4, 10), glm::vec2(9, 4), glm::vec2(-2, 13),
                            glm::vec2(-10, 11)})
                 p.Fill(Path::Star(c + s, 1.6f, 0.7f), Hex(0xFFFFFF));
         }},
        {"China",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0xEE1C25));
             // Positions are counted in twentieths of the height, so u is 4 and the flag measures
             // 30 by 20 units.
             const float u = H / 20.0f;
             const glm::vec2 big(5 * u, 5 * u);
             p.Fill(Path::Star(big, 3 * u, 1.15f * u), Hex(0xFFDE00));
             for (glm::vec2 s : {glm::vec2(10, 2), glm::vec2(12, 4), glm::vec2(12, 7), glm::vec2(10, 9)}) {
                 const glm::vec2 at = s * u;
                 const glm::vec2 d = big - at;
                 // The angle from straight up to the large star, so that a point of the small one
                 // faces its centre. For (10, 9) d is (-20, -16), which gives about -51 degrees,
                 // up and to the left.
                 p.Fill(Path::Star(at, u, 0.38f * u, 5, std::atan2(d.x, -d.y)), Hex(0xFFDE00));
             }
         }},
        {"Vietnam",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0xDA251D));
             // The centre is a little below the middle because a star standing on two points
             // reaches less far down than up: 24 above and about 19.4 below, so it spans y 18.4 to
             // 61.8.
             p.Fill(Path::Star({W * 0.5f, H * 0.53f}, H * 0.3f, H * 0.12f), Hex(0xFFFF00));
         }},
        {"Turkey",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0xE30A17));
             // The covering circle is moved 5 to the right, leaving 9 of white at the left and
             // nothing at the right.
             Crescent({40, 40}, 20, {45, 40}, 16, p, 0xFFFFFF, 0xE30A17);
             // After the crescent, because the star reaches left to x 56 and the covering circle
             // extends to 61.
             p.Fill(Path::Star({66, 40}, 10, 4, 5, -kPi * 0.5f), Hex(0xFFFFFF));
         }},
        {"Pakistan",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0x01411C));
             p.Fill(Path::Rect(0, 0, W * 0.25f, H), Hex(0xFFFFFF));
             // The covering circle is moved up and to the right, so the crescent opens that way.
             // The star lies inside that circle and has to follow it.
             Crescent({76, 42}, 22, {84, 36}, 19, p, 0xFFFFFF, 0x01411C);
             p.Fill(Path::Star({88, 31}, 7, 2.8f, 5, kPi * 0.3f), Hex(0xFFFFFF));
         }},
        {"Canada",
         [](Painter& p) {
             VBands(p, {{0xD80621, 1}, {0xFFFFFF, 2}, {0xD80621, 1}});
             // The scale is 27.2, which puts the top point at y 9.6 and the foot of the stem near
             // 55.
             p.Fill(MapleLeaf({W * 0.5f, H * 0.46f}, H * 0.34f), Hex(0xD80621));
         }},
        {"Greece",
         [](Painter& p) {
             for (int i = 0; i < 9; ++i)
                 p.Fill(Path::Rect(0, H * i / 9.0f, W, H / 9.0f + 0.5f),
                        Hex(i % 2 == 0 ? 0x0D5EAF : 0xFFFFFF));
             // Five stripes high. A fifth of it, the width of the cross's arms, is therefore one
             // stripe, 8.9, and the horizontal arm lines up with the third stripe.
             const float s = H * 5.0f / 9.0f;
             p.Fill(Path::Rect(0, 0, s, s), Hex(0x0D5EAF));
             p.Fill(Path::Rect(s * 0.4f, 0, s * 0.2f, s), Hex(0xFFFFFF));
             p.Fill(Path::Rect(0, s * 0.4f, s, s * 0.2f), Hex(0xFFFFFF));
         }},
        {"India",
         [](Painter& p) {
             HBands(p, {{0xFF9933, 1}, {0xFFFFFF, 1}, {0x138808, 1}});
             const glm::vec2 c(W * 0.5f, H * 0.5f);
             const float r = H * 0.14f;
             p.Fill(Path::Ring(c, r, r - 1.6f), Hex(0x000080));
             // 24 spokes, 15 degrees apart. They crowd together at the centre, where the hub drawn
             // after them covers the tangle.
             for (int i = 0; i < 24; ++i) {
                 const float a = 2 * kPi * i / 24.0f;
                 p.Fill(Path::Stroke({c, c + glm::vec2(std::cos(a), std::sin(a)) * r}, 0.8f), Hex(0x000080));
             }
             p.Fill(Path::Circle(c, 2.2f), Hex(0x000080));
         }},
        {"Argentina",
         [](Painter& p) {
             HBands(p, {{0x74ACDF, 1}, {0xFFFFFF, 1}, {0x74ACDF, 1}});
             const glm::vec2 c(W * 0.5f, H * 0.5f);
             for (int i = 0; i < 16; ++i) {
                 const float a = 2 * kPi * i / 16.0f;
                 // n is d turned by a right angle. It spreads the base of a ray to 4 wide, while d
                 // carries the tip outwards.
                 const glm::vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x);
                 // Long and short rays alternate. Measured from the centre, they show 5.5 and 3.5
                 // beyond the disc of radius 6.5 that covers their bases.
                 const float len = i % 2 == 0 ? 12.0f : 10.0f;
                 p.Fill(Triangle(c + n * 2.0f, c - n * 2.0f, c + d * len), Hex(0xF6B40E));
             }
             p.Fill(Path::Circle(c, 6.5f), Hex(0xF6B40E));
             p.Fill(Path::Outline(Path::Circle(c, 6.5f), 1.0f), Hex(0x85340A));
         }},
        {"Mexico",
         [](Painter& p) {
             VBands(p, {{0x006847, 1}, {0xFFFFFF, 1}, {0xCE1126, 1}});
             const glm::vec2 c(W * 0.5f, H * 0.5f);
             // The eagle on its cactus inside an oak wreath.
             p.Fill(Path::Ring(c + glm::vec2(0, 3), 19, 14), Hex(0x3E7C2B));
             p.Fill(Path::Ellipse(c + glm::vec2(0, 8), 10, 7), Hex(0x4C8C3A));
             // The gradient's ends, 24 and 52, are the top and bottom of this ellipse in picture
             // coordinates; move them along with it.
             p.Fill(Path::Ellipse(c + glm::vec2(0, -2), 12, 14),
                    Paint::Vertical(24, 52, Hex(0xA8702A), Hex(0x6B3E12)));
             p.Fill(Path::Ellipse(c + glm::vec2(-5, -12), 5, 4.5f), Hex(0x8C5A1E));
             p.Fill(Path::Stroke({c + glm::vec2(-12, 16), c + glm::vec2(12, 16)}, 2.5f), Hex(0x2E6DA4));
         }},
        {"Israel",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0xFFFFFF));
             p.Fill(Path::Rect(0, H * 0.1f, W, H * 0.15f), Hex(0x0038B8));
             p.Fill(Path::Rect(0, H * 0.75f, W, H * 0.15f), Hex(0x0038B8));
             const glm::vec2 c(W * 0.5f, H * 0.5f);
             const float r = H * 0.17f;
             // Two outlined triangles, the second turned by half a circle, form the six-pointed
             // star.
             for (float rot : {0.0f, kPi}) {
                 Path::Contour tri;
                 for (int i = 0; i < 3; ++i) {
                     // Minus a quarter turn puts the first corner straight up for rotation 0 and
                     // straight down for kPi.
                     const float a = rot - kPi * 0.5f + 2 * kPi * i / 3.0f;
                     tri.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
                 }
                 p.Fill(Path::Stroke(tri, 2.6f, true), Hex(0x0038B8));
             }
         }},
        {"CzechRepublic",
         [](Painter& p) {
             HBands(p, {{0xFFFFFF, 1}, {0xD7141A, 1}});
             // Painted over the finished bands; its tip lies on their seam at the centre of the
             // flag.
             p.Fill(Triangle({0, 0}, {W * 0.5f, H * 0.5f}, {0, H}), Hex(0x11457E));
         }},
        {"Chile",
         [](Painter& p) {
             HBands(p, {{0xFFFFFF, 1}, {0xD52B1E, 1}});
             // A square of 40, as high as the white band it covers.
             p.Fill(Path::Rect(0, 0, H * 0.5f, H * 0.5f), Hex(0x0039A6));
             p.Fill(Path::Star({H * 0.25f, H * 0.25f}, 9, 3.6f), Hex(0xFFFFFF));
         }},
        {"SouthKorea",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0xFFFFFF));
             const glm::vec2 c(W * 0.5f, H * 0.5f);
             const float r = H * 0.25f;
             // The slope of the flag's diagonal, about 33.7 degrees. The disc's parts are laid out
             // level and then turned about the centre by this one matrix.
             const float tilt = std::atan2(2.0f, 3.0f);
             const glm::mat3 rot = Rotate2D(tilt, c);
             p.Fill(Path::Circle(c, r), Hex(0x0047A0));
             // Covers the upper half of the level disc and ends exactly on its centre line, with 2
             // to spare on the outer sides. Turned, it lets the red fill one half over the blue.
             p.PushClip(Path::Rect(c.x - r - 2, c.y - r - 2, 2 * r + 4, r + 2).Transformed(rot));
             p.Fill(Path::Circle(c, r), Hex(0xCD2E3A));
             p.PopClip();
             // Two circles of half the radius turn the straight dividing line into an S: the red
             // one bulges into the blue half, and the next one does the reverse.
             p.Fill(Path::Circle(c + glm::vec2(-r * 0.5f, 0), r * 0.5f).Transformed(rot), Hex(0xCD2E3A));
             p.Fill(Path::Circle(c + glm::vec2(r * 0.5f, 0), r * 0.5f).Transformed(rot), Hex(0x0047A0));
             // Four trigrams on the diagonals.
             const float bar = H * 0.045f, gap = H * 0.025f, len = H * 0.22f;
             // One row of bars for the direction with the same index below; 1 means split in two.
             // The rows read the same from either end, so it does not matter which bar lies nearer
             // to the disc.
             const int broken[4][3] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 1}};
             const glm::vec2 dirs[4] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
             for (int k = 0; k < 4; ++k) {
                 // Scaling by 3 to 2 turns the plain diagonal into the flag's own before it is
                 // made one unit long.
                 const glm::vec2 d = glm::normalize(dirs[k] * glm::vec2(3, 2));
                 // The group's centre is 32 from the middle, 12 outside the disc.
                 const glm::vec2 at = c + d * (r + H * 0.15f);
                 // A quarter turn more than the diagonal, so that the bars lie across it.
                 const float angle = std::atan2(d.y, d.x) + kPi * 0.5f;
                 for (int b = 0; b < 3; ++b) {
                     // Bars of 3.6 with gaps of 2 make a stack 14.8 high. Starting 7.4 above the
                     // centre keeps it balanced on the point it is then turned about.
                     const float y = at.y - (bar * 1.5f + gap) + b * (bar + gap);
                     // A split bar is two pieces of 45 percent with a tenth of the length open
                     // between them. Both are in one path, so they turn together.
                     Path bars = broken[k][b] ? Path::Rect(at.x - len * 0.5f, y, len * 0.45f, bar)
                                                    .Add(Path::Rect(at.x + len * 0.05f, y, len * 0.45f, bar))
                                              : Path::Rect(at.x - len * 0.5f, y, len, bar);
                     p.Fill(bars.Transformed(Rotate2D(angle, at)), Hex(0x111111));
                 }
             }
         }},
        {"Australia",
         [](Painter& p) {
             p.Fill(Path::Rect(0, 0, W, H), Hex(0x012169));
             // Takes the upper left quarter, 60 by 40, and goes on after the field that surrounds
             // it.
             UnionJack(p, W * 0.5f, H * 0.5f);
             p.Fill(Path::Star({W * 0.25f, H * 0.75f}, 8, 3.8f, 7), Hex(0xFFFFFF));
             for (auto s : {glm::vec2(0.75f, 0.2f), glm::vec2(0.62f, 0.45f), glm::vec2(0.88f, 0.4f),
                            glm::vec2(0.75f, 0.82f)})
                 p.Fill(Path::Star({W * s.x, H * s.y}, 4.5f, 2.0f, 7), Hex(0xFFFFFF));
             p.Fill(Path::Star({W * 0.81f, H * 0.55f}, 2.4f, 1.1f, 5), Hex(0xFFFFFF));
         }},
        {"Portugal",
         [](Painter& p) {
             VBands(p, {{0x046A38, 2}, {0xDA291C, 3}});
             // The seam of the 2 to 3 bands is at x 48, which is this centre, so the arms straddle
             // both colours.
             const glm::vec2 c(W * 0.4f, H * 0.5f);
             p.Fill(Path::Ring(c, 14, 11), Hex(0xFFE000));
             p.Fill(Path::Stroke({c + glm::vec2(-13, -3), c + glm::vec2(13, 4)}, 2.0f), Hex(0xFFE000));
             // A light of 0 leaves the top pure white; the bottom is darkened by a tenth.
             art::Shaded(p, Path::RoundedRect(c.x - 7, c.y - 8, 14, 16, 5), Hex(0xFFFFFF), 1.0f, 0.0f, 0.1f);
             p.Fill(Path::RoundedRect(c.x - 5, c.y - 6, 10, 12, 4), Hex(0xDA291C));
             p.Fill(Path::RoundedRect(c.x - 2.5f, c.y - 3, 5, 6, 2), Hex(0x003399));
         }},
        {"SouthAfrica",
         [](Painter& p) {
             HBands(p, {{0xE03C31, 1}, {0x001489, 1}});
             const float m = H * 0.5f;
             // Builds a sideways Y whose arms open towards the left edge. The parameter is half
             // the width of the bar, and the arms and the notch between them grow along with it.
             const auto y = [&](float half) {
                 return Path::FromPoints({{0, m - H * 0.5f - half},
                                          {W * 0.4f, m - half},
                                          {W, m - half},
                                          {W, m + half},
                                          {W * 0.4f, m + half},
                                          {0, m + H * 0.5f + half},
                                          {0, m + H * 0.5f - half * 2.2f},
                                          {W * 0.4f - half * 1.2f, m},
                                          {0, m - H * 0.5f + half * 2.2f}});
             };
             // The arms' corners lie outside the flag, for example at (0, -13.6) for the white
             // shape.
             p.PushClip(Path::Rect(0, 0, W, H));
             // The same shape twice, with halves of 13.6 and 8, leaves a white border of 5.6 along
             // the green bar.
             p.Fill(y(H * 0.17f), Hex(0xFFFFFF));
             p.Fill(y(H * 0.1f), Hex(0x007749));
             // The gold triangle goes over the Y, and the smaller black one leaves a gold edge
             // along its two slanted sides.
             p.Fill(Triangle({0, H * 0.2f}, {W * 0.3f, m}, {0, H * 0.8f}), Hex(0xFFB81C));
             p.Fill(Triangle({0, H * 0.28f}, {W * 0.24f, m}, {0, H * 0.72f}), Hex(0x111111));
             p.PopClip();
         }},
    };
    return flags;
}

}  // namespace

// Kept beside the map because the map would list the names alphabetically. A name must match a key
// in Flags exactly, or its picture comes out empty.
const std::vector<std::string>& FlagCountries() {
    static const std::vector<std::string> order = {
        "UnitedStates", "UnitedKingdom", "France",        "Germany",     "Italy",      "Spain",
        "Russia",       "Ukraine",       "Poland",        "Netherlands", "Belgium",    "Austria",
        "Switzerland",  "Sweden",        "Norway",        "Denmark",     "Finland",    "Ireland",
        "Greece",       "Portugal",      "CzechRepublic", "Turkey",      "Israel",     "India",
        "Pakistan",     "Bangladesh",    "China",         "Japan",       "SouthKorea", "Vietnam",
        "Australia",    "Canada",        "Mexico",        "Brazil",      "Argentina",  "Colombia",
        "Chile",        "Nigeria",       "SouthAfrica"};
    return order;
}

std::string FlagPictureName(const std::string& country) {
    return "spr_Flag_" + country;
}

// The name is the plain key, without the picture prefix. An unknown one gives an empty bitmap
// instead of an error.
Bitmap DrawFlag(const std::string& country) {
    const auto& flags = Flags();
    auto it = flags.find(country);
    if (it == flags.end()) return {};
    Bitmap bitmap(static_cast<int>(W), static_cast<int>(H));
    Painter p(bitmap);
    const Path shape = Path::RoundedRect(1, 1, W - 2, H - 2, 7);
    // Rounds the corners and trims whatever the design or the folds paint beyond the flag.
    p.PushClip(shape);
    it->second(p);
    // Cloth: soft folds across the flag and light from the upper left.
    p.FillWith(Path::Rect(0, 0, W, H), [](glm::vec2 q) {
        // Two waves of different length, so the folds do not look regular. The y term slants the
        // longer one. The sum stays between -0.7 and 0.7.
        const float fold =
            std::sin(q.x * 0.075f + q.y * 0.02f + 0.6f) * 0.5f + std::sin(q.x * 0.17f + 1.3f) * 0.2f;
        // The lower edge loses 0.25, so the flag darkens downwards. The result lies between about
        // -0.54 and 0.49.
        const float light = fold * 0.55f - (q.y / H) * 0.25f + 0.1f;
        // Positive values become white and negative ones black, at most about 0.16 and 0.22
        // opaque, so the flag's colours stay recognisable.
        return light > 0 ? glm::vec4(1, 1, 1, light * 0.32f) : glm::vec4(0, 0, 0, -light * 0.42f);
    });
    // Lifted before the rim is drawn, so that the clip cannot trim the line.
    p.PopClip();
    p.Fill(Path::Outline(shape, 2.0f), glm::vec4(0.05f, 0.05f, 0.07f, 0.8f));
    return bitmap;
}

void RegisterFlagPictures(PictureRegistry& registry) {
    // The callback keeps its own copy of the name, so it does not depend on the loop's reference.
    for (const std::string& country : FlagCountries())
        registry.Define(FlagPictureName(country), [country] { return DrawFlag(country); });
}

}  // namespace rv::art
