/*
 * Builds the widget trees that the UI suites run against. UiWorld supplies a fixed-step world with
 * its widget layer, BuildMenu fills a world with a canvas, screens, fader, manager and optionally
 * the popup from AddPopup, and Menu hands back plain pointers to them. The objects belong to the
 * world, so those pointers are good only while it lives.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/UIElementAnimationController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIScreen.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// A headless world with the widget layer, an in-memory store and one empty
// scene, on a fixed step of 1/60 s.
struct UiWorld : rv::test::HeadlessWorld {
    UiWorld() : HeadlessWorld({.seed = 7, .frameSeconds = kFrame}) {}
    // Initialized after the base class is complete, so the widget layer is there before a derived
    // fixture's own members, such as a menu, are built.
    rv::UISystem& ui = AddUI();
};

// A popup laid out as the popup expects to find its parts.
inline UIPopup& AddPopup(rv::SceneObject& parent) {
    rv::WidgetRect& rect = rv::CreateWidget(parent, "Popup", {600.0f, 300.0f});
    rv::SceneObject& popup = rect.Object();
    popup.Add<rv::OpacityGroup>().opacity = 0.0f;
    popup.localScale = glm::vec3(0.0f);
    auto& animator = popup.Add<UIElementAnimationController>();
    animator.SetEnabled(false);
    rv::SceneObject& frame = rv::CreateWidget(popup, "Frame", {600.0f, 300.0f}).Object();
    frame.Add<rv::Image>();
    rv::SceneObject& header = rv::CreateWidget(frame, "Header", {600.0f, 60.0f}).Object();
    rv::CreateWidget(header, "Title", {600.0f, 60.0f}).Object().Add<rv::Text>();
    rv::CreateWidget(popup, "Description", {560.0f, 120.0f}).Object().Add<rv::Text>();
    rv::SceneObject& row = rv::CreateWidget(popup, "Buttons", {600.0f, 60.0f}).Object();
    for (int i = 0; i < 3; ++i) {
        rv::WidgetRect& b = rv::CreateWidget(row, "Button" + std::to_string(i + 1), {160.0f, 60.0f});
        // Gives x = -200, 0 and 200 for i = 0, 1 and 2; buttons 160 wide then leave gaps of 40.
        b.anchoredPosition = {-200.0f + 200.0f * static_cast<float>(i), -100.0f};
        b.Object().Add<rv::Image>();
        b.Object().Add<rv::Button>();
        rv::CreateWidget(b.Object(), "Text", {160.0f, 60.0f}).Object().Add<rv::Text>();
    }
    // Added last, when the parts it finds by name are in place.
    return popup.Add<UIPopup>();
}

// A menu root: a canvas, the manager's object with one screen per type (the
// first shown, the rest hidden), the dimming overlay and a popup.
struct Menu {
    UIManager* manager = nullptr;
    std::vector<UIScreen*> screens;
    rv::SceneObject* fader = nullptr;
    UIPopup* popup = nullptr;

    // Gives null for a type that the menu was not built with; of two screens with the same type,
    // the first is found.
    UIScreen* Screen(UIScreenType type) const {
        for (UIScreen* s : screens)
            if (s->screenID == type) return s;
        return nullptr;
    }
};

inline Menu BuildMenu(rv::World& world, const std::vector<UIScreenType>& types, bool withPopup = true) {
    Menu menu;
    world.BeginBatch();
    rv::Canvas& canvas = rv::CreateCanvas(world, "Canvas");
    rv::WidgetRect& root = rv::CreateWidget(canvas.Object(), "UIRoot");
    root.Stretch();
    bool first = true;
    for (UIScreenType type : types) {
        rv::WidgetRect& rect = rv::CreateWidget(root.Object(), MemberName(type) + "Screen");
        rect.Stretch();
        auto& group = rect.Object().Add<rv::OpacityGroup>();
        group.opacity = first ? 1.0f : 0.0f;
        // Touches follow the opacity: the first screen takes them, while the hidden ones,
        // stretched over the same root, must not.
        group.sensitive = group.blocksPointer = first;
        auto& screen = rect.Object().Add<UIScreen>();
        screen.screenID = type;
        menu.screens.push_back(&screen);
        first = false;
    }
    rv::WidgetRect& fader = rv::CreateWidget(root.Object(), "Fader");
    fader.Stretch();
    fader.Object().Add<rv::Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
    fader.Object().SetOn(false);
    menu.fader = &fader.Object();
    if (withPopup) menu.popup = &AddPopup(root.Object());
    // Comes after the screens, fader and popup, and on their common parent, so the tree below it
    // already exists; its fader is set before the batch ends.
    menu.manager = &root.Object().Add<UIManager>();
    menu.manager->fader = &fader.Object();
    world.EndBatch();
    return menu;
}

inline float Alpha(const UIScreen* screen) {
    return screen->canvasGroup->opacity;
}

}  // namespace game::test
