#include "game/art/AppIconArt.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "game/art/ArtKit.h"
#include "game/art/IconShapes.h"

namespace rv::art {

Bitmap DrawAppIcon(int size) {
    size = std::clamp(size, 8, 1024);
    Bitmap b(size, size);
    Painter p(b);
    const float s = static_cast<float>(size);
    // The corner, margin and outline were chosen at 128 px and scale with the icon.
    const float u = s / 128.0f;
    const Path face = Path::RoundedRect(4 * u, 4 * u, s - 8 * u, s - 8 * u, 26 * u);
    p.Fill(face, Paint::Linear({0, 0}, {s, s}, Hex(0xF6B03C), Hex(0xC2410C)));
    Sheen(p, face, 0.3f);
    p.Fill(Reticle(s * 0.8f).Translated(glm::vec2(s * 0.1f)), Hex(0x1B1F24, 0.92f));
    p.Fill(Path::Circle({s * 0.5f, s * 0.5f}, s * 0.05f), Hex(0xFFFFFF));
    p.Fill(Path::Outline(face, 3.0f * u), kInk);
    return b;
}

}  // namespace rv::art
