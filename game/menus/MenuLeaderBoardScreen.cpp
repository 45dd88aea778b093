/*
 * Builds the leaderboard screen and wires it to a LeaderBoardController, which is added to the
 * screen's own object and given pointers to the widgets it drives. The three tabs, their outlines
 * and the three ranking lists share the indices 0 to 2, and a tab press passes its index to
 * ShowLeaderBoard. No list rows are built here: the controller gets a template whose builder
 * function makes one. The player's own row goes through the same RowParts, so both kinds of row
 * have the same fields. The lists, the notices and the player's row start switched off.
 */
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeHints.h"
#include "engine/ui/VBoxLayout.h"
#include "engine/ui/WidgetFactory.h"
#include "game/art/PictureNames.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/ChoiceHighlight.h"
#include "game/menus/LeaderBoardController.h"
#include "game/menus/UILeaderBoardItem.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;
namespace art = rv::art::pictures;

namespace {

// The address the connection test fetches unless --set leaderboardTestLink=URL says otherwise.
constexpr const char* kDefaultTestLink = "https://www.debian.org/";
// Shared by the row template and the scroll view, which adds 16 for the column's 8 + 8 of side
// padding.
constexpr float kRowWidth = 960.0f;
constexpr float kRowHeight = 60.0f;

// One row's parts on `root`, which is `width` wide.
void RowParts(rv::SceneObject& root, float width) {
    auto& row = root.Add<UILeaderBoardItem>();
    // Widgets are placed by their centre, measured from the middle of the root, while the offsets
    // below count from its left edge. In a 960 wide row `left` is -480, so the rank, at 8 and 140
    // wide, is centred at -480 + 8 + 70 = -402.
    const float left = -width * 0.5f;
    auto text = [&](const char* name, float x, float w, rv::Align align, int size, const glm::vec4& colour) {
        rv::Text& t =
            Label(Widget(root, name, {0.5f, 0.5f}, {left + x + w * 0.5f, 0.0f}, {w, 44.0f}).Object(), "",
                  size, align, colour, true);
        t.wrap = false;
        return &t;
    };
    // Room for the player's own rank, up to seven figures.
    row.txt_Rank = text("txt_Rank", 8.0f, 140.0f, rv::Align::Center, 26, palette::kText);
    row.img_Flag =
        &Paint(Widget(root, "img_Flag", {0.5f, 0.5f}, {left + 190.0f, 0.0f}, {66.0f, 44.0f}).Object(),
               palette::kWhite);
    row.img_Flag->keepAspect = true;
    row.img_Avatar =
        &Paint(Widget(root, "img_Avatar", {0.5f, 0.5f}, {left + 260.0f, 0.0f}, {50.0f, 50.0f}).Object(),
               palette::kWhite);
    // The name takes what the fixed columns leave. At width 960 it is 425 wide and ends at 730, 10
    // short of the points, which run from 740 to 940; in the 1000 wide player's row it grows to
    // 465.
    row.txt_Name = text("txt_Name", 305.0f, width - 305.0f - 230.0f, rv::Align::Left, 26, palette::kText);
    row.txt_Points = text("txt_Points", width - 220.0f, 200.0f, rv::Align::Right, 28, palette::kText);
}

// RowParts puts no WidgetRect on its root, so the template adds one first; the player's row gets
// its own from Widget.
void RowTemplate(rv::SceneObject& root) {
    root.Add<rv::WidgetRect>().sizeOffset = {kRowWidth, kRowHeight};
    // The column sets its children's heights, so the row states its height as a layout hint too,
    // not just in its rect.
    root.Add<rv::SizeHints>().heightHint = kRowHeight;
    Frame(root, art::kPanel, {0.8f, 0.85f, 0.95f, 1.0f});
    RowParts(root, kRowWidth);
}

rv::SceneObject& Notice(rv::SceneObject& parent, const std::string& name, const std::string& text) {
    rv::SceneObject& panel = Widget(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 180.0f}).Object();
    Frame(panel, art::kPanel);
    Label(Filling(panel, "txt_" + name, 20.0f).Object(), text, 32, rv::Align::Center, palette::kText, true);
    panel.SetOn(false);
    return panel;
}

}  // namespace

