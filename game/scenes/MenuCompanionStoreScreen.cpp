/*
 * Builds the companion store screen by handing its title and description to the shared titled
 * shell.
 */
#include "game/scenes/MenuScreens.h"

namespace game {

UIScreen& BuildCompanionStoreScreen(MenuScene& scene) {
    return BuildTitledShell(scene, "CampanionSelectionScreen", UIScreenType::CampanionSelection, "COMPANIONS",
                            "Companions are bought and chosen for companion missions here.");
}

}  // namespace game
