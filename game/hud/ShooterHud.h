#pragma once

namespace rv {
class World;
}

namespace game {

class AmmoHud;
class DamageIndicator;
class KillConfirmation;
class HapticTicks;
class SideMarks;

struct ShooterHud {
    AmmoHud* ammo = nullptr;
    DamageIndicator* damage = nullptr;
    KillConfirmation* kill = nullptr;
    HapticTicks* haptics = nullptr;
    SideMarks* sides = nullptr;
};

// What every scene the player fights in shows and does beside its own HUD:
// the ammunition and weapon in hand, the damage direction, the kill
// confirmation, the haptic ticks and the marks over friend and foe. On a canvas of its own, under the
// touch controls.
ShooterHud BuildShooterHud(rv::World& world, int sortOrder);

}  // namespace game
