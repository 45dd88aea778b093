#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Template.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/PlayerPilot.h"
#include "game/combat/PlayerSetup.h"
#include "game/combat/PlayerView.h"
#include "game/core/StoredSetting.h"

namespace rv {
class AudioSource;
class Image;
class World;
}  // namespace rv

namespace game {

class AI;
class CrosshairController;
class FPSWalker;
class InputControl;
class KillAccounting;
class PlayerWeapons;
class ScreenFade;
class SmoothMouseLook;
class TeamLedger;
class WeaponBehavior;

// The player character: health, death, slow motion, the hit marker, the
// auto-shoot and crosshair rule and the aim-assist probe. Movement is the
// walker's, the view the look control's, the guns the weapon set's. Code
// outside the combat layer holds one of its roles instead (PlayerStatus,
// PlayerView, PlayerPilot, PlayerSetup), so its sibling components stay
// its own business.
class FPSPlayer final : public rv::Component, public PlayerView, public PlayerPilot, public PlayerSetup {
  public:
    FPSPlayer();

    // The operation it registers for a delayed call, by name.
    struct DelayedCall {
        static constexpr char ReSpawnPlayer[] = "ReSpawnPlayer";
    };

    float hitPoints = 100.0f;
    float maximumHitPoints = 100.0f;
    bool invulnerable = false;
    rv::Template levelLoadFadeObj;  // the fade overlay, spawned as the scene starts
    rv::Ref<CrosshairController> crosshairController;
    rv::Ref<rv::SceneObject> mainCamTransform;
    uint32_t bulletMask = combat_layers::kPlayerBulletMask;
    rv::Ref<rv::Image> hitmarkerUiImage;
    rv::Ref<rv::SceneObject> targetAssistObject;
    rv::Ref<SmoothMouseLook> MouseLookComponent;
    rv::Ref<PlayerWeapons> PlayerWeaponsComponent;
    rv::Ref<InputControl> InputComponent;
    rv::Ref<FPSWalker> FPSWalkerComponent;
    rv::Ref<rv::AudioSource> effectSource;  // the player's own effect sounds
    bool thirdPersonActive = false;         // there is no third-person camera yet
    // The layer's own scope picture, shown when no mission controller runs the scope.
    rv::Ref<rv::SceneObject> scopeOverlay;
    float fieldOfView = 65.0f;       // the main camera's, when nothing narrows it
    rv::Ref<rv::Image> damageFlash;  // a red veil over the screen when hurt
    // Where the player's death is reported, handed by the scene builder.
    RoleHandle<KillAccounting> killAccounting;
    RoleHandle<TeamLedger> teamLedger;

    std::string hitMarkerClip = "sfx_HitMarker";
    std::string dieClip = "sfx_PlayerDeath";
    std::string drownClip = "sfx_PlayerDrown";
    std::string painClip = "sfx_PlayerHurt";
    float hitMarkerTime = 0.3f;
    float bulletTimeScale = 0.35f;
    float aimAssistAngleDegrees = 7.0f;  // how near the aim must be for the look to be eased
    float aimAssistRate = 4.0f;          // how strongly it is eased, per second

    // Raised once when the player dies, after the game's reports.
    rv::Event<> onDeath;

    void ApplyDamage(float damage, rv::SceneObject* attacker, bool isMeleeAttack);
    void Die();
    void ActivateBulletTime(float duration);
    void StopBulletTime();
    bool IsBulletTime() const { return m_bulletTime; }
    void UpdateHitTime();
    // Shakes the view (a blast nearby): strength 1 is a hard jolt; it dies away in about half a second.
    void ShakeCamera(float strength);
    float CameraShake() const { return m_shake; }

    // The fire intent for this frame from whether the fire button is held:
    // with auto-shoot on, an enemy under the crosshair fires and the open
    // sky does not; a friend, a wall or anything else leaves it to the
    // button. It tints the crosshair on an enemy either way. InputControl
    // asks this once per frame.
    bool DecideFire(bool buttonHeld);

    bool IsDead() const override { return m_dead; }
    float CapsuleHeight() const;
    // The fade overlay spawned at scene start, if any.
    ScreenFade* Fade() const;
    WeaponBehavior* CurrentWeapon() const override;
    glm::vec3 CameraPosition() const override;
    glm::vec3 AimDirection() const;
    bool HitMarkerShown() const { return m_hitMarkerShown; }
    double LastHitTime() const override { return m_hitTime; }
    // Where the last hit came from, for the damage-direction indicator.
    glm::vec3 LastDamageFrom() const override { return m_damageFrom; }
    double LastDamageTime() const override { return m_damageTime; }
    // The player's own lethal hits, for the kill confirmation.
    void NoteKill();
    double LastKillTime() const override { return m_killTime; }
    int KillsNoted() const override { return m_kills; }

    // The roles, in FPSPlayerRoles.cpp.
    float HitPoints() const override { return hitPoints; }
    float MaximumHitPoints() const override { return maximumHitPoints; }
    glm::vec3 Position() const override;
    glm::vec3 ViewForward() const override;
    uint32_t ShotMask() const override { return bulletMask; }
    std::optional<LookReading> Look() const override;
    bool Steerable() const override;
    void TakeControls() override;
    void Steer(const PilotInput& input) override;
    void ReadLookSensitivity() override;
    bool Teleport(const glm::vec3& position) override;
    void SetLookYaw(float degrees) override;
    void LevelLook() override;
    void EnableLook() override;
    void RestoreHitPoints() override;
    void SetInvulnerable(bool on) override;
    void Rearm(std::optional<GameWeapons> held) override;

    // The live player of the world, if any.
    static FPSPlayer* Find(const rv::World& world);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

  private:
    // Read every frame; kept in memory until written.
    StoredSetting m_autoShootSetting;
    StoredSetting m_aimAssistSetting;

    void DriveWalker();
    void UpdateHitMarker();
    void UpdateDamageFlash();
    void UpdateCameraShake();
    void SteerTowardAssistTarget();
    void Revive();

    bool m_dead = false;
    // The enemy that turned the crosshair red: once it dies the colour goes
    // back, whatever the aim ray meets next.
    rv::Ref<const AI> m_aimTarget;
    bool m_aimedAtTarget = false;
    bool m_bulletTime = false;
    uint64_t m_bulletTimeSequence = 0;
    double m_hitTime = -100.0;
    bool m_hitSoundPending = false;
    bool m_hitMarkerShown = false;
    glm::vec3 m_damageFrom{0.0f};
    double m_damageTime = -100.0;
    double m_killTime = -100.0;
    int m_kills = 0;
    float m_flash = 0.0f;
    float m_shake = 0.0f;
    float m_shakePhase = 0.0f;
    rv::Ref<rv::SceneObject> m_fadeObject;
};

}  // namespace game
