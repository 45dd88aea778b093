#pragma once
#include <string>
#include <string_view>

namespace game {

// The player's name as every screen shows it: the text under
// gamePlayerNameKey made one line (no line breaks, control characters or
// broken UTF-8) and cut to kPlayerNameMaxLength characters, the most the
// name fields take. The store holds whatever was put in it (an older build,
// a hand edit, a damaged file), and no screen lays out more than this.
std::string StoredPlayerName();

// The same cut for a text read some other way.
std::string ShownPlayerName(std::string_view stored);

}  // namespace game
