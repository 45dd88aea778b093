/*
 * Builds the map selection screen, with one tile per map in a centred row. For each map
 * BuildEpisodeScreen works out the position, the unlock terms and the name of the map before it;
 * BuildTile makes the widgets and wires them into a UIGameEpisode. The tiles are then listed in
 * UIEpisodeSelection in the order of the maps. Each tile carries both an open and a locked panel,
 * built in the open state with no progress.
 */
#include <array>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/MenuTable.h"
#include "game/menus/UIEpisodeSelection.h"
#include "game/menus/UIGameEpisode.h"
#include "game/menus/UIModeSelection.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

// Expects x as the tile's centre, counted from the middle of the parent. An empty previous name
// marks the first map, which has none before it.
UIGameEpisode& BuildTile(rv::SceneObject& parent, const MapContent& map, const EpisodeUnlock& unlock,
                         const std::string& previous, float x) {
    // Widget names use the index from 0, while the caption counts from 1: the tile "btn_Episode0"
    // reads "MAP 1".
    const std::string n = std::to_string(map.index);
    rv::Button& button =
        Button(parent, "btn_Episode" + n, "", {0.5f, 0.5f}, {x, 0.0f}, {380.0f, 470.0f}, pictures::kPanel);
    // The button's own object is the tile, so the whole card can be pressed and the parts below
    // are its children.
    rv::SceneObject& tile = button.Object();
    auto& episode = tile.Add<UIGameEpisode>();
    episode.episodeAttributes = {map.name, map.index, unlock.thersoldValue, unlock.videosCount, true};
    episode.previousEpisodeName = previous;
    episode.btn_Episode = &button;
    Paint(Widget(tile, "img_Picture", {0.5f, 1.0f}, {0.0f, -95.0f}, {344.0f, 160.0f}).Object(),
          palette::kWhite, "spr_Episode_" + MapThemePicture(map.theme));
    Label(Widget(tile, "MapNumber", {0.5f, 1.0f}, {0.0f, -190.0f}, {344.0f, 30.0f}).Object(),
          "MAP " + std::to_string(map.index + 1), 22, rv::Align::Center, palette::kMuted, true);
    episode.txt_EpisodeName =
        &Label(Widget(tile, "txt_EpisodeName", {0.5f, 1.0f}, {0.0f, -220.0f}, {344.0f, 40.0f}).Object(),
               map.name, 32, rv::Align::Center, palette::kAccent, true);

    rv::SceneObject& open =
        Widget(tile, "pnl_UnLocked", {0.5f, 0.0f}, {0.0f, 80.0f}, {344.0f, 130.0f}).Object();
    episode.pnl_UnLocked = &open;
    rv::SceneObject& groove = Widget(open, "BarBack", {0.5f, 0.5f}, {0.0f, 10.0f}, {300.0f, 26.0f}).Object();
    Frame(groove, pictures::kBarBack);
    rv::Image& fill =
        Paint(Filling(groove, "img_Complete", 3.0f).Object(), palette::kAccent, pictures::kBarFill);
    // The fill type and direction are what let SetFillFraction show progress along the bar. It
    // starts at 0 to agree with the "0%" below.
    fill.type = rv::ImageType::Fill;
    fill.fillStyle = rv::FillStyle::Horizontal;
    fill.SetFillFraction(0.0f);
    episode.img_Complete = &fill;
    episode.txt_CompletePercentage =
        &Label(Widget(open, "txt_CompletePercentage", {0.5f, 0.5f}, {0.0f, -34.0f}, {300.0f, 40.0f}).Object(),
               "0%", 32, rv::Align::Center, palette::kText, true);

    // Covers the open panel: from the tile's bottom edge it reaches from 5 to 231, the other from
    // 15 to 145. Only one of the two should be on at a time.
    rv::SceneObject& locked =
        Widget(tile, "pnl_Locked", {0.5f, 0.0f}, {0.0f, 118.0f}, {364.0f, 226.0f}).Object();
    Frame(locked, pictures::kPanel, {1.0f, 1.0f, 1.0f, 0.9f});
    episode.pnl_Locked = &locked;
    episode.txt_Info =
        &Label(Widget(locked, "txt_Info", {0.5f, 1.0f}, {0.0f, -58.0f}, {352.0f, 100.0f}).Object(), "", 16,
               rv::Align::Center, palette::kText);
    // Being a child of the locked panel, the button appears and disappears with it.
    episode.btn_Unlock = &Button(locked, "btn_Unlock" + n, "WATCH VIDEO", {0.5f, 0.0f}, {0.0f, 60.0f},
                                 {250.0f, kThumb}, pictures::kButtonPurple);
    // Switched off after its children are in place, so a new tile shows the open panel.
    locked.SetOn(false);
    return episode;
}

}  // namespace

UIScreen& BuildEpisodeScreen(MenuScene& scene) {
    UIScreen& screen =
        MenuScreen(scene.root, "EnvironmentSelectionScreen", UIScreenType::EnvironmentSelection);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, "SELECT MAP");
    BackButton(screen);
    auto& selection = object.Add<UIEpisodeSelection>();
    // Takes the value the scene holds at this moment, so whatever fills scene.modeSelection has to
    // run before this builder.
    selection.modeSelection = scene.modeSelection;
    const auto& maps = scene.content.maps;
    const float spacing = 410.0f;
    // Centres the row: three maps start at -410 and end at 410, four start at -615. Tiles are 380
    // wide, which leaves 30 between them. The test for an empty list is needed because size() is
    // unsigned, and 0 - 1 would wrap to a huge number.
    const float first = -spacing * static_cast<float>(maps.size() > 0 ? maps.size() - 1 : 0) / 2.0f;
    for (size_t i = 0; i < maps.size(); ++i) {
        // Links each map to the one before it by name, so the order of the content's maps is also
        // the order of the chain.
        const std::string previous = i > 0 ? maps[i - 1].name : std::string();
        // Loaded content holds one unlock per map; content put together by
        // hand may not, and then the map opens as the first one does.
        const auto& unlocks = scene.content.menu.episodes;
        const EpisodeUnlock unlock = i < unlocks.size() ? unlocks[i] : EpisodeUnlock{};
        selection.episodes.emplace_back(
            &BuildTile(object, maps[i], unlock, previous, first + spacing * static_cast<float>(i)));
    }
    // Anchored to the screen's lower right corner, apart from the row, so its place does not
    // depend on the number of maps.
    selection.btn_Next = &Button(object, "btn_Next", "NEXT", {1.0f, 0.0f}, {-150.0f, 62.0f}, {240.0f, kThumb},
                                 pictures::kButtonGreen);
    return screen;
}

}  // namespace game
