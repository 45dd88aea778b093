/*
 * Builds a screen with one progress row per game mode, and refills the rows whenever it is shown.
 * Building fixes the rows, their mode names and their level totals; the OnShow handler then reads
 * the selected map and the cleared counts from GameConfiguration. A change in progress therefore
 * appears at the next showing, while a change to the list of modes needs the screen rebuilt.
 */
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/UIModeSelection.h"
#include "game/scenes/MenuScreens.h"
#include "game/scenes/WidgetKit.h"

namespace game {

using namespace kit;

// The progress of every mode on the chosen map, opened from the map screen.
UIScreen& BuildLevelSelectionScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "LevelSelectionScreen", UIScreenType::LevelSelection);
    rv::SceneObject& object = screen.Object();
    rv::Text& title = ScreenTitle(object, "PROGRESS");
    BackButton(screen);
    // What the OnShow handler needs to refresh a row later. The widgets are held as Refs and
    // tested before use, since the handler may outlast them.
    struct Line {
        std::string mode;
        int levels;
        rv::Ref<rv::Text> count;
        rv::Ref<rv::Image> bar;
    };
    std::vector<Line> lines;
    // Rows are placed from the bottom edge upwards and step down by 84, leaving 14 between rows 70
    // high: 520, 436, 352.
    float y = 520.0f;
    for (const ModeEntry& mode : scene.content.modes) {
        rv::SceneObject& row =
            Widget(object, "Progress" + mode.name, {0.5f, 0.0f}, {0.0f, y}, {900.0f, 70.0f}).Object();
        Frame(row, pictures::kPanel);
        Label(Widget(row, "Mode", {0.0f, 0.5f}, {150.0f, 0.0f}, {260.0f, 44.0f}).Object(), mode.name, 30,
              rv::Align::Left, palette::kText, true);
        Line line{mode.name, static_cast<int>(mode.levels.size()), nullptr, nullptr};
        line.count = &Label(Widget(row, "Count", {1.0f, 0.5f}, {-90.0f, 0.0f}, {150.0f, 44.0f}).Object(), "",
                            30, rv::Align::Right, palette::kAccent, true);
        rv::SceneObject& groove =
            Widget(row, "BarBack", {0.5f, 0.5f}, {40.0f, 0.0f}, {380.0f, 24.0f}).Object();
        Frame(groove, pictures::kBarBack);
        rv::Image& fill = Paint(Filling(groove, "Fill", 3.0f).Object(), palette::kAccent, pictures::kBarFill);
        fill.type = rv::ImageType::Fill;
        fill.SetFillFraction(0.0f);
        line.bar = &fill;
        lines.push_back(line);
        y -= 84.0f;
    }
    rv::Ref<rv::Text> titleRef(&title);
    // The list is captured by value because the local one ends with this function.
    screen.OnShow.Connect([lines, titleRef] {
        const int map =
            GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameSelectedEnvironment);
        // The stored map number counts from zero, so map 0 is shown as 1.
        if (rv::Text* t = titleRef.Get()) t->text = "PROGRESS ON MAP " + std::to_string(map + 1);
        for (const Line& line : lines) {
            // The key combines mode and map, so a mode has separate progress on each map. With 3
            // of 12 levels cleared the row reads "3/12" and the bar is a quarter full; a mode
            // without levels reads "match" and skips the division by zero.
            const int cleared =
                GameConfiguration::GetGameIntegerGameValue(UIModeSelection::ProgressKey(line.mode, map));
            if (rv::Text* t = line.count.Get())
                t->text =
                    line.levels > 0 ? std::to_string(cleared) + "/" + std::to_string(line.levels) : "match";
            if (rv::Image* bar = line.bar.Get())
                bar->SetFillFraction(
                    line.levels > 0 ? static_cast<float>(cleared) / static_cast<float>(line.levels) : 0.0f);
        }
    });
    return screen;
}

}  // namespace game
