#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// The window's size and place as the store keeps them, "WIDTHxHEIGHT@X,Y",
// and whether a remembered one still fits the screens there are now.
class WindowPlacement {
  public:
    static constexpr int kMinWidth = 160;
    static constexpr int kMinHeight = 120;

    static std::optional<WindowRect> Parse(std::string_view text);
    static std::string Format(const WindowRect& rect);
    // True when the whole window lies on one display: a screen unplugged or
    // made smaller since must not leave the window out of reach.
    static bool Fits(const WindowRect& rect, const std::vector<WindowRect>& displays);
};

}  // namespace rv
