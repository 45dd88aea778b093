/*
 * Shows a one-button popup between a hide and a show signal to the store screen, the second sent
 * from the button's handler.
 */
#include "game/store/StorePopup.h"

#include "game/core/GameConfiguration.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreen.h"

namespace game {

void ShowStorePopup(const rv::Ref<UIScreen>& storeScreen, const std::string& title, const std::string& text,
                    const std::string& caption) {
    if (UIScreen* s = storeScreen.Get()) s->OnHide.Emit();
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    // The handler runs on a later press, so it holds its own Ref and looks up both manager and
    // screen afresh.
    manager->ShowPopup(UIPopupType::OneButtonPopup, title, text,
                       {{caption, [storeScreen] {
                             GameConfiguration::PlayButtonSound();
                             if (UIManager* m = UIManager::Instance()) m->DismissPopup();
                             if (UIScreen* s = storeScreen.Get()) s->OnShow.Emit();
                         }}});
}

}  // namespace game
