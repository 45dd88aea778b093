#include "game/menus/UISetting.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/UIManager.h"

namespace game {

using GC = GameConfiguration;

bool UISetting::IsOn(const std::string& key) {
    return GC::GetGameIntegerGameValue(key) == 1;
}

void UISetting::OnFirstFrame() {
    if (rv::Button* b = btn_Sound.Get()) b->clicked.Connect([this] { OnSound(); });
    if (rv::Button* b = btn_Music.Get()) b->clicked.Connect([this] { OnMusic(); });
    if (rv::Button* b = btn_AutoShoot.Get()) b->clicked.Connect([this] { OnAutoShoot(); });
    if (rv::Button* b = btn_privacy.Get()) b->clicked.Connect([this] { OnPrivacy(); });
    if (rv::Button* b = btn_AimAsist.Get()) b->clicked.Connect([this] { OnAimAsist(); });
    if (rv::Slider* s = sldr_Sensitivity.Get()) s->valueChanged.Connect([this](float) { OnSensitivity(); });
    InitSound();
    InitMusic();
    InitAutoShoot();
    InitAimAsist();
    InitSensitivity();
}

void UISetting::ShowState(rv::Button* button, bool on) const {
    if (!button) return;
    if (rv::Image* face = button->Object().Get<rv::Image>()) face->sprite = on ? spr_ON : spr_OFF;
}

void UISetting::InitSound() {
    const bool on = IsOn(GC::gameSoundKey);
    ShowState(btn_Sound.Get(), on);
    if (rv::AudioListener* ear = listener.Get()) ear->SetEnabled(on);
}

void UISetting::InitMusic() {
    const bool on = IsOn(GC::gameMusicKey);
    ShowState(btn_Music.Get(), on);
    if (rv::AudioSource* source = music.Get()) source->SetVolume(on ? 1.0f : 0.0f);
}

void UISetting::InitAutoShoot() {
    ShowState(btn_AutoShoot.Get(), IsOn(GC::gameAutoShootKey));
}

void UISetting::InitAimAsist() {
    ShowState(btn_AimAsist.Get(), IsOn(GC::gameAimAsistKey));
}

void UISetting::InitSensitivity() {
    if (rv::Slider* s = sldr_Sensitivity.Get())
        s->SetValueQuietly(GC::GetFloatGameKeyValue(GC::gameSensitivityKey));
}

void UISetting::Toggle(const std::string& key) {
    // The click comes first: switching sound off still clicks, switching it on is silent.
    GC::PlayButtonSound();
    GC::SetintegerGameValue(key, IsOn(key) ? 0 : 1);
}

void UISetting::OnSound() {
    Toggle(GC::gameSoundKey);
    InitSound();
}

void UISetting::OnMusic() {
    Toggle(GC::gameMusicKey);
    InitMusic();
}

void UISetting::OnAutoShoot() {
    Toggle(GC::gameAutoShootKey);
    InitAutoShoot();
}

void UISetting::OnAimAsist() {
    Toggle(GC::gameAimAsistKey);
    InitAimAsist();
}

void UISetting::OnSensitivity() {
    if (rv::Slider* s = sldr_Sensitivity.Get()) GC::SetFloatGameValue(GC::gameSensitivityKey, s->GetValue());
    InitSensitivity();
}

void UISetting::OnPrivacy() {
    GC::PlayButtonSound();
    if (UIManager* manager = UIManager::Instance())
        manager->ShowPopup(UIPopupType::TwoButtonPopup, "Privacy Policy",
                           "Do you wanna review privacy policy on our website? ",
                           {{"Yes", [this] { OnOK(); }}, {"No", [this] { OnNo(); }}});
}

void UISetting::OnOK() {
    GC::PlayButtonSound();
    if (rv::UrlOpener* opener = GetWorld().GetSubsystem<rv::UrlOpener>())
        opener->Open(privacyPolicyLink);
    else
        rv::Log::Warning("[UISetting] No way to open web pages here; the privacy policy stays closed.");
    if (UIManager* manager = UIManager::Instance()) manager->DismissPopup();
}

void UISetting::OnNo() {
    GC::PlayButtonSound();
    if (UIManager* manager = UIManager::Instance()) manager->DismissPopup();
}

}  // namespace game
