/*
 * Puts the parts of the fighting HUD together and returns plain pointers to them; the world's
 * objects hold the components, so the pointers are no good once those objects are gone.
 */
#include "game/hud/ShooterHud.h"

#include "engine/runtime/World.h"
#include "game/controls/HapticTicks.h"
#include "game/hud/AmmoHud.h"
#include "game/hud/DamageIndicator.h"
#include "game/hud/KillConfirmation.h"
#include "game/hud/SideMarks.h"
#include "game/ui/WidgetKit.h"

namespace game {

ShooterHud BuildShooterHud(rv::World& world, int sortOrder) {
    rv::SceneObject& canvas = kit::Canvas(world, "ShooterHud", sortOrder);
    ShooterHud hud;
    hud.damage = &BuildDamageIndicator(canvas);
    hud.ammo = &BuildAmmoHud(canvas);
    hud.kill = &BuildKillConfirmation(canvas);
    // The haptic ticks draw nothing, so they get an object of their own in the world and not a
    // place on the canvas.
    hud.haptics = &world.CreateObject("HapticTicks").Add<HapticTicks>();
    hud.sides = &BuildSideMarks(world);
    return hud;
}

}  // namespace game
