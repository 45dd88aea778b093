/*
 * Sets which physics layers ignore each other in combat and gives the player's root its capsule.
 * Both only write settings, which the physics world and the controller then use.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/PlayerHud.h"

namespace game {

void SetUpCombatLayers(rv::World& world) {
    namespace L = combat_layers;
    rv::PhysicsWorld& physics = rv::PhysicsWorld::Ensure(world);
    physics.SetLayerCollision(L::kPlayer, L::kUnshootable, false);
    physics.SetLayerCollision(L::kPlayer, L::kDeadBody, false);
    // With the player's pair above, this lets the living walk through corpses and corpses overlap.
    physics.SetLayerCollision(L::kNpc, L::kDeadBody, false);
    physics.SetLayerCollision(L::kDeadBody, L::kDeadBody, false);
}

void AddPlayerCapsule(rv::SceneObject& root) {
    rv::CharacterController& capsule = root.Add<rv::CharacterController>();
    capsule.center = glm::vec3(0.0f);
    capsule.radius = 0.35f;
    capsule.height = 1.8f;
    capsule.stepOffset = 0.4f;
}

}  // namespace game
