/*
 * Reads the saved player name and cuts it to one short line; both functions share that cut, so
 * their results agree.
 */
#include "game/ui/PlayerName.h"

#include "engine/ui/Utf8.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/NamePrompt.h"

namespace game {

std::string StoredPlayerName() {
    return ShownPlayerName(GameConfiguration::GetStringGameKeyValue(GameConfiguration::gamePlayerNameKey));
}

std::string ShownPlayerName(std::string_view stored) {
    return rv::utf8::SingleLine(stored, static_cast<size_t>(kPlayerNameMaxLength));
}

}  // namespace game
