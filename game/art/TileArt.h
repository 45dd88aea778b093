#pragma once
#include <string>
#include <vector>

namespace rv {
class PictureRegistry;
}

namespace rv::art {

// Mode cards ("spr_Mode_<Mode>", 256 x 320), episode tiles
// ("spr_Episode_<Theme>", 384 x 216), menu backgrounds ("spr_MenuBG_0..2",
// 960 x 540), the plain UI background, the companion stage, and the
// leaderboard's rank row backgrounds ("spr_RankBG_1..3").
const std::vector<std::string>& ModeNames();
const std::vector<std::string>& EpisodeThemes();
void RegisterTilePictures(PictureRegistry& registry);

}  // namespace rv::art
