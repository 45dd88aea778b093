/*
 * Each frame reads the player's weapon and copies it into widgets that BuildAmmoHud made once. The
 * panel shows only while a living player holds a weapon; otherwise the frame ends before any text
 * is touched. Most writes are compared with the present value first, so an unchanged widget is
 * left alone. SpareRoundsText is shared with the scope's readout, so both show the reserve alike.
 */
#include "game/hud/AmmoHud.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/World.h"
#include "game/art/WeaponArt.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameEnums.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

void AmmoHud::OnFrame() {
    // The HUD may be built before the player exists, so the search is repeated each frame until it
    // finds one.
    if (!m_player) m_player = PlayerStatus::Find(GetWorld());
    const PlayerStatus* player = m_player.Get();
    const WeaponBehavior* weapon = player ? player->CurrentWeapon() : nullptr;
    rv::SceneObject* shown = panel.Get();
    // A weapon is only read from a player that was found, so a weapon here also means `player`
    // isn't null, and past the return below both can be used freely.
    const bool visible = weapon && !player->IsDead();
    if (shown && shown->IsOn() != visible) shown->SetOn(visible);
    if (!visible) return;

    const std::string icon = rv::art::WeaponSilhouetteName(std::string(EnumName(weapon->weaponKey)));
    if (rv::Image* image = img_WeaponIcon.Get(); image && image->sprite != icon) image->sprite = icon;
    const bool grenade = weapon->IsGrenade();
    // A grenade has no clip: its `ammo` is the number left and the reserve stays blank. A gun with
    // 12 rounds loaded and 90 spare shows "12" and "/ 90".
    const std::string clip = std::to_string(grenade ? weapon->ammo : weapon->bulletsLeft);
    const std::string reserve = grenade ? "" : "/ " + SpareRoundsText(*weapon);
    if (rv::Text* t = txt_Clip.Get(); t && t->text != clip) t->text = clip;
    if (rv::Text* t = txt_Reserve.Get(); t && t->text != reserve) t->text = reserve;

    if (rv::Text* prompt = txt_Reload.Get()) {
        // The prompt goes away as soon as reloading begins, not when the clip is full again.
        const bool empty = !grenade && weapon->bulletsLeft <= 0 && !weapon->reloading;
        if (prompt->Object().IsOn() != empty) prompt->Object().SetOn(empty);
        if (empty) {
            prompt->text = weapon->HasSpareRounds() ? "RELOAD" : "NO AMMO";
            // The sine is moved into 0..1 and then into an alpha of 0.55..1, so the prompt pulses
            // about once every 0.9 seconds and never fades out entirely.
            const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(GetTime().realTime()) * 7.0f);
            prompt->color.a = 0.55f + 0.45f * pulse;
        }
    }
}

// A negative count shows as 0. Endless guns are told by their flag, whatever their count says.
std::string SpareRoundsText(const WeaponBehavior& weapon) {
    return weapon.endlessReserve ? std::string(kEndless) : std::to_string(std::max(0, weapon.ammo));
}

AmmoHud& BuildAmmoHud(rv::SceneObject& canvas) {
    rv::SceneObject& root = canvas.CreateChild("AmmoHud");
    root.Add<rv::WidgetRect>().Stretch();
    auto& hud = root.Add<AmmoHud>();

    // Top left under the health bar, both inside the strip the rig's
    // controls leave free (the top 16 %), so that a left-handed layout's
    // jump and grenade buttons never come down on it. The bottom of the
    // screen belongs to the thumbs.
    rv::SceneObject& panel =
        Widget(root, "pnl_Ammo", {0.0f, 1.0f}, {180.0f, -89.0f}, {320.0f, 46.0f}).Object();
    Frame(panel, pictures::kPanel).takesPointer = false;  // a thumb landing here belongs to the controls
    rv::Image& icon =
        Paint(Widget(panel, "img_WeaponIcon", {0.0f, 0.5f}, {70.0f, 0.0f}, {110.0f, 36.0f}).Object(),
              palette::kWhite);
    icon.keepAspect = true;
    icon.takesPointer = false;
    rv::Text& clip = Label(Widget(panel, "txt_Clip", {1.0f, 0.5f}, {-140.0f, 0.0f}, {90.0f, 40.0f}).Object(),
                           "", 30, rv::Align::Right, palette::kText, true);
    // Without wrapping, a long count stays on one line instead of breaking inside its narrow box.
    clip.wrap = false;
    rv::Text& reserve =
        Label(Widget(panel, "txt_Reserve", {1.0f, 0.5f}, {-50.0f, -3.0f}, {84.0f, 30.0f}).Object(), "", 20,
              rv::Align::Left, palette::kMuted, true);
    reserve.wrap = false;
    rv::Text& reload =
        Label(Widget(root, "txt_Reload", {0.5f, 0.5f}, {0.0f, -70.0f}, {360.0f, 44.0f}).Object(), "RELOAD",
              30, rv::Align::Center, palette::kAccent, true);
    // Off from the start, so the word doesn't flash up before the first OnFrame has looked at a
    // weapon. It hangs on the root, since it sits mid-screen and not in the panel.
    reload.Object().SetOn(false);

    hud.panel.Reset(&panel);
    hud.img_WeaponIcon.Reset(&icon);
    hud.txt_Clip.Reset(&clip);
    hud.txt_Reserve.Reset(&reserve);
    hud.txt_Reload.Reset(&reload);
    return hud;
}

}  // namespace game
