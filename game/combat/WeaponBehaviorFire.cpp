/*
 * Turns trigger pulls, reload requests, melee swings and grenade throws into rays, damage, sounds
 * and thrown objects. PullTrigger paces the gun and hands each shot to FireShot, which casts the
 * pellets and passes what they strike to ApplyHit; a melee swing ends in the same ApplyHit.
 * Reload, MeleeSwing and Throw are sequences that run over several frames. They share state
 * through the flags reloading, meleeActive and m_throwing, which are raised when a sequence begins
 * and lowered when it ends, and which hold back firing in the meantime.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshInstance.h"
#include "engine/runtime/World.h"
#include "game/character/Ballistics.h"
#include "game/character/FPSWalker.h"
#include "game/character/ImpactEffects.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/ExplosiveObject.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/NPCRegistry.h"
#include "game/combat/RewardBoxTarget.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"

namespace game {

namespace {
constexpr int kSniperBoxDamage = 150;
constexpr int kOtherBoxDamage = 20;
constexpr float kShotHearing = 45.0f;
constexpr float kMeleeWindUp = 0.12f;
constexpr float kMeleeBlow = 0.18f;
constexpr float kMeleeRecovery = 0.55f;
constexpr int kMaxShotsPerFrame = 8;  // the fastest gun over the longest frame the loop hands on
}  // namespace

// Rays start at the player's camera, not at the muzzle, so a shot goes where the view points. The
// weapon's own position serves only when there is no player.
glm::vec3 WeaponBehavior::ShotOrigin() const {
    if (const FPSPlayer* player = Player()) return player->CameraPosition();
    return Object().Position();
}

glm::vec3 WeaponBehavior::ShotDirection(float spreadDegrees) {
    return RandomInCone(weaponLookDirection, spreadDegrees, GetWorld().GetRandom());
}

// Needs a call every frame, also with the trigger up: the barrel winds down here, and the next
// press is told from a held trigger by what the last call stored.
void WeaponBehavior::PullTrigger(bool pressedThisFrame, bool held) {
    if (IsGrenade()) {
        if (pressedThisFrame) ThrowGrenade();
        m_triggerWasHeld = held;
        return;
    }
    const float dt = GetTime().delta;
    if (stats.spinUp > 0.0f) {
        // A rotary gun winds up while the trigger is held and only then fires.
        m_spin = held && !reloading ? std::min(1.0f, m_spin + dt / stats.spinUp)
                                    : std::max(0.0f, m_spin - dt / (stats.spinUp * 1.5f));
    }
    const bool fresh = pressedThisFrame || (held && !m_triggerWasHeld);
    // Stored before the early returns below, so a press made during a reload is used up: a
    // semi-automatic gun does not go off by itself when the reload ends with the trigger still
    // down.
    m_triggerWasHeld = held;
    if (reloading || meleeActive || m_throwing || m_raise < 0.95f || dt <= 0.0f) return;
    if (stats.spinUp > 0.0f && m_spin < 1.0f) return;
    if (!(stats.automatic ? held : fresh)) return;
    const double now = GetTime().time();
    if (now < m_nextShotTime) return;
    // The 0.3 s pause keeps a held automatic from clicking every frame. With no spare rounds
    // StartReload does nothing, and the click repeats at that pace.
    if (bulletsLeft <= 0) {
        PlayClip(emptyClip, 0.5f);
        m_nextShotTime = now + 0.3;
        StartReload();
        return;
    }
    // Fast guns may owe more than one shot in a long frame: the ones due
    // since the frame began, so a gun keeps its rate of fire at a few frames
    // a second, and a trigger pulled after a pause owes nothing older.
    int shots = 0;
    // With a fireInterval of 0.1, a frame of 0.25 s ending at 10.0 and a next shot time of 9.0,
    // the time is raised to 9.75. Shots fall due at 9.75, 9.85 and 9.95, three in all, and the
    // next one waits until 10.05.
    m_nextShotTime = std::max(m_nextShotTime, now - GetTime().delta);
    while (now >= m_nextShotTime && bulletsLeft > 0 && shots < kMaxShotsPerFrame) {
        --bulletsLeft;
        ++shots;
        m_nextShotTime += stats.fireInterval;
        FireShot(ShotOrigin(), ShotDirection(CurrentSpreadDegrees()));
        rv::Random& random = GetWorld().GetRandom();
        const float kickScale = (m_aiming || IsScoped()) ? 0.65f : 1.0f;
        // Aiming softens the kick: a recoil of 0.9 degrees becomes 0.585, and the random factor
        // makes that about 0.47 to 0.67. The sideways part may go either way, so a burst wanders
        // instead of drifting to one side.
        m_handling.Kick(stats.recoilDegrees * kickScale * random.Between(0.8f, 1.15f),
                        stats.recoilSideDegrees * kickScale * random.Between(-1.0f, 1.0f),
                        stats.spreadPerShot);
        // One pull is one shot for a semi-automatic, however many intervals the frame covers.
        if (!stats.automatic) break;
    }
    // The reload starts with the last round fired, without waiting for another pull on the empty
    // clip.
    if (bulletsLeft == 0) StartReload();
}

// Sound, flash and noise come first and happen for every shot; the rays below need both a physics
// world and a player, and are skipped without them.
void WeaponBehavior::FireShot(const glm::vec3& origin, const glm::vec3& direction) {
    rv::World& world = GetWorld();
    PlayClip(stats.shotClip, 0.9f);
    if (rv::SceneObject* flash = muzzleFlash.Get()) {
        flash->SetOn(true);
        m_flashTimer = 0.045f;
    }
    // Looked up once and kept; the search is repeated only while the reference is empty.
    if (!m_registry) m_registry.Reset(NPCRegistry::Find(world));
    if (NPCRegistry* registry = m_registry.Get()) registry->ReportNoise(origin, kShotHearing, 0, true);
    rv::PhysicsWorld* physics = world.GetSubsystem<rv::PhysicsWorld>();
    const FPSPlayer* player = Player();
    if (!physics || !player) return;
    const glm::vec3 muzzle = muzzlePoint ? muzzlePoint->Position() : origin;
    ImpactEffects& effects = ImpactEffects::Of(world);
    for (int pellet = 0; pellet < std::max(1, stats.pellets); ++pellet) {
        // Pellets scatter around a direction that already carries the shot's own spread. Their
        // cone comes from the hip spread even when aiming: 1.6 degrees gives 1.28.
        const glm::vec3 dir = stats.pellets > 1
                                  ? RandomInCone(direction, stats.hipSpreadDegrees * 0.8f, world.GetRandom())
                                  : direction;
        const auto hit = physics->RayTest(origin, dir, stats.range, player->bulletMask);
        // Every third pellet draws a tracer, so eight pellets draw three (0, 3 and 6). It runs
        // from the muzzle though the ray starts at the origin, and a miss is drawn 80 units long.
        if (pellet == 0 || pellet % 3 == 0) effects.Tracer(muzzle, hit ? hit->point : origin + dir * 80.0f);
        // Damage is not shared out: each pellet that hits deals the full amount.
        if (hit) ApplyHit(*hit, dir, static_cast<float>(damage));
    }
}

// Characters with an enabled AI are dealt with first and return early, with blood and a hit time
// for the player. Everything else, also a character whose AI is off, falls through to the
// treatment of plain objects: a push and a bullet hole.
void WeaponBehavior::ApplyHit(const rv::RayHit& hit, const glm::vec3& direction, float hitDamage) {
    rv::SceneObject* object = hit.object;
    if (!object) return;
    FPSPlayer* player = Player();
    const glm::vec3 cameraPos = player ? player->CameraPosition() : ShotOrigin();
    rv::SceneObject* attacker = &Object();
    ImpactEffects& effects = ImpactEffects::Of(GetWorld());

    if (object->layer == combat_layers::kNpc) {
        if (LocationDamage* part = object->Get<LocationDamage>()) {
            const AI* owner = part->AIComponent.Get();
            if (owner && owner->enabled()) {
                if (FloatingDamage* figures = floatingDamage.Get())
                    figures->TriggerFloatingDamage(*object, 0);
                part->ApplyDamage(hitDamage, direction, cameraPos, attacker, true, false);
                if (player) player->UpdateHitTime();
                effects.BloodPuff(hit.point, hit.normal);
                return;
            }
        } else if (CharacterDamage* character = object->Get<CharacterDamage>()) {
            const AI* owner = character->AIComponent.Get();
            if (owner && owner->enabled()) {
                character->ApplyDamage(hitDamage, direction, cameraPos, attacker, true, false, nullptr, 0.0f);
                if (player) player->UpdateHitTime();
                effects.BloodPuff(hit.point, hit.normal);
                return;
            }
        }
    }
    // A reward box ignores hitDamage and takes a fixed amount by weapon type, 150 from a sniper
    // and 20 from the others.
    if (RewardBoxTarget* box = object->Get<RewardBoxTarget>()) {
        box->ApplyDamage(type == WeaponType::sniper ? kSniperBoxDamage : kOtherBoxDamage);
    } else if (ExplosiveObject* explosive = object->Get<ExplosiveObject>()) {
        explosive->ApplyDamage(hitDamage, player ? &player->Object() : nullptr);
    }
    // Kinematic bodies are left alone. The direction is normalised first, so the push has a
    // strength of 1.5 whatever its length.
    if (rv::RigidBody* body = object->Get<rv::RigidBody>(); body && !body->kinematic)
        body->ApplyImpulse(glm::normalize(direction) * 1.5f, hit.point);
    effects.BulletHole(hit.point, hit.normal, SurfaceOf(*object));
}

// May be called at any time: it declines quietly when the clip is full, nothing is in reserve, or
// a reload or swing is under way.
void WeaponBehavior::StartReload() {
    if (reloading || IsGrenade() || bulletsLeft >= stats.clipSize || !HasSpareRounds() || meleeActive) return;
    StartSequence(Reload());
}

rv::Sequence WeaponBehavior::Reload() {
    reloading = true;
    m_aiming = false;
    m_scopedLocal = false;
    // ZoomToggle flips the scope, so it is called only while the scope is shown; otherwise it
    // would open it.
    if (IsSniper())
        if (WeaponScope* missionScope = scope.Get(); missionScope && missionScope->IsScopeShown())
            missionScope->ZoomToggle();
    PlayClip(reloadClip, 0.8f);
    co_await rv::Wait(stats.reloadTime);
    // Counted after the wait, from the rounds as they are then. With a clip of 30, 12 left and 10
    // in reserve, 18 are wanted and 10 taken, leaving 22 and 0. The floor at zero keeps the upper
    // bound of the clamp from falling below its lower one.
    const int wanted = std::max(0, stats.clipSize - bulletsLeft);
    const int take = endlessReserve ? wanted : std::clamp(ammo, 0, wanted);
    bulletsLeft += take;
    if (!endlessReserve) ammo -= take;
    reloading = false;
}

void WeaponBehavior::StartMelee() {
    if (IsBusy() || meleeSwingDelay > 0.0f || m_raise < 0.95f) return;
    StartSequence(MeleeSwing());
}

// The swing lasts 0.12 s of wind-up and 0.18 s after the blow, 0.3 s in all. meleeSwingDelay
// starts at the longer 0.55, and StartMelee refuses a new swing while it is above zero.
rv::Sequence WeaponBehavior::MeleeSwing() {
    meleeActive = true;
    meleeSwingDelay = kMeleeRecovery;
    PlayClip(meleeClip, 0.8f);
    co_await rv::Wait(kMeleeWindUp);
    // Player, camera and direction are read after the wind-up, so the blow lands where the player
    // looks at that moment.
    if (FPSPlayer* player = Player()) {
        if (rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>()) {
            const glm::vec3 from = player->CameraPosition();
            auto hit = physics->RayTest(from, weaponLookDirection, meleeRange, player->bulletMask);
            // The thin ray gets the exact target first; the 0.3 wide sweep is a second chance for
            // a blow that just misses.
            if (!hit)
                hit = physics->SphereSweep(from, 0.3f, weaponLookDirection, meleeRange, player->bulletMask);
            if (hit) ApplyHit(*hit, weaponLookDirection, offhandMeleeDamage);
        }
    }
    co_await rv::Wait(kMeleeBlow);
    meleeActive = false;
}

void WeaponBehavior::ThrowGrenade() {
    if (!IsGrenade() || m_throwing) return;
    // Pickups add to the stored count while the weapon is out; read it
    // again so a throw never writes a stale count over them.
    ammo = GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGrenade);
    if (ammo <= 0) {
        PlayClip(emptyClip, 0.5f);
        return;
    }
    StartSequence(Throw());
}

rv::Sequence WeaponBehavior::Throw() {
    // Stays up through both waits, about half a second, so a second press in that time throws
    // nothing.
    m_throwing = true;
    m_handling.Kick(0.0f, 0.0f, 0.0f);
    co_await rv::Wait(0.15f);
    ammo -= 1;
    GameConfiguration::SetintegerGameValue(GameConfiguration::gameGrenade, ammo);
    PlayClip("sfx_GrenadeThrow", 0.8f);

    rv::World& world = GetWorld();
    FPSPlayer* player = Player();
    const glm::vec3 from = ShotOrigin() + weaponLookDirection * 0.6f - glm::vec3(0.0f, 0.15f, 0.0f);
    glm::vec3 velocity = weaponLookDirection * throwSpeed + glm::vec3(0.0f, 2.5f, 0.0f);
    // The grenade carries on 60 percent of the thrower's motion: a walker moving at 5 adds 3 in
    // the same direction.
    if (player)
        if (const FPSWalker* walker = player->FPSWalkerComponent.Get()) velocity += walker->Velocity() * 0.6f;

    // Keep all parts and settings of the grenade, fuse and blast included, between this call and
    // EndBatch.
    world.BeginBatch();
    rv::SceneObject& grenade = world.CreateObject("Grenade");
    grenade.SetPosition(from);
    grenade.layer = combat_layers::kUnshootable;
    grenade.Add<rv::SphereCollider>(0.08f);
    rv::RigidBody& body = grenade.Add<rv::RigidBody>();
    body.mass = 0.4f;
    body.drag = 0.05f;
    body.SetVelocity(velocity);
    body.SetAngularVelocity(glm::vec3(6.0f, 1.0f, 3.0f));
    rv::MeshInstance& mesh =
        grenade.Add<rv::MeshInstance>(rv::MeshKind::Sphere, glm::vec3(0.13f, 0.16f, 0.13f),
                                      rv::Material::Coloured({0.2f, 0.27f, 0.15f, 1.0f}, 0.4f));
    (void)mesh;
    ExplosiveObject& explosive = grenade.Add<ExplosiveObject>();
    explosive.hitPoints = 1.0f;
    explosive.fuseTime = grenadeFuse;
    explosive.blastRadius = grenadeBlastRadius;
    explosive.blastDamage = grenadeBlastDamage;
    if (player) explosive.instigator.Reset(&player->Object());
    world.EndBatch();

    co_await rv::Wait(0.35f);
    m_throwing = false;
}

}  // namespace game
