/*
 * Reads, writes and interprets the accessibility choices kept in the game's key-value store. The
 * text size is a step from kSmallest to kLargest that indexes two parallel tables here, and it is
 * clamped wherever it is stored or used as an index.
 */
#include "game/core/AccessibilitySettings.h"

#include <algorithm>

#include "game/core/GameConfiguration.h"

namespace game {

namespace {
using GC = GameConfiguration;
// One entry per step in rising order: step -1 is index 0, step 1 is index 2. The names below keep
// the same order.
constexpr float kTextScales[] = {0.85f, 1.0f, 1.2f};
constexpr const char* kTextSizeNames[] = {"SMALL", "NORMAL", "LARGE"};
}  // namespace

AccessibilitySettings AccessibilitySettings::Read() {
    AccessibilitySettings s;
    // A stored size beyond the steps (an older or edited store) is held to the nearest.
    s.textSize = std::clamp(GC::GetGameIntegerGameValue(textSizeKey), kSmallest, kLargest);
    s.sideMarks = GC::GetGameIntegerGameValue(sideMarksKey) == 1;
    // The stored flag is inverted: only 1 turns the shake off.
    s.screenShake = GC::GetGameIntegerGameValue(screenShakeOffKey) != 1;
    return s;
}

void AccessibilitySettings::Write() const {
    GC::SetintegerGameValue(textSizeKey, std::clamp(textSize, kSmallest, kLargest));
    GC::SetintegerGameValue(sideMarksKey, sideMarks ? 1 : 0);
    GC::SetintegerGameValue(screenShakeOffKey, screenShake ? 0 : 1);
}

float AccessibilitySettings::TextScale() const {
    return kTextScales[std::clamp(textSize, kSmallest, kLargest) - kSmallest];
}

int AccessibilitySettings::NextTextSize() const {
    // Step 1 wraps to -1; a value below the range, such as -5, also comes out as -1.
    return textSize >= kLargest ? kSmallest : std::max(kSmallest, textSize + 1);
}

std::string AccessibilitySettings::TextSizeName() const {
    return kTextSizeNames[std::clamp(textSize, kSmallest, kLargest) - kSmallest];
}

}  // namespace game
