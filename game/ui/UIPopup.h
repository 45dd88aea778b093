#pragma once
#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupRequest.h"
#include "game/ui/UIElementAnimationController.h"

namespace game {

// The menu scene's one dialog. It fills itself in from a request, slides in
// from a random edge and stays until an action asks the manager to dismiss
// it; then it shrinks and fades away. Its parts are found by name:
//   <first child>/<its first child>/Title   the title text
//   Description                             the text
//   Buttons/Button1..Button3                buttons, caption on each one's first child
class UIPopup : public rv::Component {
  public:
    bool visibility = true;
    bool isScaling = false;
    float targetScale = 1.0f;
    float currentScale = 1.0f;
    float currentVelocity = 0.0f;
    float timeToScale = 0.15f;
    rv::Ref<rv::OpacityGroup> canvasGroup;
    rv::Ref<rv::Text> title;
    rv::Ref<rv::Text> description;
    rv::Ref<rv::Text> button1Text;
    rv::Ref<rv::Text> button2Text;
    rv::Ref<rv::Text> button3Text;
    rv::Ref<rv::Button> button1;
    rv::Ref<rv::Button> button2;
    rv::Ref<rv::Button> button3;
    rv::Ref<rv::SceneObject> buttons;
    rv::Ref<UIElementAnimationController> uiCom;
    rv::Ref<rv::AudioSource> audioSource;

    void Show(UIPopupType type, const std::string& titleText, const std::string& descriptionText,
              PopupButtonParams buttonparams);
    void Dismiss();
    void ResetPopup();
    void ScaleAnimation();
    static bool IsApproximately(float a, float b, float tolerance);

    bool isVisible() const { return visibility; }
    void isVisible(bool on);

    // The edge the last Show drew.
    PopupInEffects LastEntryEdge() const { return m_entryEdge; }

    void OnCreated() override;
    void OnFrame() override;

  private:
    void FindLayout();
    void SetScale(float s);
    // Shows caption i of the request on button i + 1 and makes the button run
    // that pair's action, looked up when it is pressed.
    void BindButton(int i);
    rv::Button* ButtonAt(int i) const;
    rv::Text* CaptionAt(int i) const;

    PopupButtonParams m_buttonparams;
    PopupInEffects m_entryEdge = PopupInEffects::Left;
};

}  // namespace game
