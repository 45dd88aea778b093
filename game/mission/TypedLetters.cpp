/*
 * Cuts text into code points by taking each length from the lead byte and checking the bytes that
 * follow.
 */
#include "game/mission/TypedLetters.h"

namespace game {

std::vector<std::string> TypedLetters(std::string_view text) {
    std::vector<std::string> letters;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // For "é" (C3 A9), 0xC3 >> 5 is 6, so the length is 2.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + length > text.size()) length = 1;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        letters.emplace_back(text.substr(i, length));
        i += length;
    }
    return letters;
}

}  // namespace game
