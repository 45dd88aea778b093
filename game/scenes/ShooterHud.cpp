/*
 * Gathers the parts shared by combat scenes: three widgets on one new canvas, and the haptic ticks
 * on a world object of their own, since they draw nothing. The returned struct holds plain
 * pointers and owns none of them.
 */
#include "game/scenes/ShooterHud.h"

#include "engine/runtime/World.h"
#include "game/scenes/AmmoHud.h"
#include "game/scenes/DamageIndicator.h"
#include "game/scenes/HapticTicks.h"
#include "game/scenes/KillConfirmation.h"
#include "game/scenes/WidgetKit.h"

namespace game {

ShooterHud BuildShooterHud(rv::World& world, int sortOrder) {
    rv::SceneObject& canvas = kit::Canvas(world, "ShooterHud", sortOrder);
    ShooterHud hud;
    hud.damage = &BuildDamageIndicator(canvas);
    hud.ammo = &BuildAmmoHud(canvas);
    hud.kill = &BuildKillConfirmation(canvas);
    hud.haptics = &world.CreateObject("HapticTicks").Add<HapticTicks>();
    return hud;
}

}  // namespace game
