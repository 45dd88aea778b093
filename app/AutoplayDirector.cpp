#include "app/AutoplayDirector.h"

#include "game/bots/FiringRangeBot.h"
#include "game/bots/FirstRunBot.h"
#include "game/bots/MenuBot.h"
#include "game/bots/MenuTourBot.h"
#include "game/bots/MissionBot.h"
#include "game/core/GameConfiguration.h"
#include "game/core/ModeTable.h"

namespace rv::app {

void AutoplayDirector::SceneLoaded(World& world) {
    game::FirstRunBot::AttachIfFirstRunScene(world);
    game::FiringRangeBot::AttachIfFiringRange(world);
    if (m_road && m_road->tour)
        game::MenuTourBot::AttachIfMenuScene(world, m_road->screenshotDir.value_or(""));
    else if (m_road)
        // The campaign plays every mode in turn, one mission each.
        game::MenuBot::AttachIfMenuScene(
            world, m_road->mode.empty() ? m_missions % game::kModeCount : game::ModeIndexOfWord(m_road->mode),
            m_road->screenshotDir.value_or(""));
    game::MissionBot* bot = game::MissionBot::AttachIfGameplayScene(world, m_verbose, m_holdResultSeconds);
    if (bot && m_road) {
        // A TeamsUp match loads its scene again for each of its rounds; the
        // match is still one mission.
        using GC = game::GameConfiguration;
        const bool nextRound =
            game::ModeAtIndex(GC::GetGameIntegerGameValue(GC::gameModeKey)) == game::GameModes::TeamsUp &&
            GC::GetGameIntegerGameValue(GC::gameTeamsRoundKey) > 0;
        if (!nextRound) ++m_missions;
        bot->continueAfterResult = !m_road->missions || m_missions < *m_road->missions;
    }
}

}  // namespace rv::app
