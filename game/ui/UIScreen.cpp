/*
 * Fades one menu screen by easing its opacity toward targetAlpha. Show and Hide set that target,
 * switch touch input and store a callback; OnFrame then runs FadeAnimation until the value is
 * close enough, sets it exactly and runs the callback. UIManager relies on this last step, as it
 * opens the next screen from the callback it gives to Hide.
 */
#include "game/ui/UIScreen.h"

#include <cmath>

#include "engine/runtime/DampedApproach.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kFadeTolerance = 0.01f;
}

void UIScreen::OnCreated() {
    canvasGroup.Reset(Get<rv::OpacityGroup>());
    if (!canvasGroup)
        rv::Log::Warning("[UIScreen] '" + Object().name + "' (" + MemberName(screenID) +
                         ") has no opacity group on its object; it cannot fade or block touches.");
    BindButtonsToScreens();
}

void UIScreen::BindButtonsToScreens() {
    for (const NavigationPair& pair : ButtonToScreenList) {
        rv::Button* button = pair.button.Get();
        if (!button) continue;
        // The target is taken now, as the pair stands when the screen is set up.
        const UIScreenType target = pair.screen;
        button->clicked.Connect([target] {
            // The manager is looked up at each press, so none has to exist when the buttons are
            // connected.
            if (UIManager* manager = UIManager::Instance()) manager->GoToScreen(target);
            GameConfiguration::PlayButtonSound();
        });
    }
    if (rv::Button* back = backButton.Get()) {
        back->clicked.Connect([] {
            if (UIManager* manager = UIManager::Instance()) manager->GoBack();
            GameConfiguration::PlayButtonSound();
        });
    }
}

void UIScreen::Show(std::function<void()> callback) {
    visibility = true;
    targetAlpha = 1.0f;
    isFading = true;
    ToggleInteractivity(true);
    _postFadeAction = std::move(callback);
    // Emitted when the fade starts, not when it ends, and after the fields are set, so a listener
    // sees the new state.
    OnShow.Emit();
}

void UIScreen::Hide(std::function<void()> callback) {
    visibility = false;
    targetAlpha = 0.0f;
    isFading = true;
    // Input goes off before the fade begins, so a screen on its way out takes no further presses.
    ToggleInteractivity(false);
    _postFadeAction = std::move(callback);
    OnHide.Emit();
}

void UIScreen::isVisible(bool on) {
    visibility = on;
    targetAlpha = on ? 1.0f : 0.0f;
    isFading = true;
}

void UIScreen::ToggleInteractivity(bool on) {
    if (rv::OpacityGroup* group = canvasGroup.Get()) {
        group->sensitive = on;
        group->blocksPointer = on;
    }
}

bool UIScreen::IsApproximately(float a, float b, float tolerance) {
    return std::fabs(a - b) < tolerance;
}

float UIScreen::Opacity() const {
    const rv::OpacityGroup* group = canvasGroup.Get();
    // Without a group the value is already at its target, so the fade has no distance to cover and
    // its callback is not held up.
    return group ? group->opacity : targetAlpha;
}

void UIScreen::SetOpacity(float opacity) {
    if (rv::OpacityGroup* group = canvasGroup.Get()) group->opacity = opacity;
}

void UIScreen::OnFrame() {
    if (isFading) FadeAnimation();
}

void UIScreen::FadeAnimation() {
    const float next =
        rv::DampedApproach(Opacity(), targetAlpha, currentVelocity, timeToFade, GetTime().delta);
    SetOpacity(next);
    if (!IsApproximately(next, targetAlpha, kFadeTolerance)) return;
    SetOpacity(targetAlpha);
    // Cleared before the callback runs: if the callback calls Show on this screen, clearing it
    // afterwards would stop the new fade.
    isFading = false;
    // The callback may start a new fade on this very screen (back to the
    // screen that is fading), which replaces _postFadeAction while it runs;
    // so it runs from a copy. It is kept, not cleared: the next request
    // replaces it.
    if (_postFadeAction) {
        const std::function<void()> action = _postFadeAction;
        action();
    }
}

}  // namespace game
