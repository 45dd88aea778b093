/*
 * Fills the two team lists in GameConfiguration for a match that starts without them. It gathers
 * flag names, avatar names and the player's own name and pictures, hands them to MakeLineUp and
 * moves both finished teams into the shared lists.
 */
#include "game/teams/StoredLineUp.h"

#include <cstdio>

#include "game/art/FlagArt.h"
#include "game/core/GameConfiguration.h"
#include "game/teams/TeamLineUp.h"
#include "game/ui/PlayerName.h"

namespace game {

void LineUpTeamsIfMissing(bool teamDeathMatch, const GameContent& content, rv::Random& random) {
    using GC = GameConfiguration;
    // Both lists must have members to count as lined up; if either is empty, both are rebuilt and
    // a filled one is replaced.
    if (!GC::teamAData.empty() && !GC::teamBData.empty()) return;
    LineUpSources sources;
    for (const std::string& country : rv::art::FlagCountries())
        sources.flags.push_back(rv::art::FlagPictureName(country));
    for (int i = 0; i < 16; ++i) {
        char avatar[32];
        std::snprintf(avatar, sizeof avatar, "spr_Avatar_%02d", i);
        sources.avatars.emplace_back(avatar);
    }
    sources.playerName = StoredPlayerName();
    if (sources.playerName.empty()) sources.playerName = "Player";
    const int region = GC::GetGameIntegerGameValue(GC::gamePlayerRegion);
    // The saved region is an index into the flags. One out of range takes the first flag, and with
    // no flags the picture name stays empty.
    if (region >= 0 && region < static_cast<int>(sources.flags.size()))
        sources.playerFlag = sources.flags[static_cast<size_t>(region)];
    else if (!sources.flags.empty())
        sources.playerFlag = sources.flags.front();
    const int icon = GC::GetGameIntegerGameValue(GC::gamePlayerIcon);
    // A picture already set wins over the saved icon. An icon outside 0 to 15, such as 16, falls
    // back to avatar 0, so the index stays within the 16 names built above.
    sources.playerAvatar = !GC::sprPlayerAvatar.empty()
                               ? GC::sprPlayerAvatar
                               : sources.avatars[static_cast<size_t>(icon >= 0 && icon < 16 ? icon : 0)];
    LineUp line = MakeLineUp(teamDeathMatch, content.teams, sources, random);
    GC::teamAData = std::move(line.teamA);
    GC::teamBData = std::move(line.teamB);
}

}  // namespace game
