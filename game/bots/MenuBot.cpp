#include "game/bots/MenuBot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/core/MissionWeapon.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UIGameEpisode.h"
#include "game/menus/UIModeSelection.h"
#include "game/scenes/MainMenuScene.h"
#include "game/store/WeaponStore.h"
#include "game/teams/TDMTeams.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup.h"

namespace game {

using GC = GameConfiguration;

namespace {

constexpr float kFullyShown = 0.995f;

bool Settled(const UIScreen& screen) {
    return !screen.isFading && screen.Opacity() >= kFullyShown;
}

}  // namespace

MenuBot* MenuBot::AttachIfMenuScene(rv::World& world, int modeIndex, const std::string& screenshotDir) {
    if (world.ActiveSceneName() != kMainMenuSceneName) return nullptr;
    auto& bot = world.CreateObject("MenuBot").Add<MenuBot>();
    bot.modeIndex = modeIndex;
    bot.screenshotDir = screenshotDir;
    return &bot;
}

void MenuBot::OnFirstFrame() {
    StartSequence(PlayRoad());
}

bool MenuBot::TapObject(rv::SceneObject& object) {
    rv::UISystem* ui = GetWorld().GetSubsystem<rv::UISystem>();
    const rv::WidgetRect* rect = object.Get<rv::WidgetRect>();
    if (!ui || !rect || !object.IsOnInTree()) return false;
    ui->Tap(rect->ScreenRect().Center());
    return true;
}

bool MenuBot::Tap(const std::string& widgetName) {
    // Names repeat from screen to screen (every screen has its back button),
    // so the search starts on the screen in view.
    UIManager* manager = UIManager::Instance();
    UIScreen* active = manager ? manager->GetActiveScreen() : nullptr;
    rv::SceneObject* object = active ? active->Object().FindDescendant(widgetName) : nullptr;
    if (!object) object = GetWorld().FindObject(widgetName);
    if (object && TapObject(*object)) return true;
    rv::Log::Warning("[MenuBot] No '" + widgetName + "' on view to press.");
    return false;
}

void MenuBot::Report(UIScreenType type) {
    m_reached.push_back(type);
    std::printf("{\"screen\":\"%s\"}\n", MemberName(type).c_str());
    std::fflush(stdout);
}

void MenuBot::SaveScreenshot(UIScreenType type) {
    if (screenshotDir.empty()) return;
    rv::Renderer* renderer = GetWorld().GetSubsystem<rv::Renderer>();
    if (!renderer) return;
    std::error_code ec;
    std::filesystem::create_directories(screenshotDir, ec);
    const std::string path = (std::filesystem::path(screenshotDir) / (MemberName(type) + ".png")).string();
    std::string error;
    if (!renderer->SaveScreenshot(path, error))
        rv::Log::Warning("[MenuBot] No picture of " + MemberName(type) + ": " + error);
}

rv::Sequence MenuBot::Settle(UIScreenType type) {
    // A screen counts as reached once it is fully faded in; the picture is
    // taken from the frame drawn after that.
    UIManager* manager = UIManager::Instance();
    co_await rv::WaitUntil([manager, type] {
        UIScreen* active = manager ? manager->GetActiveScreen() : nullptr;
        return !active || active->screenID != type || Settled(*active);
    });
    if (type == UIScreenType::TDMTeams) {
        // The line-up is finished once its countdown shows.
        TDMTeams* lineUp = GetWorld().FindComponent<TDMTeams>(true);
        co_await rv::WaitUntil([lineUp] { return !lineUp || lineUp->CountdownStarted(); });
    }
    Report(type);
    co_await rv::NextFrame();
    co_await rv::NextFrame();
    SaveScreenshot(type);
}

bool MenuBot::PopupUp() const {
    UIManager* manager = UIManager::Instance();
    UIPopup* popup = manager ? manager->popup.Get() : nullptr;
    // The dimming overlay is up exactly while a popup is asked for.
    rv::SceneObject* overlay = manager ? manager->fader.Get() : nullptr;
    return popup && overlay && overlay->IsOn();
}

rv::Sequence MenuBot::DismissPopups() {
    for (int i = 0; i < 5 && PopupUp(); ++i) {
        co_await rv::Wait(readingSeconds);
        UIManager* manager = UIManager::Instance();
        UIPopup* popup = manager ? manager->popup.Get() : nullptr;
        if (rv::Button* ok = popup ? popup->button1.Get() : nullptr) TapObject(ok->Object());
        co_await rv::Wait(readingSeconds);
    }
}

int MenuBot::HighestOpenMap() const {
    int best = 0;
    for (const UIGameEpisode* episode : GetWorld().FindComponents<UIGameEpisode>(/*includeOff=*/true)) {
        const rv::Button* button = episode->btn_Episode.Get();
        if (!button || !episode->IsUnlocked()) continue;
        const std::string& name = button->Object().name;
        const std::string prefix = "btn_Episode";
        if (name.rfind(prefix, 0) != 0) continue;
        const int index = std::atoi(name.c_str() + prefix.size());
        best = std::max(best, index);
    }
    return best;
}

bool MenuBot::CanBuyFor(WeaponType weaponClass) const {
    MainMenuController* c = MainMenuController::Instance();
    if (!c) return false;
    std::vector<Weapon> table = c->GetGameWeapons();
    // The store opens on the first weapon of the class it lists: one owned,
    // else the first in the table.
    for (Weapon& w : table)
        if (w.type == weaponClass && GC::GetGameIntegerGameValue(w.WeaponName()) == 1) return false;
    for (Weapon& w : table)
        if (w.type == weaponClass)
            return w.purchasingAttributes.purchaseType == PurchaseType::Gold &&
                   GC::GetGameIntegerGameValue(GC::gameGoldKey) >= w.purchasingAttributes.weaponPrice;
    return false;
}

rv::Sequence MenuBot::OnWeaponStore(WeaponStore& store) {
    co_await rv::Wait(readingSeconds);
    if (rv::Button* buy = store.btn_Buy.Get(); buy && buy->Object().IsOnInTree()) {
        TapObject(buy->Object());
        co_await rv::Wait(readingSeconds);
        co_await DismissPopups();
    }
    if (rv::Button* equip = store.btn_SelectWeapon.Get();
        equip && equip->Object().IsOnInTree() && equip->sensitive) {
        TapObject(equip->Object());
        co_await rv::Wait(readingSeconds);
    }
    Tap("btn_Back");
}

rv::Sequence MenuBot::OnMainMenu() {
    // The start-up offer comes half a second after the menu starts.
    co_await rv::Wait(0.6f);
    co_await DismissPopups();
    if (rv::SceneObject* offer = GetWorld().FindObject("pnl_FreeGift"); offer && offer->IsOnInTree()) {
        Tap("btn_CloseGift");
        co_await rv::Wait(readingSeconds);
    }
    Tap("btn_Play");
}

rv::Sequence MenuBot::OnModeSelection(UIModeSelection& modes) {
    co_await rv::Wait(readingSeconds);
    if (modeIndex < 0 || static_cast<size_t>(modeIndex) >= modes.gameModes.size()) co_return;
    const UIGameMode* wanted = &modes.gameModes[static_cast<size_t>(modeIndex)];
    if (!modes.IsUnlocked(*wanted)) {
        // A player works toward a locked mode by playing the mode that opens it.
        const int prerequisite = wanted->completeLevelsModeIndex;
        if (!m_lockedNoted)
            rv::Log::Info("[MenuBot] " + wanted->name + " is still locked on this map; playing " +
                          (prerequisite >= 0 && static_cast<size_t>(prerequisite) < modes.gameModes.size()
                               ? modes.gameModes[static_cast<size_t>(prerequisite)].name
                               : std::string("another mode")) +
                          " to open it.");
        m_lockedNoted = true;
        if (prerequisite >= 0 && static_cast<size_t>(prerequisite) < modes.gameModes.size())
            wanted = &modes.gameModes[static_cast<size_t>(prerequisite)];
    }
    if (modes.currentMode != wanted) {
        Tap("btn_Mode" + wanted->name);
        co_await rv::Wait(readingSeconds);
    }
    // A map that opened is where a player goes next: back to the map screen.
    if (MainMenuController* c = MainMenuController::Instance(); c && HighestOpenMap() > c->SelectedMap()) {
        Tap("btn_Back");
        co_return;
    }
    // The pistol for a mission that needs a rifle or a heavy weapon: to the
    // store for one, once a visit, when the gold is there.
    if (rv::Button* get = modes.btn_GetWeapon.Get(); get && get->Object().IsOnInTree() && !m_shopped &&
                                                     CanBuyFor(MissionWeapon::ClassOfMode(wanted->index))) {
        m_shopped = true;
        TapObject(get->Object());
        co_return;
    }
    if (!wanted->levels.empty()) {
        // The next level is preselected; press it as a player checks it.
        if (rv::SceneObject* item =
                modes.Object().FindDescendant("Level" + std::to_string(modes.selectedLevelIndex)))
            if (rv::SceneObject* button = item->FindDescendant("btn_Level")) TapObject(*button);
        co_await rv::Wait(readingSeconds);
    }
    Tap("btn_Play");
}

rv::Sequence MenuBot::PlayRoad() {
    co_await rv::NextFrame();
    UIManager* manager = UIManager::Instance();
    if (!manager) co_return;
    double lastChange = GetTime().time();
    while (true) {
        // A popup may come up over any screen, at any time: read it, close it.
        if (PopupUp()) {
            co_await DismissPopups();
            // One that will not close is left to the patience below. One that
            // closed may have taken a press meant for the screen under it (the
            // bonus-round message comes a moment after a level is chosen), so
            // that screen is read again from the start.
            if (!PopupUp()) {
                m_last.reset();
                continue;
            }
        }
        UIScreen* active = manager->GetActiveScreen();
        if (!active) {
            co_await rv::NextFrame();
            continue;
        }
        const UIScreenType type = active->screenID;
        if (m_last == type) {
            if (GetTime().time() - lastChange > patienceSeconds) {
                rv::Log::Error("[MenuBot] Stuck on " + MemberName(type) + " for " +
                               std::to_string(static_cast<int>(patienceSeconds)) + " s; the run ends.");
                GetWorld().Quit();
                co_return;
            }
            co_await rv::NextFrame();
            continue;
        }
        // A screen that is on its way out is not reached.
        if (!active->visibility) {
            co_await rv::NextFrame();
            continue;
        }
        m_last = type;
        lastChange = GetTime().time();
        co_await Settle(type);
        switch (type) {
            case UIScreenType::MainMenu:
                co_await OnMainMenu();
                break;
            case UIScreenType::EnvironmentSelection:
                co_await rv::Wait(readingSeconds);
                co_await DismissPopups();
                Tap("btn_Episode" + std::to_string(HighestOpenMap()));
                co_await rv::Wait(readingSeconds);
                Tap("btn_Next");
                break;
            case UIScreenType::ModeSelection:
                if (UIModeSelection* modes = active->Object().Get<UIModeSelection>())
                    co_await OnModeSelection(*modes);
                break;
            case UIScreenType::WeaponSelection:
                if (WeaponStore* store = active->Object().Get<WeaponStore>())
                    co_await OnWeaponStore(*store);
                else
                    Tap("btn_Back");
                break;
            case UIScreenType::TDMTeams:
            case UIScreenType::Loading:
                break;  // the screen moves on by itself
            default:
                co_await rv::Wait(readingSeconds);
                Tap("btn_Back");
                break;
        }
    }
}

}  // namespace game
