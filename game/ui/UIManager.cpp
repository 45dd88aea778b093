/*
 * Switches menu screens by chaining each change onto the fade-out of the current one: GoToScreen
 * records the screen being left and hides it, and the hide callback shows the next. GoBack takes
 * the same path with its target read from the history stack, and asks about quitting when that
 * stack is empty. Init has to fill the screen map first, because ShowScreen looks its targets up
 * there. Callbacks that outlive a call hold a Ref to the manager and test it before use.
 */
#include "game/ui/UIManager.h"

#include <cctype>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/MenuInput.h"
#include "game/ui/RandomBgImages.h"
#include "game/ui/UIPopup.h"

namespace game {

void UIManager::Init() {
    historyStack = {};
    screenRefs.clear();
    for (UIScreenType type : AllUIScreenTypes()) screenRefs[type] = nullptr;
    popup.Reset();
    activeScreen.Reset();

    rv::SceneObject& root = Object();
    // With fewer than two children the map keeps its null entries, and no popup or active screen
    // is chosen.
    if (root.ChildCount() < 2) return;
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        rv::SceneObject* child = root.Child(i);
        if (UIScreen* screen = child->Get<UIScreen>()) {
            // If two children carry the same screenID, the later child replaces the earlier one.
            screenRefs[screen->screenID] = screen;
        } else if (!popup) {
            // The first popup found is kept; later ones are ignored.
            if (UIPopup* found = child->Get<UIPopup>()) popup = found;
        }
    }
    // The map is ordered by enum value, so among several visible screens the lowest value becomes
    // active: MainMenu (0) is taken before Store (4).
    for (const auto& [type, screen] : screenRefs) {
        if (screen && screen->visibility) {
            activeScreen = screen;
            break;
        }
    }
}

UIScreen* UIManager::ScreenFor(UIScreenType type) const {
    auto it = screenRefs.find(type);
    return it == screenRefs.end() ? nullptr : it->second.Get();
}

void UIManager::OnFirstFrame() {
    // Back from a mission the pointer may still be locked to the look pad.
    ReleasePointer(GetWorld());
    CheckIsFromGamePlay();
    if (!GameConfiguration::missionProblem.empty()) {
        // Back from a mission that could not be played: say why, once.
        rv::Ref<UIManager> self(this);
        std::string reason = GameConfiguration::missionProblem;
        // The emptiness test above makes reason[0] a real character. The cast to unsigned char is
        // needed because toupper is undefined for negative values. A reason "no map" is shown as
        // "No map.".
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        ShowPopup(UIPopupType::OneButtonPopup, "Mission cannot start", reason + ".",
                  {{"OK", [self] {
                        if (UIManager* manager = self.Get()) manager->DismissPopup();
                        GameConfiguration::PlayButtonSound();
                    }}});
        GameConfiguration::missionProblem.clear();
    }
}

void UIManager::OnFrame() {
    if (!BackKeyReleased(GetWorld())) return;
    for (const rv::Ref<rv::SceneObject>& owner : backKeyOwners)
        if (const rv::SceneObject* o = owner.Get(); o && o->IsOnInTree()) return;
    GoBack();
}

void UIManager::CheckIsFromGamePlay() {
    if (GameConfiguration::GetGameIntegerGameValue(GameConfiguration::fromGameplayKey) == 0) return;
    GoToScreen(UIScreenType::ModeSelection);
    // Clearing the flag keeps the next start of the menu from jumping to ModeSelection again.
    GameConfiguration::SetintegerGameValue(GameConfiguration::fromGameplayKey, 0);
}

void UIManager::GoToScreen(UIScreenType type) {
    UIScreen* active = activeScreen.Get();
    if (!active) {
        ShowScreen(type);
        return;
    }
    // The screen being left is pushed before its fade ends. Going from MainMenu to Store puts
    // MainMenu on top, and a later GoBack takes it from there.
    if (historyStack.empty() || active->screenID != type) historyStack.push(active->screenID);
    rv::Ref<UIManager> self(this);
    active->Hide([self, type] {
        if (UIManager* manager = self.Get()) manager->ShowScreen(type);
    });
}

void UIManager::GoBack() {
    if (!historyStack.empty()) {
        if (UIScreen* active = activeScreen.Get()) {
            rv::Ref<UIManager> self(this);
            active->Hide([self] {
                UIManager* manager = self.Get();
                // Two backs during one fade leave one callback, and so one pop.
                if (!manager || manager->historyStack.empty()) return;
                // Copied before the pop, since top() returns a reference to the element that pop()
                // destroys.
                const UIScreenType previous = manager->historyStack.top();
                manager->historyStack.pop();
                manager->ShowScreen(previous);
            });
        } else {
            // HideScreen left nothing active: there is no fade to wait for.
            const UIScreenType previous = historyStack.top();
            historyStack.pop();
            ShowScreen(previous);
        }
    } else {
        ShowExitConfirmation();
    }
    GameConfiguration::PlayButtonSound();
}

void UIManager::ShowExitConfirmation() {
    rv::Ref<UIManager> self(this);
    rv::World* world = &GetWorld();
    ShowPopup(UIPopupType::TwoButtonPopup, "Confirmation", "Do you want to exit from game?",
              {
                  {"Yes",
                   [world] {
                       world->Quit();
                       GameConfiguration::PlayButtonSound();
                   }},
                  {"No",
                   [self] {
                       if (UIManager* manager = self.Get()) manager->DismissPopup();
                       GameConfiguration::PlayButtonSound();
                   }},
              });
}

void UIManager::ShowScreen(UIScreenType type) {
    UIScreen* screen = ScreenFor(type);
    if (!screen) {
        rv::Log::Info(MemberName(type) + " screen is missing from the UI Root");
        return;
    }
    screen->Show();
    // Set before CheckForMainScreen, which picks the background from activeScreen.
    activeScreen = screen;
    CheckForMainScreen();
}

void UIManager::HideScreen(UIScreenType type) {
    UIScreen* screen = ScreenFor(type);
    if (!screen) return;
    screen->Hide();
    // With nothing active, the next GoToScreen shows its target at once and adds nothing to the
    // history.
    activeScreen.Reset();
}

void UIManager::CheckForMainScreen() {
    UIScreen* active = activeScreen.Get();
    RandomBgImages* background = GetWorld().FindComponent<RandomBgImages>();
    // Without an active screen or a background component the current background stays as it is.
    if (!active || !background) return;
    switch (active->screenID) {
        case UIScreenType::MainMenu:
            background->SetLobbyBg();
            break;
        case UIScreenType::CampanionSelection:
        case UIScreenType::Profile:
            background->SetCampanionBg();
            break;
        default:
            background->SetBgUI();
            break;
    }
}

// The captions and actions are moved on into the popup, which keeps them until its next Show. As
// there is one popup, a new request takes the place of the one on view.
void UIManager::ShowPopup(UIPopupType type, const std::string& title, const std::string& description,
                          PopupButtonParams buttonparams) {
    if (rv::SceneObject* overlay = fader.Get()) overlay->SetOn(true);
    if (UIPopup* p = popup.Get())
        p->Show(type, title, description, std::move(buttonparams));
    else
        rv::Log::Warning("[UIManager] '" + Object().name + "' has no popup among its children; \"" + title +
                         "\" cannot be shown.");
}

void UIManager::DismissPopup() {
    // The fader goes off at once, while the popup needs several more frames to shrink.
    if (rv::SceneObject* overlay = fader.Get()) overlay->SetOn(false);
    if (UIPopup* p = popup.Get()) p->Dismiss();
}

}  // namespace game
