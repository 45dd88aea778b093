/*
 * Flies an object straight ahead in physics steps, sweeping a sphere over each step's path before
 * moving. The first object met ends the flight: damage is dealt in the player's name, a blast is
 * shown and the object is destroyed. If nothing is met within the lifetime, it is destroyed with
 * neither.
 */
#include "game/combat/ProjectileEffect.h"

#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/character/ImpactEffects.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/ExplosiveObject.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/LocationDamage.h"

namespace game {

void ProjectileEffect::OnEnabled() {
    m_lastPosition = Object().Position();
    m_age = 0.0f;
}

void ProjectileEffect::OnPhysicsStep() {
    if (collided) return;
    const float step = GetTime().physicsStep;
    // At the default 40 per second and 6 seconds, the flight covers about 240 units.
    m_age += step;
    rv::SceneObject& self = Object();
    if (m_age > lifeTime) {
        self.Destroy();
        return;
    }
    const glm::vec3 from = self.Position();
    const glm::vec3 dir = self.Forward();
    const float distance = speed * step;
    // The projectile sweeps its own path: whatever it would pass through this
    // step is its collision.
    if (rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>()) {
        const uint32_t mask = combat_layers::kPlayerBulletMask;
        if (auto hit = physics->SphereSweep(from, radius, dir, distance, mask); hit && hit->object) {
            // The blast is placed at the object's own position, so it must be moved to the contact
            // point first.
            self.SetPosition(hit->point);
            HitCollider(*hit->object);
            return;
        }
    }
    self.SetPosition(from + dir * distance);
}

// The flag lets only the first call through, so damage can't be dealt twice. Without a player the
// hit has no attacker, and the projectile's position stands in for the camera's.
void ProjectileEffect::HitCollider(rv::SceneObject& hitObject) {
    if (collided) return;
    collided = true;
    rv::World& world = GetWorld();
    FPSPlayer* player = FPSPlayer::Find(world);
    rv::SceneObject* attacker = player ? &player->Object() : nullptr;
    const glm::vec3 cameraPos = player ? player->CameraPosition() : Object().Position();
    LocationDamage* part = hitObject.Get<LocationDamage>();
    const AI* owner = part ? part->AIComponent.Get() : nullptr;
    // A body part whose AI is absent or disabled takes no damage here; it falls through to the
    // branch below, which acts only with damageAllObjects set.
    if (part && owner && owner->enabled()) {
        if (FloatingDamage* figures = floatingDamage.Get()) figures->TriggerFloatingDamage(hitObject, 0);
        part->ApplyDamage(damage, glm::vec3(0.0f), cameraPos, attacker, true, false);
    } else if (damageAllObjects) {
        // Scene content that damages whatever it meets, not only characters.
        if (CharacterDamage* character = hitObject.Get<CharacterDamage>())
            character->ApplyDamage(damage, glm::vec3(0.0f), cameraPos, attacker, true, false, nullptr, 0.0f);
        else if (ExplosiveObject* explosive = hitObject.Get<ExplosiveObject>())
            explosive->ApplyDamage(damage, attacker);
    }
    // Reached even when nothing was damaged, so a plain wall gets the blast too.
    ImpactEffects::Of(world).Blast(Object().Position(), 2.0f);
    Object().Destroy();
}

}  // namespace game
