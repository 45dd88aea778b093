/*
 * Builds the leaderboard screen by handing its title and description to the shared titled shell.
 */
#include "game/scenes/MenuScreens.h"

namespace game {

UIScreen& BuildLeaderBoardScreen(MenuScene& scene) {
    return BuildTitledShell(scene, "LeaderBoardScreen", UIScreenType::LeaderBoard, "LEADERBOARD",
                            "The ranks of players by kills, headshots and perk points are shown here.");
}

}  // namespace game
