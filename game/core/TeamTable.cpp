/*
 * Reads the team match settings, checks them and hands them over only when everything passed. The
 * checks form one else-if chain, so a single read reports at most one of them.
 */
#include "game/core/TeamTable.h"

namespace game {

void ReadTeamTable(ContentReader::Object& root, TeamTable& out) {
    // Filled in place of out, so a failed read leaves the caller's table as it was.
    TeamTable table;
    root.Required("botNames", table.botNames);
    root.RequiredObject("playerTeam", [&](ContentReader::Object& o) {
        o.Required("name", table.playerTeam.name);
        o.Required("members", table.playerTeam.members);
    });
    // The three time checks below are written as negated ranges, so a NaN fails them too.
    root.Required("matchSeconds", table.matchSeconds);
    root.Required("roundSeconds", table.roundSeconds);
    root.Required("startCountdown", table.startCountdown);
    root.Required("rounds", table.rounds);
    // Without this return a field that failed to read would also be judged by its default value.
    if (!root.ok()) return;
    // An empty list counts as not blank, which is why the size is tested beside it.
    auto blank = [](const std::vector<std::string>& names) {
        for (const std::string& n : names)
            if (n.empty()) return true;
        return false;
    };
    // A lobby draws its opponents' names from a pool of at least ten and its
    // four team-mates without repeats.
    if (table.botNames.size() < 10 || blank(table.botNames))
        root.Fail("botNames", "needs at least 10 names, none empty");
    else if (table.playerTeam.members.size() < kTeamSize - 1 || blank(table.playerTeam.members))
        root.Fail("playerTeam", "needs at least " + std::to_string(kTeamSize - 1) +
                                    " member names, none empty, to name the player's team-mates");
    else if (!(table.matchSeconds >= 10.0f && table.matchSeconds <= 3600.0f))
        root.Fail("matchSeconds", "expected 10 to 3600 seconds");
    else if (!(table.roundSeconds >= 10.0f && table.roundSeconds <= 3600.0f))
        root.Fail("roundSeconds", "expected 10 to 3600 seconds");
    else if (!(table.startCountdown >= 0.0f && table.startCountdown <= 60.0f))
        root.Fail("startCountdown", "expected 0 to 60 seconds");
    else
        root.CheckRange("rounds", table.rounds, 1, 15);
    if (root.ok()) out = std::move(table);
}

}  // namespace game
