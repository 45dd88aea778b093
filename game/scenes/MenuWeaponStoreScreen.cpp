/*
 * Builds the weapon store screen by handing its title and description to the shared titled shell.
 */
#include "game/scenes/MenuScreens.h"

namespace game {

UIScreen& BuildWeaponStoreScreen(MenuScene& scene) {
    return BuildTitledShell(scene, "WeaponSelectionScreen", UIScreenType::WeaponSelection, "WEAPONS",
                            "Weapons are bought with gold and equipped here.");
}

}  // namespace game
