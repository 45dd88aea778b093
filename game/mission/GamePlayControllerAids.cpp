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
#include "game/mission/PulseAnimation.h"

namespace game {

using GC = GameConfiguration;

void GamePlayController::OnAfterFrame() {
    UpdateDisplay();
}

void GamePlayController::UpdateDisplay() {
    const int kits = m_aids.MedicalKits();
    if (rv::Text* t = txt_MediKit.Get()) t->text = std::to_string(kits);
    if (rv::Text* t = txt_Grenades.Get()) t->text = std::to_string(m_aids.Grenades());

    if (const FPSPlayer* character = fps.Get()) {
        const float max = character->maximumHitPoints;
        // A killing blow can take hit points below zero; the HUD stops at empty.
        const float ratio = max > 0.0f ? std::max(0.0f, character->hitPoints / max) : 0.0f;
        if (rv::Image* bar = img_HealthBar.Get()) bar->SetFillFraction(ratio);
        if (rv::Image* icon = img_HealthIcon.Get()) icon->SetFillFraction(ratio);
        if (rv::Text* t = txt_healthPercentage.Get()) {
            const float percent = ratio * 100.0f;
            // Truncated towards zero, kept within what an int holds.
            const int shown =
                std::isfinite(percent) ? static_cast<int>(std::clamp(percent, -1.0e9f, 1.0e9f)) : 0;
            t->text = std::to_string(shown) + " %";
        }
        if (rv::Button* b = btn_MedicalKit.Get())
            if (auto* pulse = b->Get<PulseAnimation>())
                pulse->SetEnabled(kits >= 1 && character->hitPoints <= 15.0f);
    }

    if (m_aids.IsRefilling()) RefillingAnimation();
}

void GamePlayController::InitPlayerSuperPower() {
    const int i = GC::GetGameIntegerGameValue(GC::gameSuperPowerKeys);
    if (i < 0 || i >= static_cast<int>(superPowers.size())) {
        rv::Log::Warning("[GamePlayController] No super power at index " + std::to_string(i) +
                         "; the super power button stays as it is.");
        return;
    }
    m_aids.ChoosePower(&superPowers[static_cast<size_t>(i)]);
    if (rv::Button* b = btnSuperPower.Get()) {
        b->Object().SetOn(true);
        b->clicked.Connect([this] { StartSequence(InitSuperPower()); });
    }
}

rv::Sequence GamePlayController::InitSuperPower() {
    if (!m_aids.UsePower()) co_return;
    if (rv::Button* b = btnSuperPower.Get()) b->sensitive = false;
    co_await rv::Wait(0.0f);

    if (PlayerWeapons* set = WeaponSet()) set->StartSelectWeapon(0, false, false);
    rv::SceneObject* p = player.Get();
    rv::Ref<SmoothMouseLook> look(p ? p->Find<SmoothMouseLook>() : nullptr);
    const SuperPowerAttributes* power = m_aids.Power();
    if (power->freezeRotation && look) {
        look->rotationY = 0.0f;
        co_await rv::Wait(1.0f);
        if (look) look->SetEnabled(false);
    }

    if (rv::SceneObject* o = power->superPower.Get()) o->SetOn(true);
    co_await rv::Wait(power->timeStay);

    if (rv::SceneObject* o = power->superPower.Get()) o->SetOn(false);
    if (look) look->SetEnabled(true);
    if (curr_Weapon) GiveWeapon(CurrentWeaponKey());
    StartRefillingCurrentSuperPower();
}

void GamePlayController::StartRefillingCurrentSuperPower() {
    if (rv::Image* fill = img_superPowerFill.Get()) {
        fill->SetFillFraction(0.0f);
        fill->Object().SetOn(true);
    }
    m_aids.StartRefill();
}

void GamePlayController::RefillingAnimation() {
    rv::Image* fill = img_superPowerFill.Get();
    const float from = fill ? fill->GetFillFraction() : m_aids.RefillValue();
    const bool full = m_aids.AdvanceRefill(from, GetTime().delta);
    if (fill) fill->SetFillFraction(m_aids.RefillValue());
    if (full) {
        if (fill) {
            fill->SetFillFraction(1.0f);
            fill->Object().SetOn(false);
        }
        if (rv::Button* b = btnSuperPower.Get()) b->sensitive = true;
    }
}

bool GamePlayController::IsApproximately(float a, float b, float tolerance) {
    return std::fabs(a - b) < tolerance;
}

void GamePlayController::OnMedicalKit() {
    const FPSPlayer* character = fps.Get();
    if (character && character->hitPoints < character->maximumHitPoints &&
        GC::GetGameIntegerGameValue(GC::gameMedicalKit) >= 1) {
        ApplyMedicalKit();
        GC::SetVariableIntegerGameValue(GC::gameMedicalKit, -1);
    }
    GC::PlayButtonSound();
}

void GamePlayController::ApplyMedicalKit() {
    FPSPlayer* character = fps.Get();
    if (!character) return;
    character->hitPoints += static_cast<float>(GetWorld().GetRandom().Between(20, 30));
    if (character->hitPoints > character->maximumHitPoints)
        character->hitPoints = character->maximumHitPoints;
}

void GamePlayController::OnAutoShoot() {
    const bool on = GC::GetGameIntegerGameValue(GC::gameAutoShootKey) == 1;
    GC::SetintegerGameValue(GC::gameAutoShootKey, on ? 0 : 1);
    InitAutoShootButton();
}

void GamePlayController::InitAutoShootButton() {
    const bool on = GC::GetGameIntegerGameValue(GC::gameAutoShootKey) == 1;
    if (rv::Button* b = btn_AutoShoot.Get())
        if (auto* picture = b->Get<rv::Image>()) picture->sprite = on ? spr_AutoShootOn : spr_AutoShootOFF;
    for (const auto& fire : btnsFire)
        if (fire) fire->SetOn(!on);
}

void GamePlayController::ZoomToggle() {
    const WeaponBehavior* w = curr_Weapon.Get();
    if (!w || w->type != WeaponType::sniper) return;
    InitSniperZoom(m_aids.ToggleZoom());
}

bool GamePlayController::IsScopeShown() const {
    const rv::SceneObject* scope = scrnScope.Get();
    return scope && scope->IsOn();
}

void GamePlayController::InitSniperZoom(bool v) {
    if (WeaponBehavior* w = curr_Weapon.Get())
        if (rv::SceneObject* mesh = w->weaponMesh.Get()) mesh->SetOn(v);
    if (rv::SceneObject* scope = scrnScope.Get()) scope->SetOn(!v);
    for (const auto& o : zoomScrnObjects)
        if (o) o->SetOn(v);
}

void GamePlayController::TriggerFloatingDamage(rv::SceneObject& hit, int id) {
    const int n = RollDamage();
    if (id != 0 && id != 1) return;
    rv::SceneObject* container = pnl_TextContainer.Get();
    FloatingCombatText* overlay = container ? container->Get<FloatingCombatText>() : nullptr;
    if (overlay) overlay->ShowCritical(std::to_string(n), hit.Position());
}

int GamePlayController::RollDamage() {
    return GetWorld().GetRandom().Between(13, 21);
}

}  // namespace game
