#pragma once
#include <functional>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "game/ui/NavigationPair.h"
#include "game/ui/UIScreenType.h"

namespace game {

// One full-screen panel of the menu scene. It fades its own opacity group in
// and out and can open other screens from its buttons without code.
class UIScreen : public rv::Component {
  public:
    bool visibility = true;
    bool isFading = false;
    float targetAlpha = 1.0f;
    float currentVelocity = 0.0f;
    float timeToFade = 0.15f;
    std::function<void()> _postFadeAction;
    rv::Ref<rv::OpacityGroup> canvasGroup;  // the opacity group on the same object

    // Wired in the scene.
    UIScreenType screenID = UIScreenType::MainMenu;
    std::vector<NavigationPair> ButtonToScreenList;
    rv::Ref<rv::Button> backButton;
    rv::Event<> OnShow;
    rv::Event<> OnHide;

    // Start a fade in or out; the callback runs once, when the fade ends. A
    // new request replaces a callback still waiting.
    void Show(std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});
    void ToggleInteractivity(bool on);
    void FadeAnimation();
    static bool IsApproximately(float a, float b, float tolerance);
    void BindButtonsToScreens();

    bool isVisible() const { return visibility; }
    // Fades toward the new state but leaves touch input and the callback alone.
    void isVisible(bool on);

    float Opacity() const;

    void OnCreated() override;
    void OnFrame() override;

  private:
    void SetOpacity(float opacity);
};

}  // namespace game
