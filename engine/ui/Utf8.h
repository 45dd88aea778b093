#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rv::utf8 {

// Well-formed UTF-8 only; a broken sequence counts (and is dropped) byte by byte.
size_t CountCodePoints(std::string_view text);
// The text with broken sequences, control characters and line breaks dropped,
// as a one-line field keeps it; at most `maxCodePoints` of what is kept, and
// the rest of the text is not looked at.
std::string SingleLine(std::string_view text, size_t maxCodePoints = static_cast<size_t>(-1));
// At most `count` code points of well-formed text.
std::string Truncate(std::string_view text, size_t count);
// Removes the last code point of well-formed text; false when empty.
bool PopBack(std::string& text);

}  // namespace rv::utf8
