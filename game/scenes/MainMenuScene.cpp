#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/StockSounds.h"
#include "engine/runtime/World.h"
#include "engine/ui/HBoxLayout.h"
#include "engine/ui/OpacityGroup.h"
#include "game/core/GameConfiguration.h"
#include "game/scenes/SceneMusic.h"
#include "game/scenes/WidgetKit.h"
#include "game/ui/RandomBgImages.h"
#include "game/ui/UIElementAnimationController.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIScreen.h"

namespace game {

using namespace kit;

namespace {

void BuildBackground(rv::World& world) {
    rv::SceneObject& canvas = Canvas(world, "BackgroundCanvas", 0);
    rv::SceneObject& backdrop = Filling(canvas, "Background").Object();
    auto& background = backdrop.Add<RandomBgImages>();
    background.img_CurrentBG = &Paint(backdrop, palette::kWhite);
    for (int i = 0; i < 3; ++i) background.spr_BGs.push_back(pictures::kMenuBackground + std::to_string(i));
    background.spr_UIBG = pictures::kUiBackground;
    background.spr_bgCampanion = pictures::kCompanionBackground;
}

// A screen under the manager: full size, with its opacity group.
UIScreen& Screen(rv::SceneObject& root, const std::string& name, UIScreenType id, bool shown) {
    rv::SceneObject& object = Filling(root, name).Object();
    auto& group = object.Add<rv::OpacityGroup>();
    group.opacity = shown ? 1.0f : 0.0f;
    group.sensitive = shown;
    group.blocksPointer = shown;
    auto& screen = object.Add<UIScreen>();
    screen.screenID = id;
    screen.canvasGroup = &group;
    return screen;
}

void BuildMainScreen(rv::SceneObject& root) {
    UIScreen& screen = Screen(root, "MainMenuScreen", UIScreenType::MainMenu, true);
    rv::SceneObject& object = screen.Object();
    Headline(object, "Title", "RAVELIN", 88, {0.0f, 1.0f}, {340.0f, -86.0f}, {600.0f, 110.0f},
             rv::Align::Left);

    rv::SceneObject& strip =
        Widget(object, "PlayerStrip", {0.0f, 1.0f}, {340.0f, -200.0f}, {600.0f, 104.0f}).Object();
    Frame(strip, pictures::kPanel);
    rv::Text& name =
        Label(Widget(strip, "txt_PlayerName", {0.0f, 0.5f}, {250.0f, 17.0f}, {420.0f, 44.0f}).Object(), "",
              34, rv::Align::Left, palette::kText, true);
    rv::Text& level =
        Label(Widget(strip, "txt_PlayerLevel", {0.0f, 0.5f}, {250.0f, -22.0f}, {420.0f, 30.0f}).Object(), "",
              24, rv::Align::Left, palette::kMuted);
    rv::Text& gold = Label(Widget(strip, "txt_gold", {1.0f, 0.5f}, {-152.0f, 0.0f}, {160.0f, 44.0f}).Object(),
                           "", 32, rv::Align::Right, palette::kAccent, true);
    Paint(Widget(strip, "img_Coin", {1.0f, 0.5f}, {-44.0f, 0.0f}, {40.0f, 40.0f}).Object(), palette::kWhite,
          pictures::kCoin);

    rv::Ref<rv::Text> nameRef(&name), levelRef(&level), goldRef(&gold);
    auto refresh = [nameRef, levelRef, goldRef] {
        if (rv::Text* t = nameRef.Get())
            t->text = GameConfiguration::GetStringGameKeyValue(GameConfiguration::gamePlayerNameKey);
        if (rv::Text* t = levelRef.Get())
            t->text = "Level " + std::to_string(GameConfiguration::GetGameIntegerGameValue(
                                     GameConfiguration::gamePlayerLevel));
        if (rv::Text* t = goldRef.Get())
            t->text =
                std::to_string(GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGoldKey));
    };
    refresh();
    screen.OnShow.Connect(refresh);

