/*
 * Registers the pictures the HUD lays over the view: a ring of damage arcs, one per direction, and
 * the marks for friend and foe. Registration stores closures that draw later, so each captures by
 * value what it needs from the loop or the function. DamageArcName is used for registering the
 * arcs, so asking through it gives matching names.
 */
#include "game/art/HudArt.h"

#include <cmath>
#include <cstdio>

#include "engine/render/Painter.h"
#include "engine/render/PictureRegistry.h"
#include "game/art/PictureNames.h"

namespace rv::art {

namespace {
constexpr float kPi = 3.14159265f;
}

std::string DamageArcName(int step) {
    char name[32];
    // The second modulo is for negative steps, where C++ keeps the sign: -1 % 16 is -1, plus 16 is
    // 15, giving "spr_DamageArc_15". Step 17 wraps to 1.
    const int wrapped = ((step % kDamageArcSteps) + kDamageArcSteps) % kDamageArcSteps;
    std::snprintf(name, sizeof name, "spr_DamageArc_%02d", wrapped);
    return name;
}

void RegisterHudPictures(PictureRegistry& registry) {
    for (int i = 0; i < kDamageArcSteps; ++i) {
        // Step 4 of 16 gives a quarter turn, which at() below places on the right side of the
        // picture.
        const float angle = 2.0f * kPi * static_cast<float>(i) / kDamageArcSteps;
        registry.Define(DamageArcName(i), [angle] {
            constexpr int kSize = 128;
            Bitmap b(kSize, kSize);
            Painter p(b);
            const float s = static_cast<float>(kSize);
            const glm::vec2 c(s * 0.5f);
            // Pictures are drawn y down: straight up is -y.
            auto at = [&](float a, float r) { return c + glm::vec2(std::sin(a), -std::cos(a)) * r; };
            Path::Contour band;
            constexpr int kSteps = 12;
            const float half = 0.55f;  // radians either side of the middle
            // Runs along the outer edge and then back along the inner one, so the closed contour
            // does not cross itself.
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
    // The side marks: each shape outlined dark, so it reads over sky and sand alike.
    const glm::vec4 ink(0.05f, 0.06f, 0.08f, 0.95f);
    registry.Define(pictures::kMarkFriend, [ink] {
        constexpr int kSize = 64;
        Bitmap b(kSize, kSize);
        Painter p(b);
        const glm::vec2 c(kSize * 0.5f);
        const Path ring = Path::Ring(c, kSize * 0.40f, kSize * 0.24f);
        // The ink ring goes first and is wider on both sides, 0.46 against 0.40 outside and 0.19
        // against 0.24 inside, which leaves a dark rim around the blue.
        p.Fill(Path::Ring(c, kSize * 0.46f, kSize * 0.19f), ink);
        p.Fill(ring, Hex(0x3B9BFF));
        return b;
    });
    registry.Define(pictures::kMarkFoe, [ink] {
        constexpr int kSize = 64;
        Bitmap b(kSize, kSize);
        Painter p(b);
        const float s = static_cast<float>(kSize);
        // Pointing down at the foe's head.
        const Path triangle =
            Path::FromPoints({{s * 0.14f, s * 0.2f}, {s * 0.86f, s * 0.2f}, {s * 0.5f, s * 0.84f}});
        p.Fill(triangle, Hex(0xFF7A1A));
        p.Fill(Path::Outline(triangle, s * 0.07f), ink);
        return b;
    });
}

}  // namespace rv::art
