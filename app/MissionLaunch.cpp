/*
 * Takes a MODE:LEVEL@MAP text to a loaded gameplay scene. OpenMission is the path through it:
 * ParseMissionChoice checks the text without changing the game's state, the first scene is loaded,
 * StoreMissionChoice and LineUpMissionTeams put the choice into the GameConfiguration values, and
 * then the gameplay scene is loaded. StoreMissionChoice indexes the levels by the choice without a
 * check of its own, so it needs a choice that ParseMissionChoice has accepted. WantsDemoMission
 * stands apart and only decides whether a run gets the demo mission.
 */
#include "app/MissionLaunch.h"

#include <charconv>
#include <cstdio>

#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/core/ModeTable.h"
#include "game/teams/StoredLineUp.h"

namespace rv::app {

namespace {

// The text counts only when from_chars uses all of it: "12" gives 12, while "1x", "+1" and a value
// too large for int give nothing. A minus sign does pass, so "-3" gives -3 and ranges are left to
// the caller.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<MissionChoice> ParseMissionChoice(const std::string& text, const game::GameContent& content,
                                                const World& world, std::string& error,
                                                std::string& warning) {
    const size_t colon = text.find(':');
    // The search for the @ starts at the colon, so one before it is not taken as the separator and
    // the length at - colon - 1 below cannot wrap. In "assault:1@0" the colon is at 7 and the @ at
    // 9, which leaves "1" for the level and "0" for the map.
    const size_t at = text.find('@', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || at == std::string::npos) {
        error = "--mission expects MODE:LEVEL@MAP, for example assault:1@0";
        return std::nullopt;
    }
    MissionChoice choice;
    choice.word = text.substr(0, colon);
    choice.modeIndex = game::ModeIndexOfWord(choice.word);
    if (choice.modeIndex < 0) {
        error = "--mission: unknown mode '" + choice.word +
                "'; the modes are sniper, assault, tdm, galting, companion and teamsup";
        return std::nullopt;
    }
    const std::string_view levelText = std::string_view(text).substr(colon + 1, at - colon - 1);
    // The index comes from the mode's word and not from the content, so it is checked against
    // content.modes first; a mode past its end counts as one without levels.
    const bool hasLevels = static_cast<size_t>(choice.modeIndex) < content.modes.size() &&
                           !content.modes[static_cast<size_t>(choice.modeIndex)].levels.empty();
    // A team match has no levels; "tdm:@0" may leave the level out.
    const auto level = levelText.empty() && !hasLevels ? std::optional<int>(1) : Number(levelText);
    const auto map = Number(std::string_view(text).substr(at + 1));
    if (!level || !map) {
        error = "--mission: the level and the map are whole numbers from 0 to 2147483647, as in assault:1@0";
        return std::nullopt;
    }
    choice.level = *level;
    choice.map = *map;
    // An ignored level must still be a number: for a mode without levels, "x" has already failed
    // above, while 7 goes on with this warning and stays in choice.level.
    if (!hasLevels && !levelText.empty()) {
        std::string withLevels;
        for (size_t i = 0; i < content.modes.size(); ++i)
            if (!content.modes[i].levels.empty() && static_cast<int>(i) < game::kModeCount)
                withLevels += (withLevels.empty() ? "" : ", ") + game::ModeWordAt(static_cast<int>(i));
        warning = "--mission: " + choice.word + " has no levels, so level " + std::string(levelText) +
                  " is ignored (the modes with levels are " + withLevels + ")";
    }
    if (static_cast<size_t>(choice.modeIndex) < content.modes.size()) {
        const auto& levels = content.modes[static_cast<size_t>(choice.modeIndex)].levels;
        // Levels count from 1, so with 10 of them both 0 and 11 are refused. StoreMissionChoice
        // relies on this when it reads levels[level - 1].
        if (!levels.empty() && (choice.level < 1 || choice.level > static_cast<int>(levels.size()))) {
            error = "--mission: " + choice.word + " has levels 1 to " + std::to_string(levels.size()) +
                    ", not " + std::to_string(choice.level);
            return std::nullopt;
        }
    }
    // A map is known by its scene's name alone: map 3 is accepted when the world has "Gameplay3".
    if (choice.map < 0 || !world.HasScene(choice.SceneName())) {
        error = "--mission: there is no map " + std::to_string(choice.map) + " (no scene " +
                choice.SceneName() + ")";
        return std::nullopt;
    }
    return choice;
}

void StoreMissionChoice(const MissionChoice& choice, const game::GameContent& content) {
    using GC = game::GameConfiguration;
    GC::SetintegerGameValue(GC::gameModeKey, choice.modeIndex);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, choice.map);
    GC::isTDM = choice.modeIndex == 2;
    GC::gameWeapons = content.weapons;
    // The menu's avatar picture for the chosen icon (spr_Avatar_00 to _15).
    char avatar[32];
    const int icon = GC::GetGameIntegerGameValue(GC::gamePlayerIcon);
    // An icon outside 0 to 15 falls back to picture 0; icon 7 gives "spr_Avatar_07".
    std::snprintf(avatar, sizeof avatar, "spr_Avatar_%02d", icon >= 0 && icon < 16 ? icon : 0);
    GC::sprPlayerAvatar = avatar;
    // A mode without levels, or with no entry in the content, leaves the three level values below
    // as they were.
    if (static_cast<size_t>(choice.modeIndex) >= content.modes.size()) return;
    const auto& levels = content.modes[static_cast<size_t>(choice.modeIndex)].levels;
    if (levels.empty()) return;
    // What the mode selection stores for a mode played by levels.
    const auto& level = levels[static_cast<size_t>(choice.level - 1)];
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, choice.level);
    GC::SetintegerGameValue(GC::gameLevelPP, level.perkPoints);
    GC::SetintegerGameValue(GC::gameLevelMinimumReward, level.minimumReward);
}

