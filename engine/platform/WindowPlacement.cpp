/*
 * Turns a window rectangle into text such as "1280x720@100,50" and back, and tests whether it lies
 * on a display. Parse works from left to right through two helpers that shorten the view as they
 * succeed, so each step starts where the last one ended.
 */
#include "engine/platform/WindowPlacement.h"

#include <charconv>

namespace rv {
namespace {

// One whole number at the front of `text`, taken off it.
std::optional<int> TakeNumber(std::string_view& text) {
    int value = 0;
    // Accepts a minus sign, as places left of the main display need, but no plus sign or leading
    // space. A number too large for int is an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<WindowRect> WindowPlacement::Parse(std::string_view text) {
    WindowRect rect;
    const auto width = TakeNumber(text);
    if (!width || !TakeChar(text, 'x')) return std::nullopt;
    const auto height = TakeNumber(text);
    if (!height || !TakeChar(text, '@')) return std::nullopt;
    const auto x = TakeNumber(text);
    if (!x || !TakeChar(text, ',')) return std::nullopt;
    const auto y = TakeNumber(text);
    // Leftover text after the last number rejects the whole string.
    if (!y || !text.empty()) return std::nullopt;
    if (*width < kMinWidth || *height < kMinHeight) return std::nullopt;
    return WindowRect{*x, *y, *width, *height};
}

std::string WindowPlacement::Format(const WindowRect& rect) {
    return std::to_string(rect.width) + "x" + std::to_string(rect.height) + "@" + std::to_string(rect.x) +
           "," + std::to_string(rect.y);
}

bool WindowPlacement::Fits(const WindowRect& rect, const std::vector<WindowRect>& displays) {
    for (const WindowRect& d : displays) {
        // In 64 bits, so a stored place near the int limits cannot overflow.
        const long long right = static_cast<long long>(rect.x) + rect.width;
        const long long bottom = static_cast<long long>(rect.y) + rect.height;
        // Edges may touch: on a 1920-wide display at 0, a 1280-wide window fits at x 640 (right
        // edge 1920) but not at 641.
        if (rect.x >= d.x && rect.y >= d.y && right <= static_cast<long long>(d.x) + d.width &&
            bottom <= static_cast<long long>(d.y) + d.height)
            return true;
    }
    return false;
}

}  // namespace rv
