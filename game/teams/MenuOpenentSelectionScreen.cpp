/*
 * Builds the opponents screen: a panel of names, a back button and a button to the lobby. The
 * names are not known at build time, so the label starts empty and a handler on OnShow fills it
 * from the TDMTeams component.
 */
#include "engine/runtime/SceneObject.h"
#include "game/core/GameConfiguration.h"
#include "game/teams/TDMTeams.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

// The opponents of a team death match, shown when the weapon is chosen for
// one; the line-up is drawn meanwhile and the lobby follows.
UIScreen& BuildOpenentSelectionScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "OpenentSelectionScreen", UIScreenType::OpenentSelection);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "OPPONENTS");
    BackButton(screen);
    rv::SceneObject& panel =
        Widget(object, "pnl_Opponents", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 400.0f}).Object();
    Frame(panel, pictures::kPanel);
    rv::Text& names =
        Label(Filling(panel, "txt_OpponentNames", 30.0f).Object(), "", 30, rv::Align::Center, palette::kText);
    rv::Button& lobby = Button(object, "btn_Lobby", "TO THE LOBBY", {1.0f, 0.0f}, {-180.0f, 62.0f},
                               {300.0f, kThumb}, pictures::kButtonGreen);
    screen.ButtonToScreenList.push_back({&lobby, UIScreenType::TDMTeams});
    rv::Ref<rv::Text> namesRef(&names);
    rv::World* world = &scene.world;
    screen.OnShow.Connect([namesRef, world] {
        // Looked up on each show, so this screen can be built before the one that adds TDMTeams.
        // Without a line-up the old text stays.
        TDMTeams* lineUp = world->FindComponent<TDMTeams>(true);
        rv::Text* t = namesRef.Get();
        if (!t || !lineUp) return;
        std::string text = "You will face the best of:\n";
        // Five names go on a line: index 0 gets no separator, 1 to 4 a comma and space, and 5 a
        // comma and line break.
        for (size_t i = 0; i < lineUp->availableOpenentTeam.members.size(); ++i)
            text += (i ? (i % 5 == 0 ? ",\n" : ", ") : "") + lineUp->availableOpenentTeam.members[i];
        t->text = text;
    });
    return screen;
}

}  // namespace game
