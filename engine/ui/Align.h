#pragma once

namespace rv {

// Where content sits inside a rectangle: text in its box, children in a layout group.
enum class Align {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(Align a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 bottom, 0.5 middle, 1 top (widget space has y going up).
inline float VerticalFraction(Align a) {
    return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace rv
