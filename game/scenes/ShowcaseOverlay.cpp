/*
 * Paints the whole screen layer afresh on every call from the renderer and keeps no widgets
 * between calls. Enabling the component registers a callback and stores its handle, which
 * disabling gives back, so that handle is the only state held here. The picture depends on just
 * the screen size and the game clock: the layout is written in canvas units, scaled to pixels at
 * the last moment, and the moving gauges are functions of time. Calls run from back to front, each
 * panel before what sits on it.
 */
#include "game/scenes/ShowcaseOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/CanvasScaler.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiPainter.h"
#include "engine/runtime/World.h"
#include "game/art/AvatarArt.h"
#include "game/art/FlagArt.h"

namespace game {
namespace {

const glm::vec4 kWhite(1.0f);
const glm::vec4 kShadow(0.0f, 0.0f, 0.0f, 0.7f);

}  // namespace

void ShowcaseOverlay::OnEnabled() {
    if (auto* renderer = GetWorld().GetSubsystem<rv::Renderer>())
        m_drawer = renderer->AddUiDrawer([this](rv::World&, rv::UiPainter& painter) { Draw(painter); });
}

// The handle is cleared even when no renderer is found, so a later enable starts from zero.
void ShowcaseOverlay::OnDisabled() {
    if (auto* renderer = GetWorld().GetSubsystem<rv::Renderer>()) renderer->RemoveUiDrawer(m_drawer);
    m_drawer = 0;
}

void ShowcaseOverlay::Draw(rv::UiPainter& p) {
    const rv::CanvasScaler canvas;
    const glm::vec2 screen(p.Screen());
    const float k = canvas.ScaleFactor(screen);
    // The canvas size, not the pixel size, is what right-hand, bottom and centred positions are
    // measured from; R and the text helper then multiply by k.
    const glm::vec2 size = canvas.CanvasSize(screen);
    // Canvas units to pixels.
    const auto R = [k](float x, float y, float w, float h) { return glm::vec4(x * k, y * k, w * k, h * k); };
    const auto text = [&](glm::vec4 rect, const std::string& s, float px, bool bold, rv::TextHAlign h,
                          glm::vec4 colour = kWhite) {
        rv::TextStyle style;
        // Glyph size is a whole number of pixels, so it is rounded after scaling: 18 at a scale of
        // 1.5 gives 27, and 14 at 1.25 gives 17.5, which becomes 18.
        style.pixelSize = static_cast<int>(std::lround(px * k));
        style.bold = bold;
        style.horizontal = h;
        style.vertical = rv::TextVAlign::Middle;
        p.Text(rect, s, style, colour, kShadow);
    };
    const float t = static_cast<float>(GetTime().time());

    // Title panel, top left: the text sizes.
    p.Picture(R(16, 16, 330, 190), "spr_Panel", kWhite, k);
    p.Picture(R(16, 16, 330, 54), "spr_Panel_Header", kWhite, k);
    text(R(32, 18, 300, 50), "RAVELIN", 34, true, rv::TextHAlign::Left, glm::vec4(1.0f, 0.8f, 0.3f, 1.0f));
    text(R(190, 18, 140, 50), "Showcase", 18, false, rv::TextHAlign::Right);
    text(R(32, 78, 300, 34), "Headline 26 px", 26, true, rv::TextHAlign::Left);
    text(R(32, 110, 300, 26), "Body text at 18 px, regular", 18, false, rv::TextHAlign::Left);
    text(R(32, 136, 300, 22), "Small print at 14 px: 1234567890 %", 14, false, rv::TextHAlign::Left,
         glm::vec4(0.75f, 0.85f, 1.0f, 1.0f));
    text(R(32, 160, 300, 34), "Kills 12 / 20", 22, true, rv::TextHAlign::Left, glm::vec4(0.6f, 1.0f, 0.55f, 1.0f));
    p.Picture(R(270, 156, 40, 40), "spr_Skull");

    // Health bar and coins, top right.
    const float right = size.x - 16;
    p.Picture(R(right - 330, 16, 330, 120), "spr_Panel", kWhite, k);
    p.Picture(R(right - 318, 30, 40, 40), "spr_Heart");
    p.Picture(R(right - 270, 38, 200, 24), "spr_Bar_Back", kWhite, k);
    // Swings between 0.37 and 0.87, inside the 0 to 1 a fill amount needs, so no clamp follows.
    // The label drops the fraction: 0.505 reads 50 %.
    const float health = 0.62f + 0.25f * std::sin(t * 1.3f);
    rv::PictureFill fill;
    fill.amount = health;
    p.Picture(R(right - 270, 38, 200, 24), "spr_Bar_Fill", glm::vec4(0.35f, 0.9f, 0.3f, 1.0f), k, &fill);
    text(R(right - 64, 30, 56, 40), std::to_string(static_cast<int>(health * 100.0f)) + " %", 18, true,
         rv::TextHAlign::Right);
    p.Picture(R(right - 318, 84, 40, 40), "spr_Coin");
    text(R(right - 270, 84, 120, 40), "1500", 24, true, rv::TextHAlign::Left, glm::vec4(1.0f, 0.85f, 0.3f, 1.0f));
    // A power gauge filling round like a clock.
    p.Picture(R(right - 116, 80, 48, 48), "spr_Button_Round", glm::vec4(0.3f, 0.3f, 0.3f, 0.8f));
    rv::PictureFill radial;
    radial.method = rv::FillMethod::Radial360;
    // A sawtooth from 0.2 to just under 1 that restarts about every 2.86 seconds. At t = 2 it is
    // 0.7 * 0.8 + 0.2 = 0.76.
    radial.amount = std::fmod(t * 0.35f, 1.0f) * 0.8f + 0.2f;
    p.Picture(R(right - 116, 80, 48, 48), "spr_Button_Round", kWhite, 1.0f, &radial);
    p.Picture(R(right - 60, 84, 40, 40), "spr_MedKit");

    // Flags and avatars along the bottom, between where the thumbs go.
    const auto& countries = rv::art::FlagCountries();
    const int flags = 12, avatars = 10;
    const float flagW = 42, flagH = 28, avatarW = 46, gap = 6;
    // The last avatar has no gap after it: 10 * 52 - 6 = 514 units.
    const float stripW = avatars * (avatarW + gap) - gap;
    const float stripX = (size.x - stripW) * 0.5f, stripY = size.y - 104;
    p.Picture(R(stripX - 12, stripY - 10, stripW + 24, 100), "spr_Panel", glm::vec4(1, 1, 1, 0.9f), k);
    float x = stripX;
    for (int i = 0; i < avatars; ++i, x += avatarW + gap) p.Picture(R(x, stripY, avatarW, avatarW), rv::art::AvatarPictureName(i));
    // Spreads the flags so the first and last line up with the ends of the avatar row: (514 - 42)
    // / 11 is about 42.9 a step.
    const float flagStep = (stripW - flagW) / (flags - 1);
    // Takes every third country and wraps round a short list. The list must not be empty, as its
    // size is the divisor.
    for (int i = 0; i < flags; ++i)
        p.Picture(R(stripX + i * flagStep, stripY + avatarW + 8, flagW, flagH),
                  rv::art::FlagPictureName(countries[static_cast<size_t>(i) * 3 % countries.size()]));

    // Crosshair.
    p.Picture(R(size.x * 0.5f - 24, size.y * 0.5f - 24, 48, 48), "spr_Crosshair");
}

}  // namespace game
