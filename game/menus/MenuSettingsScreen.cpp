#include "engine/audio/AudioSource.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/PictureNames.h"
#include "game/controls/ControlsEditor.h"
#include "game/controls/KeyBindingsPage.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/UISetting.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;
namespace art = rv::art::pictures;

namespace {

// The privacy policy's address is a setting of the build (RAVELIN_PRIVACY_POLICY_URL).
#ifndef RAVELIN_PRIVACY_POLICY_URL
#define RAVELIN_PRIVACY_POLICY_URL "https://ravelin.example.org/privacy"
#endif

// One switch: its caption on the left of a cell, the on/off button on the
// right; the caption has room to grow with the player's text size.
rv::Button& Switch(rv::SceneObject& panel, const std::string& name, const std::string& caption,
                   glm::vec2 at) {
    Label(Widget(panel, name + "Caption", {0.5f, 1.0f}, {at.x - 85.0f, at.y}, {270.0f, 60.0f}).Object(),
          caption, 30, rv::Align::Left, palette::kText, true);
    rv::SceneObject& object =
        Widget(panel, name, {0.5f, 1.0f}, {at.x + 140.0f, at.y}, {176.0f, kThumb}).Object();
    Paint(object, palette::kWhite, art::kOn).keepAspect = true;
    return object.Add<rv::Button>();
}

rv::Slider& SensitivitySlider(rv::SceneObject& panel, glm::vec2 at) {
    rv::SceneObject& object = Widget(panel, "sldr_Sensitivity", {0.5f, 1.0f}, at, {520.0f, kThumb}).Object();
    // Transparent face: the whole thumb-high strip takes presses.
    Paint(object, {1.0f, 1.0f, 1.0f, 0.0f});
    auto& slider = object.Add<rv::Slider>();
    rv::WidgetRect& track = Widget(object, "Track", {0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 20.0f});
    Frame(track.Object(), pictures::kBarBack);
    rv::WidgetRect& fill = Filling(track.Object(), "Fill", 3.0f);
    Paint(fill.Object(), palette::kAccent, pictures::kBarFill);
    rv::WidgetRect& handle = Widget(object, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {44.0f, 56.0f});
    Frame(handle.Object(), art::kButtonRound);
    slider.trackRect = &track;
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // The look reads the stored value as a power of four: -1 is a quarter of
    // the normal speed, 0 (a new player's value) the normal one, 1 four times it.
    slider.SetRange(-1.0f, 1.0f);
    return slider;
}

// The controls editor over the whole menu, on the stored layout, and the
// button that opens it.
void BuildControlsEntry(MenuScene& scene, rv::SceneObject& panel) {
    ControlsEditor& editor = BuildStandaloneControlsEditor(scene.world, 30);
    scene.backKeyOwners.push_back(editor.screen.Get());
    rv::Ref<ControlsEditor> ref(&editor);
    rv::Button& open = Button(panel, "btn_Controls", "CONTROLS", {0.5f, 0.0f}, {340.0f, 74.0f},
                              {330.0f, kThumb}, art::kButtonBlue);
    open.clicked.Connect([ref] {
        if (ControlsEditor* e = ref.Get()) e->Open();
        GameConfiguration::PlayButtonSound();
    });
    // "--set controls=open" (or "=options", on its page of choices): the
    // settings screen and the editor over it, to try a layout or take its
    // picture.
    if (const std::string wanted = rv::LaunchSettings::Read(scene.world, "controls");
        wanted == "open" || wanted == "options") {
        editor.RegisterCall("OpenControls", [&editor, wanted] {
            if (UIManager* manager = UIManager::Instance()) manager->GoToScreen(UIScreenType::Settings);
            editor.Open();
            if (wanted == "options") editor.ShowOptions(true);
        });
        editor.CallLater("OpenControls", 1.0f);
    }
}

// The keys page over the settings screen, and the button that opens it.
void BuildKeysEntry(MenuScene& scene, rv::SceneObject& screen, rv::SceneObject& panel) {
    KeyBindingsPage& page = BuildKeyBindingsPage(screen);
    scene.backKeyOwners.push_back(page.screen.Get());
    rv::Ref<KeyBindingsPage> ref(&page);
    Button(panel, "btn_Keys", "KEYS", {0.5f, 0.0f}, {0.0f, 74.0f}, {330.0f, kThumb}, art::kButtonBlue)
        .clicked.Connect([ref] {
            if (KeyBindingsPage* p = ref.Get()) p->Open();
            GameConfiguration::PlayButtonSound();
        });
    // "--set controls=keys": the settings screen with the keys page over it.
    if (rv::LaunchSettings::Read(scene.world, "controls") == "keys") {
        page.RegisterCall("OpenKeys", [&page] {
            if (UIManager* manager = UIManager::Instance()) manager->GoToScreen(UIScreenType::Settings);
            page.Open();
        });
        page.CallLater("OpenKeys", 1.0f);
    }
}

// The accessibility page: over the settings panel, opened from the screen's
// top corner, with the text size, the side marks and the screen shake.
void BuildAccessibilityPage(MenuScene& scene, rv::SceneObject& screen, UISetting& settings) {
    settings.btn_Accessibility = &Button(screen, "btn_Accessibility", "ACCESSIBILITY", {1.0f, 1.0f},
                                         {-200.0f, -64.0f}, {360.0f, kThumb}, art::kButtonBlue);
    rv::SceneObject& page = Filling(screen, "pnl_Accessibility").Object();
    // A shade over the settings beneath, which also keeps presses from them.
    Paint(page, {0.02f, 0.03f, 0.05f, 0.9f});
    rv::SceneObject& panel =
        Widget(page, "pnl_AccessibilityPanel", {0.5f, 0.5f}, {0.0f, -30.0f}, {1040.0f, 600.0f}).Object();
    Frame(panel, art::kPanel);
    Label(Widget(panel, "AccessibilityTitle", {0.5f, 1.0f}, {0.0f, -56.0f}, {900.0f, 70.0f}).Object(),
          "ACCESSIBILITY", 44, rv::Align::Center, palette::kAccent, true);
    const auto caption = [&panel](const std::string& name, const std::string& text, float y) {
        Label(Widget(panel, name, {0.5f, 1.0f}, {-200.0f, y}, {560.0f, 60.0f}).Object(), text, 30,
              rv::Align::Left, palette::kText, true);
    };
    caption("TextSizeCaption", "TEXT SIZE", -150.0f);
    settings.btn_TextSize = &Button(panel, "btn_TextSize", "NORMAL", {0.5f, 1.0f}, {300.0f, -150.0f},
                                    {240.0f, kThumb}, art::kButtonBlue);
    settings.txt_TextSize = settings.btn_TextSize->Object().FindDescendant("Text")->Get<rv::Text>();
    caption("SideMarksCaption", "MARK FRIEND AND FOE", -262.0f);
    settings.btn_SideMarks = &Switch(panel, "btn_SideMarks", "", {160.0f, -262.0f});
    caption("ScreenShakeCaption", "SCREEN SHAKE", -374.0f);
    settings.btn_ScreenShake = &Switch(panel, "btn_ScreenShake", "", {160.0f, -374.0f});
    settings.btn_AccessibilityDone = &Button(panel, "btn_AccessibilityDone", "DONE", {0.5f, 0.0f},
                                             {0.0f, 70.0f}, {400.0f, kThumb}, art::kButtonGreen);
    settings.pnl_Accessibility = &page;
    page.SetOn(false);
    // The back key closes the page first (UISetting does), then the screen.
    scene.backKeyOwners.push_back(&page);
}

}  // namespace

