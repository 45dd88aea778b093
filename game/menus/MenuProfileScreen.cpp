/*
 * Builds the profile screen's widgets and hands them to a UIProfileScreen component on the same
 * object. That component is added first, because the sections after it fill in its pointers: the
 * player's card, the career counters and the region picker. Avatar choices are created here, one
 * per icon the controller holds, and report back by their number. Region flags are not: the
 * component receives an empty grid and a function that builds one flag button.
 */
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/WidgetFactory.h"
#include "game/art/PictureNames.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/ChoiceHighlight.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UIItemRegion.h"
#include "game/menus/UIProfileScreen.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/NamePrompt.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;
namespace art = rv::art::pictures;

namespace {

// Returns the count, which is the part that changes; the caption is left to itself. With `at.x` of
// 110 the caption spans 10 to 210 and the count 215 to 275, which is where the second column's
// caption, centred on 375, begins.
rv::Text& Counter(rv::SceneObject& panel, const std::string& name, const std::string& caption, glm::vec2 at) {
    // The caption's box is centred on `at`, the count right of it.
    Label(Widget(panel, name + "Caption", {0.0f, 1.0f}, at, {200.0f, 32.0f}).Object(), caption, 22,
          rv::Align::Left, palette::kMuted, true);
    return Label(Widget(panel, name, {0.0f, 1.0f}, {at.x + 135.0f, at.y}, {60.0f, 32.0f}).Object(), "0", 26,
                 rv::Align::Right, palette::kText, true);
}

// Turns a bare object into one region choice. The size matches the cells of the region grid, and
// the outline is handed to UIItemRegion as its mark for the chosen state.
void FlagButton(rv::SceneObject& root) {
    // A thumb's height: the flag keeps its shape inside.
    root.Add<rv::WidgetRect>().sizeOffset = {120.0f, kThumb};
    root.Add<rv::Image>().keepAspect = true;
    root.Add<rv::Button>();
    root.Add<UIItemRegion>().chosen = &ChoiceOutline(root, "Chosen", 5.0f);
}

// Adds one entry to `profile.icons` per avatar, in list order, so an icon's place there equals the
// number its button sends to OnIconChange. Calling this twice for one profile would append a
// second set and break that match.
void BuildAvatarChoices(rv::SceneObject& panel, UIProfileScreen& profile,
                        const std::vector<std::string>& avatars) {
    // Five a row, a thumb each; the rows scroll under the caption.
    constexpr float kStep = kThumb + 8.0f;
    // Five cells, four gaps of 8 and two paddings of 4 need 5 * kThumb + 40 units; this width is 5
    // * kThumb + 48, so a row fits with 8 to spare. Change the columns, spacing or padding and
    // this sum must follow.
    rv::ScrollViewParts view = rv::CreateScrollView(panel, "scrl_Avatars", {5.0f * kStep + 8.0f, 300.0f});
    rv::WidgetRect& area = *view.scroll->Object().Get<rv::WidgetRect>();
    // Hung from the card's bottom edge: 12 units up and 300 high, the area ends at 312, just under
    // the caption's box, which starts at 317.
    area.anchorBottomLeft = area.anchorTopRight = {0.5f, 0.0f};
    area.placementPoint = {0.5f, 0.0f};
    area.anchoredPosition = {0.0f, 12.0f};
    view.scroll->horizontal = false;
    rv::SceneObject& grid = view.content->Object();
    grid.name = "pnl_Avatars";
    auto& layout = grid.Add<rv::GridLayout>();
    layout.cellSize = {kThumb, kThumb};
    layout.spacing = {8.0f, 8.0f};
    layout.padding = {4.0f, 4.0f, 4.0f, 4.0f};
    layout.constraint = rv::GridConstraint::FixedColumns;
    layout.constraintCount = 5;
    layout.childAlign = rv::Align::Top;
    // The content grows with its rows, which gives the scroll view something to scroll: 12 avatars
    // make three rows.
    grid.Add<rv::FitToContent>().verticalFit = rv::FitMode::PreferredSize;
    rv::Ref<UIProfileScreen> target(&profile);
    for (size_t i = 0; i < avatars.size(); ++i) {
        rv::SceneObject& choice =
            Widget(grid, "Avatar" + std::to_string(i), {0.5f, 0.5f}, {0.0f, 0.0f}, {kThumb, kThumb}).Object();
        // The ring comes before the face so that the face lies over it. The face is inset by 6
        // units, which leaves the gold showing only as a border when the ring is on.
        rv::SceneObject& ring = Filling(choice, "Ring").Object();
        Frame(ring, art::kButtonGold);
        ring.SetOn(false);
        Paint(Filling(choice, "Face", 6.0f).Object(), palette::kWhite, avatars[i]);
        rv::Button& button = choice.Add<rv::Button>();
        // Copied into the handler, so each button keeps its own number after the loop has moved
        // on.
        const int number = static_cast<int>(i);
        button.clicked.Connect([target, number] {
            if (UIProfileScreen* p = target.Get()) p->OnIconChange(number);
        });
        auto& highlight = choice.Add<ChoiceHighlight>();
        highlight.ring = &ring;
        profile.icons.emplace_back(&highlight);
    }
}

}  // namespace

