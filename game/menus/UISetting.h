#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class AudioListener;
class AudioSource;
class Button;
class Slider;
}  // namespace rv

namespace game {

// The settings screen: the sound, music, auto-shoot and aim-assist switches,
// the look-sensitivity slider and the privacy-policy link. Every value lives
// in the preference store; a switch is on only while its key holds exactly 1.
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

    static bool IsOn(const std::string& key);

    void OnFirstFrame() override;

  private:
    void ShowState(rv::Button* button, bool on) const;
    static void Toggle(const std::string& key);
};

}  // namespace game
