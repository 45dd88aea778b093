/*
 * Builds the player's card once and refills it whenever the screen is shown. The build step lays
 * out empty labels and pictures, then a strip with one page per game mode. The OnShow handler
 * reads the controller and the stored game values and writes them into those widgets, so this code
 * updates nothing while the screen stays open. The handler works on copies and Ref handles,
 * because the builder's locals are gone by the time it runs.
 */
#include <vector>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/SizeHints.h"
#include "game/art/TileArt.h"
#include "game/core/GameConfiguration.h"
#include "game/core/ModeTable.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UIModeSelection.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/UIMoveablePanel.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;
using GC = GameConfiguration;

namespace {

// The clip window, the pages and their width hints share this size, so one page covers the window
// exactly.
constexpr glm::vec2 kPageSize{820.0f, 110.0f};

// One mode's line of the career strip: where it stands on every map.
struct ModePage {
    UIGameMode mode;
    // Checked before it is written to, since the list of pages lives on in the OnShow handler,
    // apart from the widgets.
    rv::Ref<rv::Text> standing;
};

// Joins one entry per map into a single line, such as "Map 1: 3/10    Map 2: locked". The required
// mode is looked up by its position in `modes`, so the list must keep the order that
// completeLevelsModeIndex counts in.
std::string Standing(const ModePage& page, const std::vector<UIGameMode>& modes, int maps) {
    std::string line;
    for (int map = 0; map < maps; ++map) {
        const UIGameMode& mode = page.mode;
        std::string state;
        // A mode that asks for no completed levels is open on every map. Otherwise the required
        // mode's progress on this same map decides: with a count of 5, a stored 4 leaves it locked
        // and 5 opens it. An index outside the list also leaves it locked, as there is no progress
        // to compare.
        bool open = mode.completeLevelsCount <= 0;
        if (!open && mode.completeLevelsModeIndex >= 0 &&
            static_cast<size_t>(mode.completeLevelsModeIndex) < modes.size())
            open = GC::GetGameIntegerGameValue(UIModeSelection::ProgressKey(
                       modes[static_cast<size_t>(mode.completeLevelsModeIndex)].name, map)) >=
                   mode.completeLevelsCount;
        if (!open)
            state = "locked";
        else if (mode.levels.empty())
            state = "open";
        else
            state =
                std::to_string(GC::GetGameIntegerGameValue(UIModeSelection::ProgressKey(mode.name, map))) +
                "/" + std::to_string(mode.levels.size());
        line += (map ? "    " : "") + std::string("Map ") + std::to_string(map + 1) + ": " + state;
    }
    return line;
}

// Under the figures, a strip that pages by itself through the modes, one
// at a time, each with its standing on every map.
std::vector<ModePage> BuildCareerStrip(rv::SceneObject& card, const std::vector<UIGameMode>& modes) {
    rv::SceneObject& window = Widget(card, "pnl_Career", {0.5f, 0.0f}, {0.0f, 80.0f}, kPageSize).Object();
    Frame(window, pictures::kPanelLight, {1.0f, 1.0f, 1.0f, 0.25f});
    window.Add<rv::ClipArea>().showClipPicture = true;
    // As wide as all the pages side by side: five modes make 5 * 820 = 4100 units.
    rv::WidgetRect& strip = Widget(window, "pnl_CareerPages", {0.0f, 0.5f}, {0.0f, 0.0f},
                                   {kPageSize.x * static_cast<float>(modes.size()), kPageSize.y});
    // Pinned by its left edge to the window's left edge, so the first page starts in view; pinned
    // by its middle, half the strip would hang off to the left.
    strip.placementPoint = {0.0f, 0.5f};
    auto& panel = strip.Object().Add<UIMoveablePanel>();
    panel.axis = MovingAxis::x;
    panel.speed = 0.35f;
    std::vector<ModePage> pages;
    const std::vector<std::string>& pictureNames = rv::art::ModeNames();
    for (size_t i = 0; i < modes.size(); ++i) {
        // Pages are placed by their centres, hence the half: 410, 1230, 2050 and so on.
        rv::WidgetRect& page = Widget(strip.Object(), "Page" + std::to_string(i), {0.0f, 0.5f},
                                      {kPageSize.x * (static_cast<float>(i) + 0.5f), 0.0f}, kPageSize);
        page.Object().Add<rv::SizeHints>().widthHint = kPageSize.x;
        // A negative index turns into a huge number here and fails the size test below, so such a
        // mode simply gets no picture.
        const size_t art = static_cast<size_t>(modes[i].index);
        if (art < pictureNames.size()) {
            rv::Image& icon =
                Paint(Widget(page.Object(), "img_Mode", {0.0f, 0.5f}, {56.0f, 0.0f}, {72.0f, 90.0f}).Object(),
                      palette::kWhite, "spr_Mode_" + pictureNames[art]);
            icon.keepAspect = true;
        }
        Label(Widget(page.Object(), "txt_Mode", {0.0f, 1.0f}, {440.0f, -32.0f}, {660.0f, 40.0f}).Object(),
              modes[i].name, 30, rv::Align::Left, palette::kAccent, true);
        ModePage entry{modes[i], nullptr};
        entry.standing = &Label(
            Widget(page.Object(), "txt_Standing", {0.0f, 0.0f}, {440.0f, 32.0f}, {660.0f, 36.0f}).Object(),
            "", 24, rv::Align::Left, palette::kText);
        pages.push_back(std::move(entry));
    }
    return pages;
}

}  // namespace

