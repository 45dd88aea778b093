/*
 * Builds both teams in one pass from the tables and the random generator it is given, with no
 * world, scene or waiting involved. MakeLineUp first fills the opponents' name pool if the mode
 * needs one, then makes one member of each team per round. The marks of used names live only for
 * that call, so line-ups do not affect each other.
 */
#include "game/teams/TeamLineUp.h"

namespace game {

namespace {

// An empty list gives an empty string without a draw, since there is no index to pick.
std::string AnyOf(const std::vector<std::string>& list, rv::Random& random) {
    return list.empty() ? std::string()
                        : list[static_cast<size_t>(random.Between(0, static_cast<int>(list.size())))];
}

// A name at a position not drawn before; the pool is sized so one is left
// (when none is, any name).
std::string Unique(const std::vector<std::string>& pool, std::vector<int>& used, rv::Random& random) {
    // The marks must be as long as the pool. With used {1, 0, 1, 0} the free list is {1, 3}, and a
    // draw of 1 picks position 3.
    std::vector<size_t> free;
    for (size_t i = 0; i < pool.size(); ++i)
        if (used[i] == 0) free.push_back(i);
    if (free.empty()) return AnyOf(pool, random);
    const size_t i = free[static_cast<size_t>(random.Between(0, static_cast<int>(free.size())))];
    used[i] = 1;
    return pool[i];
}

}  // namespace

LineUp MakeLineUp(bool teamDeathMatch, const TeamTable& table, const LineUpSources& sources,
                  rv::Random& random) {
    LineUp line;
    std::vector<std::string> opponents;
    if (teamDeathMatch) {
        // The pool may hold the same bot name twice; only its positions are drawn without repeats.
        const int n = random.Between(10, 15);
        for (int i = 0; i < n; ++i) opponents.push_back(AnyOf(table.botNames, random));
    }
    std::vector<int> usedA(table.playerTeam.members.size(), 0);
    std::vector<int> usedB(opponents.size(), 0);
    for (int i = 0; i < kTeamSize; ++i) {
        TDMMemberStats a;
        if (i == 0) {
            a.name = sources.playerName;
            a.flag = sources.playerFlag;
            a.avatar = sources.playerAvatar;
        } else {
            // Flag, name and avatar are drawn in this order for each bot; reordering the draws
            // changes the line-up a given generator state produces.
            a.flag = AnyOf(sources.flags, random);
            a.name = teamDeathMatch ? Unique(table.playerTeam.members, usedA, random)
                                    : AnyOf(table.botNames, random);
            a.avatar = AnyOf(sources.avatars, random);
        }
        line.teamA.push_back(a);
        TDMMemberStats b;
        b.flag = AnyOf(sources.flags, random);
        b.name = teamDeathMatch ? Unique(opponents, usedB, random) : AnyOf(table.botNames, random);
        b.avatar = AnyOf(sources.avatars, random);
        line.teamB.push_back(b);
    }
    return line;
}

}  // namespace game
