/*
 * Defines the ring of red arcs that show where damage came from, one picture per direction, each
 * drawn by a function the registry keeps. DamageArcName serves both the definitions and later
 * lookups, so the two sides agree on the names.
 */
#include "game/art/HudArt.h"

#include <cmath>
#include <cstdio>

#include "engine/render/Painter.h"
#include "engine/render/PictureRegistry.h"

namespace rv::art {

namespace {
constexpr float kPi = 3.14159265f;
}

std::string DamageArcName(int step) {
    char name[32];
    // The remainder of a negative step is negative in C++, so the count is added and the remainder
    // taken again: -1 gives 15, and 16 gives 0.
    const int wrapped = ((step % kDamageArcSteps) + kDamageArcSteps) % kDamageArcSteps;
    std::snprintf(name, sizeof name, "spr_DamageArc_%02d", wrapped);
    return name;
}

void RegisterHudPictures(PictureRegistry& registry) {
    for (int i = 0; i < kDamageArcSteps; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kDamageArcSteps;
        // The angle is copied because the drawing runs after the loop has ended.
        registry.Define(DamageArcName(i), [angle] {
            constexpr int kSize = 128;
            Bitmap b(kSize, kSize);
            Painter p(b);
            const float s = static_cast<float>(kSize);
            const glm::vec2 c(s * 0.5f);
            // Pictures are drawn y down: straight up is -y.
            auto at = [&](float a, float r) { return c + glm::vec2(std::sin(a), -std::cos(a)) * r; };
            // The outer edge runs forward and the inner edge back, which closes the band without
            // crossing itself.
            Path::Contour band;
            constexpr int kSteps = 12;
            const float half = 0.55f;  // radians either side of the middle
            for (int k = 0; k <= kSteps; ++k)
                band.push_back(at(angle - half + 2.0f * half * k / kSteps, s * 0.47f));
            for (int k = kSteps; k >= 0; --k)
                band.push_back(at(angle - half + 2.0f * half * k / kSteps, s * 0.37f));
            const Path arc = Path::FromPoints(band);
            p.Shadow(arc, {0.0f, 0.0f}, s * 0.04f, glm::vec4(0.4f, 0.0f, 0.0f, 0.6f));
            p.Fill(arc, glm::vec4(0.95f, 0.12f, 0.08f, 0.9f));
            return b;
        });
    }
}

}  // namespace rv::art
