/*
 * Slides a strip from page to page: the Cycle sequence sets a target position and raises
 * startMoving, and OnFrame eases the strip there and lowers the flag. OnFirstFrame must count the
 * children and measure a page before it starts Cycle, which relies on both.
 */
#include "game/ui/UIMoveablePanel.h"

#include <cmath>

#include "engine/runtime/DampedApproach.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/ui/SizeHints.h"

namespace game {

void UIMoveablePanel::OnFirstFrame() {
    movingObject.Reset(Get<rv::WidgetRect>());
    steps = static_cast<int>(Object().ChildCount());
    offset = PageSize();
    // Cycle takes i modulo steps, so it must not start with zero children.
    if (steps > 0 && movingObject) StartSequence(Cycle());
}

float UIMoveablePanel::PageSize() const {
    if (axis == MovingAxis::z) return 0.0f;
    const rv::SizeHints* element = nullptr;
    // The first child that yields size hints sets the page size for the whole strip.
    for (size_t i = 0; i < Object().ChildCount() && !element; ++i)
        element = Object().Child(i)->Find<rv::SizeHints>();
    if (!element) return 0.0f;
    const float preferred = axis == MovingAxis::x ? element->widthHint : element->heightHint;
    // An unset preferred size (negative) gives no page width rather than a backwards step.
    return preferred > 0.0f ? preferred : 0.0f;
}

rv::Sequence UIMoveablePanel::Cycle() {
    co_await rv::NextFrame();
    for (int i = 0;; i = (i + 1) % steps) {
        m_page = i;
        // With pages 400 wide, page 2 gives -800.
        targetVal = -offset * static_cast<float>(i);
        startMoving = true;
        co_await rv::Wait(GetWorld().GetRandom().Between(2.0f, 5.0f));
    }
}

void UIMoveablePanel::OnFrame() {
    rv::WidgetRect* rect = movingObject.Get();
    if (!startMoving || !rect) return;
    float x =
        rv::DampedApproach(rect->anchoredPosition.x, targetVal, currentVelocity, speed, GetTime().delta);
    // Damping slows down near its goal, so the last stretch is skipped: at -798.5 with target -800
    // the strip jumps to -800 and stops.
    if (std::fabs(x - targetVal) < kSnapDistance) {
        x = targetVal;
        startMoving = false;
    }
    rect->anchoredPosition.x = x;
    currentVal = x;
}

}  // namespace game
