#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;
using GC = GameConfiguration;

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
    rv::Ref<MainMenuController> controller(&scene.controller);
    rv::Ref<rv::Image> avatarRef(&avatar), flagRef(&flag);
    rv::Ref<rv::Text> nameRef(&name), figuresRef(&figures);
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
    });
    return screen;
}

}  // namespace game
