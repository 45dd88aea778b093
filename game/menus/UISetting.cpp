/*
 * Keeps the settings controls and the preference store in step. A switch's click handler changes
 * the stored value, then its Init method reads the store again and sets the button face and, for
 * sound and music, the audio. No setting is held in the component itself, so the store decides
 * what is shown. OnFirstFrame connects the controls and runs the same Init methods, which applies
 * the stored settings without a click. The accessibility handlers follow the same pattern through
 * AccessibilitySettings and all end in InitAccessibility.
 */
#include "game/menus/UISetting.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/MenuInput.h"
#include "game/ui/UIManager.h"

namespace game {

using GC = GameConfiguration;

// A stored 2 or -1 reads as off, and the next Toggle then stores 1.
bool UISetting::IsOn(const std::string& key) {
    return GC::GetGameIntegerGameValue(key) == 1;
}

// Controls that are not wired are skipped. Each handler must be connected only once, since a
// switch toggled twice by one click ends where it began.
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
    if (rv::Button* b = btn_Accessibility.Get()) b->clicked.Connect([this] { ShowAccessibility(true); });
    if (rv::Button* b = btn_AccessibilityDone.Get()) b->clicked.Connect([this] { ShowAccessibility(false); });
    if (rv::Button* b = btn_TextSize.Get()) b->clicked.Connect([this] { OnTextSize(); });
    if (rv::Button* b = btn_SideMarks.Get()) b->clicked.Connect([this] { OnSideMarks(); });
    if (rv::Button* b = btn_ScreenShake.Get()) b->clicked.Connect([this] { OnScreenShake(); });
    InitAccessibility();
}

void UISetting::OnAfterFrame() {
    rv::SceneObject* page = pnl_Accessibility.Get();
    // IsOnInTree also takes the page's parents into account, so a page left on inside a hidden
    // screen does not react to the back key.
    if (page && page->IsOnInTree() && BackKeyReleased(GetWorld())) ShowAccessibility(false);
}

void UISetting::InitAccessibility() {
    const AccessibilitySettings a = AccessibilitySettings::Read();
    if (rv::Text* label = txt_TextSize.Get()) label->text = a.TextSizeName();
    ShowState(btn_SideMarks.Get(), a.sideMarks);
    ShowState(btn_ScreenShake.Get(), a.screenShake);
    // The scale is set on the world's UI system, not on this screen's labels, so it reaches beyond
    // this page.
    if (rv::UISystem* ui = GetWorld().GetSubsystem<rv::UISystem>()) ui->SetTextScale(a.TextScale());
}

void UISetting::ShowAccessibility(bool shown) {
    GC::PlayButtonSound();
    if (rv::SceneObject* page = pnl_Accessibility.Get()) page->SetOn(shown);
}

void UISetting::OnTextSize() {
    GC::PlayButtonSound();
    // The whole record is read, changed in one field and written back, so the other accessibility
    // choices keep their stored values.
    AccessibilitySettings a = AccessibilitySettings::Read();
    a.textSize = a.NextTextSize();
    a.Write();
    InitAccessibility();
}

void UISetting::OnSideMarks() {
    GC::PlayButtonSound();
    AccessibilitySettings a = AccessibilitySettings::Read();
    a.sideMarks = !a.sideMarks;
    a.Write();
    InitAccessibility();
}

void UISetting::OnScreenShake() {
    GC::PlayButtonSound();
    AccessibilitySettings a = AccessibilitySettings::Read();
    a.screenShake = !a.screenShake;
    a.Write();
    InitAccessibility();
}

// Accepts null so callers can pass an unwired button straight from Get(). The image is looked up
// on the button's own object, and a button without one keeps its look.
void UISetting::ShowState(rv::Button* button, bool on) const {
    if (!button) return;
    if (rv::Image* face = button->Object().Get<rv::Image>()) face->sprite = on ? spr_ON : spr_OFF;
}

void UISetting::InitSound() {
    const bool on = IsOn(GC::gameSoundKey);
    ShowState(btn_Sound.Get(), on);
    // Sound works on the listener, whereas InitMusic changes the volume of a single source.
    if (rv::AudioListener* ear = listener.Get()) ear->SetEnabled(on);
}

void UISetting::InitMusic() {
    const bool on = IsOn(GC::gameMusicKey);
    ShowState(btn_Music.Get(), on);
    // The source is not stopped, only set to volume 0, so switching music back on needs no restart
    // here.
    if (rv::AudioSource* source = music.Get()) source->SetVolume(on ? 1.0f : 0.0f);
}

// Auto-shoot, like aim assist below, has only its button face to update here; nothing else on this
// screen acts on the key.
void UISetting::InitAutoShoot() {
    ShowState(btn_AutoShoot.Get(), IsOn(GC::gameAutoShootKey));
}

void UISetting::InitAimAsist() {
    ShowState(btn_AimAsist.Get(), IsOn(GC::gameAimAsistKey));
}

// The value is set quietly because OnSensitivity ends by calling this method; a set that raised
// valueChanged would lead straight back into OnSensitivity.
void UISetting::InitSensitivity() {
    if (rv::Slider* s = sldr_Sensitivity.Get())
        s->SetValueQuietly(GC::GetFloatGameKeyValue(GC::gameSensitivityKey));
}

void UISetting::Toggle(const std::string& key) {
    // The click comes first: switching sound off still clicks, switching it on is silent.
    GC::PlayButtonSound();
    GC::SetintegerGameValue(key, IsOn(key) ? 0 : 1);
}

// Toggle has to come first, because InitSound reads back the key it has just written. The other
// three switches depend on the same order.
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

// The slider's value is stored and then read back, so the handle rests where the store says.
void UISetting::OnSensitivity() {
    if (rv::Slider* s = sldr_Sensitivity.Get()) GC::SetFloatGameValue(GC::gameSensitivityKey, s->GetValue());
    InitSensitivity();
}

// The popup's button actions capture this screen, so it must still exist when one of them is
// pressed. Without a UIManager only the click is heard.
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
    // Runs whether or not a page could be opened, so a platform without an opener does not leave
    // the popup standing.
    if (UIManager* manager = UIManager::Instance()) manager->DismissPopup();
}

void UISetting::OnNo() {
    GC::PlayButtonSound();
    if (UIManager* manager = UIManager::Instance()) manager->DismissPopup();
}

}  // namespace game
