/*
 * Walks the menu's screens in a fixed order as one coroutine, each step awaited before the next
 * begins. Tour opens a screen with Visit, a Use step works its widgets and calls Report, and Back
 * returns to the main menu, where the next button is looked for. No step passes a result on: each
 * looks up the active screen afresh, so a missed press leaves a warning and the tour carries on.
 * Report is the check, as it writes a line only when the expected screen is in view.
 */
#include "game/bots/MenuTourBot.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/LeaderBoardController.h"
#include "game/menus/UIItemRegion.h"
#include "game/menus/UIModeSelection.h"
#include "game/scenes/MainMenuScene.h"
#include "game/store/CampanionStore.h"
#include "game/store/ItemCampanion.h"
#include "game/store/WeaponItem.h"
#include "game/store/WeaponStore.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIScreen.h"

namespace game {

using GC = GameConfiguration;

namespace {

// Seconds to wait for a screen before going on without it; running out is no error in itself.
constexpr float kSettleTimeout = 10.0f;

// Tests the root too, so a screen can be found by its own name as well as the widgets below it.
rv::SceneObject* Descendant(rv::SceneObject& root, const std::string& name) {
    return root.name == name ? &root : root.FindDescendant(name);
}

}  // namespace

// Returns null in any other scene. The caller can still set tourName, print or quitWhenDone on the
// result, since they are read only as the tour reaches them.
MenuTourBot* MenuTourBot::AttachIfMenuScene(rv::World& world, const std::string& screenshotDir) {
    if (world.ActiveSceneName() != kMainMenuSceneName) return nullptr;
    auto& bot = world.CreateObject("MenuTourBot").Add<MenuTourBot>();
    bot.screenshotDir = screenshotDir;
    return &bot;
}

void MenuTourBot::OnFirstFrame() {
    StartSequence(Tour());
}

void MenuTourBot::SaveScreenshot(const std::string& screen) {
    if (screenshotDir.empty()) return;
    rv::Renderer* renderer = GetWorld().GetSubsystem<rv::Renderer>();
    if (!renderer) return;
    // The folder error is not looked at; a picture that cannot be written is warned about by the
    // save below.
    std::error_code ec;
    std::filesystem::create_directories(screenshotDir, ec);
    const std::string path = (std::filesystem::path(screenshotDir) / (screen + ".png")).string();
    std::string error;
    if (!renderer->SaveScreenshot(path, error))
        rv::Log::Warning("[MenuTourBot] No picture of " + screen + ": " + error);
}

rv::UISystem* MenuTourBot::Ui() const {
    return GetWorld().GetSubsystem<rv::UISystem>();
}

// Null without a manager or an active screen; OnScreen then finds nothing and Press warns instead
// of tapping.
UIScreen* MenuTourBot::Active() const {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->GetActiveScreen() : nullptr;
}

rv::SceneObject* MenuTourBot::OnScreen(const std::string& name) const {
    UIScreen* screen = Active();
    return screen ? Descendant(screen->Object(), name) : nullptr;
}

// The extra text goes in unescaped before the closing brace, so it must begin with a comma and
// hold whole JSON members: ,"online":true gives {"screen":"<name>","online":true}.
void MenuTourBot::Report(UIScreenType screen, const std::string& extra) {
    const std::string name = MemberName(screen);
    // A line stands for a screen reached; a press that led elsewhere is said so instead.
    if (UIScreen* shown = Active(); !shown || shown->screenID != screen) {
        rv::Log::Warning("[MenuTourBot] Did not reach " + name + "; the screen shown is " +
                         (shown ? MemberName(shown->screenID) : std::string("none")) + ".");
        return;
    }
    const std::string line = "{\"screen\":\"" + name + "\"" + extra + "}";
    if (print) {
        print(line);
    } else {
        std::printf("%s\n", line.c_str());
        // Flushed per line so that a program reading the output through a pipe sees each screen as
        // it is reached.
        std::fflush(stdout);
    }
    SaveScreenshot(name);
}

// Returns the same way whether the screen came or the time ran out; the Report that follows tells
// the two apart. The lambda may hold waited by reference because the local lives in the
// coroutine's frame while it is suspended.
rv::Sequence MenuTourBot::Settle(UIScreenType screen) {
    float waited = 0.0f;
    co_await rv::WaitUntil([this, screen, &waited] {
        waited += GetTime().realDelta;
        UIScreen* s = Active();
        return (s && s->screenID == screen && !s->isFading) || waited > kSettleTimeout;
    });
    // Layout and the screens' first frames.
    co_await rv::NextFrame();
    co_await rv::NextFrame();
}

// Looks only on the active screen, so a name like btn_Back that other screens share means the one
// in view. The two frames after the tap give the press time to take effect before the next step
// looks.
rv::Sequence MenuTourBot::Press(const std::string& name) {
    rv::SceneObject* target = OnScreen(name);
    rv::UISystem* ui = Ui();
    rv::WidgetRect* rect = target ? target->Get<rv::WidgetRect>() : nullptr;
    if (!rect || !ui) {
        rv::Log::Warning("[MenuTourBot] Found no '" + name + "' to press on the screen shown.");
        co_return;
    }
    ui->Tap(rect->ScreenRect().Center());
    co_await rv::NextFrame();
    co_await rv::NextFrame();
}

// Settle runs even if the button was not found, so a failed press costs up to kSettleTimeout
// before the tour moves on.
rv::Sequence MenuTourBot::Visit(const std::string& button, UIScreenType screen) {
    co_await Press(button);
    co_await Settle(screen);
}

rv::Sequence MenuTourBot::Back(UIScreenType to) {
    co_await Press("btn_Back");
    co_await Settle(to);
}

rv::Sequence MenuTourBot::DismissPopup(const std::string& picture) {
    // The popup slides in; its first button is pressed once it is there.
    co_await rv::Wait(0.6f);
    UIManager* manager = UIManager::Instance();
    UIPopup* popup = manager ? manager->popup.Get() : nullptr;
    // The popup object alone does not show that one is up; a target scale above zero does. With
    // none up, nothing is pressed and only the waits pass.
    if (popup && popup->targetScale > 0.0f && popup->button1) {
        // Taken before the tap, which sends the popup away.
        if (!picture.empty()) SaveScreenshot(picture);
        if (rv::WidgetRect* rect = popup->button1->Object().Get<rv::WidgetRect>())
            Ui()->Tap(rect->ScreenRect().Center());
    }
    co_await rv::Wait(0.5f);
}

// Turns the wheel one step a frame and measures both rectangles again each time, since the target
// moves as the list scrolls. The cap of 200 turns ends the loop for a target that never fits
// inside the viewport.
rv::Sequence MenuTourBot::ScrollIntoView(rv::WidgetRect& target, rv::WidgetRect& viewport) {
    rv::UISystem* ui = Ui();
    for (int turn = 0; turn < 200; ++turn) {
        const rv::Rect t = target.ScreenRect(), v = viewport.ScreenRect();
        // The list's direction is judged by shape: a 900 by 300 viewport counts as horizontal,
        // while one of 500 by 300 counts as vertical because 500 is not above 600.
        const bool horizontal = v.Width() > v.Height() * 2.0f;
        float steps = 0.0f;
        // The wheel's sign is opposite on the two axes: past the far edge is -1 across but 1 down
        // the y axis. With a viewport from 0 to 400 and a target from 450 to 550 in y, the step is
        // 1 until the target's end is within 400.
        if (horizontal) {
            if (t.max.x > v.max.x) steps = -1.0f;
            if (t.min.x < v.min.x) steps = 1.0f;
        } else {
            if (t.min.y < v.min.y) steps = -1.0f;
            if (t.max.y > v.max.y) steps = 1.0f;
        }
        if (steps == 0.0f) break;
        ui->Scroll(v.Center(), {0.0f, steps});
        co_await rv::NextFrame();
    }
    co_await rv::NextFrame();
}

rv::Sequence MenuTourBot::UseProfile() {
    if (rv::SceneObject* field = OnScreen("playerName")) {
        co_await Press("playerName");
        // The press above comes first so that the field has the focus when the keys arrive. The
        // count is taken once, before any key is sent: a text of size five gets five Backspaces,
        // and an empty one none.
        if (rv::TextEntry* input = field->Get<rv::TextEntry>()) {
            for (size_t i = input->GetText().size(); i > 0; --i) Ui()->Key(rv::UIKey::Backspace);
        }
        Ui()->TextInput(tourName);
        Ui()->Key(rv::UIKey::Enter);
        co_await rv::NextFrame();
    }
    co_await Press("Avatar3");
    // The third flag of the region list.
    if (rv::SceneObject* list = OnScreen("scrl_Regions")) {
        if (UIItemRegion* flag = list->Find<UIItemRegion>()) {
            // Any flag leads to its siblings through the parent. Child(2) is the third, counting
            // from zero; with fewer than three children the flag already found is tapped instead.
            rv::SceneObject* content = flag->Object().Parent();
            rv::SceneObject* third =
                content && content->ChildCount() > 2 ? content->Child(2) : &flag->Object();
            if (rv::WidgetRect* rect = third->Get<rv::WidgetRect>()) Ui()->Tap(rect->ScreenRect().Center());
            co_await rv::NextFrame();
        }
    }
    co_await rv::Wait(0.3f);
    Report(UIScreenType::Profile);
}

rv::Sequence MenuTourBot::UseSettings() {
    co_await Press("btn_Music");
    co_await rv::Wait(0.3f);
    // The second press undoes the first, so the setting ends as the tour found it.
    co_await Press("btn_Music");
    co_await rv::Wait(0.3f);
    // The accessibility page: the shake off and on again, a picture, DONE.
    co_await Press("btn_Accessibility");
    co_await Press("btn_ScreenShake");
    co_await Press("btn_ScreenShake");
    co_await rv::Wait(0.3f);
    // Saved directly and not through Report: no line is printed, and the separate name keeps this
    // picture from being overwritten by the Settings one below.
    SaveScreenshot("SettingsAccessibility");
    co_await Press("btn_AccessibilityDone");
    co_await rv::Wait(0.3f);
    Report(UIScreenType::Settings);
}

rv::Sequence MenuTourBot::UseLeaderBoard() {
    UIScreen* screen = Active();
    LeaderBoardController* board = screen ? screen->Object().Find<LeaderBoardController>() : nullptr;
    // Without the controller the screen still gets its line, only without the test figures.
    if (!board) {
        Report(UIScreenType::LeaderBoard);
        co_return;
    }
    // The test began when the screen opened and ends within its time limit;
    // online, the rankings follow a pause of at most 6 s.
    // How long the test took and the longest frame meanwhile go in the line:
    // the game keeps drawing while the request is out.
    float testSeconds = 0.0f, longestFrame = 0.0f;
    // This wait has no limit of its own and relies on IsTesting turning false. Both figures grow
    // by one check per frame.
    co_await rv::WaitUntil([this, board, &testSeconds, &longestFrame] {
        testSeconds += GetTime().realDelta;
        longestFrame = std::max(longestFrame, GetTime().realDelta);
        return !board->IsTesting();
    });
    const bool online = board->isDataLoaded;
    // Half a second beyond the longest pause, so the rankings have had their time before a tab is
    // pressed.
    if (online) co_await rv::Wait(6.5f);
    co_await Press("btn_KILLS");  // a tab chosen, and marked
    co_await rv::NextFrame();
    char figures[96];
    // Frame time is kept in seconds and printed in milliseconds: 2.5 and 0.0333 become
    // ,"testSeconds":2.50,"longestFrameMs":33.3.
    std::snprintf(figures, sizeof figures, ",\"testSeconds\":%.2f,\"longestFrameMs\":%.1f", testSeconds,
                  longestFrame * 1000.0f);
    Report(UIScreenType::LeaderBoard, std::string(",\"online\":") + (online ? "true" : "false") + figures);
}

rv::Sequence MenuTourBot::UseWeaponStore() {
    UIScreen* screen = Active();
    WeaponStore* store = screen ? screen->Object().Find<WeaponStore>() : nullptr;
    if (store) {
        // The cheapest weapon on sale that the balance covers.
        const int gold = GC::GetGameIntegerGameValue(GC::gameGoldKey);
        WeaponItem* cheapest = nullptr;
        int best = std::numeric_limits<int>::max();
        for (rv::Ref<WeaponItem>& tile : store->ref_Weapons) {
            WeaponItem* item = tile.Get();
            if (!item || WeaponStore::IsOwned(item->weaponAttributes)) continue;
            const int price = item->weaponAttributes.purchasingAttributes.weaponPrice;
            // The strict comparison keeps the first of equal prices. With 500 gold and tiles at
            // 700, 300 and 300, the first is out of reach and the second is chosen over the third.
            if (price <= gold && price < best) best = price, cheapest = item;
        }
        if (cheapest) {
            // The tile's parent holds the tiles and the grandparent is taken as the viewport
            // around them. A tile without a parent is tapped where it is.
            rv::WidgetRect* viewport = cheapest->Object().Parent()
                                           ? cheapest->Object().Parent()->Parent()->Get<rv::WidgetRect>()
                                           : nullptr;
            if (viewport) co_await ScrollIntoView(*cheapest->Object().Get<rv::WidgetRect>(), *viewport);
            // The rectangle is read after the scrolling, because the tile's earlier position no
            // longer holds.
            Ui()->Tap(cheapest->Object().Get<rv::WidgetRect>()->ScreenRect().Center());
            co_await rv::Wait(0.2f);
            co_await Press("btn_Buy");
            // The popup has to be answered before the equip button is pressed, as it would
            // otherwise lie over the store.
            co_await DismissPopup("WeaponSelectionPopup");
            co_await Press("btn_SelectWeapon");
            co_await rv::Wait(1.0f);  // the bars ease to the new weapon
        }
    }
    Report(UIScreenType::WeaponSelection);
}

rv::Sequence MenuTourBot::UseCompanionStore() {
    UIScreen* screen = Active();
    CampanionStore* store = screen ? screen->Object().Find<CampanionStore>() : nullptr;
    if (store) {
        // Read anew here, so gold spent in the weapon store earlier in the tour no longer counts.
        const int gold = GC::GetGameIntegerGameValue(GC::gameGoldKey);
        ItemCampanion* cheapest = nullptr;
        int best = std::numeric_limits<int>::max();
        for (rv::Ref<ItemCampanion>& tile : store->ref_Campanions) {
            ItemCampanion* item = tile.Get();
            if (!item || CampanionStore::IsOwned(item->campanionAttributes)) continue;
            // Companions keep their price in the same weaponPrice field as weapons do.
            const int price = item->campanionAttributes.purchasingAttributes.weaponPrice;
            if (price <= gold && price < best) best = price, cheapest = item;
        }
        if (cheapest) {
            Ui()->Tap(cheapest->Object().Get<rv::WidgetRect>()->ScreenRect().Center());
            co_await rv::Wait(0.2f);
            co_await Press("btn_Buy");
            co_await DismissPopup("CampanionSelectionPopup");
            co_await Press("btn_Equip");
        }
        co_await rv::Wait(1.0f);
    }
    Report(UIScreenType::CampanionSelection);
}

rv::Sequence MenuTourBot::Tour() {
    co_await Settle(UIScreenType::MainMenu);
    co_await rv::Wait(1.0f);  // the start-up offer, if any, comes and is closed
    // Sought in the whole world, not just on the active screen, and pressed only if on, since the
    // object can exist while hidden.
    if (rv::SceneObject* later = GetWorld().FindObject("btn_CloseGift"); later && later->IsOnInTree()) {
        SaveScreenshot("MainMenuGift");
        if (rv::WidgetRect* rect = later->Get<rv::WidgetRect>()) Ui()->Tap(rect->ScreenRect().Center());
    }
    co_await rv::NextFrame();
    // Reported after the offer is closed, so that the picture shows the menu itself.
    Report(UIScreenType::MainMenu);

    co_await Visit("btn_Profile", UIScreenType::Profile);
    co_await UseProfile();
    co_await Back();
    co_await Visit("btn_Setting", UIScreenType::Settings);
    co_await UseSettings();
    co_await Back();
    co_await Visit("btn_LeaderBoard", UIScreenType::LeaderBoard);
    co_await UseLeaderBoard();
    co_await Back();
    co_await Visit("btn_Weapons", UIScreenType::WeaponSelection);
    co_await UseWeaponStore();
    co_await Back();
    co_await Visit("btn_Companions", UIScreenType::CampanionSelection);
    co_await UseCompanionStore();
    co_await Back();
    // The rest of the menu, looked at and left.
    for (auto [button, screen] :
         {std::pair{"btn_Store", UIScreenType::Store}, std::pair{"btn_FreeGift", UIScreenType::DailyRewards},
          std::pair{"btn_Player", UIScreenType::PlayerSelection}}) {
        co_await Visit(button, screen);
        co_await rv::Wait(0.3f);
        Report(screen);
        co_await Back();
    }
    // From here the tour goes deeper without returning: map screen, then mode screen, and the way
    // back comes at the end.
    co_await Visit("btn_Play", UIScreenType::EnvironmentSelection);
    Report(UIScreenType::EnvironmentSelection);
    // The map's tile only chooses the map; NEXT goes on to its modes.
    co_await Press("btn_Episode0");
    co_await Visit("btn_Next", UIScreenType::ModeSelection);
    co_await rv::Wait(0.3f);
    Report(UIScreenType::ModeSelection);
    // A mode still locked, if any: what opens it, under its own name.
    UIScreen* modeScreen = Active();
    UIModeSelection* modes = modeScreen ? modeScreen->Object().Find<UIModeSelection>() : nullptr;
    std::string locked;
    if (modes)
        for (const UIGameMode& mode : modes->gameModes)
            if (mode.isAvailable && !modes->IsUnlocked(mode) && mode.btn_Mode) {
                locked = mode.btn_Mode->name;
                break;
            }
    if (!locked.empty()) {
        co_await Press(locked);
        co_await rv::Wait(0.3f);
        SaveScreenshot("ModeSelectionLocked");
    }
    // Back leads to the map or, when the map handed over directly, to the main menu.
    co_await Press("btn_Back");
    float waited = 0.0f;
    co_await rv::WaitUntil([this, &waited] {
        waited += GetTime().realDelta;
        UIScreen* s = Active();
        return (s && s->screenID != UIScreenType::ModeSelection && !s->isFading) || waited > kSettleTimeout;
    });
    // From the map screen one more step back reaches the main menu; if the menu is already in
    // view, nothing is pressed.
    if (UIScreen* s = Active(); s && s->screenID != UIScreenType::MainMenu) co_await Back();
    if (quitWhenDone) GetWorld().Quit();
}

}  // namespace game
