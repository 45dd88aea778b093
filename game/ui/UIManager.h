#pragma once
#include <map>
#include <stack>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Singleton.h"
#include "game/ui/PopupRequest.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIScreenType.h"

namespace game {

class UIPopup;

// The menu scene's screen manager: the screens directly under its object, the
// back stack, the back key, the scene's one popup and the background look.
// It belongs to its scene: found by the singleton search, never kept across
// scene loads.
class UIManager : public rv::Singleton<UIManager> {
  public:
    std::map<UIScreenType, rv::Ref<UIScreen>> screenRefs;
    rv::Ref<UIPopup> popup;
    rv::Ref<UIScreen> activeScreen;
    std::stack<UIScreenType> historyStack;
    rv::Ref<rv::SceneObject> fader;  // wired in the scene
    // While one of these is shown the back key is its own (it closes itself
    // after every OnFrame), so the screen below is not taken back as well.
    std::vector<rv::Ref<rv::SceneObject>> backKeyOwners;

    void Init();
    void CheckIsFromGamePlay();
    void GoToScreen(UIScreenType type);
    void GoBack();
    void ShowScreen(UIScreenType type);
    void HideScreen(UIScreenType type);
    UIScreen* GetActiveScreen() const { return activeScreen.Get(); }
    void CheckForMainScreen();

    void ShowPopup(UIPopupType type, const std::string& title, const std::string& description,
                   PopupButtonParams buttonparams);
    void DismissPopup();

    // Replaces the singleton's creation step: the manager stays with its scene.
    void OnCreated() override { Init(); }
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    UIScreen* ScreenFor(UIScreenType type) const;
    void ShowExitConfirmation();
};

}  // namespace game
