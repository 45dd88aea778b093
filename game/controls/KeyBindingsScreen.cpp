/*
 * Builds the keys page in code: a dark backdrop that carries the KeyBindingsPage component, a
 * panel with a title, a grid of rows, and the DEFAULTS and DONE buttons. The row helper makes the
 * button and its state text; the text is handed to the page, which fills it in on Refresh, and the
 * click is wired to a method of the page. The screen is left switched off until Open.
 */
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controls/KeyBindingsPage.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

// Rows a thumb high (9 mm on a 6-inch phone), three columns of five under a
// top bar of DEFAULTS, the title and DONE; all of it from the panel's top.
constexpr glm::vec2 kRow{370.0f, kThumb};
// A row is 370 wide, which leaves a gap of 20 between columns.
constexpr float kColumnStep = 390.0f;
constexpr float kRowStep = kThumb + 8.0f;
constexpr float kTopBar = -10.0f - kThumb * 0.5f;
// One thumb height and a gap of 8 below the top bar; y falls as rows go down.
constexpr float kFirstRow = kTopBar - kThumb - 8.0f;
// The 14 actions and the mouse row fill three columns of five exactly. One more row would start a
// fourth column at x = 780, so adding an action means changing this layout.
constexpr size_t kRowsPerColumn = 5;

}  // namespace

KeyBindingsPage& BuildKeyBindingsPage(rv::SceneObject& parent) {
    rv::SceneObject& screen = Filling(parent, "scrnKeys").Object();
    Paint(screen, {0.0f, 0.0f, 0.0f, 0.85f});  // takes the presses meant for the screen below
    auto& page = screen.Add<KeyBindingsPage>();
    page.screen.Reset(&screen);

    rv::SceneObject& panel = Filling(screen, "pnl_Keys", 10.0f).Object();
    Frame(panel, pictures::kPanel);
    Label(Widget(panel, "txt_Title", kTop, {0.0f, kTopBar}, {400.0f, 50.0f}).Object(), "KEYS", 36,
          rv::Align::Center, palette::kAccent, true);
    // The click handlers hold this Ref and test it on each click, so they don't depend on a raw
    // pointer to the page.
    rv::Ref<KeyBindingsPage> ref(&page);
    // One row: its caption on the left, its state on the right.
    auto row = [&panel](size_t i, const std::string& name, const std::string& caption) {
        // The division is on whole numbers, before the cast: row 7 gives column 1 and x = 0, and 7
        // % 5 puts it third from the top. Row 14, the mouse switch, lands at x = 390 in the fifth
        // place.
        const float x = (static_cast<float>(i / kRowsPerColumn) - 1.0f) * kColumnStep;
        const float y = kFirstRow - static_cast<float>(i % kRowsPerColumn) * kRowStep;
        rv::Button& button = Button(panel, name, "", kTop, {x, y}, kRow, pictures::kButtonGrey);
        Label(Widget(button.Object(), "txt_Action", kLeft, {130.0f, 0.0f}, {240.0f, kRow.y}).Object(),
              caption, 24, rv::Align::Left, palette::kText, true);
        rv::Text& state =
            Label(Widget(button.Object(), "txt_Key", kRight, {-90.0f, 0.0f}, {160.0f, kRow.y}).Object(), "",
                  24, rv::Align::Right, palette::kAccent, true);
        return std::pair<rv::Button*, rv::Text*>{&button, &state};
    };
    const auto actions = KeyChoices::Actions();
    for (size_t i = 0; i < actions.size(); ++i) {
        auto [button, key] =
            row(i, "btn_Key_" + std::string(actions[i].name), std::string(actions[i].caption));
        // Added in table order, because the page finds a row's text by the action's index.
        page.txt_Keys.emplace_back(key);
        // No click sound here; the page plays it once a key has been accepted.
        button->clicked.Connect([ref, i] {
            if (KeyBindingsPage* p = ref.Get()) p->Listen(i);
        });
    }
    auto [mouse, mouseState] = row(actions.size(), "btn_MouseTouch", "MOUSE AS FINGER");
    page.txt_MouseTouch.Reset(mouseState);
    mouse->clicked.Connect([ref] {
        if (KeyBindingsPage* p = ref.Get()) p->ToggleMouseTouch();
        GameConfiguration::PlayButtonSound();
    });
    Button(panel, "btn_KeysDefaults", "DEFAULTS", kTop, {-kColumnStep, kTopBar}, {300.0f, kThumb},
           pictures::kButtonGrey)
        .clicked.Connect([ref] {
            if (KeyBindingsPage* p = ref.Get()) p->ResetToDefaults();
            GameConfiguration::PlayButtonSound();
        });
    Button(panel, "btn_KeysDone", "DONE", kTop, {kColumnStep, kTopBar}, {300.0f, kThumb})
        .clicked.Connect([ref] {
            if (KeyBindingsPage* p = ref.Get()) p->Close();
            GameConfiguration::PlayButtonSound();
        });
    // Open switches it on and fills in the captions, which are empty until then.
    screen.SetOn(false);
    return page;
}

}  // namespace game
