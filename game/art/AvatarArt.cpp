/*
 * Paints soldier portraits from a table of looks and registers them by name. A registered callback
 * calls DrawAvatar, which fills a round badge, clips to it, and lets Face and then Headwear paint
 * the figure before a metal ring covers the badge's edge. Both painters work in fixed coordinates
 * around the same head centre, and the later layers hide the cut edges of the earlier ones.
 * Reordering the calls would therefore put hair over hats or the shoulders over the ring.
 */
#include "game/art/AvatarArt.h"

#include <cmath>
#include <cstdio>

#include "engine/render/Painter.h"
#include "engine/render/PictureRegistry.h"
#include "game/art/ArtKit.h"

namespace rv::art {
namespace {

enum class Headgear { Helmet, Beret, Cap, Balaclava, Headset, Bandana, Bare, Hood };
enum class Eyes { Plain, Sunglasses, Goggles, Visor };

// One row of the table below. Colours are 0xRRGGBB. Face reads all of it but the gear colour, and
// Headwear reads just the headgear and its colour.
struct AvatarLook {
    uint32_t background;
    uint32_t skin;
    uint32_t kit;   // shirt or armour
    uint32_t gear;  // headgear
    Headgear headgear;
    Eyes eyes;
    bool beard;
    bool warPaint;
    // Colours the hair, the beard and the brows of plain eyes, so it shows even under headgear
    // that hides the hair: a balaclava with plain eyes still has brows in its slot.
    uint32_t hair;
};

// The position in the table is the picture's number, so moving a row changes the face behind a
// name. Companions count from the end, so appending rows shifts theirs as well. A larger
// kAvatarCount without new rows would leave zeroed looks: black throughout, with a helmet and
// plain eyes.
const AvatarLook kLooks[kAvatarCount] = {
    {0x3A6EA5, 0xE0AC84, 0x4B5320, 0x5B6B2F, Headgear::Helmet, Eyes::Plain, false, false, 0x3B2A1A},
    {0xB5452F, 0x8D5524, 0x2F3B45, 0x222222, Headgear::Beret, Eyes::Plain, true, false, 0x111111},
    {0x2E8B57, 0xF1C27D, 0x6B4F2A, 0x8B7355, Headgear::Cap, Eyes::Sunglasses, false, false, 0x6B4423},
    {0x5D3F8C, 0xC68642, 0x1E1E1E, 0x1A1A1A, Headgear::Balaclava, Eyes::Goggles, false, false, 0x000000},
    {0xC7922E, 0xFFDBAC, 0x3D4D5C, 0x2B2B2B, Headgear::Headset, Eyes::Plain, false, false, 0xC28E4A},
    {0x1F7A8C, 0x7B4B2A, 0x556B2F, 0xA52A2A, Headgear::Bandana, Eyes::Plain, true, true, 0x1A1A1A},
    {0x8C2F39, 0xE8B48F, 0x2F4F4F, 0x000000, Headgear::Bare, Eyes::Sunglasses, true, false, 0x5A3825},
    {0x4A5A6A, 0xD19A6A, 0x707B52, 0x6E7F3F, Headgear::Helmet, Eyes::Goggles, false, true, 0x2A1B10},
    {0x2D5F3F, 0x5C3A21, 0x8B0000, 0x202020, Headgear::Cap, Eyes::Plain, false, false, 0x101010},
    {0xA0522D, 0xF5D0B0, 0x36454F, 0x36454F, Headgear::Hood, Eyes::Visor, false, false, 0xD4A017},
    {0x355C9E, 0xBE8A60, 0x2B3A1F, 0x4B5320, Headgear::Beret, Eyes::Sunglasses, false, false, 0x2F1E12},
    {0x6B8E23, 0xFFE0BD, 0x4169E1, 0x333333, Headgear::Headset, Eyes::Sunglasses, true, false, 0x8B4513},
    {0x9A3B3B, 0x9C6B43, 0x3B3B3B, 0x5A5A5A, Headgear::Helmet, Eyes::Visor, false, false, 0x000000},
    {0x2F4F6F, 0xEAC086, 0x6F4E37, 0x2E2E2E, Headgear::Balaclava, Eyes::Plain, false, false, 0x000000},
    {0xB8860B, 0x6F4429, 0x1C3D2B, 0x1C3D2B, Headgear::Bandana, Eyes::Goggles, false, true, 0x111111},
    {0x483D8B, 0xF3C9A5, 0x5F6B3A, 0x000000, Headgear::Bare, Eyes::Plain, false, false, 0xB5651D},
};

// Sets the bitmap, badge and ring size. Face and Headwear hold literal positions made for 128, so
// changing this alone does not scale the figure.
constexpr float S = 128.0f;

// Paints from back to front: shoulders, neck, ears, head, hair, beard, war paint, eyes, then nose
// and mouth. What is painted here may later be covered by Headwear, which relies on the head's
// place and size.
void Face(Painter& p, const AvatarLook& look) {
    const glm::vec4 skin = Hex(look.skin);
    // Headwear repeats this centre; move both together or the hats slip off the head. With radii
    // 26 and 31 the face spans x 38 to 90 and y 27 to 89.
    const glm::vec2 head(64, 58);
    // Shoulders and kit.
    const Path shoulders = Path::RoundedRect(14, 96, 100, 60, 30);
    // The shape runs down to y 156, past the bottom of the picture, so its lower rounded corners
    // never show.
    Shaded(p, shoulders, Hex(look.kit), 2.5f, 0.25f, 0.45f);
    p.Fill(Path::FromPoints({{48, 98}, {64, 118}, {80, 98}}), Shade(Hex(look.kit), -0.35f));
    p.Fill(Path::Stroke({{34, 104}, {40, 128}}, 5), Shade(Hex(look.kit), -0.5f));
    p.Fill(Path::Stroke({{94, 104}, {88, 128}}, 5), Shade(Hex(look.kit), -0.5f));
    // Neck.
    Shaded(p, Path::RoundedRect(51, 76, 26, 28, 8), Shade(skin, -0.25f), 2.0f, 0.0f, 0.2f);
    // Ears.
    for (float side : {-1.0f, 1.0f})
        Shaded(p, Path::Ellipse(head + glm::vec2(side * 27, 4), 6, 9), Shade(skin, -0.1f), 2.0f);
    // Head, lit from the upper left.
    const Path face = Path::Ellipse(head, 26, 31);
    p.Fill(face, Paint::Radial(head + glm::vec2(-8, -10), 40, Shade(skin, 0.18f), Shade(skin, -0.3f)));
    // The other headgear covers the top of the head. A beret sits high enough to leave hair
    // showing below it.
    if (look.headgear == Headgear::Bare || look.headgear == Headgear::Headset ||
        look.headgear == Headgear::Beret) {
        // Short hair on top.
        p.PushClip(face);
        // The ellipse is wider than the face, 30 against 26, and the clip trims it to the head's
        // curve.
        p.Fill(Path::Ellipse(head + glm::vec2(0, -22), 30, 16), Hex(look.hair));
        p.PopClip();
    }
    if (look.beard) {
        p.PushClip(face);
        // Reaches from y 64 to 96 and is cut at the chin, 89. The mouth is stroked later, so it
        // stays visible on top of the beard.
        p.Fill(Path::Ellipse(head + glm::vec2(0, 22), 26, 16), WithAlpha(Hex(look.hair), 0.92f));
        p.PopClip();
    }
    if (look.warPaint)
        for (float side : {-1.0f, 1.0f})
            p.Fill(Path::Stroke({head + glm::vec2(side * 10, 6), head + glm::vec2(side * 21, 10)}, 4),
                   glm::vec4(0.08f, 0.12f, 0.06f, 0.85f));
    // Inked after hair, beard and war paint, so that they do not cover the line around the face.
    p.Fill(Path::Outline(face, 2.5f), kInk);

    // Eyes and brows.
    const float eyeY = head.y - 2;
    switch (look.eyes) {
        case Eyes::Plain:
            for (float side : {-1.0f, 1.0f}) {
                const glm::vec2 e(head.x + side * 10, eyeY);
                p.Fill(Path::Ellipse(e, 5, 3.5f), Hex(0xF8F8F8));
                p.Fill(Path::Circle(e + glm::vec2(side * -0.5f, 0.3f), 2.3f), Hex(0x2A1A10));
                // Only the far end depends on the side. The left brow ends at -5, two below its
                // start, so it drops towards the nose; the right one ends at -7 and stays level.
                p.Fill(Path::Stroke({e + glm::vec2(-6, -7), e + glm::vec2(6, -6 - side)}, 2.6f),
                       Hex(look.hair));
            }
            break;
        case Eyes::Sunglasses:
            for (float side : {-1.0f, 1.0f}) {
                const Path lens = Path::RoundedRect(head.x + side * 10 - 8, eyeY - 5, 16, 10, 4);
                p.Fill(lens, Paint::Vertical(eyeY - 5, eyeY + 5, Hex(0x3A4A5A), Hex(0x0A0A0A)));
                p.Fill(Path::Stroke({{head.x + side * 10 - 5, eyeY - 3}, {head.x + side * 10 - 1, eyeY - 3}},
                                    1.5f),
                       glm::vec4(1, 1, 1, 0.6f));
            }
            // The lenses end at x 62 and begin again at 66; the bridge runs from 61 to 67 and so
            // overlaps both by one.
            p.Fill(Path::Rect(head.x - 3, eyeY - 3, 6, 2), Hex(0x111111));
            break;
        case Eyes::Goggles:
        case Eyes::Visor: {
            const bool visor = look.eyes == Eyes::Visor;
            const Path band = Path::RoundedRect(head.x - 25, eyeY - 8, 50, 16, 8);
            p.Fill(band, Hex(0x1A1A1A));
            // Both goggle lenses are joined in one path, so the gradient and the sheen run across
            // the pair as they do across the single visor.
            const Path glass =
                visor
                    ? Path::RoundedRect(head.x - 22, eyeY - 6, 44, 12, 6)
                    : Path::Ellipse({head.x - 10, eyeY}, 8, 6).Add(Path::Ellipse({head.x + 10, eyeY}, 8, 6));
            p.Fill(glass, Paint::Linear({head.x - 20, eyeY - 6}, {head.x + 20, eyeY + 6},
                                        visor ? Hex(0xFFB347) : Hex(0x7FD4FF),
                                        visor ? Hex(0xB8431A) : Hex(0x1C5A8A)));
            Sheen(p, glass, 0.5f);
            break;
        }
    }
    // Nose and mouth.
    p.Fill(Path::Stroke({{head.x, eyeY + 4}, {head.x - 3, eyeY + 14}, {head.x + 2, eyeY + 15}}, 1.6f),
           WithAlpha(Shade(skin, -0.5f), 0.8f));
    p.Fill(Path::Stroke({{head.x - 7, eyeY + 22}, {head.x + 7, eyeY + 21}}, 2.2f),
           WithAlpha(Hex(0x5A2A1A), 0.85f));
}

// Covers the top of the finished face. Domes that would reach down over the eyes are clipped at a
// straight line, and a band or brim is then laid along the cut.
void Headwear(Painter& p, const AvatarLook& look) {
    const glm::vec2 head(64, 58);
    const glm::vec4 gear = Hex(look.gear);
    switch (look.headgear) {
        case Headgear::Helmet: {
            const Path dome = Path::Ellipse(head + glm::vec2(0, -14), 32, 24);
            // The dome would reach down to y 68, over the eyes. It is cut at 50, and the brim from
            // 46 to 54 hides the cut.
            p.PushClip(Path::Rect(0, 0, S, head.y - 8));
            Shaded(p, dome, gear, 2.5f, 0.3f, 0.35f);
            // Camouflage blotches.
            p.PushClip(dome);
            // Offset from the head centre in x and y, and the half height in z; the width is 1.4
            // times that. The second clip keeps the blotches on the dome, so two pops are needed
            // below.
            for (glm::vec3 b :
                 {glm::vec3(-14, -26, 7), glm::vec3(6, -30, 6), glm::vec3(18, -16, 6), glm::vec3(-4, -14, 5)})
                p.Fill(Path::Ellipse(head + glm::vec2(b.x, b.y), b.z * 1.4f, b.z), Shade(gear, -0.3f));
            p.PopClip();
            p.PopClip();
            Shaded(p, Path::RoundedRect(head.x - 35, head.y - 12, 70, 8, 4), Shade(gear, -0.1f), 2.0f);
            break;
        }
        case Headgear::Beret: {
            const Path beret =
                Path::Ellipse(head + glm::vec2(-4, -26), 30, 12).Transformed(Rotate2D(-0.18f, head));
            Shaded(p, beret, gear, 2.5f);
            p.Fill(Path::Circle(head + glm::vec2(-16, -24), 4), Hex(0xD4AF37));
            break;
        }
        case Headgear::Cap: {
            // Cut at y 46, under the band that runs from 42 to 49. The peak is centred 24 to the
            // right, which makes the cap look turned to that side.
            p.PushClip(Path::Rect(0, 0, S, head.y - 12));
            Shaded(p, Path::Ellipse(head + glm::vec2(0, -14), 29, 22), gear, 2.5f);
            p.PopClip();
            Shaded(p, Path::RoundedRect(head.x - 30, head.y - 16, 62, 7, 3.5f), Shade(gear, -0.2f), 2.0f);
            Shaded(p, Path::Ellipse({head.x + 24, head.y - 12}, 16, 4.5f), Shade(gear, -0.3f), 2.0f);
            break;
        }
        case Headgear::Balaclava: {
            const Path hood = Path::Ellipse(head, 29, 34);
            Path mask = hood;
            // The slot spans x 43 to 85 and y 48 to 62, around the eyes at 56. It is a real hole
            // in the path, so the eyes or goggles painted by Face show through while the nose's
            // end and mouth are covered.
            mask.AddHole(Path::RoundedRect(head.x - 21, head.y - 10, 42, 14, 7).Contours()[0]);
            Shaded(p, mask, gear, 2.5f, 0.2f, 0.3f);
            break;
        }
        case Headgear::Headset: {
            Path band;
            Path::Contour arc;
            for (int i = 0; i <= 20; ++i) {
                // Runs from pi to 2 pi, which is the upper half of the ellipse because y grows
                // downwards: from (34, 56) over (64, 22) to (94, 56), clear of the head's top at
                // 27.
                const float a = 3.14159f * (1.0f + i / 20.0f);
                arc.push_back(head + glm::vec2(std::cos(a) * 30, std::sin(a) * 34 - 2));
            }
            p.Fill(Path::Stroke(arc, 6), Hex(0x2A2A2A));
            // The cups are painted after the band to hide its ends, and they lie over the ears.
            for (float side : {-1.0f, 1.0f})
                Shaded(p, Path::RoundedRect(head.x + side * 30 - 7, head.y - 8, 14, 22, 6), gear, 2.0f);
            // The microphone arm leaves the left cup and ends near the corner of the mouth, where
            // the dot below marks its tip.
            p.Fill(
                Path::Stroke(
                    {{head.x - 30, head.y + 8}, {head.x - 18, head.y + 24}, {head.x - 6, head.y + 24}}, 2.5f),
                Hex(0x2A2A2A));
            p.Fill(Path::Circle({head.x - 6, head.y + 24}, 3), Hex(0x2A2A2A));
            break;
        }
        case Headgear::Bandana: {
            // Cut at y 46, exactly where the darker hem ends.
            p.PushClip(Path::Rect(0, 0, S, head.y - 12));
            Shaded(p, Path::Ellipse(head + glm::vec2(0, -6), 28, 30), gear, 2.5f);
            p.PopClip();
            p.Fill(Path::Rect(head.x - 27, head.y - 16, 54, 4), Shade(gear, -0.3f));
            Shaded(p,
                   Path::FromPoints(
                       {{head.x + 24, head.y - 18}, {head.x + 40, head.y - 6}, {head.x + 30, head.y - 2}}),
                   gear, 2.0f);
            break;
        }
        case Headgear::Hood: {
            Path hood = Path::Ellipse(head + glm::vec2(0, 2), 36, 40);
            // The opening spans x 40 to 88, slightly narrower than the face, so the hood overlaps
            // its sides and leaves no gap to the background.
            hood.AddHole(Path::Ellipse(head + glm::vec2(0, 4), 24, 30).Contours()[0]);
            Shaded(p, hood, gear, 2.5f, 0.25f, 0.4f);
            break;
        }
        case Headgear::Bare:
            break;
    }
}

}  // namespace

// Pads to two digits, so 3 gives spr_Avatar_03. The index is not checked here; the buffer has room
// for any int.
std::string AvatarPictureName(int index) {
    char name[32];
    std::snprintf(name, sizeof(name), "spr_Avatar_%02d", index);
    return name;
}

// Returns an empty bitmap for an index outside 0 to 15, before the table is read.
Bitmap DrawAvatar(int index) {
    if (index < 0 || index >= kAvatarCount) return {};
    const AvatarLook& look = kLooks[index];
    Bitmap bitmap(static_cast<int>(S), static_cast<int>(S));
    Painter p(bitmap);
    const glm::vec2 c(S * 0.5f);
    const Path disc = Path::Circle(c, S * 0.5f - 4);
    p.Fill(disc, Paint::Radial(c + glm::vec2(-14, -18), S * 0.7f, Shade(Hex(look.background), 0.3f),
                               Shade(Hex(look.background), -0.45f)));
    // Holds the rays, 100 long against the disc's radius of 60, and the shoulders inside the
    // badge.
    p.PushClip(disc);
    // Light rays behind the figure.
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.628 make a full turn. A ray is 0.25 wide, which leaves gaps of about 0.38
        // between them.
        const float a = i * 0.628f;
        p.Fill(Path::FromPoints({c, c + glm::vec2(std::cos(a), std::sin(a)) * 100.0f,
                                 c + glm::vec2(std::cos(a + 0.25f), std::sin(a + 0.25f)) * 100.0f}),
               glm::vec4(1, 1, 1, 0.06f));
    }
    Face(p, look);
    Headwear(p, look);
    // The ring reaches radius 63, outside the disc, so the clip has to go first. Its inner radius
    // of 57 covers the disc's edge at 60.
    p.PopClip();
    // A metal ring around the badge.
    p.Fill(
        Path::Ring(c, S * 0.5f - 1, S * 0.5f - 7),
        Paint::Linear({0, 0}, {S, S}, {{0.0f, Hex(0xF4F4F4)}, {0.5f, Hex(0x9AA3AD)}, {1.0f, Hex(0x4A525A)}}));
    p.Fill(Path::Outline(Path::Circle(c, S * 0.5f - 1), 1.5f), kInk);
    p.Fill(Path::Outline(Path::Circle(c, S * 0.5f - 7), 1.5f), WithAlpha(kInk, 0.7f));
    return bitmap;
}

// Not padded, unlike the avatar names: 3 gives spr_Campanion_3.
std::string CompanionPictureName(int index) {
    return "spr_Campanion_" + std::to_string(index);
}

// Both sets share the same looks: companion 0 is drawn from look 15 and companion 7 from look 8,
// so those faces also exist as avatars.
void RegisterAvatarPictures(PictureRegistry& registry) {
    // The index is captured by value, so a callback stays valid after the loop has ended.
    for (int i = 0; i < kAvatarCount; ++i)
        registry.Define(AvatarPictureName(i), [i] { return DrawAvatar(i); });
    // The companions' portraits are soldiers of the same kind, from the end
    // of the avatars, so a companion never wears the player's own face first.
    for (int i = 0; i < kCompanionPortraitCount; ++i)
        registry.Define(CompanionPictureName(i), [i] { return DrawAvatar(kAvatarCount - 1 - i); });
}

}  // namespace rv::art
