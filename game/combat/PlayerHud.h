#pragma once

namespace rv {
class SceneObject;
class World;
}  // namespace rv

namespace game {

class FPSPlayer;
class InputControl;
struct PlayerRig;

// The player's own screen furniture: the crosshair (CrosshairController
// with its animator), the hit marker and the scope picture the layer shows
// when no mission controller runs the scope.
void BuildHud(rv::World& world, FPSPlayer& player, InputControl& input, PlayerRig& rig);

// The layer collision matrix the combat layer needs: a thrown grenade leaves
// from inside the player's capsule, and the dead bump nobody.
void SetUpCombatLayers(rv::World& world);
// The player's character capsule, with its origin in the middle.
void AddPlayerCapsule(rv::SceneObject& root);

}  // namespace game
