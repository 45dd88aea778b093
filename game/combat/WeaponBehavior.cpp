/*
 * Runs a weapon's per-frame side: input, pose, camera and crosshair. OnFrame advances the timers
 * and the raise, then calls ReadInput, UpdatePose and UpdateView in that order, so the view uses
 * the recoil that UpdatePose has just computed. Input and view act only for the set's current
 * weapon, since the player, camera and crosshair are shared. The set drives switches from outside
 * through BeginRaise and BeginLower.
 */
#include "game/combat/WeaponBehavior.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"
#include "game/character/FPSWalker.h"
#include "game/combat/CrosshairController.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/core/GameConfiguration.h"

namespace game {

void WeaponBehavior::InitWeaponStats(WeaponType t, const std::string& n) {
    type = t;
    name = n;
}

FPSPlayer* WeaponBehavior::Player() const {
    // The weapon hangs below the player's object: up the tree is cheaper
    // than a search of the scene, and finds the right player.
    for (rv::SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (FPSPlayer* p = o->Get<FPSPlayer>()) return p;
    return nullptr;
}

// Finds the nearest set above the weapon. Without one, ReadInput and UpdateView do nothing.
PlayerWeapons* WeaponBehavior::WeaponSet() const {
    for (rv::SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (PlayerWeapons* set = o->Get<PlayerWeapons>()) return set;
    return nullptr;
}

// The set asks this before an off-hand throw, both of the grenade and of the weapon in hand.
bool WeaponBehavior::IsBusy() const {
    return reloading || meleeActive || m_throwing;
}

bool WeaponBehavior::IsScoped() const {
    if (!IsSniper()) return false;
    // With a mission the scope state is the mission's alone; m_scopedLocal counts only without
    // one.
    if (const WeaponScope* missionScope = scope.Get()) return missionScope->IsScopeShown();
    return m_scopedLocal;
}

float WeaponBehavior::CurrentSpreadDegrees() const {
    // A sniper rifle is steady only through its scope; m_aiming does nothing for it.
    const bool steady = IsScoped() || (m_aiming && !IsSniper());
    float spread = steady ? stats.aimSpreadDegrees : stats.hipSpreadDegrees;
    if (const FPSPlayer* player = Player())
        if (const FPSWalker* walker = player->FPSWalkerComponent.Get()) {
            spread += stats.moveSpreadDegrees * std::min(1.0f, walker->Speed01());
            // The factors apply to base and movement spread together: 1 plus 2 at full speed is 3,
            // doubled to 6 off the ground or cut to 2.1 when crouching. Bloom is added afterwards
            // and is not scaled.
            if (!walker->IsGrounded()) spread *= 2.0f;
            if (walker->IsCrouching()) spread *= 0.7f;
        }
    return spread + m_handling.Bloom();
}

void WeaponBehavior::OnCreated() {
    // A source assigned beforehand wins; the weapon's own object is only the fallback.
    if (!audioSource) audioSource.Reset(Get<rv::AudioSource>());
}

void WeaponBehavior::OnEnabled() {
    // The grenade count lives in saved state, so it carries over between missions.
    if (IsGrenade()) ammo = GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGrenade);
}

// Clears whatever was in progress, so the weapon starts idle when it is next drawn. The flash must
// go off here because its timer runs down only in OnFrame.
void WeaponBehavior::OnDisabled() {
    reloading = false;
    meleeActive = false;
    meleeSwingDelay = 0.0f;
    m_throwing = false;
    m_aiming = false;
    m_scopedLocal = false;
    m_spin = 0.0f;
    m_triggerWasHeld = false;
    if (rv::SceneObject* flash = muzzleFlash.Get()) flash->SetOn(false);
}

void WeaponBehavior::BeginRaise(float seconds) {
    m_raise = 0.0f;
    // m_raise runs from 0 to 1 at this rate per second: 0.28 s gives about 3.57. A zero time uses
    // a rate so high that the clamp in OnFrame ends the raise almost at once.
    m_raiseRate = seconds > 0.0f ? 1.0f / seconds : 1000.0f;
}

void WeaponBehavior::BeginLower(float seconds) {
    // m_raise is not reset, so a half-raised weapon goes down from where it is: from 0.5 at 0.22 s
    // it takes 0.11 s.
    m_raiseRate = seconds > 0.0f ? -1.0f / seconds : -1000.0f;
    m_aiming = false;
}

void WeaponBehavior::PlayClip(const std::string& clip, float volume) {
    if (clip.empty()) return;
    rv::AudioSource* source = audioSource.Get();
    // Falls back to the player's effect source; with neither, the clip is silently skipped.
    if (!source)
        if (FPSPlayer* player = Player()) source = player->effectSource.Get();
    if (source) source->PlayLayered(clip, volume);
}

void WeaponBehavior::ReadInput() {
    FPSPlayer* player = Player();
    PlayerWeapons* set = WeaponSet();
    InputControl* input = player ? player->InputComponent.Get() : nullptr;
    // Covers the whole switch: the old weapon stays current while it is lowered, but IsSwitching
    // already blocks it. Forgetting the held trigger keeps stale state from the time before the
    // block out of the next pull.
    if (!player || !input || player->IsDead() || !set || set->CurrentWeaponBehaviorComponent != this ||
        set->IsSwitching()) {
        m_triggerWasHeld = false;
        return;
    }
    input->ReadThisFrame();
    if (input->zoomPress) {
        if (IsSniper()) {
            // The mission controller's ZoomToggle runs the scope in a mission;
            // in a firing range the weapon keeps its own.
            if (!scope) m_scopedLocal = !m_scopedLocal && !reloading;
        } else if (!IsGrenade()) {
            m_aiming = !m_aiming;
        }
    }
    // Reload and melee are handled before the trigger, so when pressed in the same frame they come
    // first.
    if (input->reloadPress) StartReload();
    if (input->meleePress) StartMelee();
    PullTrigger(input->firePress, input->FireIntent());
    if (FPSWalker* walker = player->FPSWalkerComponent.Get()) {
        walker->cancelSprint = input->FireIntent() || reloading || IsScoped();
        // Scoping or aiming slows the walk further: a stats factor of 0.9 becomes 0.54.
        walker->speedFactor = stats.moveSpeedFactor * (IsScoped() || m_aiming ? 0.6f : 1.0f);
        if (walker->IsSprinting()) m_aiming = false;
    }
}

void WeaponBehavior::OnFrame() {
    const float dt = GetTime().delta;
    // Paused time leaves timers, pose and view as they are.
    if (dt <= 0.0f) return;
    meleeSwingDelay = std::max(0.0f, meleeSwingDelay - dt);
    m_raise = std::clamp(m_raise + m_raiseRate * dt, 0.0f, 1.0f);
    if (m_flashTimer > 0.0f) {
        m_flashTimer -= dt;
        if (m_flashTimer <= 0.0f)
            if (rv::SceneObject* flash = muzzleFlash.Get()) flash->SetOn(false);
    }
    // Refreshed before ReadInput, so input handled this frame finds the current camera direction.
    if (const FPSPlayer* player = Player())
        if (const rv::SceneObject* cam = player->mainCamTransform.Get()) weaponLookDirection = cam->Forward();
    ReadInput();
    UpdatePose(dt);
    UpdateView(dt);
    // The angle is in radians, so a spin of 1 turns the barrels 40 radians a second, a little over
    // six turns.
    if (rv::SceneObject* barrels = spinner.Get(); barrels && m_spin > 0.0f)
        barrels->localRotation =
            glm::angleAxis(m_spin * 40.0f * dt, glm::vec3(0.0f, 0.0f, 1.0f)) * barrels->localRotation;
}

void WeaponBehavior::UpdatePose(float dt) {
    const FPSPlayer* player = Player();
    GunMotion motion;
    if (player) {
        if (const SmoothMouseLook* look = player->MouseLookComponent.Get())
            motion.lookDelta = look->LastDelta();
        if (const FPSWalker* walker = player->FPSWalkerComponent.Get()) {
            motion.moveSpeed01 =
                walker->sprintSpeed > 0.0f ? walker->HorizontalSpeed() / walker->walkSpeed : 0.0f;
            motion.sprinting = walker->IsSprinting();
            motion.grounded = walker->IsGrounded();
            motion.crouching = walker->IsCrouching();
        }
    }
    // A sniper rifle never takes the aiming pose; its view goes through the scope instead.
    motion.aiming = m_aiming && !IsSniper();
    motion.reloading = reloading;
    motion.raise = m_raise;
    motion.melee = meleeActive ? 1.0f : 0.0f;
    m_handling.Update(dt, motion);
    rv::SceneObject& o = Object();
    o.localPosition = m_handling.Position();
    o.localRotation = glm::quat(glm::radians(m_handling.EulerDegrees()));
}

void WeaponBehavior::UpdateView(float dt) {
    FPSPlayer* player = Player();
    const PlayerWeapons* set = WeaponSet();
    // The current weapon is still the old one until a switch completes, so that one keeps control
    // of the camera meanwhile.
    if (!player || !set || set->CurrentWeaponBehaviorComponent != this) return;
    SmoothMouseLook* look = player->MouseLookComponent.Get();
    if (look) look->recoilOffset = m_handling.ViewKick();
    rv::SceneObject* cam = player->mainCamTransform.Get();
    rv::Camera* camera = cam ? cam->Get<rv::Camera>() : nullptr;
    if (!camera) return;
    const float baseFov = player->fieldOfView;
    // A reload drops the scoped view without clearing the scope state, so the view returns when
    // the reload ends.
    const bool scoped = IsScoped() && !reloading;
    // The scope outranks the sights, and both outrank the base view. When gliding, a frame of 0.05
    // s closes about half of the remaining gap.
    float wanted = baseFov;
    if (scoped && stats.scopeFov > 0.0f)
        wanted = stats.scopeFov;
    else if (m_aiming && !IsSniper())
        wanted = stats.aimFov;
    // The scope snaps, the sights glide.
    camera->fieldOfView =
        scoped ? wanted
               : camera->fieldOfView + (wanted - camera->fieldOfView) * (1.0f - std::exp(-14.0f * dt));
    // Slows the look to match the narrowed view: 30 degrees against a base of 60 gives 0.5, which
    // SmoothMouseLook multiplies into its input.
    if (look) look->zoomScale = camera->fieldOfView / baseFov;
    // Only a weapon without a mission scope hides its mesh and shows the overlay itself.
    if (!scope) {
        if (rv::SceneObject* mesh = weaponMesh.Get()) mesh->SetOn(!scoped);
        if (rv::SceneObject* overlay = player->scopeOverlay.Get()) overlay->SetOn(scoped);
    }
    if (CrosshairController* crosshair = player->crosshairController.Get()) {
        // The lines open with the spread; down the sights or the scope they go.
        const FPSWalker* walker = player->FPSWalkerComponent.Get();
        crosshair->SetSpread(CurrentSpreadDegrees(), walker && walker->Speed01() > 0.2f);
        crosshair->Object().SetOn(!scoped && !(m_aiming && !IsSniper()));
    }
}

}  // namespace game