    screen.backButton = &Button(object, "btn_Exit", "EXIT", {0.0f, 0.0f}, {170.0f, 76.0f}, {220.0f, 68.0f},
                                pictures::kButtonGrey);
}

void BuildLoadingScreen(rv::SceneObject& root) {
    UIScreen& screen = Screen(root, "LoadingScreen", UIScreenType::Loading, false);
    rv::SceneObject& object = screen.Object();
    Paint(object, palette::kWhite, pictures::kUiBackground);
    auto& loading = object.Add<UILoading>();
    Label(Widget(object, "txt_Loading", {0.5f, 0.5f}, {0.0f, 44.0f}, {800.0f, 64.0f}).Object(), "Loading...",
          48, rv::Align::Center, palette::kText, true);
    rv::SceneObject& bar = Widget(object, "FillBar", {0.5f, 0.5f}, {0.0f, -30.0f}, {660.0f, 30.0f}).Object();
    Frame(bar, pictures::kBarBack);
    rv::Image& filler = Paint(Filling(bar, "img_Filler").Object(), palette::kAccent, pictures::kBarFill);
    filler.type = rv::ImageType::Filled;
    filler.fillStyle = rv::FillStyle::Horizontal;
    filler.SetFillFraction(0.0f);
    loading.img_Filler = &filler;
}

rv::SceneObject& BuildFader(rv::SceneObject& root) {
    rv::SceneObject& fader = Filling(root, "Fader").Object();
    Paint(fader, palette::kShade);
    fader.SetOn(false);
    return fader;
}

void BuildPopup(rv::SceneObject& root) {
    rv::SceneObject& object = Widget(root, "Popup", {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 380.0f}).Object();
    auto& group = object.Add<rv::OpacityGroup>();
    group.opacity = 0.0f;
    object.localScale = glm::vec3(0.0f);
    auto& sound = object.Add<rv::AudioSource>();
    sound.clip = "sfx_Popup";
    auto& animator = object.Add<UIElementAnimationController>();
    animator.moveToPos = {0.0f, 0.0f, 0.0f};
    animator.speed = 0.3f;
    animator.SetEnabled(false);

    // The named parts: Title under the first child's first child, then
    // Description and the button row directly under the root.
    rv::SceneObject& frame = Filling(object, "Frame").Object();
    Frame(frame, pictures::kPanel);
    rv::SceneObject& header = Widget(frame, "Header", {0.5f, 1.0f}, {0.0f, -46.0f}, {660.0f, 68.0f}).Object();
    Frame(header, pictures::kHeader);
    Label(Filling(header, "Title", 10.0f).Object(), "", 34, rv::Align::Center, palette::kWhite, true);

    Label(Widget(object, "Description", {0.5f, 0.5f}, {0.0f, 14.0f}, {620.0f, 140.0f}).Object(), "", 28,
          rv::Align::Center, palette::kText);

    rv::SceneObject& row = Widget(object, "Buttons", {0.5f, 0.0f}, {0.0f, 66.0f}, {640.0f, 68.0f}).Object();
    auto& layout = row.Add<rv::HBoxLayout>();
    layout.spacing = 28.0f;
    layout.childAlign = rv::Align::Center;
    for (int i = 1; i <= 3; ++i)
        Button(row, "Button" + std::to_string(i), "", {0.5f, 0.5f}, {0.0f, 0.0f}, {190.0f, 68.0f});

    object.Add<UIPopup>();
}

}  // namespace

void BuildMainMenuScene(rv::World& world) {
    BuildBackground(world);
    rv::SceneObject& canvas = Canvas(world, "Canvas", 1);
    rv::SceneObject& root = Filling(canvas, "UIRoot").Object();
    // Screens first, then the overlay, then the popup on top of it all.
    BuildMainScreen(root);
    BuildLoadingScreen(root);
    rv::SceneObject& fader = BuildFader(root);
    BuildPopup(root);
    auto& manager = root.Add<UIManager>();
    manager.fader = &fader;
    // The menu's ear, for its clicks and its music.
    SceneMusic::Add(world, std::string(rv::clips::MusicMenu)).Object().Add<rv::AudioListener>();
}

}  // namespace game
