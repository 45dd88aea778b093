#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The letters of a text as the briefing types them: one UTF-8 code point
// each, so a letter such as "é" is never split in half. A broken byte is a
// letter of its own.
std::vector<std::string> TypedLetters(std::string_view text);

}  // namespace game
