#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class AudioListener;
class AudioSource;
class Button;
class Slider;
class Text;
}  // namespace rv

namespace game {

// The settings screen: the sound, music, auto-shoot and aim-assist switches,
// the look-sensitivity slider and the privacy-policy link, and the
// accessibility page (text size, marks over friend and foe, screen shake).
// Every value lives in the preference store; a switch is on only while its
// key holds exactly 1. Each choice takes effect at once.
class UISetting : public rv::Component {
  public:
    // Wired in the scene.
    rv::Ref<rv::Button> btn_Sound;
    rv::Ref<rv::Button> btn_Music;
    rv::Ref<rv::Button> btn_AutoShoot;
    rv::Ref<rv::Button> btn_AimAsist;
    rv::Ref<rv::Slider> sldr_Sensitivity;
    std::string spr_ON;
    std::string spr_OFF;
    rv::Ref<rv::Button> btn_privacy;      // optional
    rv::Ref<rv::AudioListener> listener;  // the scene's ear
    rv::Ref<rv::AudioSource> music;       // the music on the main camera
    std::string privacyPolicyLink;        // a setting of the build
    // The accessibility page.
    rv::Ref<rv::Button> btn_Accessibility;
    rv::Ref<rv::SceneObject> pnl_Accessibility;
    rv::Ref<rv::Button> btn_TextSize;
    rv::Ref<rv::Text> txt_TextSize;
    rv::Ref<rv::Button> btn_SideMarks;
    rv::Ref<rv::Button> btn_ScreenShake;
    rv::Ref<rv::Button> btn_AccessibilityDone;

    void InitSound();
    void InitMusic();
    void InitAutoShoot();
    void InitAimAsist();
    void InitSensitivity();
    void OnSound();
    void OnMusic();
    void OnAutoShoot();
    void OnAimAsist();
    void OnSensitivity();
    void OnPrivacy();
    void OnOK();
    void OnNo();
    void InitAccessibility();
    void ShowAccessibility(bool shown);
    void OnTextSize();
    void OnSideMarks();
    void OnScreenShake();

    static bool IsOn(const std::string& key);

    void OnFirstFrame() override;
    // After every OnFrame, so the screen manager has already let this back key be.
    void OnAfterFrame() override;

  private:
    void ShowState(rv::Button* button, bool on) const;
    static void Toggle(const std::string& key);
};

}  // namespace game