UIScreen& BuildLeaderBoardScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "LeaderBoardScreen", UIScreenType::LeaderBoard);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "LEADERBOARD");
    BackButton(screen);
    auto& board = object.Add<LeaderBoardController>();
    board.screen = &screen;
    board.test_Link = rv::LaunchSettings::Read(scene.world, "leaderboardTestLink", kDefaultTestLink);
    board.spr_BG = {"spr_RankBG_1", "spr_RankBG_2", "spr_RankBG_3"};

    // The tabs and the refresh button under the title.
    const char* tabs[] = {"TALENT", "KILLS", "HEADSHOTS"};
    // The press handlers hold this Ref and test it at each press; if it gives null, the press just
    // plays the sound.
    rv::Ref<LeaderBoardController> target(&board);
    for (int i = 0; i < 3; ++i) {
        // Steps of 244 against a width of 236 leave 8 between tabs, with centres at -360, -116 and
        // 128. The last tab ends at 246, clear of REFRESH, which starts at 290.
        rv::Button& tab = Button(object, std::string("btn_") + tabs[i], tabs[i], {0.5f, 1.0f},
                                 {-360.0f + 244.0f * i, -176.0f}, {236.0f, kThumb}, art::kButtonBlue);
        // One size for the three, that of the longest word.
        tab.Object().FindChild("Text")->Get<rv::Text>()->fontSize = 27;
        board.tabMarks[static_cast<size_t>(i)] = &ChoiceOutline(tab.Object(), "Chosen");
        tab.clicked.Connect([target, i] {
            if (LeaderBoardController* b = target.Get()) b->ShowLeaderBoard(i);
            GameConfiguration::PlayButtonSound();
        });
    }
    rv::Button& refresh = Button(object, "btn_Refresh", "REFRESH", {0.5f, 1.0f}, {390.0f, -176.0f},
                                 {200.0f, kThumb}, art::kButtonGreen);
    refresh.clicked.Connect([target] {
        if (LeaderBoardController* b = target.Get()) b->Refresh();
        GameConfiguration::PlayButtonSound();
    });

    // The rankings: three lists, one shown in the scroll view at a time.
    rv::SceneObject& frame =
        Widget(object, "pnl_Rankings", {0.5f, 0.0f}, {0.0f, 318.0f}, {1000.0f, 340.0f}).Object();
    Frame(frame, art::kPanel);
    rv::ScrollViewParts view = rv::CreateScrollView(frame, "scrlView", {kRowWidth + 16.0f, 324.0f});
    board.scrlView = view.scroll;
    rv::WidgetRect& first = *view.content;
    for (int k = 0; k < 3; ++k) {
        rv::WidgetRect& list =
            k == 0 ? first : rv::CreateWidget(view.viewport->Object(), "Content" + std::to_string(k));
        if (k == 0) list.Object().name = "Content0";
        // Stretched across the top edge and placed by its top centre, so a list that gets taller
        // grows downward and its first row stays put.
        list.anchorBottomLeft = {0.0f, 1.0f};
        list.anchorTopRight = {1.0f, 1.0f};
        list.placementPoint = {0.5f, 1.0f};
        list.anchoredPosition = {0.0f, 0.0f};
        list.sizeOffset = {0.0f, 324.0f};
        auto& column = list.Object().Add<rv::VBoxLayout>();
        column.spacing = 6.0f;
        column.padding = {8.0f, 8.0f, 6.0f, 6.0f};
        // Rows keep their own width; the column stacks them from the top.
        column.sizeChildHeight = true;
        column.childAlign = rv::Align::Top;
        // The height follows the rows: ten of them need 10 * 60 + 9 * 6 + 12 of padding = 666
        // units, against the 324 the view shows.
        list.Object().Add<rv::FitToContent>().verticalFit = rv::FitMode::PreferredSize;
        list.Object().SetOn(false);
        board.pnl_ItemShowCase[static_cast<size_t>(k)] = &list;
    }
    board.item_LeaderBoard = {"UILeaderBoardItem", RowTemplate};

    // The player's own row, under the list.
    rv::SceneObject& player =
        Widget(object, "item_Player", {0.5f, 0.0f}, {0.0f, 100.0f}, {1000.0f, 72.0f}).Object();
    Frame(player, art::kButtonBlue);
    // Must match the width given to the widget above, because RowParts works out its columns from
    // this number and does not read the rect. It also adds the UILeaderBoardItem fetched below, so
    // it has to run before that.
    RowParts(player, 1000.0f);
    player.SetOn(false);
    board.item_Player = player.Get<UILeaderBoardItem>();

    board.loading = &Notice(frame, "loading", "Loading...");
    board.internetMessage =
        &Notice(frame, "internetMessage", "No internet connection. Check it, then press REFRESH.");
    return screen;
}

}  // namespace game
