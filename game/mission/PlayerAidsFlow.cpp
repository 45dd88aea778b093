// The head-up display and the player aids: super power, medical kits,
// auto-shoot, the sniper scope and floating damage numbers.
#include <algorithm>
#include <cmath>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/FloatingCombatText.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/PlayerAids.h"
#include "game/mission/PulseAnimation.h"

namespace game {

using GC = GameConfiguration;

// Must come before the other calls that use the mission or its wiring, since they follow both
// pointers without a null check.
void PlayerAids::Attach(GamePlayController& mission) {
    m_mission = &mission;
    m_scene = &mission.Wiring();
}

void PlayerAids::UpdateDisplay() {
    const int kits = MedicalKits();
    if (rv::Text* t = m_scene->txt_MediKit.Get()) t->text = std::to_string(kits);
    if (rv::Text* t = m_scene->txt_Grenades.Get()) t->text = std::to_string(Grenades());

    if (const FPSPlayer* character = m_mission->fps.Get()) {
        const float max = character->maximumHitPoints;
        // A killing blow can take hit points below zero; the HUD stops at empty.
        const float ratio = max > 0.0f ? std::max(0.0f, character->hitPoints / max) : 0.0f;
        if (rv::Image* bar = m_scene->img_HealthBar.Get()) bar->SetFillFraction(ratio);
        if (rv::Image* icon = m_scene->img_HealthIcon.Get()) icon->SetFillFraction(ratio);
        if (rv::Text* t = m_scene->txt_healthPercentage.Get()) {
            const float percent = ratio * 100.0f;
            // Truncated towards zero, kept within what an int holds.
            const int shown =
                std::isfinite(percent) ? static_cast<int>(std::clamp(percent, -1.0e9f, 1.0e9f)) : 0;
            t->text = std::to_string(shown) + " %";
        }
        // The limit is in hit points, not percent: with a maximum of 200, the button throbs from
        // 7.5 percent down, and only if a kit is left.
        if (rv::Button* b = m_scene->btn_MedicalKit.Get())
            if (auto* pulse = b->Get<PulseAnimation>())
                pulse->SetEnabled(kits >= 1 && character->hitPoints <= 15.0f);
    }

    // The refill moves only from here, so it stands still in a frame that skips the display
    // update.
    if (IsRefilling()) RefillingAnimation();
}

// A stored index outside the list leaves the power unchosen, and UsePower then keeps refusing.
void PlayerAids::InitPlayerSuperPower() {
    const int i = GC::GetGameIntegerGameValue(GC::gameSuperPowerKeys);
    if (i < 0 || i >= static_cast<int>(m_scene->superPowers.size())) {
        rv::Log::Warning("[GamePlayController] No super power at index " + std::to_string(i) +
                         "; the super power button stays as it is.");
        return;
    }
    ChoosePower(&m_scene->superPowers[static_cast<size_t>(i)]);
    if (rv::Button* b = m_scene->btnSuperPower.Get()) {
        b->Object().SetOn(true);
        // The handler holds this, so the aids must live as long as the button can be clicked.
        b->clicked.Connect([this] { m_mission->StartSequence(InitSuperPower()); });
    }
}

rv::Sequence PlayerAids::InitSuperPower() {
    // Spent before the first wait, so a second start while this one is running ends here at once.
    if (!UsePower()) co_return;
    // Stays off until RefillingAnimation finds the refill full.
    if (rv::Button* b = m_scene->btnSuperPower.Get()) b->sensitive = false;
    co_await rv::Wait(0.0f);

    if (PlayerWeapons* set = m_mission->WeaponSet()) set->StartSelectWeapon(0, false, false);
    rv::SceneObject* p = m_scene->player.Get();
    // A Ref, not a bare pointer, because the look component may be gone after a wait; it is tested
    // again before each later use.
    rv::Ref<SmoothMouseLook> look(p ? p->Find<SmoothMouseLook>() : nullptr);
    const SuperPowerAttributes* power = Power();
    if (power->freezeRotation && look) {
        // The look component stays enabled for one more second after its angle is zeroed, and only
        // then is frozen.
        look->rotationY = 0.0f;
        co_await rv::Wait(1.0f);
        if (look) look->SetEnabled(false);
    }

    if (rv::SceneObject* o = power->superPower.Get()) o->SetOn(true);
    co_await rv::Wait(power->timeStay);

    if (rv::SceneObject* o = power->superPower.Get()) o->SetOn(false);
    // Done for every power, including those that never froze the look.
    if (look) look->SetEnabled(true);
    // Selection 0 was made at the start, so the mission's current weapon is given again here.
    if (m_mission->curr_Weapon) m_mission->GiveWeapon(m_mission->CurrentWeaponKey());
    StartRefillingCurrentSuperPower();
}

void PlayerAids::StartRefillingCurrentSuperPower() {
    if (rv::Image* fill = m_scene->img_superPowerFill.Get()) {
        // The refill continues from the fraction the image shows, so it has to be emptied before
        // the refill starts.
        fill->SetFillFraction(0.0f);
        fill->Object().SetOn(true);
    }
    StartRefill();
}

void PlayerAids::RefillingAnimation() {
    rv::Image* fill = m_scene->img_superPowerFill.Get();
    // The image's own fraction is the starting point; the stored value serves only when there is
    // no image.
    const float from = fill ? fill->GetFillFraction() : RefillValue();
    const bool full = AdvanceRefill(from, m_mission->GetTime().delta);
    if (fill) fill->SetFillFraction(RefillValue());
    if (full) {
        if (fill) {
            // The refill ends within 0.05 of full, so the last sliver is filled in before the
            // image is hidden.
            fill->SetFillFraction(1.0f);
            fill->Object().SetOn(false);
        }
        if (rv::Button* b = m_scene->btnSuperPower.Get()) b->sensitive = true;
    }
}

void PlayerAids::OnMedicalKit() {
    const FPSPlayer* character = m_mission->fps.Get();
    // At full health, or with no kit stored, nothing is healed or spent; the button sound plays
    // either way.
    if (character && character->hitPoints < character->maximumHitPoints &&
        GC::GetGameIntegerGameValue(GC::gameMedicalKit) >= 1) {
        ApplyMedicalKit();
        GC::SetVariableIntegerGameValue(GC::gameMedicalKit, -1);
    }
    GC::PlayButtonSound();
}

void PlayerAids::ApplyMedicalKit() {
    FPSPlayer* character = m_mission->fps.Get();
    if (!character) return;
    // With a maximum of 100, 90 hit points and a roll of 25 make 115, which is cut back to 100.
    character->hitPoints += static_cast<float>(m_mission->GetWorld().GetRandom().Between(20, 30));
    if (character->hitPoints > character->maximumHitPoints)
        character->hitPoints = character->maximumHitPoints;
}

void PlayerAids::OnAutoShoot() {
    // Any stored value but 1 counts as off, so the next press writes 1.
    const bool on = GC::GetGameIntegerGameValue(GC::gameAutoShootKey) == 1;
    GC::SetintegerGameValue(GC::gameAutoShootKey, on ? 0 : 1);
    InitAutoShootButton();
}

// Works from the stored setting alone, so the same call serves for setting up the button and after
// a toggle.
void PlayerAids::InitAutoShootButton() {
    const bool on = GC::GetGameIntegerGameValue(GC::gameAutoShootKey) == 1;
    if (rv::Button* b = m_scene->btn_AutoShoot.Get())
        if (auto* picture = b->Get<rv::Image>())
            picture->sprite = on ? m_scene->spr_AutoShootOn : m_scene->spr_AutoShootOFF;
    for (const auto& fire : m_scene->btnsFire)
        if (fire) fire->SetOn(!on);
}

void PlayerAids::ZoomToggle() {
    const WeaponBehavior* w = m_mission->curr_Weapon.Get();
    if (!w || w->type != WeaponType::sniper) return;
    // ToggleZoom returns the old state, which is the value InitSniperZoom expects: going from
    // unzoomed to zoomed passes false, which hides the weapon and shows the scope.
    InitSniperZoom(ToggleZoom());
}

bool PlayerAids::IsScopeShown() const {
    const rv::SceneObject* scope = m_scene->scrnScope.Get();
    return scope && scope->IsOn();
}

// True means the normal view: weapon mesh and zoomScrnObjects on, scope off. The zoom flag is not
// changed here, so a caller that bypasses ToggleZoom can leave the two out of step.
void PlayerAids::InitSniperZoom(bool v) {
    if (WeaponBehavior* w = m_mission->curr_Weapon.Get())
        if (rv::SceneObject* mesh = w->weaponMesh.Get()) mesh->SetOn(v);
    if (rv::SceneObject* scope = m_scene->scrnScope.Get()) scope->SetOn(!v);
    for (const auto& o : m_scene->zoomScrnObjects)
        if (o) o->SetOn(v);
}

void PlayerAids::TriggerFloatingDamage(rv::SceneObject& hit, int id) {
    // Rolled before the id is checked, so an ignored id still draws a random number. The number is
    // only displayed; no hit points change here.
    const int n = RollDamage();
    if (id != 0 && id != 1) return;
    rv::SceneObject* container = m_scene->pnl_TextContainer.Get();
    FloatingCombatText* overlay = container ? container->Get<FloatingCombatText>() : nullptr;
    if (overlay) overlay->ShowCritical(std::to_string(n), hit.Position());
}

int PlayerAids::RollDamage() {
    return m_mission->GetWorld().GetRandom().Between(13, 21);
}

}  // namespace game
