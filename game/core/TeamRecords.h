#pragma once
#include <string>
#include <vector>

namespace game {

// Records of the team matches and the leaderboard. Pictures are asset names.

// One member of a team; team A member 0 is the player.
struct TDMMemberStats {
    std::string name;
    std::string flag;
    std::string avatar;
    int kills = 0;
    int deaths = 0;
};

// A named pool of bot names.
struct TeamAttributes {
    std::string name;
    std::vector<std::string> members;
};

// One leaderboard row.
struct LBData {
    std::string name;
    int rank = 0;
    int points = 0;
    std::string flag;
    std::string avatar;
};

}  // namespace game
