/*
 * Sets up a small menu for tests that build a screen by hand, with tables short enough that the
 * expected sprites and out-of-range indices are easy to see. The controller's tables are filled
 * before the batch closes. Values that GameConfiguration carries along are static and outlive the
 * world, so they are cleared on the way in and again on the way out.
 */
#pragma once
#include <string>
#include <vector>

#include "game/menus/MainMenuController.h"
#include "tests/game/ui/UiTestSupport.h"

namespace game::test {

// A menu with the player's screens and the main menu's controller holding
// small tables: three flags, two avatars, one bot name.
struct MenusWorld : UiWorld {
    Menu menu;
    MainMenuController* controller = nullptr;

    MenusWorld() {
        GameConfiguration::ClearCarriedValues();
        menu = BuildMenu(world, {UIScreenType::MainMenu, UIScreenType::Settings, UIScreenType::Profile,
                                 UIScreenType::LeaderBoard});
        world.BeginBatch();
        rv::SceneObject& object = world.CreateObject("MainMenuController");
        auto& c = object.Add<MainMenuController>();
        c.countryFlags = {"spr_Flag_A", "spr_Flag_B", "spr_Flag_C"};
        c.avatarIcons = {"spr_Avatar_00", "spr_Avatar_01"};
        // With one name to draw from, the bots on the leaderboard have a name that a test can
        // foresee.
        c.botsName = {"Bot"};
        world.EndBatch();
        controller = &c;
    }
    ~MenusWorld() { GameConfiguration::ClearCarriedValues(); }

    UIScreen& ScreenOf(UIScreenType type) { return *menu.Screen(type); }
    rv::SceneObject& On(UIScreenType type) { return ScreenOf(type).Object(); }
    std::string PopupTitle() const { return menu.popup->title ? menu.popup->title->text : ""; }
};

}  // namespace game::test
