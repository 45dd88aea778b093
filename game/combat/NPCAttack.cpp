/*
 * Times an NPC's shots in bursts, then traces each one as a single ray and deals out what it
 * struck. TryFire checks the clock and the burst count and hands a due shot to FireShot, which can
 * also be called directly and then leaves the rhythm untouched. FireShot takes its cone from
 * SpreadAt and its damage from RollShotDamage, and asks HitsOwnSide before hurting anything. The
 * muzzle flash it lights is put out later by OnFrame, through the shared m_flashTimer.
 */
#include "game/combat/NPCAttack.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/character/Ballistics.h"
#include "game/character/ImpactEffects.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/DeathReport.h"
#include "game/combat/ExplosiveObject.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/NPCRegistry.h"

namespace game {

namespace {
constexpr float kMovingSpreadFactor = 1.8f;
constexpr float kShotHearing = 32.0f;
}  // namespace

void NPCAttack::OnEnabled() {
    // An empty burst makes the next TryFire roll a fresh one. m_shotsFired is not reset, so it
    // keeps counting across a disable and enable.
    m_burstLeft = 0;
    m_nextShotTime =
        GetTime().time() + GetWorld().GetRandom().Between(0.3f, 0.9f);  // a moment to raise the gun
}

float NPCAttack::RollShotDamage() {
    return GetWorld().GetRandom().Between(damage, 2.0f * damage);
}

float NPCAttack::SpreadAt(float distance) const {
    // With the defaults, 20 m gives 1.2 + 0.06 * 20 = 2.4 degrees; FireShot widens that to 4.32
    // for a moving shooter.
    return baseSpreadDegrees + spreadPerMetre * std::max(0.0f, distance);
}

glm::vec3 NPCAttack::MuzzlePosition() const {
    if (const rv::SceneObject* m = muzzle.Get()) return m->Position();
    return Object().Position() + glm::vec3(0.0f, 1.4f, 0.0f);
}

bool NPCAttack::TryFire(const glm::vec3& aimPoint, bool moving) {
    const double now = GetTime().time();
    if (now < m_nextShotTime) return false;
    rv::Random& random = GetWorld().GetRandom();
    // The upper bound is exclusive, so 3 and 7 give 3 to 6 shots. The max keeps the range from
    // being empty when burstMax is not above burstMin.
    if (m_burstLeft <= 0) m_burstLeft = random.Between(burstMin, std::max(burstMin + 1, burstMax));
    FireShot(aimPoint, moving);
    --m_burstLeft;
    // Counted from now rather than from when the shot was due, so a late frame delays the burst
    // instead of releasing several shots together.
    m_nextShotTime = now + (m_burstLeft > 0 ? fireInterval : random.Between(burstPauseMin, burstPauseMax));
    return true;
}

void NPCAttack::FireShot(const glm::vec3& aimPoint, bool moving) {
    rv::World& world = GetWorld();
    ++m_shotsFired;
    const glm::vec3 from = MuzzlePosition();
    const glm::vec3 to = aimPoint - from;
    const float distance = glm::length(to);
    float spread = SpreadAt(distance);
    if (moving) spread *= kMovingSpreadFactor;
    const glm::vec3 dir = RandomInCone(to, spread, world.GetRandom());
    const float shotDamage = RollShotDamage();
    rv::SceneObject* self = &Object();

    if (rv::AudioSource* source = Get<rv::AudioSource>()) source->PlayLayered(shotClip, 0.9f);
    if (rv::SceneObject* flash = muzzleFlash.Get()) {
        flash->SetOn(true);
        m_flashTimer = 0.05f;
    }
    // Told before the ray test, so a shot that hits nothing is still heard.
    if (const AI* ai = Get<AI>())
        if (NPCRegistry* registry = ai->Registry()) registry->ReportNoise(from, kShotHearing, ai->factionNum);

    rv::PhysicsWorld* physics = world.GetSubsystem<rv::PhysicsWorld>();
    if (!physics) return;
    const auto hit = RayTestIgnoring(*physics, from, dir, range, combat_layers::kNpcBulletMask, self);
    ImpactEffects& effects = ImpactEffects::Of(world);
    effects.Tracer(from, hit ? hit->point : from + dir * std::min(range, 60.0f));
    if (!hit || !hit->object) return;
    rv::SceneObject& object = *hit->object;
    const glm::vec3 shooterPos = self->Position();
    // Has to precede the damage branches: a friend stops the bullet and bleeds but loses no hit
    // points.
    if (HitsOwnSide(object)) {
        effects.BloodPuff(hit->point, hit->normal);
        return;
    }
    if (LocationDamage* part = object.Get<LocationDamage>()) {
        part->ApplyDamage(shotDamage, dir, shooterPos, self, false, false);
        effects.BloodPuff(hit->point, hit->normal);
    } else if (CharacterDamage* character = object.Get<CharacterDamage>()) {
        character->ApplyDamage(shotDamage, dir, shooterPos, self, false, false, nullptr, 0.0f);
        effects.BloodPuff(hit->point, hit->normal);
    } else if (FPSPlayer* player = object.Get<FPSPlayer>()) {
        player->ApplyDamage(shotDamage, self, false);
    } else {
        if (ExplosiveObject* explosive = object.Get<ExplosiveObject>())
            explosive->ApplyDamage(shotDamage, self);
        effects.BulletHole(hit->point, hit->normal, SurfaceOf(object));
    }
}

bool NPCAttack::HitsOwnSide(const rv::SceneObject& hit) const {
    // The player's side (the companion, team A) never hurts its own; in a
    // team match neither team does. A shot into a friend is wasted.
    const AI* shooter = Get<AI>();
    // Outside the team modes a hostile leaves here with false, so its stray shots do hurt its
    // fellows.
    if (!shooter || !(shooter->isPlayerCampanion || IsTeamDeathMatch() || IsTeamsUp())) return false;
    // The player is matched by component and counts as faction 0, the number team A carries.
    if (hit.Get<FPSPlayer>()) return shooter->factionNum == 0;
    const AI* victim = nullptr;
    if (const LocationDamage* part = hit.Get<LocationDamage>())
        victim = part->AIComponent.Get();
    else if (const CharacterDamage* character = hit.Get<CharacterDamage>())
        victim = character->AIComponent.Get();
    // A wall or prop has no victim and yields false, which lets FireShot go on to its bullet hole.
    return victim && victim != shooter && victim->factionNum == shooter->factionNum;
}

void NPCAttack::OnFrame() {
    if (m_flashTimer > 0.0f) {
        m_flashTimer -= GetTime().delta;
        if (m_flashTimer <= 0.0f)
            if (rv::SceneObject* flash = muzzleFlash.Get()) flash->SetOn(false);
    }
}

}  // namespace game
