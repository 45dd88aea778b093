#include "engine/runtime/SceneObject.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetFactory.h"
#include "game/core/ModeTable.h"
#include "game/menus/UILevelItem.h"
#include "game/menus/UIModeSelection.h"
#include "game/menus/UISuperPowerChoice.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/UILoading.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

// A level's cell: its button and the highlight around it, with room between
// neighbours.
constexpr glm::vec2 kLevelCell{kThumb + 12.0f, kThumb + 8.0f};
constexpr float kBottomHeight = 200.0f;
// The level list's edges, from the screen's bottom and top.
constexpr float kLevelsBottom = 44.0f + kBottomHeight + 6.0f;
constexpr float kLevelsTop = 62.0f + kThumb * 1.5f + 8.0f + 48.0f;

// One level button: its cell, the part that moves up or down, the highlight,
// the number, the lock and the reward badge.
void BuildLevelItem(rv::SceneObject& root) {
    root.Add<rv::WidgetRect>();
    auto& item = root.Add<UILevelItem>();
    rv::SceneObject& moved = Filling(root, "itemLevel").Object();
    item.itemLevel = &moved;
    // The highlight stays inside the cell, off the neighbours' buttons.
    rv::SceneObject& glow =
        Widget(moved, "anim", {0.5f, 0.5f}, {0.0f, 0.0f}, {kThumb + 8.0f, kThumb + 4.0f}).Object();
    Frame(glow, pictures::kButtonGold);
    glow.SetOn(false);
    item.anim = &glow;
    rv::Button& button =
        Button(moved, "btn_Level", "", {0.5f, 0.5f}, {0.0f, 0.0f}, {kThumb, kThumb}, pictures::kButtonBlue);
    item.btn_Level = &button;
    item.txt_LevelIndex = button.Object().FindChild("Text")->Get<rv::Text>();
    item.txt_LevelIndex->fontSize = 38;
    rv::SceneObject& lock = Filling(button.Object(), "pnl_Locked", 2.0f).Object();
    Frame(lock, pictures::kButtonGrey, {0.24f, 0.26f, 0.3f, 1.0f});
    Paint(Widget(lock, "Lock", {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f}).Object(), palette::kWhite,
          "spr_Lock");
    item.pnl_Locked = &lock;
    rv::SceneObject& bonus =
        Widget(moved, "pnl_Bonus", {1.0f, 1.0f}, {-14.0f, -12.0f}, {36.0f, 36.0f}).Object();
    Paint(bonus, palette::kWhite, "spr_Gift");
    bonus.SetOn(false);
    item.pnl_Bonus = &bonus;
}

rv::Text& Figure(rv::SceneObject& parent, const std::string& name, const std::string& caption, glm::vec2 at) {
    Label(
        Widget(parent, name + "Caption", {0.0f, 0.0f}, at + glm::vec2(0.0f, 22.0f), {200.0f, 28.0f}).Object(),
        caption, 20, rv::Align::Left, palette::kMuted, true);
    return Label(Widget(parent, name, {0.0f, 0.0f}, at - glm::vec2(0.0f, 10.0f), {200.0f, 38.0f}).Object(),
                 "", 32, rv::Align::Left, palette::kAccent, true);
}

}  // namespace

