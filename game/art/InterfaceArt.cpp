/*
 * Draws the interface's pictures from shapes and gradients: button and panel faces, icons,
 * particles, the scope and the touch controls. RegisterInterfacePictures hands the registry a
 * name, a closure and, for faces that stretch, a border; no pixels are made until a closure runs.
 * The Define helper gives a closure a fresh bitmap and its size, and the other helpers paint looks
 * that several pictures share or that need more room. Most positions are fractions of the
 * picture's side with y running down, and later fills cover earlier ones, so the order of the
 * calls is part of each design.
 */
#include "game/art/InterfaceArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/Noise.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureRegistry.h"
#include "game/art/AppIconArt.h"
#include "game/art/ArtKit.h"
#include "game/art/IconShapes.h"

namespace rv::art {
namespace {

constexpr float kPi = 3.14159265f;

using Draw = std::function<void(Painter&, float w, float h)>;

// Adapts a drawing routine to the registry, which wants a function returning a Bitmap. The closure
// holds w, h and draw by value because it runs after this call has returned. The size is passed on
// as floats so that routines can multiply fractions without casts; square pictures ignore the last
// argument. Pass a border for a face that is to be nine-sliced, and keep its rounded corners
// inside that border.
void Define(PictureRegistry& r, const std::string& name, int w, int h, Draw draw,
            glm::ivec4 border = glm::ivec4(0)) {
    r.Define(
        name,
        [w, h, draw] {
            Bitmap b(w, h);
            Painter p(b);
            draw(p, static_cast<float>(w), static_cast<float>(h));
            return b;
        },
        border);
}

// An icon: a white shape with a soft dark shadow and outline, readable on
// any background and tintable by the widget's colour.
void WhiteIcon(Painter& p, const Path& shape, float s, const Path* holes = nullptr) {
    // Offsets and widths grow with s, but the outline below never gets thinner than 3 px. At 96 px
    // it is 4.8 px; the minimum takes over under 60 px.
    p.Shadow(shape, {s * 0.02f, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.55f));
    // The outline goes under the face, so shapes made of overlapping pieces show no seams.
    p.Fill(Path::Outline(shape, std::max(3.0f, s * 0.05f)), glm::vec4(0.05f, 0.06f, 0.08f, 0.7f));
    // The gradient spans the whole box from 0 to s, not the shape's own bounds, so a low shape
    // starts in a greyer tone than a tall one.
    p.Fill(shape, Paint::Vertical(0, s, Hex(0xFFFFFF), Hex(0xD8DEE6)));
    // Holes are painted dark on top of the face, not cut out of it, so the background does not
    // show through them.
    if (holes) p.Fill(*holes, Hex(0x1B1F24));
}

// The icon must already be laid out in the same box of s pixels as the disc; nothing is scaled or
// centred here.
void TouchButton(Painter& p, float s, const Path& icon, glm::vec4 rim) {
    TouchDisc(p, s, rim);
    p.Fill(icon, glm::vec4(1, 1, 1, 0.92f));
}

void Coin(Painter& p, float s) {
    const glm::vec2 c(s * 0.5f);
    p.Shadow(Path::Circle(c, s * 0.4f), {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
    // The two discs use opposite gradients. The outer is lightest at the top left and the inner at
    // the bottom right, which makes the inner face look sunk into a raised rim.
    p.Fill(Path::Circle(c, s * 0.42f), Paint::Linear({0, 0}, {s, s}, Hex(0xFFE27A), Hex(0xB7791F)));
    p.Fill(Path::Circle(c, s * 0.33f), Paint::Linear({s, s}, {0, 0}, Hex(0xFFD54A), Hex(0xC98A1E)));
    p.Fill(Path::Star(c, s * 0.2f, s * 0.085f),
           Paint::Vertical(s * 0.3f, s * 0.7f, Hex(0xFFF4C2), Hex(0xE3A82B)));
    // The sheen comes after both discs and the star so that it lies over them all, and before the
    // outline so that the dark edge stays dark.
    Sheen(p, Path::Circle(c, s * 0.42f), 0.35f);
    p.Fill(Path::Outline(Path::Circle(c, s * 0.42f), s * 0.03f), Hex(0x6B430B, 0.9f));
}

void Crate(Painter& p, float s) {
    const float x = s * 0.14f, y = s * 0.18f, w = s * 0.72f, h = s * 0.66f;
    const Path box = Path::RoundedRect(x, y, w, h, s * 0.04f);
    p.Shadow(box, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
    p.FillWith(box, [=](glm::vec2 q) {
        // The noise is sampled 7.5 times more densely down than across (0.6 against 0.08), which
        // draws it out into horizontal streaks like wood grain.
        const float grain = FractalNoise({q.x * 0.08f, q.y * 0.6f}, 11, 3);
        // The shade goes from +0.15 at the top of the box to -0.20 at its bottom. The grain is
        // centred on 0.5, so a noise value of 0.5 changes nothing.
        return Shade(Hex(0xB07A3C), 0.15f - (q.y - y) / h * 0.35f + (grain - 0.5f) * 0.25f);
    });
    // Two seams split the box into three planks. Moving each up by 1 px centres the 2 px line on
    // the third it marks.
    for (int i = 1; i < 3; ++i) p.Fill(Path::Rect(x, y + h * i / 3.0f - 1, w, 2), Hex(0x5A3A16, 0.8f));
    const glm::vec4 frame = Hex(0x6E4A22);
    p.Fill(Path::Outline(Path::Rect(x + s * 0.04f, y + s * 0.04f, w - s * 0.08f, h - s * 0.08f), s * 0.07f),
           frame);
    // The brace runs from corner to corner of the frame and shares its colour, so the two merge
    // where they overlap.
    p.Fill(Path::Stroke({{x + s * 0.06f, y + s * 0.06f}, {x + w - s * 0.06f, y + h - s * 0.06f}}, s * 0.08f),
           frame);
    p.Fill(Path::Outline(box, s * 0.03f), kInk);
}

void Toggle(Painter& p, float w, float h, bool on) {
    const Path pill = Path::RoundedRect(3, 3, w - 6, h - 6, (h - 6) * 0.5f);
    const glm::vec4 base = on ? Hex(0x3DBE4B) : Hex(0x8A939C);
    // Darker at the top than at the bottom, the reverse of the raised faces. With the inner shadow
    // this makes the pill look like a groove for the knob.
    p.Fill(pill, Paint::Vertical(3, h - 3, Shade(base, -0.25f), Shade(base, 0.15f)));
    p.InnerShadow(pill, {0, 3}, 5, glm::vec4(0, 0, 0, 0.45f));
    p.Fill(Path::Outline(pill, 2.5f), kInk);
    // Leaves 4 px between knob and pill. At 128 x 56 the radius is 25 - 4 = 21, so the knob's
    // centre is at x = 100 when on and x = 28 when off.
    const float r = (h - 6) * 0.5f - 4;
    const glm::vec2 knob(on ? w - 3 - r - 4 : 3 + r + 4, h * 0.5f);
    p.Shadow(Path::Circle(knob, r), {0, 2}, 4, glm::vec4(0, 0, 0, 0.5f));
    Glossy(p, Path::Circle(knob, r), Hex(0xF2F4F6), 2.0f);
    const float s = h - 10;
    // The mark sits on the side the knob has left free. At 128 x 56 its box is 46 px wide and
    // starts at x = 8 when on, clear of the knob's left edge at 79, or at x = 74 when off, clear
    // of the knob's right edge at 49.
    const glm::vec2 mark(on ? 8 : w - 8 - s, 5);
    const Path icon = on ? Tick(s) : Cross(s, 0.1f);
    p.Fill(icon.Translated(mark), glm::vec4(1, 1, 1, 0.95f));
}

void AutoShoot(Painter& p, float s, bool on) {
    const glm::vec2 c(s * 0.5f);
    const glm::vec4 base = on ? Hex(0xE8492F) : Hex(0x59616B);
    // The glow is drawn before the disc, which covers it out to 0.38 s. What remains is a halo
    // that fades to nothing at 0.48 s.
    if (on)
        p.Fill(Path::Circle(c, s * 0.48f),
               Paint::Radial(c, s * 0.48f, Hex(0xFFB347, 0.9f), Hex(0xFF6A00, 0.0f)));
    Glossy(p, Path::Circle(c, s * 0.38f), base, 3.0f);
    // A reticle box of 0.62 s moved by 0.19 s is centred, since 0.19 + 0.62 + 0.19 = 1. Change the
    // two numbers together.
    p.Fill(Reticle(s * 0.62f).Translated(glm::vec2(s * 0.19f)), glm::vec4(1, 1, 1, on ? 1.0f : 0.7f));
    p.Fill(Path::Circle(c, s * 0.035f), glm::vec4(1, 1, 1, 1));
}

void ScopeOverlay(Painter& p, float s) {
    const glm::vec2 c(s * 0.5f);
    Path outside = Path::Rect(0, 0, s, s);
    // Adding the circle as a hole keeps the middle of the square transparent, so the view shows
    // through the lens.
    outside.AddHole(Path::Circle(c, s * 0.47f, 128).Contours()[0]);
    p.Fill(outside, Hex(0x000000));
    // The dark ring reaches from 0.43 s to 0.475 s, past the hole's edge at 0.47 s, so no bright
    // gap opens between lens and surround.
    p.Fill(Path::Ring(c, s * 0.475f, s * 0.43f, 128),
           Paint::Radial(c, s * 0.48f, glm::vec4(0, 0, 0, 0.0f), glm::vec4(0, 0, 0, 0.85f)));
    const glm::vec4 ink(0.02f, 0.02f, 0.02f, 0.95f);
    // Thick bars come in from the left, the right and below and stop 0.06 s short of the centre.
    // There is none from above, where just the thin line runs.
    p.Fill(Path::Rect(0, s * 0.5f - 1.5f, s * 0.44f, 3), ink);
    p.Fill(Path::Rect(s * 0.56f, s * 0.5f - 1.5f, s * 0.44f, 3), ink);
    p.Fill(Path::Rect(s * 0.5f - 1.5f, s * 0.56f, 3, s * 0.44f), ink);
    // The thin upright ends at 0.48 s, a little above the centre, while the thin level line below
    // crosses it.
    p.Fill(Path::Rect(s * 0.5f - 0.75f, s * 0.05f, 1.5f, s * 0.43f), ink);
    p.Fill(Path::Rect(s * 0.06f, s * 0.5f - 0.75f, s * 0.88f, 1.5f), ink);
    for (int i = 1; i <= 4; ++i) {
        // The dots are evenly spaced: at 512 px they lie 20.48, 40.96, 61.44 and 81.92 px from the
        // centre, to the right, to the left and below.
        const float d = s * 0.04f * i;
        for (glm::vec2 at : {c + glm::vec2(d, 0), c - glm::vec2(d, 0), c + glm::vec2(0, d)})
            p.Fill(Path::Circle(at, 2.2f), ink);
    }
    // Painted last, or the thin level line would run across the aiming point.
    p.Fill(Path::Circle(c, 2.0f), Hex(0xFF2A1A));
}

// Sizes here are in pixels, not fractions, because the panels are nine-sliced. The corner ends at
// 2 + 16 = 18 px, inside the 28 px border both panels use, so stretching does not distort it. The
// rim lies 3 px further in with a radius 3 px smaller, which keeps the two curves parallel.
void Panel(Painter& p, float w, float h, glm::vec4 top, glm::vec4 bottom, glm::vec4 rim) {
    const Path body = Path::RoundedRect(2, 2, w - 4, h - 4, 16);
    p.Fill(body, Paint::Vertical(2, h - 2, top, bottom));
    p.Fill(Path::Outline(Path::RoundedRect(5, 5, w - 10, h - 10, 13), 1.5f), rim);
    p.Fill(Path::Outline(body, 2.5f), glm::vec4(0, 0, 0, 0.75f));
}

void Puff(Painter& p, float s, uint32_t seed) {
    const glm::vec2 c(s * 0.5f);
    p.FillWith(Path::Rect(0, 0, s, s), [=](glm::vec2 q) {
        // d is 0 at the centre, 1 at the middle of a side and about 1.41 in a corner.
        const float d = glm::length(q - c) / (s * 0.5f);
        // Dividing by s makes the noise pattern span the same 6 units at any picture size.
        const float n = FractalNoise(q * (6.0f / s), seed, 4);
        // The fade stays full up to d = 0.375, where (1 - d) * 1.6 is 1, and reaches 0 at d = 1;
        // the clamp keeps the corners from going negative. The noise factor can exceed 1 (n = 0.8
        // gives 1.05), hence the second clamp on the next line.
        const float a = std::clamp((1.0f - d) * 1.6f, 0.0f, 1.0f) * (0.45f + 0.75f * n);
        return glm::vec4(1, 1, 1, std::clamp(a, 0.0f, 1.0f) * 0.85f);
    });
}

}  // namespace

// Pictures are found by these exact strings, so renaming one breaks whoever asks for it by name.
// The closures do not depend on one another, which leaves the order of the definitions free.
// Anything local that a closure needs must be captured by value, since it runs after this function
// has returned.
void RegisterInterfacePictures(PictureRegistry& r) {
    // DrawAppIcon makes its own bitmap, so it goes straight to the registry without the Define
    // helper.
    r.Define("spr_AppIcon", [] { return DrawAppIcon(128); });
    Define(r, "spr_White", 4, 4,
           [](Painter& p, float w, float h) { p.Fill(Path::Rect(0, 0, w, h), Hex(0xFFFFFF)); });

    // Buttons: nine-sliced faces in the game's colours.
    const std::pair<const char*, uint32_t> buttons[] = {
        {"spr_Button", 0xF39C1F},      {"spr_Button_Orange", 0xF39C1F}, {"spr_Button_Green", 0x3FAE49},
        {"spr_Button_Blue", 0x2F7FD8}, {"spr_Button_Red", 0xD9412E},    {"spr_Button_Grey", 0x7A8591},
        {"spr_Button_Gold", 0xE7B416}, {"spr_Button_Purple", 0x8A4FD8}};
    // The colour is copied into each closure by name: the array is gone by the time the face is
    // drawn.
    for (const auto& [name, colour] : buttons)
        Define(r, name, 160, 64,
               [colour = colour](Painter& p, float w, float h) {
                   // The corner ends at 2 + 18 = 20 px, inside the smallest border value of 22, so
                   // wide and tall buttons keep the same corners.
                   ButtonFace(p, 2, 2, w - 4, h - 4, 18, Hex(colour));
               },
               {24, 22, 24, 26});
    Define(r, "spr_Button_Round", 128, 128, [](Painter& p, float s, float) {
        Glossy(p, Path::Circle({s * 0.5f, s * 0.5f}, s * 0.44f), Hex(0xF39C1F), 3.0f);
    });

    Define(r, "spr_Panel", 96, 96,
           [](Painter& p, float w, float h) {
               Panel(p, w, h, Hex(0x27313D, 0.94f), Hex(0x141A21, 0.96f), glm::vec4(1, 1, 1, 0.12f));
           },
           {28, 28, 28, 28});
    Define(r, "spr_Panel_Light", 96, 96,
           [](Painter& p, float w, float h) {
               Panel(p, w, h, Hex(0xE9EEF3), Hex(0xC3CDD8), glm::vec4(1, 1, 1, 0.7f));
           },
           {28, 28, 28, 28});
    Define(r, "spr_Panel_Header", 96, 48,
           [](Painter& p, float w, float h) {
               const Path bar = Path::RoundedRect(2, 2, w - 4, h - 4, 12);
               p.Fill(bar, Paint::Vertical(2, h - 2, Hex(0x3B6FB6), Hex(0x1D3E6E)));
               Sheen(p, bar, 0.25f);
               // The accent line lies 4 to 6 px above the bottom edge, within the border, so it
               // keeps its thickness when the header stretches.
               p.Fill(Path::Rect(8, h - 6, w - 16, 2), Hex(0xF39C1F));
               p.Fill(Path::Outline(bar, 2), kInk);
           },
           {20, 18, 20, 18});
    Define(r, "spr_Bar_Back", 64, 24,
           [](Painter& p, float w, float h) {
               // The radius is half the bar's height, giving round ends: 11 px plus the 1 px inset
               // makes 12, which the border just covers.
               const Path bar = Path::RoundedRect(1, 1, w - 2, h - 2, (h - 2) * 0.5f);
               p.Fill(bar, Hex(0x0C0F13, 0.85f));
               p.InnerShadow(bar, {0, 2}, 3, glm::vec4(0, 0, 0, 0.6f));
               p.Fill(Path::Outline(bar, 1.5f), glm::vec4(1, 1, 1, 0.18f));
           },
           {12, 10, 12, 10});
    Define(r, "spr_Bar_Fill", 64, 24,
           [](Painter& p, float w, float h) {
               // Inset by 3 px against 1 px for "spr_Bar_Back", so a fill laid over a back of
               // equal size leaves a dark edge showing. The white to grey face can be tinted, as
               // with WhiteIcon.
               const Path bar = Path::RoundedRect(3, 3, w - 6, h - 6, (h - 6) * 0.5f);
               p.Fill(bar, Paint::Vertical(3, h - 3, Hex(0xFFFFFF), Hex(0xB9C2CC)));
               Sheen(p, bar, 0.5f);
           },
           {12, 10, 12, 10});

    Define(r, "spr_ON", 128, 56, [](Painter& p, float w, float h) { Toggle(p, w, h, true); });
    Define(r, "spr_OFF", 128, 56, [](Painter& p, float w, float h) { Toggle(p, w, h, false); });
    // The names of this pair differ in case, On against OFF, and have to be asked for as spelled.
    Define(r, "spr_AutoShootOn", 128, 128, [](Painter& p, float s, float) { AutoShoot(p, s, true); });
    Define(r, "spr_AutoShootOFF", 128, 128, [](Painter& p, float s, float) { AutoShoot(p, s, false); });

    Define(r, "spr_Crosshair", 96, 96, [](Painter& p, float s, float) {
        const glm::vec2 c(s * 0.5f);
        // The four ticks are gathered in one path so that one outline call and one fill cover them
        // all. They start 0.14 s from the centre to leave the target visible.
        Path ticks;
        for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
            ticks.Add(Path::Stroke({c + d * s * 0.14f, c + d * s * 0.4f}, s * 0.045f));
        p.Fill(Path::Outline(ticks, 3.0f), glm::vec4(0, 0, 0, 0.6f));
        p.Fill(ticks, Hex(0xFFFFFF));
        p.Fill(Path::Circle(c, s * 0.035f), Hex(0xFFFFFF));
    });
    Define(r, "spr_HitMarker", 64, 64, [](Painter& p, float s, float) {
        const glm::vec2 c(s * 0.5f);
        Path ticks;
        // These directions are not unit vectors, so the fractions below count along each axis. At
        // 64 px a tick ends 23.04 px from the centre both across and down, still inside the
        // picture.
        for (glm::vec2 d : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)})
            ticks.Add(Path::Stroke({c + d * s * 0.14f, c + d * s * 0.36f}, s * 0.07f));
        p.Fill(Path::Outline(ticks, 2.0f), glm::vec4(0, 0, 0, 0.55f));
        p.Fill(ticks, Hex(0xFFFFFF));
    });
    Define(r, "spr_Scope", 512, 512, [](Painter& p, float s, float) { ScopeOverlay(p, s); });

    Define(r, "spr_Skull", 96, 96, [](Painter& p, float s, float) {
        // Kept in a local because WhiteIcon takes the holes by pointer.
        const Path holes = SkullHoles(s);
        WhiteIcon(p, SkullShape(s), s, &holes);
    });
    Define(r, "spr_Box", 96, 96, [](Painter& p, float s, float) { Crate(p, s); });
    Define(r, "spr_Coin", 96, 96, [](Painter& p, float s, float) { Coin(p, s); });
    Define(r, "spr_MedKit", 96, 96, [](Painter& p, float s, float) {
        const Path box = Path::RoundedRect(s * 0.12f, s * 0.2f, s * 0.76f, s * 0.62f, s * 0.1f);
        p.Shadow(box, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
        Glossy(p, box, Hex(0xF2F2F2), 2.5f);
        p.Fill(PlusShape(s, 0.16f).Translated({0, s * 0.01f}), Hex(0xE03A2F));
        p.Fill(Path::Stroke({{s * 0.38f, s * 0.2f},
                             {s * 0.38f, s * 0.12f},
                             {s * 0.62f, s * 0.12f},
                             {s * 0.62f, s * 0.2f}},
                            s * 0.05f),
               Hex(0x555555));
    });
    Define(r, "spr_Grenade", 96, 96, [](Painter& p, float s, float) {
        const Path g = SmallGrenade(s);
        p.Shadow(g, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
        Shaded(p, g, Hex(0x5D6A3A), 2.5f);
    });
    Define(r, "spr_Heart", 96, 96, [](Painter& p, float s, float) {
        const Path h = HeartShape(s);
        p.Shadow(h, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
        Glossy(p, h, Hex(0xE8342B), 2.5f);
    });
    Define(r, "spr_Ammo", 96, 96, [](Painter& p, float s, float) {
        // The bullets are 0.16 s apart while their cases are 0.24 s wide, so each one partly
        // covers its left neighbour. Drawing bullet and case together in one pass keeps that
        // overlap consistent.
        for (float dx : {-0.16f, 0.0f, 0.16f}) {
            const Path b = BulletShape(s).Translated({dx * s, 0});
            Shaded(p, b, Hex(0xD8A93B), 2.0f, 0.4f, 0.3f);
            p.Fill(Path::Rect(s * (0.38f + dx), s * 0.62f, s * 0.24f, s * 0.2f), Hex(0xB8862B));
        }
    });
    Define(r, "spr_Star", 96, 96, [](Painter& p, float s, float) {
        const Path star = Path::Star({s * 0.5f, s * 0.53f}, s * 0.42f, s * 0.19f);
        p.Shadow(star, {0, s * 0.04f}, s * 0.05f, glm::vec4(0, 0, 0, 0.5f));
        Glossy(p, star, Hex(0xFFC928), 2.5f);
    });
    Define(r, "spr_Lock", 96, 96, [](Painter& p, float s, float) {
        // The shackle goes first so that the body covers its lower ends and casts its shadow on
        // it.
        Shaded(p, PadlockShackle(s), Hex(0xB9C2CC), 2.0f);
        const Path body = PadlockBody(s);
        p.Shadow(body, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
        Glossy(p, body, Hex(0xE7B416), 2.5f);
        p.Fill(Path::Circle({s * 0.5f, s * 0.6f}, s * 0.06f), Hex(0x3A2A0A));
        p.Fill(Path::Rect(s * 0.48f, s * 0.62f, s * 0.04f, s * 0.12f), Hex(0x3A2A0A));
    });
    Define(r, "spr_Video", 96, 96, [](Painter& p, float s, float) {
        const Path screen = Path::RoundedRect(s * 0.1f, s * 0.2f, s * 0.8f, s * 0.6f, s * 0.1f);
        p.Shadow(screen, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
        Glossy(p, screen, Hex(0x8A4FD8), 2.5f);
        // Scaling about the centre comes before the shift, so the shift stays a full 0.03 s. It
        // moves the triangle right to balance its heavier left side.
        p.Fill(PlayTriangle(s)
                   .Transformed(Scale2D({0.7f, 0.7f}, {s * 0.5f, s * 0.5f}))
                   .Translated({s * 0.03f, 0}),
               Hex(0xFFFFFF));
    });
    Define(r, "spr_Gift", 96, 96, [](Painter& p, float s, float) {
        const Path box = Path::RoundedRect(s * 0.16f, s * 0.38f, s * 0.68f, s * 0.48f, s * 0.05f);
        p.Shadow(box, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
        Glossy(p, box, Hex(0x2F7FD8), 2.5f);
        Glossy(p, Path::RoundedRect(s * 0.12f, s * 0.28f, s * 0.76f, s * 0.14f, s * 0.04f), Hex(0x3B8FE8),
               2.5f);
        // The ribbon runs from the lid's top at 0.28 s to the box's bottom at 0.86 s, so it has to
        // follow both.
        p.Fill(Path::Rect(s * 0.45f, s * 0.28f, s * 0.1f, s * 0.58f), Hex(0xF7C531));
        for (float side : {-1.0f, 1.0f})
            Shaded(p, Path::Ellipse({s * (0.5f + side * 0.13f), s * 0.22f}, s * 0.13f, s * 0.08f),
                   Hex(0xF7C531), 2.0f);
    });
    Define(r, "spr_Gear", 96, 96, [](Painter& p, float s, float) { WhiteIcon(p, GearShape(s), s); });
    Define(r, "spr_Back", 96, 96, [](Painter& p, float s, float) {
        WhiteIcon(p, ArrowUp(s).Transformed(Rotate2D(-kPi * 0.5f, {s * 0.5f, s * 0.5f})), s);
    });
    Define(r, "spr_Close", 96, 96, [](Painter& p, float s, float) { WhiteIcon(p, Cross(s, 0.13f), s); });
    Define(r, "spr_Play", 96, 96, [](Painter& p, float s, float) { WhiteIcon(p, PlayTriangle(s), s); });
    Define(r, "spr_Pause", 96, 96, [](Painter& p, float s, float) { WhiteIcon(p, PauseBars(s), s); });
    Define(r, "spr_Trophy", 96, 96, [](Painter& p, float s, float) {
        Path cup = Path::FromPoints({{s * 0.28f, s * 0.16f},
                                     {s * 0.72f, s * 0.16f},
                                     {s * 0.66f, s * 0.46f},
                                     {s * 0.5f, s * 0.56f},
                                     {s * 0.34f, s * 0.46f}});
        // The stem starts at 0.54 s, just above the bowl's lowest point at 0.56 s, so the pieces
        // overlap and no gap shows. Everything is added to one path to share a shadow and a gloss.
        cup.Add(Path::Rect(s * 0.46f, s * 0.54f, s * 0.08f, s * 0.16f));
        cup.Add(Path::RoundedRect(s * 0.32f, s * 0.7f, s * 0.36f, s * 0.1f, s * 0.02f));
        for (float side : {-1.0f, 1.0f})
            cup.Add(Path::Ring({s * (0.5f + side * 0.24f), s * 0.28f}, s * 0.1f, s * 0.06f));
        p.Shadow(cup, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
        Glossy(p, cup, Hex(0xF2B81C), 2.5f);
    });
    Define(r, "spr_Chest", 96, 96, [](Painter& p, float s, float) {
        const Path body = Path::RoundedRect(s * 0.12f, s * 0.42f, s * 0.76f, s * 0.42f, s * 0.05f);
        const Path lid = Path::RoundedRect(s * 0.12f, s * 0.2f, s * 0.76f, s * 0.26f, s * 0.12f);
        p.Shadow(body, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
        Shaded(p, body, Hex(0x8A5526), 2.5f);
        // The lid reaches down to 0.46 s and the body starts at 0.42 s, so drawing the lid second
        // hides the body's upper edge.
        Shaded(p, lid, Hex(0x9C6630), 2.5f);
        for (float x : {0.2f, 0.74f})
            p.Fill(Path::Rect(s * x, s * 0.2f, s * 0.06f, s * 0.64f), Hex(0xE7B416));
        Glossy(p, Path::RoundedRect(s * 0.43f, s * 0.4f, s * 0.14f, s * 0.16f, s * 0.03f), Hex(0xE7B416),
               2.0f);
    });
    Define(r, "spr_Headshot", 96, 96, [](Painter& p, float s, float) {
        const glm::vec2 c(s * 0.5f);
        Path head = Path::Circle({s * 0.5f, s * 0.4f}, s * 0.2f);
        head.Add(Path::RoundedRect(s * 0.22f, s * 0.62f, s * 0.56f, s * 0.3f, s * 0.14f));
        WhiteIcon(p, head, s);
        p.Fill(Reticle(s), Hex(0xE8342B));
        (void)c;
    });
    Define(r, "spr_Rank", 96, 96, [](Painter& p, float s, float) {
        const Path shield = Path::FromPoints({{s * 0.2f, s * 0.14f},
                                              {s * 0.8f, s * 0.14f},
                                              {s * 0.8f, s * 0.5f},
                                              {s * 0.5f, s * 0.88f},
                                              {s * 0.2f, s * 0.5f}});
        p.Shadow(shield, {0, s * 0.04f}, s * 0.06f, glm::vec4(0, 0, 0, 0.5f));
        Glossy(p, shield, Hex(0x2F7FD8), 2.5f);
        // Each chevron dips 0.14 s in the middle, and the second sits 0.16 s lower, so the two
        // strokes stay parallel.
        for (float y : {0.3f, 0.46f})
            p.Fill(Path::Stroke({{s * 0.32f, s * y}, {s * 0.5f, s * (y + 0.14f)}, {s * 0.68f, s * y}},
                                s * 0.07f),
                   Hex(0xF7C531));
    });

    // Particles and world markers.
    Define(r, "spr_Glow", 64, 64, [](Painter& p, float s, float) {
        // Both ends of the gradient are white and just the alpha falls, so the glow fades out
        // without a grey fringe.
        p.Fill(Path::Circle({s * 0.5f, s * 0.5f}, s * 0.5f),
               Paint::Radial({s * 0.5f, s * 0.5f}, s * 0.5f, glm::vec4(1, 1, 1, 1), glm::vec4(1, 1, 1, 0)));
    });
    // The hurt flash: clear in the middle, solid toward the screen's edge.
    Define(r, "spr_HurtEdge", 256, 144, [](Painter& p, float, float) {
        const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
        const glm::vec2 c(w * 0.5f, h * 0.5f);
        p.FillWith(Path::Rect(0, 0, w, h), [&](glm::vec2 q) {
            // Dividing by c measures each axis from 0 at the centre to 1 at the edge, so the clear
            // middle follows the picture's proportions.
            const glm::vec2 d = glm::abs(q - c) / c;
            // The length term alone would give just 0.71 at the middle of a side, so the larger
            // axis lifts that to 0.92. There t = (0.92 - 0.55) / 0.45 = 0.82 and the alpha is
            // about 0.92; in the corners it is 1.
            const float edge = std::max(glm::length(d) / 1.41f, std::max(d.x, d.y) * 0.92f);
            const float t = std::clamp((edge - 0.55f) / 0.45f, 0.0f, 1.0f);
            return glm::vec4(1, 1, 1, t * t * (3.0f - 2.0f * t));
        });
    });
    Define(r, "spr_Smoke", 64, 64, [](Painter& p, float s, float) { Puff(p, s, 5); });
    Define(r, "spr_Spark", 32, 32, [](Painter& p, float s, float) {
        p.Fill(Path::Star({s * 0.5f, s * 0.5f}, s * 0.5f, s * 0.08f, 4),
               Paint::Radial({s * 0.5f, s * 0.5f}, s * 0.5f, glm::vec4(1, 1, 1, 1),
                             glm::vec4(1, 0.8f, 0.4f, 0.2f)));
    });
    Define(r, "spr_MuzzleFlash", 128, 128, [](Painter& p, float s, float) {
        const glm::vec2 c(s * 0.5f);
        p.Fill(Path::Star(c, s * 0.48f, s * 0.16f, 7, 0.2f),
               Paint::Radial(c, s * 0.48f, Hex(0xFFF6C8), Hex(0xFF7A1A, 0.0f)));
        // The core's radius of 0.18 s is larger than the star's inner radius of 0.16 s, so the
        // inner ends of the notches lie under it.
        p.Fill(Path::Circle(c, s * 0.18f), Paint::Radial(c, s * 0.18f, Hex(0xFFFFFF), Hex(0xFFD27A, 0.3f)));
    });
    Define(r, "spr_BlobShadow", 64, 64, [](Painter& p, float s, float) {
        p.Fill(
            Path::Circle({s * 0.5f, s * 0.5f}, s * 0.5f),
            Paint::Radial({s * 0.5f, s * 0.5f}, s * 0.5f, glm::vec4(0, 0, 0, 0.6f), glm::vec4(0, 0, 0, 0)));
    });

    // The touch controls.
    const glm::vec4 rim(1, 1, 1, 0.55f);
    Define(r, "spr_Touch_StickBase", 192, 192, [rim](Painter& p, float s, float) {
        TouchDisc(p, s, rim);
        const glm::vec2 c(s * 0.5f);
        for (int i = 0; i < 4; ++i) {
            // With y running down, the four quarter turns point right, down, left and up.
            const float a = kPi * 0.5f * i;
            // n is d turned by a quarter, so the arrowhead's base can be spread to both sides of
            // its axis whichever way it points.
            const glm::vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x);
            const glm::vec2 tip = c + d * s * 0.42f;
            p.Fill(Path::FromPoints(
                       {tip, tip - d * s * 0.07f + n * s * 0.06f, tip - d * s * 0.07f - n * s * 0.06f}),
                   glm::vec4(1, 1, 1, 0.6f));
        }
    });
    Define(r, "spr_Touch_StickKnob", 96, 96, [](Painter& p, float s, float) {
        const glm::vec2 c(s * 0.5f);
        p.Shadow(Path::Circle(c, s * 0.42f), {0, 3}, 6, glm::vec4(0, 0, 0, 0.5f));
        // The gradient's centre is moved up and to the left of the knob's, which makes the flat
        // disc look domed.
        p.Fill(Path::Circle(c, s * 0.42f),
               Paint::Radial(c - glm::vec2(s * 0.1f), s * 0.5f, Hex(0xF4F6F8, 0.95f), Hex(0x9AA3AD, 0.9f)));
        p.Fill(Path::Outline(Path::Circle(c, s * 0.42f), 2.5f), glm::vec4(0, 0, 0, 0.6f));
    });
    Define(r, "spr_Touch_Fire", 160, 160, [](Painter& p, float s, float) {
        TouchDisc(p, s, Hex(0xFF5A3C, 0.8f));
        p.Fill(Reticle(s * 0.7f).Translated(glm::vec2(s * 0.15f)), glm::vec4(1, 1, 1, 0.95f));
        p.Fill(Path::Circle({s * 0.5f, s * 0.5f}, s * 0.05f), Hex(0xFF5A3C));
    });
    Define(r, "spr_Touch_Zoom", 128, 128, [rim](Painter& p, float s, float) {
        Path icon = Path::Ring({s * 0.5f, s * 0.5f}, s * 0.26f, s * 0.21f);
        icon.Add(PlusShape(s, 0.05f).Transformed(Scale2D({0.7f, 0.7f}, {s * 0.5f, s * 0.5f})));
        TouchButton(p, s, icon, rim);
    });
    Define(r, "spr_Touch_Reload", 128, 128,
           [rim](Painter& p, float s, float) { TouchButton(p, s, CircularArrow(s), rim); });
    Define(r, "spr_Touch_Jump", 128, 128,
           [rim](Painter& p, float s, float) { TouchButton(p, s, ArrowUp(s), rim); });
    Define(r, "spr_Touch_Crouch", 128, 128,
           [rim](Painter& p, float s, float) { TouchButton(p, s, ChevronsDown(s), rim); });
    Define(r, "spr_Touch_Grenade", 128, 128, [rim](Painter& p, float s, float) {
        // Drawn at 0.8 of the size and moved by 0.1 s, the grenade stays centred and clear of the
        // disc's rim.
        TouchButton(p, s, SmallGrenade(s * 0.8f).Translated(glm::vec2(s * 0.1f)), rim);
    });
    Define(r, "spr_Touch_Switch", 128, 128,
           [rim](Painter& p, float s, float) { TouchButton(p, s, SwapArrows(s), rim); });
    Define(r, "spr_Touch_Pause", 128, 128,
           [rim](Painter& p, float s, float) { TouchButton(p, s, PauseBars(s), rim); });
    Define(r, "spr_Touch_LookPad", 96, 96,
           [](Painter& p, float w, float h) {
               // The corner ends at 2 + 24 = 26 px, inside the 30 px border, so the pad can
               // stretch over a large area with its corners unchanged.
               const Path pad = Path::RoundedRect(2, 2, w - 4, h - 4, 24);
               p.Fill(pad, glm::vec4(1, 1, 1, 0.05f));
               p.Fill(Path::Outline(pad, 2.0f), glm::vec4(1, 1, 1, 0.18f));
           },
           {30, 30, 30, 30});
}

}  // namespace rv::art
