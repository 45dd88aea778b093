/*
 * Copies the player's health and rounds into two text lines on the scope's screen. The component
 * sits on that screen object itself and never switches anything on or off. Without a player the
 * lines keep their last text. The spare rounds come from the same helper as the ammunition panel,
 * so the two displays agree.
 */
#include "game/hud/ScopeReadout.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/World.h"
#include "game/combat/WeaponBehavior.h"
#include "game/hud/AmmoHud.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {
constexpr glm::vec4 kHealthy{0.45f, 0.95f, 0.5f, 1.0f};
constexpr glm::vec4 kLow{1.0f, 0.35f, 0.28f, 1.0f};
constexpr glm::vec4 kRim{0.0f, 0.0f, 0.0f, 0.9f};
}  // namespace

void ScopeReadout::OnFrame() {
    if (!m_player) m_player = PlayerStatus::Find(GetWorld());
    const PlayerStatus* player = m_player.Get();
    if (!player) return;
    if (rv::Text* t = txt_Health.Get()) {
        const float most = player->MaximumHitPoints();
        // Clamped, so health above the maximum still reads 100 and below zero reads 0. A maximum
        // of zero counts as no health instead of dividing by it.
        const float share = most > 0.0f ? std::clamp(player->HitPoints() / most, 0.0f, 1.0f) : 0.0f;
        const std::string text =
            "\u2665 " + std::to_string(static_cast<int>(std::lround(share * 100.0f))) + " %";
        if (t->text != text) t->text = text;
        // The colour goes by the exact share and not the rounded number, so 29.6 % is written as
        // 30 but already red.
        t->color = share < 0.3f ? kLow : kHealthy;
    }
    if (rv::Text* t = txt_Ammo.Get()) {
        const WeaponBehavior* weapon = player->CurrentWeapon();
        std::string text;
        // With no weapon in hand the text stays empty and the line is cleared.
        if (weapon)
            text = weapon->IsGrenade()
                       ? std::to_string(weapon->ammo)
                       : std::to_string(weapon->bulletsLeft) + " / " + SpareRoundsText(*weapon);
        if (t->text != text) t->text = text;
    }
}

ScopeReadout& BuildScopeReadout(rv::SceneObject& screen, float lensSize) {
    auto& readout = screen.Add<ScopeReadout>();
    // At the foot of the screen, which on a wide screen cuts the lens off
    // above its own foot; that far out from the middle it is on the black.
    const glm::vec2 bottom{0.5f, 0.0f};
    // The distance of each line from the middle, 95 units short of the lens's side: a lens 720
    // wide gives 265, so health stands at -265 and ammunition at +265.
    const float corner = lensSize * 0.5f - 95.0f;
    rv::Text& health =
        Label(Widget(screen, "txt_ScopeHealth", bottom, {-corner, 34.0f}, {170.0f, 40.0f}).Object(), "", 28,
              rv::Align::Center, kHealthy, true);
    rv::Text& ammo = Label(Widget(screen, "txt_ScopeAmmo", bottom, {corner, 34.0f}, {170.0f, 40.0f}).Object(),
                           "", 28, rv::Align::Center, palette::kText, true);
    for (rv::Text* t : {&health, &ammo}) {
        t->wrap = false;
        // The dark rim keeps the letters readable where bright scenery lies behind them.
        t->outline = kRim;
    }
    readout.txt_Health.Reset(&health);
    readout.txt_Ammo.Reset(&ammo);
    return readout;
}

}  // namespace game
