/*
 * Guesses a text's size without font data, and shortens a text with an ellipsis until a given
 * measuring function accepts it.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace rv {

glm::vec2 EstimateTextSize(const Text& text) {
    // About half an em per character and 1.2 em per line suit the game's sans font.
    size_t lines = 1;
    // The longest line sets the width: "ab\nabcd" at size 20 and spacing 1 gives 4 * 20 * 0.5 = 40
    // wide and 2 * 20 * 1.2 = 48 high.
    size_t longest = 0;
    const std::string_view all(text.text);
    for (size_t start = 0;;) {
        const size_t end = all.find('\n', start);
        longest = std::max(longest, utf8::CountCodePoints(all.substr(
                                        start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        ++lines;
        start = end + 1;
    }
    const float em = static_cast<float>(std::max(0, text.fontSize));
    return {static_cast<float>(longest) * em * 0.5f,
            static_cast<float>(lines) * em * 1.2f * text.lineSpacing};
}

std::string Elided(std::string text, float width, const std::function<float(const std::string&)>& widthOf) {
    if (widthOf(text) <= width) return text;
    static constexpr const char* kEllipsis = "\u2026";
    while (utf8::PopBack(text)) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (widthOf(text + kEllipsis) <= width) return text + kEllipsis;
    }
    // Even the bare ellipsis was too wide here; it is returned all the same.
    return kEllipsis;
}

}  // namespace rv
