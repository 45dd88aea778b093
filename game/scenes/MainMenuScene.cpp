#include "game/scenes/MainMenuScene.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/StockSounds.h"
#include "engine/runtime/World.h"
#include "engine/ui/HBoxLayout.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/SafeArea.h"
#include "game/art/AvatarArt.h"
#include "game/art/FlagArt.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UIModeSelection.h"
#include "game/store/WeaponStore.h"
#include "game/teams/TDMTeams.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/RandomBgImages.h"
#include "game/ui/SceneMusic.h"
#include "game/ui/UIElementAnimationController.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIScreen.h"
#include "game/ui/WidgetKit.h"

namespace game {

// The screens, one file each (Menu<Name>Screen.cpp), beside their controllers.
UIScreen& BuildMainScreen(MenuScene& scene);
UIScreen& BuildLoadingScreen(MenuScene& scene);
UIScreen& BuildEpisodeScreen(MenuScene& scene);
UIScreen& BuildModeScreen(MenuScene& scene);
UIScreen& BuildTeamsScreen(MenuScene& scene);
UIScreen& BuildStoreScreen(MenuScene& scene);
UIScreen& BuildSettingsScreen(MenuScene& scene);
UIScreen& BuildProfileScreen(MenuScene& scene);
UIScreen& BuildLeaderBoardScreen(MenuScene& scene);
UIScreen& BuildWeaponStoreScreen(MenuScene& scene);
UIScreen& BuildCompanionStoreScreen(MenuScene& scene);
UIScreen& BuildLevelSelectionScreen(MenuScene& scene);
UIScreen& BuildDailyRewardsScreen(MenuScene& scene);
UIScreen& BuildPlayerSelectionScreen(MenuScene& scene);
UIScreen& BuildOpenentSelectionScreen(MenuScene& scene);

using namespace kit;

namespace {

// Every screen of the menu, in the order they are built: the loading and mode
// screens come before the screens that use them, and the order is the order
// of the screen manager's list.
using ScreenBuilder = UIScreen& (*)(MenuScene&);
constexpr ScreenBuilder kMenuScreens[] = {
    BuildMainScreen,         BuildLoadingScreen,         BuildModeScreen,
    BuildEpisodeScreen,      BuildTeamsScreen,           BuildStoreScreen,
    BuildSettingsScreen,     BuildProfileScreen,         BuildLeaderBoardScreen,
    BuildWeaponStoreScreen,  BuildCompanionStoreScreen,  BuildLevelSelectionScreen,
    BuildDailyRewardsScreen, BuildPlayerSelectionScreen, BuildOpenentSelectionScreen,
};

UIScreen* FindScreen(rv::SceneObject& root, UIScreenType id) {
    for (UIScreen* screen : root.FindAll<UIScreen>(true))
        if (screen->screenID == id) return screen;
    return nullptr;
}

void BuildBackground(rv::World& world) {
    rv::SceneObject& canvas = Canvas(world, "BackgroundCanvas", 0);
    rv::SceneObject& backdrop = Filling(canvas, "Background").Object();
    auto& background = backdrop.Add<RandomBgImages>();
    background.img_CurrentBG = &Paint(backdrop, palette::kWhite);
    for (int i = 0; i < 3; ++i) background.spr_BGs.push_back(pictures::kMenuBackground + std::to_string(i));
    background.spr_UIBG = pictures::kUiBackground;
    background.spr_bgCampanion = pictures::kCompanionBackground;
}

// The mode selection opens the line-up of team matches through these two.
void WireLineUp(MenuScene& scene, UIScreen* teams) {
    scene.controller.modeSelection = scene.modeSelection;
    UIModeSelection* modes = scene.modeSelection;
    TDMTeams* lineUp = teams ? teams->Object().Get<TDMTeams>() : nullptr;
    if (!modes || !lineUp) return;
    rv::Ref<TDMTeams> ref(lineUp);
    modes->startLineUp = [ref] {
        if (TDMTeams* t = ref.Get()) t->Init();
    };
    modes->getTeams = [ref] {
        TDMTeams* t = ref.Get();
        return t ? t->GetTeams() : std::vector<std::vector<TDMMemberStats>>{};
    };
}

// The mode selection sends a player without the weapon a mode needs to the
// store, on that class.
void WireModeToStore(MenuScene& scene, UIScreen* weaponStore) {
    WeaponStore* store = weaponStore ? weaponStore->Object().Get<WeaponStore>() : nullptr;
    if (!scene.modeSelection || !store) return;
    rv::Ref<WeaponStore> ref(store);
    scene.modeSelection->openWeaponStore = [ref](WeaponType weaponClass) {
        WeaponStore* s = ref.Get();
        UIManager* ui = UIManager::Instance();
        if (!s || !ui) return;
        ui->GoToScreen(UIScreenType::WeaponSelection);
        s->ShowWeaponClass(weaponClass);
    };
}

// The weapon store's next step of a team match is the same line-up.
void WireStoreLineUp(UIScreen* weaponStore, UIScreen* teams) {
    WeaponStore* store = weaponStore ? weaponStore->Object().Get<WeaponStore>() : nullptr;
    TDMTeams* lineUp = teams ? teams->Object().Get<TDMTeams>() : nullptr;
    if (!store || !lineUp) return;
    rv::Ref<TDMTeams> ref(lineUp);
    store->startLineUp = [ref] {
        if (TDMTeams* t = ref.Get()) t->Init();
    };
}

// Starts switched off; UIManager gets its address, and MenuBot reads its on state as the sign that
// a popup is asked for.
rv::SceneObject& BuildFader(rv::SceneObject& root) {
    rv::SceneObject& fader = Filling(root, "Fader").Object();
    Paint(fader, palette::kShade);
    fader.SetOn(false);
    return fader;
}

void BuildPopup(rv::SceneObject& root) {
    rv::SceneObject& object = Widget(root, "Popup", {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 380.0f}).Object();
    // Centred, it reaches a notch only on a screen far narrower than a phone's.
    object.Add<rv::SafeArea>();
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

    rv::SceneObject& row = Widget(object, "Buttons", {0.5f, 0.0f}, {0.0f, 70.0f}, {640.0f, kThumb}).Object();
    auto& layout = row.Add<rv::HBoxLayout>();
    layout.spacing = 28.0f;
    layout.childAlign = rv::Align::Center;
    for (int i = 1; i <= 3; ++i)
        Button(row, "Button" + std::to_string(i), "", {0.5f, 0.5f}, {0.0f, 0.0f}, {190.0f, kThumb});

    object.Add<UIPopup>();
}

MainMenuController& BuildController(rv::World& world, const GameContent& content) {
    auto& controller = world.CreateObject("MainMenuController").Add<MainMenuController>();
    for (const std::string& country : rv::art::FlagCountries())
        controller.countryFlags.push_back(rv::art::FlagPictureName(country));
    for (int i = 0; i < rv::art::kAvatarCount; ++i)
        controller.avatarIcons.push_back(rv::art::AvatarPictureName(i));
    controller.botsName = content.teams.botNames;
    controller.gameWeapons = content.weapons;
    controller.mapCount = static_cast<int>(std::max<size_t>(1, content.maps.size()));
    return controller;
}

// The menu's ear and its music, on the object the settings screen switches.
void BuildListener(rv::World& world) {
    rv::SceneObject& ear = world.CreateObject("MainCamera");
    ear.tag = "MainCamera";
    ear.Add<rv::AudioListener>();
    auto& music = ear.Add<rv::AudioSource>();
    music.clip = "music_Menu";
    music.loop = true;
    music.playOnEnable = true;
}

}  // namespace

void BuildMainMenuScene(rv::World& world, const GameContent& content) {
    BuildBackground(world);
    BuildListener(world);
    MainMenuController& controller = BuildController(world, content);
    rv::SceneObject& canvas = Canvas(world, "Canvas", 1);
    rv::SceneObject& root = Filling(canvas, "UIRoot").Object();
    MenuScene scene{world, content, root, controller};
    // Screens first, then the overlay, then the popup on top of it all.
    for (ScreenBuilder build : kMenuScreens) build(scene);
    UIScreen* teams = FindScreen(root, UIScreenType::TDMTeams);
    UIScreen* weaponStore = FindScreen(root, UIScreenType::WeaponSelection);
    WireLineUp(scene, teams);
    WireStoreLineUp(weaponStore, teams);
    WireModeToStore(scene, weaponStore);
    FitButtonCaptions(root);
    rv::SceneObject& fader = BuildFader(root);
    BuildPopup(root);
    auto& manager = root.Add<UIManager>();
    manager.fader = &fader;
    for (rv::SceneObject* owner : scene.backKeyOwners) manager.backKeyOwners.emplace_back(owner);
    // The menu's ear, for its clicks and its music.
    SceneMusic::Add(world, std::string(rv::clips::MusicMenu)).Object().Add<rv::AudioListener>();
}

}  // namespace game
