/*
 * Supplies the common parts of the menu's screens: the full-size screen object, its title and back
 * button, and a plain note screen made from them. FitButtonCaptions works on buttons that already
 * exist, so it has to run after the screens under its root are built.
 */
#include <algorithm>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/WidgetRect.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

UIScreen& MenuScreen(rv::SceneObject& root, const std::string& name, UIScreenType id, bool shown) {
    rv::SceneObject& object = Filling(root, name).Object();
    // Out of the notch: the backdrop behind still fills the screen.
    object.Add<rv::SafeArea>();
    // The group's three values and the screen's visibility all start from `shown` and must agree:
    // a hidden screen keeps its object, so it must be clear and also leave the pointer to the
    // screens around it.
    auto& group = object.Add<rv::OpacityGroup>();
    group.opacity = shown ? 1.0f : 0.0f;
    group.sensitive = shown;
    group.blocksPointer = shown;
    auto& screen = object.Add<UIScreen>();
    screen.screenID = id;
    screen.canvasGroup = &group;
    screen.visibility = shown;
    return screen;
}

rv::Text& ScreenTitle(rv::SceneObject& screen, const std::string& title) {
    return Headline(screen, "txt_ScreenTitle", title, 56, {0.5f, 1.0f}, {0.0f, -62.0f}, {860.0f, 80.0f},
                    rv::Align::Center);
}

rv::Button& BackButton(UIScreen& screen) {
    rv::Button& back = Button(screen.Object(), "btn_Back", "BACK", {0.0f, 1.0f}, {110.0f, -62.0f},
                              {180.0f, kThumb}, pictures::kButtonGrey);
    screen.backButton = &back;
    return back;
}

UIScreen& BuildTitledShell(MenuScene& scene, const std::string& name, UIScreenType id,
                           const std::string& title, const std::string& note) {
    UIScreen& screen = MenuScreen(scene.root, name, id);
    rv::SceneObject& object = screen.Object();
    ScreenTitle(object, title);
    BackButton(screen);
    rv::SceneObject& panel =
        Widget(object, "pnl_Note", {0.5f, 0.5f}, {0.0f, -20.0f}, {760.0f, 220.0f}).Object();
    Frame(panel, pictures::kPanel);
    Label(Filling(panel, "txt_Note", 24.0f).Object(), note, 30, rv::Align::Center, palette::kText);
    return screen;
}

void FitButtonCaptions(rv::SceneObject& root) {
    for (rv::Button* button : root.FindAll<rv::Button>(true)) {
        const auto* rect = button->Get<rv::WidgetRect>();
        rv::SceneObject* caption = button->Object().FindChild("Text");
        rv::Text* text = caption ? caption->Get<rv::Text>() : nullptr;
        // Buttons without a rect or a caption are passed over; the test for empty text also keeps
        // the division below from having a zero divisor.
        if (!rect || !text || text->text.empty()) continue;
        // Bold capitals run about 0.78 of the size wide.
        const float chars = static_cast<float>(text->text.size());
        // Leaves 28 units of the width free. A button 180 wide reading "BACK" gives (180 - 28) /
        // (0.78 * 4) = 48.7, so its caption may be at most 48.
        const float fit = (rect->sizeOffset.x - 28.0f) / (0.78f * chars);
        // Takes the smaller of the present size and the fit, but no less than 16. Twenty letters
        // at width 180 would fit at 9 and get 16, so a long caption can still be wider than its
        // button.
        text->fontSize = std::max(16, std::min(text->fontSize, static_cast<int>(fit)));
    }
}

}  // namespace game
