/*
 * Builds the settings screen by handing its title and description to the shared titled shell.
 */
#include "game/scenes/MenuScreens.h"

namespace game {

UIScreen& BuildSettingsScreen(MenuScene& scene) {
    return BuildTitledShell(scene, "SettingsScreen", UIScreenType::Settings, "SETTINGS",
                            "Sound, music, auto-shoot, aim assist and look sensitivity are set here.");
}

}  // namespace game