UIScreen& BuildModeScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "ModeSelectionScreen", UIScreenType::ModeSelection);
    rv::SceneObject& object = screen.Object();
    BackButton(screen);
    auto& modes = object.Add<UIModeSelection>();
    // The title fills the top bar between the back button and the super power.
    modes.txt_ModeTittle =
        &Label(Widget(object, "txt_ModeTittle", {0.0f, 1.0f}, {462.0f, -62.0f}, {480.0f, 80.0f}).Object(), "",
               54, rv::Align::Center, palette::kAccent, true);

    // The super power the player takes into the mission, beside the kit they
    // carry; each press takes the next one.
    rv::Button& power = Button(object, "btn_SuperPower", "", {1.0f, 1.0f}, {-460.0f, -62.0f},
                               {232.0f, kThumb}, pictures::kButtonPurple);
    power.Object().FindChild("Text")->Get<rv::Text>()->fontSize = 30;
    Label(Widget(power.Object(), "txt_SuperPowerCaption", {0.5f, 1.0f}, {0.0f, -16.0f}, {200.0f, 22.0f})
              .Object(),
          "SUPER POWER", 16, rv::Align::Center, palette::kWhite, true);
    modes.pnl_SuperPower = &power.Object();
    auto& choice = object.Add<UISuperPowerChoice>();
    choice.btn_SuperPower = &power;
    for (const SuperPowerEntry& entry : scene.content.mission.superPowers) choice.names.push_back(entry.name);

    // The kits and grenades the player carries into the mission.
    rv::SceneObject& kit =
        Widget(object, "pnl_Kit", {1.0f, 1.0f}, {-180.0f, -62.0f}, {320.0f, 76.0f}).Object();
    Frame(kit, pictures::kPanel);
    Paint(Widget(kit, "GrenadeIcon", {0.0f, 0.5f}, {36.0f, 0.0f}, {44.0f, 44.0f}).Object(), palette::kWhite,
          "spr_Grenade");
    modes.txt_Grenades =
        &Label(Widget(kit, "txt_Grenades", {0.0f, 0.5f}, {110.0f, 0.0f}, {90.0f, 44.0f}).Object(), "0", 30,
               rv::Align::Left, palette::kText, true);
    Paint(Widget(kit, "MedKitIcon", {0.0f, 0.5f}, {186.0f, 0.0f}, {44.0f, 44.0f}).Object(), palette::kWhite,
          "spr_MedKit");
    modes.txt_MediKits =
        &Label(Widget(kit, "txt_MediKits", {0.0f, 0.5f}, {260.0f, 0.0f}, {90.0f, 44.0f}).Object(), "0", 30,
               rv::Align::Left, palette::kText, true);

    // The modes in one row of tabs under the top bar, each over its highlight,
    // which keeps off its neighbours.
    modes.gameModes = MenuModes(scene.content.modes);
    for (size_t m = 0; m < modes.gameModes.size(); ++m)
        for (size_t l = 0; l < modes.gameModes[m].levels.size(); ++l)
            for (const MapContent& map : scene.content.maps)
                modes.gameModes[m].levels[l].briefings.push_back(
                    scene.content.briefings.For(scene.content.modes, static_cast<int>(m), l, map));
    const float tabStep = 204.0f;
    const float tabY = -62.0f - kThumb - 8.0f;
    float x =
        -tabStep * 0.5f * static_cast<float>(modes.gameModes.size() > 0 ? modes.gameModes.size() - 1 : 0);
    for (UIGameMode& mode : modes.gameModes) {
        rv::SceneObject& glow =
            Widget(object, "objAnim" + mode.name, kTop, {x, tabY}, {tabStep, kThumb + 12.0f}).Object();
        Frame(glow, pictures::kButtonGold);
        glow.SetOn(false);
        mode.objAnim = &glow;
        rv::Button& tab =
            Button(object, "btn_Mode" + mode.name, mode.name, kTop, {x, tabY}, {tabStep - 8.0f, kThumb});
        // One size for every tab, that of the longest name.
        tab.Object().FindChild("Text")->Get<rv::Text>()->fontSize = 23;
        mode.btn_Mode = &tab.Object();
        // A locked mode's button is greyed over and carries a lock; it still
        // takes a press, which tells what opens the mode.
        rv::SceneObject& locked = Filling(*mode.btn_Mode.Get(), "objLocked").Object();
        Frame(locked, pictures::kButtonGrey, {0.16f, 0.18f, 0.21f, 0.72f});
        // In the corner, clear of the longest caption.
        Paint(Widget(locked, "Lock", {1.0f, 1.0f}, {-18.0f, -18.0f}, {28.0f, 28.0f}).Object(),
              palette::kWhite, "spr_Lock");
        locked.SetOn(false);
        mode.objLocked = &locked;
        x += tabStep;
    }

    rv::SceneObject& stats =
        Widget(object, "pnl_ModeStats", kTop, {0.0f, tabY - kThumb * 0.5f - 24.0f}, {940.0f, 40.0f}).Object();
    Label(Widget(stats, "Caption", {0.0f, 0.5f}, {90.0f, 0.0f}, {180.0f, 38.0f}).Object(), "CLEARED", 26,
          rv::Align::Left, palette::kMuted, true);
    rv::SceneObject& groove = Widget(stats, "BarBack", {0.5f, 0.5f}, {20.0f, 0.0f}, {520.0f, 28.0f}).Object();
    Frame(groove, pictures::kBarBack);
    rv::Image& fill =
        Paint(Filling(groove, "img_LevelCompleteBar", 3.0f).Object(), palette::kAccent, pictures::kBarFill);
    fill.type = rv::ImageType::Fill;
    fill.fillStyle = rv::FillStyle::Horizontal;
    fill.SetFillFraction(0.0f);
    modes.img_LevelCompleteBar = &fill;
    modes.txt_ModeLevels =
        &Label(Widget(stats, "txt_ModeLevels", {1.0f, 0.5f}, {-90.0f, 0.0f}, {160.0f, 40.0f}).Object(), "",
               32, rv::Align::Right, palette::kText, true);
    modes.pnl_ModeStats = &stats;

    // The levels between the figures and the bottom panel, eight a row; the
    // list scrolls where the screen is too short for all three rows and
    // stretches to show them whole where it is tall enough (4:3).
    rv::ScrollViewParts view = rv::CreateScrollView(object, "scrl_Levels", {kLevelCell.x * 8.0f, 0.0f});
    rv::WidgetRect& area = *view.scroll->Object().Get<rv::WidgetRect>();
    area.anchorBottomLeft = {0.5f, 0.0f};
    area.anchorTopRight = {0.5f, 1.0f};
    area.anchoredPosition = {0.0f, (kLevelsBottom - kLevelsTop) * 0.5f};
    area.sizeOffset = {kLevelCell.x * 8.0f, -(kLevelsBottom + kLevelsTop)};
    view.scroll->horizontal = false;
    rv::SceneObject& levels = view.content->Object();
    levels.name = "pnl_Levels";
    auto& grid = levels.Add<rv::GridLayout>();
    grid.cellSize = kLevelCell;
    grid.constraint = rv::GridConstraint::FixedColumns;
    grid.constraintCount = 8;
    levels.Add<rv::FitToContent>().verticalFit = rv::FitMode::PreferredSize;
    modes.pnl_Levels = &levels;
    modes.itemLevel = rv::Template{"itemLevel", BuildLevelItem};
    modes.yPos = {3.0f, -3.0f};

    rv::SceneObject& bottom = Widget(object, "pnl_Bottom", {0.5f, 0.0f}, {0.0f, 44.0f + kBottomHeight * 0.5f},
                                     {960.0f, kBottomHeight})
                                  .Object();
    Frame(bottom, pictures::kPanel);
    modes.txt_LevelDescription = &Label(
        Widget(bottom, "txt_LevelDescription", {0.0f, 1.0f}, {350.0f, -22.0f}, {660.0f, 36.0f}).Object(), "",
        25, rv::Align::Left, palette::kText, true);
    // The mission radio's words for this map, under the level's title and
    // clear of the play button.
    modes.txt_LevelBriefing =
        &Label(Widget(bottom, "txt_LevelBriefing", {0.0f, 1.0f}, {350.0f, -60.0f}, {660.0f, 36.0f}).Object(),
               "", 17, rv::Align::Left, palette::kMuted, false);
    modes.txt_LevelPP = &Figure(bottom, "txt_LevelPP", "PERK POINTS", {130.0f, 66.0f});
    modes.txt_LevelMinimumReward = &Figure(bottom, "txt_LevelMinimumReward", "REWARD", {340.0f, 66.0f});
    modes.img_Weapon =
        &Paint(Widget(bottom, "img_Weapon", {0.0f, 0.0f}, {600.0f, 68.0f}, {200.0f, 68.0f}).Object(),
               palette::kWhite);
    modes.txt_WeaponType =
        &Label(Widget(bottom, "txt_WeaponType", {0.0f, 0.0f}, {600.0f, 18.0f}, {200.0f, 30.0f}).Object(), "",
               22, rv::Align::Center, palette::kMuted, true);
    // The weapon the mission hands, along the panel's foot under the figures.
    modes.txt_MissionWeapon =
        &Label(Widget(bottom, "txt_MissionWeapon", {0.0f, 0.0f}, {252.0f, 17.0f}, {460.0f, 26.0f}).Object(),
               "", 18, rv::Align::Left, palette::kMuted, true);
    // Over the weapon picture, which it hides: the mission would not hand that weapon.
    rv::Button& getWeapon = Button(bottom, "btn_GetWeapon", "GET ONE", {0.0f, 0.0f}, {600.0f, 60.0f},
                                   {200.0f, kThumb}, pictures::kButtonBlue);
    getWeapon.Object().SetOn(false);
    modes.btn_GetWeapon = &getWeapon;
    modes.btn_Play = &Button(bottom, "btn_Play", "PLAY", {1.0f, 0.5f}, {-124.0f, 0.0f}, {220.0f, 120.0f},
                             pictures::kButtonGreen);
    modes.pnl_Bottom = &bottom;
    modes.sprWeapons = {"sil_Weapon_sniper_Barrett_M82", "sil_Weapon_assault_AK47",
                        "sil_Weapon_heavy_M134_GAU_17"};

    rv::SceneObject& locked =
        Widget(object, "pnl_locked", {0.5f, 0.0f}, {0.0f, 330.0f}, {800.0f, 260.0f}).Object();
    Frame(locked, pictures::kPanel);
    Paint(Widget(locked, "LockIcon", {0.5f, 1.0f}, {0.0f, -60.0f}, {80.0f, 80.0f}).Object(), palette::kWhite,
          "spr_Lock");
    Label(Widget(locked, "txt_Locked", {0.5f, 0.5f}, {0.0f, -40.0f}, {720.0f, 110.0f}).Object(), "", 32,
          rv::Align::Center, palette::kText, true);
    locked.SetOn(false);
    modes.pnl_locked = &locked;

    modes.txt_Tips =
        &Label(Widget(object, "txt_Tips", {0.5f, 0.0f}, {0.0f, 22.0f}, {1200.0f, 36.0f}).Object(), "", 21,
               rv::Align::Center, palette::kMuted);
    modes.tips = scene.content.menu.tips;
    modes.loading = scene.loading;
    scene.modeSelection = &modes;
    rv::Ref<UIModeSelection> ref(&modes);
    rv::Ref<UISuperPowerChoice> chosen(&choice);
    screen.OnShow.Connect([ref, chosen] {
        if (UIModeSelection* m = ref.Get()) m->OnShown();
        if (UISuperPowerChoice* c = chosen.Get()) c->ShowChosen();
    });
    return screen;
}

}  // namespace game
