/*
 * Plays a widget's slide each time its object is enabled and cancels the waiting sequence when it
 * is disabled. Enabling again therefore starts over from startPos.
 */
#include "game/ui/UIElementAnimationController.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/WidgetRect.h"

namespace game {

void UIElementAnimationController::OnEnabled() {
    if (!Get<rv::WidgetRect>()) {
        rv::Log::Warning("[UIElementAnimationController] '" + Object().name +
                         "' is not a widget (no WidgetRect); it cannot slide.");
        return;
    }
    m_sequence = StartSequence(Animate());
}

void UIElementAnimationController::OnDisabled() {
    if (m_sequence) StopSequence(m_sequence);
    m_sequence = 0;
}

rv::Sequence UIElementAnimationController::Animate() {
    for (;;) {
        rv::WidgetRect* rect = Get<rv::WidgetRect>();
        if (!rect) co_return;
        // Placed at the start before the wait, so the widget does not sit at its goal until the
        // slide begins.
        rect->anchoredPosition = {startPos.x, startPos.y};
        if (startWait > 0.0f) co_await rv::Wait(startWait);
        // Fetched again, as the widget may have been removed during the wait.
        if ((rect = Get<rv::WidgetRect>()) == nullptr) co_return;
        rv::TweenAnchoredPosition(*rect, {moveToPos.x, moveToPos.y}, speed, type);
        if (auto* sound = Get<rv::AudioSource>()) sound->Play();
        if (!repeat) co_return;
        // The pause of 3, 4 or 5 seconds counts from the start of the slide, which is not awaited.
        // startWait is added in every round.
        co_await rv::Wait(static_cast<float>(GetWorld().GetRandom().Between(3, 6)));
    }
}

}  // namespace game
