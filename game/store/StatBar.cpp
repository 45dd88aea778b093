/*
 * Eases a bar's fill toward a target clamped to 0..1; with t 0.1, a fill of 0 heading for 0.5
 * becomes 0.05, then 0.095.
 */
#include "game/store/StatBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace game {

void EaseStatBar(rv::Image* bar, float target, float t) {
    if (!bar) return;
    const float fill = bar->GetFillFraction();
    const float goal = std::clamp(target, 0.0f, 1.0f);
    const float next =
        std::abs(goal - fill) < 0.001f ? goal : std::clamp(fill + (goal - fill) * t, 0.0f, 1.0f);
    if (next != fill) bar->SetFillFraction(next);
}

}  // namespace game