// The player's card, opened from the profile strip: who they are and what
// they have done.
UIScreen& BuildPlayerSelectionScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "PlayerSelectionScreen", UIScreenType::PlayerSelection);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "PLAYER");
    BackButton(screen);
    rv::SceneObject& card =
        Widget(object, "pnl_Card", {0.5f, 0.5f}, {0.0f, -20.0f}, {900.0f, 460.0f}).Object();
    Frame(card, pictures::kPanel);
    rv::Image& avatar =
        Paint(Widget(card, "img_Avatar", {0.0f, 1.0f}, {130.0f, -130.0f}, {180.0f, 180.0f}).Object(),
              palette::kWhite);
    rv::Image& flag = Paint(
        Widget(card, "img_Flag", {0.0f, 1.0f}, {130.0f, -280.0f}, {120.0f, 80.0f}).Object(), palette::kWhite);
    rv::Text& name = Label(Widget(card, "txt_Name", {0.0f, 1.0f}, {520.0f, -60.0f}, {560.0f, 56.0f}).Object(),
                           "", 44, rv::Align::Left, palette::kAccent, true);
    rv::Text& figures =
        Label(Widget(card, "txt_Figures", {0.0f, 1.0f}, {520.0f, -250.0f}, {560.0f, 300.0f}).Object(), "", 30,
              rv::Align::TopLeft, palette::kText);
    const std::vector<UIGameMode> modes = MenuModes(scene.content.modes);
    const std::vector<ModePage> pages = BuildCareerStrip(card, modes);
    const int maps = scene.controller.mapCount;
    rv::Ref<MainMenuController> controller(&scene.controller);
    rv::Ref<rv::Image> avatarRef(&avatar), flagRef(&flag);
    rv::Ref<rv::Text> nameRef(&name), figuresRef(&figures);
    // Captures by value: the mode list, the pages and the map count stay as they were at build
    // time, and only the stored figures are read afresh.
    screen.OnShow.Connect([=] {
        MainMenuController* c = controller.Get();
        if (!c) return;
        if (rv::Image* a = avatarRef.Get()) a->sprite = c->GetPlayerAvatar();
        if (rv::Image* f = flagRef.Get()) f->sprite = c->GetPlayerFlag();
        if (rv::Text* t = nameRef.Get())
            t->text = c->GetPlayerName().empty() ? "Soldier" : c->GetPlayerName();
        auto n = [](const std::string& key) { return std::to_string(GC::GetGameIntegerGameValue(key)); };
        if (rv::Text* t = figuresRef.Get())
            t->text = "Level " + n(GC::gamePlayerLevel) + "   (" + n(GC::gamePlayerPerksPoints) + "/" +
                      n(GC::gamePlayerTotalPerkPoints) + " perk points)\nKills " + n(GC::gameKillsKey) +
                      "\nHeadshots " + n(GC::gameHeadShotsKey) + "\nTeam matches " +
                      n(GC::gameTotalTDMMatches) + ", won " + n(GC::gameTotalTDMWins) + "\nGold " +
                      n(GC::gameGoldKey);
        // Progress made since the last visit may have unlocked a mode, so each line is worked out
        // again from the stored values.
        for (const ModePage& page : pages)
            if (rv::Text* t = page.standing.Get()) t->text = Standing(page, modes, maps);
    });
    return screen;
}

}  // namespace game