void LineUpMissionTeams(const MissionChoice& choice, const game::GameContent& content, Random& random) {
    using GC = game::GameConfiguration;
    constexpr int kTdm = 2;
    constexpr int kTeamsUp = 5;
    // Every other mode leaves here with no value changed and nothing drawn from `random`.
    if (choice.modeIndex != kTdm && choice.modeIndex != kTeamsUp) return;
    if (choice.modeIndex == kTeamsUp) {
        GC::SetintegerGameValue(GC::gameTeamsRoundKey, 0);
        GC::SetintegerGameValue(GC::gameTeamAWinRound, 0);
        GC::SetintegerGameValue(GC::gameTeamBWinRound, 0);
    }
    game::LineUpTeamsIfMissing(choice.modeIndex == kTdm, content, random);
}

}  // namespace rv::app

namespace rv::app {

bool OpenMission(World& world, const std::string& text, const game::GameContent& content) {
    std::string error, warning;
    // Checked before any scene is loaded, so a mistyped mission ends here with the world as it
    // was.
    const auto choice = ParseMissionChoice(text, content, world, error, warning);
    if (!choice) {
        std::fprintf(stderr, "ravelin: %s\n", error.c_str());
        return false;
    }
    if (!warning.empty()) std::fprintf(stderr, "ravelin: warning: %s\n", warning.c_str());
    const auto first = world.SceneNameAt(0);
    if (!first || !world.LoadSceneNow(*first)) {
        std::fprintf(stderr, "ravelin: no first scene to start from\n");
        return false;
    }
    // These steps belong between the two loads: the first load writes a new store's first-run
    // values, and the second opens the scene that this choice is for.
    StoreMissionChoice(*choice, content);
    LineUpMissionTeams(*choice, content, world.GetRandom());
    return world.LoadSceneNow(choice->SceneName());
}

}  // namespace rv::app

namespace rv::app {

bool WantsDemoMission(const Options& options, bool noDisplay) {
    if (!noDisplay || options.headless || options.scene || options.mission) return false;
    // One demo setting of "off" or "0" is enough, even if another entry says otherwise; a value
    // such as "no" does not count.
    for (const auto& [name, value] : options.settings)
        if (name == "demo" && (value == "off" || value == "0")) return false;
    return true;
}

}  // namespace rv::app
