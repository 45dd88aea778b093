/*
 * Colours the crosshair and eases its four lines towards a target gap. SetSpread and the
 * animator's walk flag only move the target; OnFrame moves the visible gap after it and places the
 * lines.
 */
#include "game/combat/CrosshairController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetRect.h"

namespace game {

void CrosshairController::SetNormalColor() {
    m_aimed = false;
    for (const auto& ref : imgsCrossHair)
        if (rv::Image* image = ref.Get()) image->color = normalcolor;
}

void CrosshairController::SetAimedColor() {
    m_aimed = true;
    for (const auto& ref : imgsCrossHair)
        if (rv::Image* image = ref.Get()) image->color = aimedColor;
}

void CrosshairController::SetSpread(float spreadDegrees, bool walking) {
    // Standing still with no spread gives 6 units; one degree of spread while walking gives 6 + 9
    // + 6 = 21.
    m_targetGap = 6.0f + spreadDegrees * 9.0f + (walking ? 6.0f : 0.0f);
}

void CrosshairController::OnFrame() {
    // The crosshair animator's "isWalk" flag widens the lines while moving.
    if (const rv::Animator* animator = Get<rv::Animator>())
        if (animator->Flag("isWalk")) m_targetGap = std::max(m_targetGap, 16.0f);
    const float dt = GetTime().realDelta;
    // Exponential easing behaves alike at any frame rate: a 1/60 s frame closes about 23% of the
    // difference. Real time keeps it brisk in slow motion.
    gap += (m_targetGap - gap) * (1.0f - std::exp(-16.0f * dt));
    // The lines are laid out around the centre: left, right, up, down.
    static const float kDirections[4][2] = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
    for (size_t i = 0; i < imgsCrossHair.size() && i < 4; ++i) {
        rv::Image* image = imgsCrossHair[i].Get();
        if (!image) continue;
        if (rv::WidgetRect* rect = image->Object().Get<rv::WidgetRect>()) {
            // Half the line's own size is added so that, with a centred pivot, the gap runs to its
            // inner end.
            const float extent = (i < 2 ? rect->sizeOffset.x : rect->sizeOffset.y) * 0.5f;
            rect->anchoredPosition = {kDirections[i][0] * (gap + extent), kDirections[i][1] * (gap + extent)};
        }
    }
}

}  // namespace game
