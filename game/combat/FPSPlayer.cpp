/*
 * Runs the player's life, aim and on-screen feedback. OnFrame feeds the input to the walker,
 * updates the hit marker, damage veil and camera shake, and then eases the look toward the assist
 * target that OnAfterFrame found in an earlier frame. ApplyDamage leads to Die, which shuts off
 * control and reports the death to the team ledger or the mission, depending on the mode. Nothing
 * here restores the hit points: once they are back at 1 or more, OnFrame brings the player back.
 * DecideFire answers separately whether the weapon should fire.
 */
#include "game/combat/FPSPlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "game/character/FPSWalker.h"
#include "game/combat/AI.h"
#include "game/combat/CrosshairController.h"
#include "game/combat/DeathReport.h"
#include "game/combat/InputControl.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/GameConfiguration.h"
#include "game/core/ScreenFade.h"

namespace game {

namespace {
constexpr float kAutoShootRange = 1000.0f;
constexpr float kAimAssistRadius = 1.0f;
constexpr float kAimAssistRange = 100.0f;
constexpr float kStartFadeLength = 1.5f;
// Used both for the fade and for the timer that replaces it, so the respawn wait has the same
// length with or without an overlay.
constexpr float kDeathFadeLength = 2.0f;
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

FPSPlayer::FPSPlayer()
    : m_autoShootSetting(GameConfiguration::gameAutoShootKey),
      m_aimAssistSetting(GameConfiguration::gameAimAsistKey) {}

FPSPlayer* FPSPlayer::Find(const rv::World& world) {
    return world.FindComponent<FPSPlayer>();
}

float FPSPlayer::CapsuleHeight() const {
    if (const FPSWalker* walker = FPSWalkerComponent.Get()) return walker->CapsuleHeight();
    if (const rv::CharacterController* cc = Get<rv::CharacterController>()) return cc->height;
    return 1.8f;
}

ScreenFade* FPSPlayer::Fade() const {
    rv::SceneObject* o = m_fadeObject.Get();
    return o ? o->Find<ScreenFade>(true) : nullptr;
}

WeaponBehavior* FPSPlayer::CurrentWeapon() const {
    const PlayerWeapons* weapons = PlayerWeaponsComponent.Get();
    return weapons ? weapons->CurrentWeaponBehaviorComponent : nullptr;
}

glm::vec3 FPSPlayer::CameraPosition() const {
    if (const rv::SceneObject* cam = mainCamTransform.Get()) return cam->Position();
    return Object().Position();
}

// The fire ray, the assist sweep and the steering go by this direction, so with a weapon in hand
// they follow the weapon and not the camera.
glm::vec3 FPSPlayer::AimDirection() const {
    if (const WeaponBehavior* weapon = CurrentWeapon()) return weapon->weaponLookDirection;
    if (const rv::SceneObject* cam = mainCamTransform.Get()) return cam->Forward();
    return Object().Forward();
}

// Without an overlay to spawn, Fade() stays null and Die falls back to a timer for the respawn.
void FPSPlayer::OnFirstFrame() {
    if (!levelLoadFadeObj) return;
    rv::SceneObject& overlay = GetWorld().Spawn(levelLoadFadeObj);
    m_fadeObject.Reset(&overlay);
    if (ScreenFade* fade = Fade()) fade->FadeAndLoadLevel(kBlack, kStartFadeLength, true);
}

// The attacker's position and the time are noted even while the player is invulnerable, but the
// hit then costs nothing and shows no flash. A hit without an attacker leaves the last noted
// position as it is.
void FPSPlayer::ApplyDamage(float damage, rv::SceneObject* attacker, bool /*isMeleeAttack*/) {
    if (m_dead) return;
    if (attacker) {
        m_damageFrom = attacker->Position();
        m_damageTime = GetTime().time();
    }
    if (invulnerable) return;
    hitPoints -= damage;
    // A hit of 20 adds 0.36. The cap of 0.55 is reached by a single hit of about 36.
    m_flash = std::min(0.55f, m_flash + 0.12f + damage * 0.012f);
    if (rv::AudioSource* source = effectSource.Get(); source && hitPoints >= 1.0f)
        source->PlayLayered(painClip, 0.6f);
    // Dead means below 1, not 0, and OnFrame revives at 1 or more. The two limits have to match:
    // with a higher one here, a player could die and be revived in the next frame.
    if (hitPoints < 1.0f) Die();
}

// The dead flag goes up first, so nothing called from here can run the death a second time. Revive
// gives back the sprint and the mouse look that are taken away here.
void FPSPlayer::Die() {
    if (m_dead) return;
    m_dead = true;
    StopBulletTime();
    FPSWalker* walker = FPSWalkerComponent.Get();
    if (rv::AudioSource* source = effectSource.Get()) {
        source->clip = walker && walker->drowning ? drownClip : dieClip;
        source->Play();
    }
    if (walker) {
        walker->ZeroInput();
        walker->cancelSprint = true;
    }
    if (SmoothMouseLook* look = MouseLookComponent.Get()) look->SetEnabled(false);
    if (InputControl* input = InputComponent.Get()) input->CeaseFire();

    if (IsTeamDeathMatch()) {
        TeamLedger* ledger = teamLedger.Get();
        if (ledger) ledger->PlayerKilledInTDM();
        // The callbacks hold a copy of the handle and not the ledger pointer. They look the ledger
        // up again when the wait is over and do nothing if there is none.
        const RoleHandle<TeamLedger> respawner = teamLedger;
        if (ScreenFade* fade = Fade()) {
            // Ends a fade that is still running, such as the start fade when the player dies right
            // after the level begins.
            fade->StopFade();
            fade->SetAfterFadeOut([respawner] {
                if (TeamLedger* l = respawner.Get()) l->ReSpawnPlayer();
            });
            fade->FadeAndLoadLevel(kBlack, kDeathFadeLength, false);
        } else if (ledger) {
            // Without an overlay nobody would call the respawn.
            RegisterCall(DelayedCall::ReSpawnPlayer, [respawner] {
                if (TeamLedger* l = respawner.Get()) l->ReSpawnPlayer();
            });
            CallLater(DelayedCall::ReSpawnPlayer, kDeathFadeLength);
        }
    } else if (IsTeamsUp()) {
        if (TeamLedger* ledger = teamLedger.Get()) ledger->PlayerKilled();
    } else if (KillAccounting* kills = killAccounting.Get()) {
        kills->MissionFailed();
    }
    // Sent last, so listeners find the player already marked dead and the death already reported.
    onDeath.Emit();
}

// Does not touch the hit points. Whoever respawns the player raises them, and OnFrame calls this
// when it sees them at 1 or more.
void FPSPlayer::Revive() {
    m_dead = false;
    if (FPSWalker* walker = FPSWalkerComponent.Get()) walker->cancelSprint = false;
    if (SmoothMouseLook* look = MouseLookComponent.Get()) look->SetEnabled(true);
}

void FPSPlayer::ActivateBulletTime(float duration) {
    rv::Time& time = GetWorld().GetTime();
    // Never over a pause: the pause owns the time scale then.
    if (time.timeScale <= 0.0f || duration <= 0.0f || m_dead) return;
    // A new call replaces the running timer: slow motion of 3 seconds started again after 2 lasts
    // 5 in all, not 6.
    if (m_bulletTime) StopSequence(m_bulletTimeSequence);
    m_bulletTime = true;
    time.timeScale = bulletTimeScale;
    // The lambda takes its values as parameters because a coroutine copies those into its own
    // frame. Captures would live in the temporary lambda, which is gone before the wait ends. The
    // wait counts real seconds, so the slowed clock does not stretch it.
    m_bulletTimeSequence = StartSequence([](FPSPlayer* self, float seconds) -> rv::Sequence {
        co_await rv::WaitRealtime(seconds);
        self->StopBulletTime();
    }(this, duration));
}

void FPSPlayer::StopBulletTime() {
    // Without this check, a death outside slow motion would set the time scale to 1 over whatever
    // value it had.
    if (!m_bulletTime) return;
    m_bulletTime = false;
    StopSequence(m_bulletTimeSequence);
    rv::Time& time = GetWorld().GetTime();
    // A pause that came during the slow motion keeps the game paused.
    if (time.timeScale > 0.0f) time.timeScale = 1.0f;
}

void FPSPlayer::NoteKill() {
    m_killTime = GetTime().time();
    ++m_kills;
}

void FPSPlayer::UpdateHitTime() {
    m_hitTime = GetTime().time();
    m_hitSoundPending = true;
}

void FPSPlayer::DriveWalker() {
    FPSWalker* walker = FPSWalkerComponent.Get();
    InputControl* input = InputComponent.Get();
    if (!walker || !input) return;
    // Comes before the check for death and pause, so the input is read in those frames too, though
    // the walker gets none of it.
    input->ReadThisFrame();
    if (m_dead || GetTime().timeScale <= 0.0f) {
        walker->ZeroInput();
        return;
    }
    walker->inputX = input->MoveRight();
    walker->inputY = input->MoveForward();
    walker->sprintInput = input->sprintHold;
    walker->crouchInput = input->crouchHold;
    // Only raised here, while the held inputs are copied anew each frame, so a short press is not
    // wiped by the next frame before the walker takes it up.
    if (input->jumpPress) walker->jumpInput = true;
}

void FPSPlayer::OnFrame() {
    if (m_dead && hitPoints >= 1.0f) Revive();
    DriveWalker();
    UpdateHitMarker();
    UpdateDamageFlash();
    UpdateCameraShake();
    SteerTowardAssistTarget();
}

void FPSPlayer::ShakeCamera(float strength) {
    // The player may have turned the shake off; read at each blast, so the switch holds at once.
    if (!AccessibilitySettings::Read().screenShake) return;
    // The stronger shake wins: a blast of 0.3 during a shake of 0.8 changes nothing. A strength
    // that is not a finite number is dropped, as it could spoil the camera's rotation.
    if (std::isfinite(strength)) m_shake = std::clamp(std::max(m_shake, strength), 0.0f, 1.0f);
}

void FPSPlayer::UpdateCameraShake() {
    rv::SceneObject* cam = mainCamTransform.Get();
    if (!cam) return;
    const float dt = GetTime().delta;
    m_shake = std::max(0.0f, m_shake - dt * 2.0f);
    m_shakePhase += dt;
    // Two unrelated wobbles, not random draws: a seeded run replays the same.
    const float a = m_shake * m_shake * 3.5f;  // degrees
    const glm::vec3 euler(std::sin(m_shakePhase * 47.0f) * a, std::sin(m_shakePhase * 31.0f + 1.3f) * a,
                          std::sin(m_shakePhase * 23.0f + 2.1f) * a * 0.5f);
    cam->localRotation = glm::quat(glm::radians(euler));
}

// The flash fades in real time, from its cap to nothing in about 0.7 seconds, even in slow motion.
// The stronger of flash and low-health veil shows: at 15 hit points the lasting veil has an alpha
// of 0.12.
void FPSPlayer::UpdateDamageFlash() {
    m_flash = std::max(0.0f, m_flash - GetTime().realDelta * 0.8f);
    rv::Image* veil = damageFlash.Get();
    if (!veil) return;
    // Low health keeps a faint veil up.
    const float lasting = hitPoints < 30.0f && !m_dead ? 0.12f * (1.0f - hitPoints / 30.0f) : 0.0f;
    veil->color.a = std::min(1.0f, std::max(m_flash * 1.6f, lasting * 2.0f));
    veil->Object().SetOn(veil->color.a > 0.005f);
}

// Returns whether to fire in this frame. With auto-shoot on, a living NPC that is not the player's
// companion in the line of fire is enough, without the button. The crosshair colour and the
// remembered target are set along the way.
bool FPSPlayer::DecideFire(bool buttonHeld) {
    CrosshairController* crosshair = crosshairController.Get();
    const bool autoShoot = (m_autoShootSetting.Get() == 1);
    auto normal = [&] {
        if (crosshair) crosshair->SetNormalColor();
        m_aimedAtTarget = false;
    };
    auto aimed = [&](const AI& target) {
        if (crosshair) crosshair->SetAimedColor();
        m_aimTarget.Reset(&target);
        m_aimedAtTarget = true;
    };
    // The remembered target may have died or been removed since the last call, so it is checked
    // before the new ray is cast.
    if (m_aimedAtTarget) {
        const AI* target = m_aimTarget.Get();
        if (!target || !target->IsAlive()) normal();
    }
    // With auto-shoot on, aiming at nothing stops the fire, button or not.
    const bool fireAtNothing = buttonHeld && !autoShoot;
    if (thirdPersonActive) {
        normal();
        return fireAtNothing;
    }
    rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>();
    if (!physics) return buttonHeld;
    const auto hit = physics->RayTest(CameraPosition(), AimDirection(), kAutoShootRange, bulletMask);
    if (!hit || !hit->object) {
        normal();
        return fireAtNothing;
    }
    if (hit->object->layer != combat_layers::kNpc) return buttonHeld;
    const LocationDamage* part = hit->object->Get<LocationDamage>();
    const AI* owner = part ? part->AIComponent.Get() : nullptr;
    if (!owner) return buttonHeld;  // an NPC-layer collider without a body part counts as any other hit
    // A body that has died is no target: the crosshair forgets it.
    if (!owner->IsAlive()) {
        normal();
        return buttonHeld;
    }
    if (autoShoot) {
        if (owner->isPlayerCampanion) return buttonHeld;
        aimed(*owner);
        return true;
    }
    aimed(*owner);
    return buttonHeld;
}

// Each hit is heard once, when its marker first shows. During a melee swing marker and sound are
// both held back. If the swing outlasts hitMarkerTime, the sound is dropped and not played late.
void FPSPlayer::UpdateHitMarker() {
    const WeaponBehavior* weapon = CurrentWeapon();
    const bool within = GetTime().time() - m_hitTime < hitMarkerTime;
    const bool show = within && !(weapon && weapon->InMeleeSwing());
    if (show && m_hitSoundPending) {
        m_hitSoundPending = false;
        if (rv::AudioSource* source = effectSource.Get()) source->PlayLayered(hitMarkerClip, 0.8f);
    }
    if (!within) m_hitSoundPending = false;
    m_hitMarkerShown = show;
    if (rv::Image* marker = hitmarkerUiImage.Get()) marker->Object().SetOn(show);
}

void FPSPlayer::OnAfterFrame() {
    // Turning the setting off leaves the last target in place, which is why
    // SteerTowardAssistTarget checks the setting for itself.
    if (!(m_aimAssistSetting.Get() == 1)) return;
    rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>();
    if (!physics) return;
    // A sphere is more forgiving than a ray: an enemy slightly beside the aim still counts. The
    // first thing it touches decides, so a wall in front clears the target.
    const auto hit =
        physics->SphereSweep(CameraPosition(), kAimAssistRadius, AimDirection(), kAimAssistRange, bulletMask);
    const LocationDamage* part = hit && hit->object ? hit->object->Get<LocationDamage>() : nullptr;
    const AI* owner = part ? part->AIComponent.Get() : nullptr;
    if (owner)
        targetAssistObject = owner->assistPoint;
    else
        targetAssistObject.Reset();
}

void FPSPlayer::SteerTowardAssistTarget() {
    // Our choice of how aim assist helps: while the aim rests within a few
    // degrees of an enemy's assist point, the look is eased toward it, more
    // firmly while aiming down the sights or firing, never faster than a
    // gentle drift, and never onto a friend.
    SmoothMouseLook* look = MouseLookComponent.Get();
    const rv::SceneObject* point = targetAssistObject.Get();
    if (m_dead || !look || !look->IsActive() || !point || !(m_aimAssistSetting.Get() == 1)) return;
    // The assist point is a child somewhere inside the character, while the AI is looked for on
    // the topmost object.
    const rv::SceneObject* root = point;
    while (root->Parent()) root = root->Parent();
    const AI* owner = root->Get<AI>();
    if (!owner || !owner->IsAlive() || owner->isPlayerCampanion) return;
    const glm::vec3 to = point->Position() - CameraPosition();
    if (glm::length(to) < 0.5f) return;
    const glm::vec3 aim = glm::normalize(AimDirection());
    // Rounding can push the dot product of two unit vectors just past 1, where acos has no result,
    // hence the clamp.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(aim, glm::normalize(to)), -1.0f, 1.0f)));
    // Below 0.15 degrees the aim counts as on target, and the look is left alone.
    if (angle > aimAssistAngleDegrees || angle < 0.15f) return;
    const WeaponBehavior* weapon = CurrentWeapon();
    const InputControl* input = InputComponent.Get();
    const bool engaged = (weapon && weapon->IsAiming()) || (input && input->FireIntent());
    const float dt = GetTime().realDelta;
    const float closeness = 1.0f - angle / aimAssistAngleDegrees;
    // The exponential makes the pull nearly independent of the frame rate, as two short frames
    // close about the same share as one long one. The last factor runs from 0.4 at the edge of the
    // assist angle to 1 on target, and is 0.7 halfway.
    const float fraction =
        (1.0f - std::exp(-aimAssistRate * (engaged ? 2.0f : 1.0f) * dt)) * (0.4f + 0.6f * closeness);
    // The last argument scales with the frame time, so the limit on the turn is the same per
    // second at any frame rate.
    look->EaseToward(glm::normalize(to), fraction, 25.0f * dt);
}

}  // namespace game