UIScreen& BuildProfileScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "ProfileScreen", UIScreenType::Profile);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "PROFILE");
    BackButton(screen);
    // Must exist before the avatar choices are built, since their buttons keep a reference to it.
    auto& profile = object.Add<UIProfileScreen>();

    // Left: the player's card, name, avatar choices.
    rv::SceneObject& card =
        Widget(object, "pnl_Player", {0.0f, 0.0f}, {340.0f, 306.0f}, {640.0f, 584.0f}).Object();
    Frame(card, art::kPanel);
    profile.currentIcon =
        &Paint(Widget(card, "currentIcon", {0.0f, 1.0f}, {100.0f, -100.0f}, {128.0f, 128.0f}).Object(),
               palette::kWhite);
    profile.img_Region =
        &Paint(Widget(card, "img_Region", {0.0f, 1.0f}, {275.0f, -190.0f}, {90.0f, 60.0f}).Object(),
               palette::kWhite);
    profile.img_Region->keepAspect = true;
    Label(Widget(card, "NameCaption", {0.0f, 1.0f}, {430.0f, -46.0f}, {400.0f, 30.0f}).Object(), "YOUR NAME",
          22, rv::Align::Left, palette::kMuted, true);
    rv::TextEntry& name = TextInput(card, "playerName", "", kPlayerNameMaxLength, {0.0f, 1.0f},
                                    {430.0f, -106.0f}, {400.0f, 72.0f});
    // A name stays on a single line; the box has the height for one row of text.
    if (rv::Text* t = name.textComponent.Get()) t->wrap = false;
    if (rv::Text* t = name.placeholder.Get()) t->wrap = false;
    profile.playerName = &name;
    Label(Widget(card, "AvatarCaption", {0.5f, 0.0f}, {0.0f, 332.0f}, {580.0f, 30.0f}).Object(),
          "CHOOSE AN AVATAR", 22, rv::Align::Left, palette::kMuted, true);
    BuildAvatarChoices(card, profile, scene.controller.avatarIcons);

    // Right top: the career counters.
    rv::SceneObject& stats =
        Widget(object, "pnl_Stats", {1.0f, 1.0f}, {-300.0f, -227.0f}, {560.0f, 210.0f}).Object();
    Frame(stats, art::kPanel);
    // The builder keeps no hold on the counters: each shows "0" until something writes through
    // these pointers.
    profile.txt_Kills = &Counter(stats, "txt_Kills", "KILLS", {110.0f, -36.0f});
    profile.txt_Headshots = &Counter(stats, "txt_Headshots", "HEADSHOTS", {375.0f, -36.0f});
    profile.txt_TotalTDMMatches = &Counter(stats, "txt_TotalTDMMatches", "TDM PLAYED", {110.0f, -86.0f});
    profile.txt_TotalTDMWins = &Counter(stats, "txt_TotalTDMWins", "TDM WON", {110.0f, -132.0f});
    profile.txt_TotalTDMLost = &Counter(stats, "txt_TotalTDMLost", "TDM LOST", {110.0f, -178.0f});
    profile.txt_TotalVsMatches = &Counter(stats, "txt_TotalVsMatches", "VS PLAYED", {375.0f, -86.0f});
    profile.txt_TotalVsWins = &Counter(stats, "txt_TotalVsWins", "VS WON", {375.0f, -132.0f});
    profile.txt_TotalVsLost = &Counter(stats, "txt_TotalVsLost", "VS LOST", {375.0f, -178.0f});

    // Right bottom: the regions, a scrolling grid of flags.
    rv::SceneObject& regions =
        Widget(object, "pnl_RegionPicker", {1.0f, 0.0f}, {-300.0f, 194.0f}, {560.0f, 360.0f}).Object();
    Frame(regions, art::kPanel);
    Label(Widget(regions, "RegionCaption", {0.5f, 1.0f}, {0.0f, -26.0f}, {520.0f, 30.0f}).Object(), "REGION",
          22, rv::Align::Left, palette::kMuted, true);
    rv::ScrollViewParts view = rv::CreateScrollView(regions, "scrl_Regions", {530.0f, 300.0f});
    view.viewport->Object().Get<rv::WidgetRect>();
    rv::WidgetRect& root = *view.scroll->Object().Get<rv::WidgetRect>();
    root.anchorBottomLeft = root.anchorTopRight = {0.5f, 0.0f};
    root.placementPoint = {0.5f, 0.0f};
    root.anchoredPosition = {0.0f, 10.0f};
    auto& grid = view.content->Object().Add<rv::GridLayout>();
    // The same size as FlagButton gives its root. Four across take 4 * 120 + 3 * 8 + 2 * 4 = 512
    // of the view's 530 units.
    grid.cellSize = {120.0f, kThumb};
    grid.spacing = {8.0f, 8.0f};
    grid.constraint = rv::GridConstraint::FixedColumns;
    grid.constraintCount = 4;
    grid.padding = {4.0f, 4.0f, 4.0f, 4.0f};
    grid.childAlign = rv::Align::Top;
    view.content->Object().Add<rv::FitToContent>().verticalFit = rv::FitMode::PreferredSize;
    // The grid is left empty here; the component gets both the place for the flags and the means
    // to make them.
    profile.pnl_Regions = &view.content->Object();
    profile.itemRegion = {"UIItemRegion", FlagButton};
    profile.screen = &screen;
    return screen;
}

}  // namespace game
