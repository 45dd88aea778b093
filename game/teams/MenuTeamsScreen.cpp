/*
 * Builds the team lobby: two columns of member rows with a versus label between them and a line of
 * text below. The screen's object carries a TDMTeams component, and the builders hand it
 * references to the rows and the text, so it can fill them later. Nothing here fills a row.
 */
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/menus/MainMenuController.h"
#include "game/teams/MemberItem.h"
#include "game/teams/TDMTeams.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/UILoading.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

// Both columns use this count, so teamA and teamB get the same number of rows.
constexpr int kRowsPerTeam = 5;

// Creates a row with its widgets wired into a MemberItem. The row and its skull marker are
// switched off separately, so turning the row on does not show the member as dead.
MemberItem& Row(rv::SceneObject& parent, const std::string& name, float y) {
    rv::SceneObject& row = Widget(parent, name, {0.5f, 1.0f}, {0.0f, y}, {480.0f, 78.0f}).Object();
    Frame(row, pictures::kPanelLight, {1.0f, 1.0f, 1.0f, 0.35f});
    auto& item = row.Add<MemberItem>();
    item.flag =
        &Paint(Widget(row, "flag", {0.0f, 0.5f}, {50.0f, 0.0f}, {66.0f, 44.0f}).Object(), palette::kWhite);
    item.avatar =
        &Paint(Widget(row, "avatar", {0.0f, 0.5f}, {130.0f, 0.0f}, {64.0f, 64.0f}).Object(), palette::kWhite);
    item.name = &Label(Widget(row, "name", {0.0f, 0.5f}, {330.0f, 0.0f}, {300.0f, 44.0f}).Object(), "", 28,
                       rv::Align::Left, palette::kText, true);
    rv::SceneObject& dead = Widget(row, "dead", {1.0f, 0.5f}, {-40.0f, 0.0f}, {44.0f, 44.0f}).Object();
    Paint(dead, palette::kWhite, "spr_Skull");
    dead.SetOn(false);
    item.dead = &dead;
    row.SetOn(false);
    return item;
}

// Appends its rows to `rows`, which is the line-up's own list, in order from top to bottom.
void Team(rv::SceneObject& object, const std::string& name, const std::string& title, float x,
          std::vector<rv::Ref<MemberItem>>& rows, const glm::vec4& color) {
    rv::SceneObject& column = Widget(object, name, {0.5f, 0.5f}, {x, -10.0f}, {520.0f, 520.0f}).Object();
    Frame(column, pictures::kPanel);
    Label(Widget(column, "Title", {0.5f, 1.0f}, {0.0f, -36.0f}, {500.0f, 50.0f}).Object(), title, 34,
          rv::Align::Center, color, true);
    // Rows are 78 high and 88 apart, leaving a gap of 10: the first sits at -110, the second at
    // -198, the fifth at -462.
    for (int i = 0; i < kRowsPerTeam; ++i)
        rows.emplace_back(
            &Row(column, name + "Row" + std::to_string(i), -110.0f - 88.0f * static_cast<float>(i)));
}

}  // namespace

UIScreen& BuildTeamsScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "TDMTeamsScreen", UIScreenType::TDMTeams);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "TEAM DEATH MATCH");
    auto& lineUp = object.Add<TDMTeams>();
    // Must come before the first Team call, which takes the column's title from playerTeam.name.
    lineUp.playerTeam = scene.content.teams.playerTeam;
    lineUp.timer = 3;
    lineUp.loading = scene.loading;
    Team(object, "TeamA", lineUp.playerTeam.name, -300.0f, lineUp.teamA, {0.45f, 0.75f, 1.0f, 1.0f});
    Label(Widget(object, "Versus", {0.5f, 0.5f}, {0.0f, -10.0f}, {90.0f, 60.0f}).Object(), "VS", 40,
          rv::Align::Center, palette::kAccent, true);
    Team(object, "TeamB", "Opponents", 300.0f, lineUp.teamB, {1.0f, 0.45f, 0.4f, 1.0f});
    lineUp.txt_Dtails =
        &Label(Widget(object, "txt_Dtails", {0.5f, 0.0f}, {0.0f, 50.0f}, {800.0f, 56.0f}).Object(), "", 38,
               rv::Align::Center, palette::kAccent, true);
    return screen;
}

}  // namespace game
