/*
 * Paints shaded shapes, highlights, edge darkening and control faces through the caller's Painter,
 * in picture coordinates with y growing downwards. Shaded and Sheen are the building blocks that
 * Glossy and ButtonFace combine. Fills go down first, then highlights, and the edge line last, so
 * the order of the calls decides what stays visible.
 */
#include "game/art/ArtKit.h"

#include <algorithm>

namespace rv::art {

void Shaded(Painter& p, const Path& shape, glm::vec4 base, float outline, float light, float dark) {
    const glm::vec4 b = shape.Bounds();
    p.Fill(shape, Paint::Vertical(b.y, b.w, Shade(base, light), Shade(base, -dark)));
    if (outline > 0.0f) p.Fill(Path::Outline(shape, outline), kInk);
}

void Sheen(Painter& p, const Path& shape, float strength) {
    const glm::vec4 b = shape.Bounds();
    const float h = b.w - b.y;
    p.PushClip(shape);
    p.Fill(Path::Rect(b.x, b.y, b.z - b.x, h * 0.48f),
           Paint::Vertical(b.y, b.y + h * 0.48f, glm::vec4(1, 1, 1, strength),
                           glm::vec4(1, 1, 1, strength * 0.15f)));
    p.PopClip();
}

void Glossy(Painter& p, const Path& shape, glm::vec4 base, float outline) {
    // Drawn without its outline, so that the ink can go on after the sheen and stay dark.
    Shaded(p, shape, base, 0.0f, 0.25f, 0.4f);
    Sheen(p, shape, 0.4f);
    if (outline > 0.0f) p.Fill(Path::Outline(shape, outline), kInk);
}

void Vignette(Painter& p, float strength) {
    const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
    const glm::vec2 c(w * 0.5f, h * 0.5f);
    p.FillWith(Path::Rect(0, 0, w, h), [&](glm::vec2 q) {
        // 1.41 is about the square root of 2, so d is 1 in a corner and 0.71 at the middle of an
        // edge, where t is 0.47 and the black has 0.22 of the full strength.
        const float d = glm::length((q - c) / glm::vec2(w * 0.5f, h * 0.5f)) / 1.41f;
        const float t = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
        return glm::vec4(0, 0, 0, t * t * strength);
    });
}

void ButtonFace(Painter& p, float x, float y, float w, float h, float radius, glm::vec4 base) {
    const Path outer = Path::RoundedRect(x, y, w, h, radius);
    // The darker lower lip reads as the button's thickness.
    p.Fill(outer, Shade(base, -0.55f));
    const Path face = Path::RoundedRect(x, y, w, h - h * 0.1f, radius);
    p.Fill(face, Paint::Vertical(y, y + h * 0.9f, Shade(base, 0.28f), Shade(base, -0.12f)));
    p.InnerShadow(face, {0.0f, -2.0f}, 4.0f, glm::vec4(0, 0, 0, 0.25f));
    Sheen(p, Path::RoundedRect(x + 3, y + 3, w - 6, h * 0.5f, radius * 0.8f), 0.3f);
    p.Fill(Path::Outline(outer, 2.0f), kInk);
}

void TouchDisc(Painter& p, float size, glm::vec4 rim) {
    const glm::vec2 c(size * 0.5f);
    const float r = size * 0.5f - 3.0f;
    p.Fill(Path::Circle(c, r),
           Paint::Radial(c, r, glm::vec4(0.1f, 0.12f, 0.15f, 0.35f), glm::vec4(0.05f, 0.06f, 0.08f, 0.6f)));
    // Below a size of 62.5 the rim stops thinning and stays 2.5 wide; at 100 it is 4.
    p.Fill(Path::Ring(c, r, r - std::max(2.5f, size * 0.04f)), rim);
}

}  // namespace rv::art
