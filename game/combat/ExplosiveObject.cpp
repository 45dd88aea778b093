/*
 * Turns lost hit points or a burnt-down fuse into a blast that hurts characters and the player,
 * pushes loose bodies and sets off other explosives. Both triggers set the detonated flag before
 * they lead to Explode, which does not check it, so a second hit or a late fuse adds no second
 * blast. Explode plays its effects first, then gathers its targets without duplicates, deals the
 * damage and removes the object last. The instigator is handed on to each explosive caught in the
 * blast, so a kill further down a chain can still be credited to whoever began it.
 */
#include "game/combat/ExplosiveObject.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/World.h"
#include "game/character/Effects.h"
#include "game/character/ImpactEffects.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/NPCRegistry.h"

namespace game {

namespace {
constexpr float kCoverFactor = 0.25f;  // a wall between the blast and a victim takes most of it
constexpr float kBlastHearing = 80.0f;
}  // namespace

// The fuse time has to be set before the object is enabled. At 0 no fuse starts, and damage is
// what sets the object off.
void ExplosiveObject::OnEnabled() {
    if (fuseTime > 0.0f && !detonated) StartSequence(Fuse());
}

void ExplosiveObject::ApplyDamage(float damage) {
    ApplyDamage(damage, nullptr);
}

// Keeps an instigator that is already set: a grenade shot in flight stays credited to its thrower.
// The flag goes up before the sequence starts, so further hits during detonationDelay lower the
// hit points but start nothing.
void ExplosiveObject::ApplyDamage(float damage, rv::SceneObject* by) {
    hitPoints -= damage;
    if (hitPoints > 0.0f || detonated) return;
    detonated = true;
    if (by && !instigator) instigator.Reset(by);
    StartSequence(Detonate());
}

// A hit during the wait has already raised the flag and started Detonate, so the fuse ends without
// a blast. A fuse that runs out skips detonationDelay.
rv::Sequence ExplosiveObject::Fuse() {
    co_await rv::Wait(fuseTime);
    if (detonated) co_return;
    detonated = true;
    Explode();
}

rv::Sequence ExplosiveObject::Detonate() {
    if (detonationDelay > 0.0f) co_await rv::Wait(detonationDelay);
    Explode();
}

void ExplosiveObject::Explode() {
    rv::World& world = GetWorld();
    const glm::vec3 centre = Object().Position();
    ImpactEffects::Of(world).Blast(centre, blastRadius);
    ClipSettings sound;
    sound.spatialMix = 1.0f;
    sound.minDistance = 4.0f;
    sound.maxDistance = 300.0f;
    PlayClipDetached(world, explosionClip, centre, sound);
    if (NPCRegistry* registry = NPCRegistry::Find(world)) registry->ReportNoise(centre, kBlastHearing, -1);
    // The view jolts within a few blast radii, harder the nearer.
    if (FPSPlayer* player = FPSPlayer::Find(world)) {
        // With a radius of 7 the reach is 28, so a player 7 units away gets a shake of 0.75.
        const float reach = std::max(1.0f, blastRadius) * 4.0f;
        const float d = glm::distance(player->Object().Position(), centre);
        if (d < reach) player->ShakeCamera(1.0f - d / reach);
    }

    m_victims = 0;
    rv::PhysicsWorld* physics = world.GetSubsystem<rv::PhysicsWorld>();
    if (physics) {
        struct Victim {
            LocationDamage* part = nullptr;
            float distance = 1e9f;
            rv::SceneObject* at = nullptr;
        };
        // Keyed by character, because one character can have several colliders in range. Only the
        // nearest one is kept, so a body with ten hit boxes still takes the blast once.
        std::map<CharacterDamage*, Victim> characters;
        std::set<FPSPlayer*> players;
        std::set<ExplosiveObject*> explosives;
        std::set<rv::RigidBody*> bodies;
        std::map<rv::SceneObject*, float> places;
        for (rv::Collider* collider : physics->ContactTest(centre, blastRadius)) {
            rv::SceneObject& o = collider->Object();
            if (&o == &Object() || o.IsDescendantOf(Object())) continue;
            const float d = glm::distance(centre, o.Position());
            places[&o] = d;
            if (LocationDamage* part = o.Get<LocationDamage>()) {
                CharacterDamage* owner =
                    part->AIComponent ? part->AIComponent->CharacterDamageComponent.Get() : nullptr;
                if (owner) {
                    Victim& v = characters[owner];
                    if (d < v.distance) v = {part, d, &o};
                }
            } else if (CharacterDamage* character = o.Get<CharacterDamage>()) {
                Victim& v = characters[character];
                if (d < v.distance) v = {nullptr, d, &o};
            }
            if (FPSPlayer* player = o.Get<FPSPlayer>()) players.insert(player);
            if (ExplosiveObject* other = o.Get<ExplosiveObject>(); other && other != this)
                explosives.insert(other);
            if (rv::RigidBody* body = collider->AttachedRigidBody(); body && !body->kinematic)
                bodies.insert(body);
        }
        // Falls off linearly with distance: with a radius of 7 and 200 damage, a victim at 3.5
        // takes 100, or 25 behind a wall. The ray stops 0.3 short of the target, so a surface
        // right at the target's position is not taken for cover.
        auto strength = [&](const glm::vec3& at, float distance) {
            float s = std::clamp(1.0f - distance / std::max(0.1f, blastRadius), 0.0f, 1.0f);
            const glm::vec3 to = at - centre;
            const float len = glm::length(to);
            if (len > 0.3f && physics->RayTest(centre, to / len, len - 0.3f, combat_layers::kSightBlockMask))
                s *= kCoverFactor;
            return s;
        };
        // A target at the very centre has no direction, and normalising a zero vector gives no
        // usable numbers, so it is thrown straight up.
        auto dirTo = [&](const glm::vec3& at) {
            const glm::vec3 d = at - centre;
            return glm::length(d) > 1e-4f ? glm::normalize(d) : glm::vec3(0.0f, 1.0f, 0.0f);
        };
        for (auto& [character, v] : characters) {
            if (character->IsDead()) continue;
            const glm::vec3 at = v.at->Position();
            const float damage = blastDamage * strength(at, v.distance);
            if (damage <= 0.0f) continue;
            ++m_victims;
            if (v.part)
                v.part->ApplyDamage(damage, dirTo(at), centre, &Object(), false, true);
            else
                character->ApplyDamage(damage, dirTo(at), centre, &Object(), false, true, nullptr,
                                       blastForce);
        }
        for (FPSPlayer* player : players) {
            const glm::vec3 at = player->Object().Position();
            const float damage = blastDamage * strength(at, glm::distance(centre, at));
            if (damage <= 0.0f) continue;
            ++m_victims;
            player->ApplyDamage(damage, &Object(), false);
        }
        // These bodies were gathered before the damage was dealt, so a body that was still
        // kinematic then gets no push here. The added 0.5 upward lifts them off the ground.
        for (rv::RigidBody* body : bodies) {
            const glm::vec3 at = body->Object().Position();
            const float s = strength(at, glm::distance(centre, at));
            body->ApplyCentralImpulse((dirTo(at) + glm::vec3(0.0f, 0.5f, 0.0f)) * blastForce * s);
        }
        // A barrel with 10 hit points goes off in the open up to 6.65 units from a 200-damage
        // blast of radius 7, and behind a wall up to 5.6.
        for (ExplosiveObject* other : explosives) {
            const glm::vec3 at = other->Object().Position();
            other->ApplyDamage(blastDamage * strength(at, glm::distance(centre, at)), instigator.Get());
        }
    }
    // This has to come after the damage, which names this object as the attacker: the death report
    // reads the instigator from it.
    if (destroyOnDetonate) {
        Object().SetOn(false);
        Object().Destroy();
    }
}

}  // namespace game
