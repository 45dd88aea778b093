#pragma once
#include <string>

namespace game {

// The player's accessibility choices: the size of every text, shape-coded
// marks over friends and foes, and the screen shake. Each lives under a key
// of its own, written so that a key never written reads as the default.
struct AccessibilitySettings {
    static inline const std::string textSizeKey = "textSize";              // -1 small, 0 normal, 1 large
    static inline const std::string sideMarksKey = "sideMarks";            // 1: marks over friend and foe
    static inline const std::string screenShakeOffKey = "screenShakeOff";  // 1: blasts do not shake the view

    static constexpr int kSmallest = -1;
    static constexpr int kLargest = 1;

    int textSize = 0;
    bool sideMarks = false;
    bool screenShake = true;

    static AccessibilitySettings Read();
    void Write() const;
    // How many times its font size every text is drawn.
    float TextScale() const;
    // The next step of the text size, from the largest back to the smallest.
    int NextTextSize() const;
    // "SMALL", "NORMAL" or "LARGE".
    std::string TextSizeName() const;
};

}  // namespace game
