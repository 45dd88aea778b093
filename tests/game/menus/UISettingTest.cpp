/*
 * Checks that the settings screen mirrors the stored configuration and writes presses and slider
 * moves back to it. SettingsFixture builds the screen with its buttons, slider and camera audio,
 * and Open then navigates to it. Tests that need particular values store them before Open, because
 * the screen takes its first look from them. After that they tap a button or call a handler, and
 * compare the stored value with the button's sprite or the camera's audio.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Slider.h"
#include "game/menus/UISetting.h"
#include "tests/game/menus/MenusTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

struct SettingsFixture : test::MenusWorld {
    UISetting* settings = nullptr;
    rv::UrlOpener& opener = world.AddSubsystem(std::make_unique<rv::UrlOpener>());

    void Open(float sliderMin = 0.0f) {
        world.BeginBatch();
        rv::SceneObject& screen = On(UIScreenType::Settings);
        auto& s = screen.Add<UISetting>();
        s.spr_ON = "on";
        s.spr_OFF = "off";
        float x = -500.0f;
        auto button = [&](const char* name) {
            rv::WidgetRect& rect = rv::CreateWidget(screen, name);
            // x is advanced before it is used, so the five buttons land at -350, -200, -50, 100
            // and 250 and no two share a position.
            rect.anchoredPosition = {x += 150.0f, 200.0f};
            rv::SceneObject& o = rect.Object();
            o.Add<rv::Image>();
            return &o.Add<rv::Button>();
        };
        s.btn_Sound = button("btn_Sound");
        s.btn_Music = button("btn_Music");
        s.btn_AutoShoot = button("btn_AutoShoot");
        s.btn_AimAsist = button("btn_AimAsist");
        s.btn_privacy = button("btn_privacy");
        auto& slider = rv::CreateWidget(screen, "sldr_Sensitivity").Object().Add<rv::Slider>();
        slider.SetRange(sliderMin, 5.0f);
        s.sldr_Sensitivity = &slider;
        rv::SceneObject& camera = world.CreateObject("MainCamera");
        s.listener = &camera.Add<rv::AudioListener>();
        s.music = &camera.Add<rv::AudioSource>();
        s.privacyPolicyLink = "https://example.org/privacy";
        world.EndBatch();
        settings = &s;
        menu.manager->GoToScreen(UIScreenType::Settings);
        Step(0.5f);
    }
    std::string Face(const rv::Ref<rv::Button>& b) { return b->Object().Get<rv::Image>()->sprite; }
};

// Only 1 is on; anything else shows off, and one press makes it exactly 1.
TEST(UISetting, ASwitchIsOnOnlyAtOneAndOnePressTurnsAnyOtherValueOn) {
    for (int stored : {0, 2, -1, 7}) {
        SettingsFixture f;
        // Both flags are stored before Open. With 7 stored the face is off, the first press stores
        // 1 and the next stores 0, so an odd value disappears at the first press.
        GC::SetintegerGameValue(GC::gameAutoShootKey, stored);
        GC::SetintegerGameValue(GC::gameAimAsistKey, stored);
        f.Open();
        SCOPED_TRACE(stored);
        EXPECT_EQ(f.Face(f.settings->btn_AutoShoot), "off");
        f.Tap(f.settings->btn_AutoShoot->Object());
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameAutoShootKey), 1);
        EXPECT_EQ(f.Face(f.settings->btn_AutoShoot), "on");
        f.settings->OnAimAsist();
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameAimAsistKey), 1);
        f.settings->OnAimAsist();
        EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameAimAsistKey), 0);
        EXPECT_EQ(f.Face(f.settings->btn_AimAsist), "off");
    }
}

TEST(UISetting, SoundOffSilencesTheSceneWhileMusicStillShowsOn) {
    SettingsFixture f;
    GC::SetintegerGameValue(GC::gameSoundKey, 1);
    GC::SetintegerGameValue(GC::gameMusicKey, 1);
    f.Open();
    EXPECT_TRUE(f.settings->listener->enabled());
    f.settings->OnSound();
    EXPECT_FALSE(f.settings->listener->enabled());
    EXPECT_EQ(f.Face(f.settings->btn_Sound), "off");
    // The music face follows its own stored flag, so it stays on although the disabled listener
    // means nothing is heard.
    EXPECT_EQ(f.Face(f.settings->btn_Music), "on");
    f.settings->OnMusic();
    // Sound is switched through the listener, but music through the volume of its source.
    EXPECT_EQ(f.settings->music->volume, 0.0f);
}

TEST(UISetting, TheSliderStartsAtTheStoredValueOrItsMinimum) {
    {
        SettingsFixture f;
        f.Open();
        // No sensitivity has been stored here, so the slider rests at its lower limit: 0 for a
        // range of 0 to 5, and 0.5 for the range of 0.5 to 5 below.
        EXPECT_EQ(f.settings->sldr_Sensitivity->GetValue(), 0.0f);
    }
    {
        SettingsFixture f;
        f.Open(0.5f);
        EXPECT_EQ(f.settings->sldr_Sensitivity->GetValue(), 0.5f);
    }
    SettingsFixture f;
    GC::SetFloatGameValue(GC::gameSensitivityKey, 2.5f);
    f.Open(0.5f);
    EXPECT_EQ(f.settings->sldr_Sensitivity->GetValue(), 2.5f);
    f.settings->sldr_Sensitivity->SetValue(3.0f);
    // Moving the slider stores the value straight away; no separate save step is needed.
    EXPECT_EQ(GC::GetFloatGameKeyValue(GC::gameSensitivityKey), 3.0f);
}

TEST(UISetting, PrivacyYesOpensTheBuildsLinkAndNoOnlyCloses) {
    SettingsFixture f;
    f.Open();
    f.settings->OnPrivacy();
    f.StepFrames(30);
    EXPECT_EQ(f.PopupTitle(), "Privacy Policy");
    EXPECT_EQ(f.menu.popup->description->text, "Do you wanna review privacy policy on our website? ");
    f.settings->OnNo();
    f.StepFrames(30);
    EXPECT_EQ(f.menu.popup->targetScale, 0.0f);  // shrinking away
    EXPECT_TRUE(f.opener.Opened().empty());
    f.settings->OnPrivacy();
    f.settings->OnOK();
    // The list holds exactly one link, which shows that the earlier No opened nothing and that OK
    // opens the page once.
    EXPECT_EQ(f.opener.Opened(), std::vector<std::string>{"https://example.org/privacy"});
}

}  // namespace
}  // namespace game