UIScreen& BuildSettingsScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "SettingsScreen", UIScreenType::Settings);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "SETTINGS");
    BackButton(screen);

    rv::SceneObject& panel =
        Widget(object, "pnl_Settings", {0.5f, 0.5f}, {0.0f, -40.0f}, {1040.0f, 540.0f}).Object();
    Frame(panel, art::kPanel);
    auto& settings = object.Add<UISetting>();
    settings.spr_ON = art::kOn;
    settings.spr_OFF = art::kOff;
    settings.btn_Sound = &Switch(panel, "btn_Sound", "SOUND", {-260.0f, -80.0f});
    settings.btn_Music = &Switch(panel, "btn_Music", "MUSIC", {260.0f, -80.0f});
    settings.btn_AutoShoot = &Switch(panel, "btn_AutoShoot", "AUTO SHOOT", {-260.0f, -190.0f});
    settings.btn_AimAsist = &Switch(panel, "btn_AimAsist", "AIM ASSIST", {260.0f, -190.0f});
    Label(Widget(panel, "SensitivityCaption", {0.5f, 1.0f}, {-330.0f, -300.0f}, {280.0f, 60.0f}).Object(),
          "LOOK SPEED", 30, rv::Align::Left, palette::kText, true);
    settings.sldr_Sensitivity = &SensitivitySlider(panel, {120.0f, -300.0f});
    settings.btn_privacy = &Button(panel, "btn_privacy", "PRIVACY POLICY", {0.5f, 0.0f}, {-340.0f, 74.0f},
                                   {330.0f, kThumb}, art::kButtonBlue);
    settings.privacyPolicyLink = RAVELIN_PRIVACY_POLICY_URL;
    BuildControlsEntry(scene, panel);
    // The keys page last, over the accessibility button too.
    BuildAccessibilityPage(scene, object, settings);
    BuildKeysEntry(scene, object, panel);
    // The menu's ear and music, so sound and music take effect here at once.
    if (rv::AudioListener* ear = scene.world.FindComponent<rv::AudioListener>(true)) settings.listener = ear;
    if (rv::SceneObject* camera = scene.world.FindObject("MainCamera", true))
        settings.music = camera->Get<rv::AudioSource>();
    return screen;
}

}  // namespace game
