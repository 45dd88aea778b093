/*
 * Builds the profile screen by handing its title and description to the shared titled shell.
 */
#include "game/scenes/MenuScreens.h"

namespace game {

UIScreen& BuildProfileScreen(MenuScene& scene) {
    return BuildTitledShell(scene, "ProfileScreen", UIScreenType::Profile, "PROFILE",
                            "Your name, avatar and region flag are edited here.");
}

}  // namespace game
