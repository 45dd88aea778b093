#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "game/character/GunHandling.h"
#include "game/combat/MissionRoles.h"
#include "game/combat/WeaponStats.h"
#include "game/core/GameEnums.h"

namespace rv {
class AudioSource;
struct RayHit;
}  // namespace rv

namespace game {

class FPSPlayer;
class NPCRegistry;
class PlayerWeapons;

// One weapon of the player's weapon set: a gun, or the grenade. It fires
// hitscan shots from the main camera along weaponLookDirection, with spread,
// recoil and a clip to reload; any weapon can swing an off-hand melee blow.
class WeaponBehavior : public rv::Component {
  public:
    GameWeapons weaponKey = GameWeapons::none;
    WeaponType type = WeaponType::none;
    std::string name;
    bool haveWeapon = false;
    int ammo = 0;  // the grenade: grenades left; a gun: spare rounds
    // A gun whose spare rounds never run out: reloads take nothing from
    // `ammo` and the HUD shows an infinity sign.
    bool endlessReserve = false;
    int damage = 20;
    float offhandMeleeDamage = 50.0f;
    rv::Ref<rv::SceneObject> weaponMesh;  // the first-person model
    glm::vec3 weaponLookDirection{0.0f, 0.0f, -1.0f};
    float meleeSwingDelay = 0.0f;  // > 0 while a melee swing is recovering
    bool meleeActive = false;      // the blow of a swing is under way

    // The layer's handling.
    WeaponStats stats;
    int bulletsLeft = 0;
    bool reloading = false;
    bool HasSpareRounds() const { return endlessReserve || ammo > 0; }
    rv::Ref<rv::SceneObject> muzzleFlash;
    rv::Ref<rv::SceneObject> muzzlePoint;
    rv::Ref<rv::SceneObject> spinner;  // the barrels of a rotary gun
    rv::Ref<rv::AudioSource> audioSource;
    std::string reloadClip = "sfx_Reload";
    std::string meleeClip = "sfx_MeleeSwing";
    std::string emptyClip = "sfx_ButtonClick";
    float meleeRange = 2.2f;
    // A grenade's throw.
    float throwSpeed = 17.0f;
    float grenadeFuse = 2.4f;
    float grenadeBlastRadius = 7.0f;
    float grenadeBlastDamage = 220.0f;
    // The mission's scope and damage figures, handed by the scene builder;
    // empty in a firing range, where the weapon keeps its own scope.
    RoleHandle<WeaponScope> scope;
    RoleHandle<FloatingDamage> floatingDamage;

    void InitWeaponStats(WeaponType t, const std::string& n);
    bool IsGrenade() const { return weaponKey == GameWeapons::misc_Grenades; }
    bool IsSniper() const { return type == WeaponType::sniper; }
    // Whether it is in a melee swing, as the backstab rule asks.
    bool InMeleeSwing() const { return meleeSwingDelay > 0.0f || meleeActive; }
    bool IsBusy() const;

    // Actions, driven by the player's input each frame (OnFrame) or by tests.
    void PullTrigger(bool pressedThisFrame, bool held);
    void StartReload();
    void StartMelee();
    void ThrowGrenade();
    // The shot itself: one ray per pellet from `origin` along `direction`.
    void FireShot(const glm::vec3& origin, const glm::vec3& direction);
    // What a player hit does to whatever it hit, as the damage rules say.
    void ApplyHit(const rv::RayHit& hit, const glm::vec3& direction, float hitDamage);

    // Switch motion, driven by the weapon set.
    void BeginRaise(float seconds);
    void BeginLower(float seconds);
    float RaiseFraction() const { return m_raise; }

    // Aiming: down the sights, or the scope of a sniper rifle.
    bool IsAiming() const { return m_aiming; }
    void SetAiming(bool aiming) { m_aiming = aiming; }
    bool IsScoped() const;
    float CurrentSpreadDegrees() const;
    const GunHandling& Handling() const { return m_handling; }
    GunHandling& Handling() { return m_handling; }

    FPSPlayer* Player() const;
    PlayerWeapons* WeaponSet() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

  private:
    rv::Sequence Reload();
    rv::Sequence MeleeSwing();
    rv::Sequence Throw();
    void ReadInput();
    void UpdatePose(float dt);
    void UpdateView(float dt);
    void PlayClip(const std::string& clip, float volume = 1.0f);
    glm::vec3 ShotOrigin() const;
    glm::vec3 ShotDirection(float spreadDegrees);

    GunHandling m_handling;
    rv::Ref<NPCRegistry> m_registry;
    double m_nextShotTime = 0.0;
    bool m_triggerWasHeld = false;
    float m_spin = 0.0f;       // rotary wind-up 0..1
    float m_raise = 1.0f;      // 0 lowered, 1 in hand
    float m_raiseRate = 0.0f;  // per second, signed
    bool m_aiming = false;
    bool m_scopedLocal = false;  // the layer's own scope, when no mission controller runs one
    float m_flashTimer = 0.0f;
    bool m_throwing = false;
};

}  // namespace game
