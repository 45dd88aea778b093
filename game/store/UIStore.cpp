/*
 * Offers gold for a watched video: a press picks an offer, then either the ads manager shows a
 * video whose callback pays it or the player gets an apology popup. The chosen offer lives in
 * currentItem, shared between the press and the later callback.
 */
#include "game/store/UIStore.h"

#include "engine/runtime/Log.h"
#include "game/core/GameConfiguration.h"
#include "game/store/AdsManager.h"
#include "game/ui/UIManager.h"

namespace game {

using GC = GameConfiguration;

void UIStore::OnItem(int i) {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) {
        rv::Log::Warning("[UIStore] There is no offer " + std::to_string(i) + " among the " +
                         std::to_string(items.size()) + ".");
        GC::PlayButtonSound();
        return;
    }
    currentItem = items[static_cast<size_t>(i)];
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->HasRewardedVideo()) {
        // The reward may come long after OnItem has returned, so the callback holds a Ref and
        // checks it again rather than relying on `this`.
        rv::Ref<UIStore> self(this);
        // The amount is read when the reward arrives: the offer pressed last pays.
        ads->ShowRewardedVideo([self] {
            UIStore* store = self.Get();
            if (!store) return;
            GC::SetVariableIntegerGameValue(GC::gameGoldKey, store->currentItem.quantity);
            // Called after the gold is written, so the label can read the new balance.
            if (store->goldChanged) store->goldChanged();
        });
    } else if (UIManager* ui = UIManager::Instance()) {
        rv::Ref<UIStore> self(this);
        ui->ShowPopup(UIPopupType::OneButtonPopup, "Sorry",
                      "Ad is not available right now. Please check your internet connectivity or come later.",
                      {{"OK", [self] {
                            if (UIStore* store = self.Get()) store->OnOK();
                        }}});
    }
    GC::PlayButtonSound();
}

void UIStore::OnOK() {
    if (UIManager* ui = UIManager::Instance()) ui->DismissPopup();
    GC::PlayButtonSound();
}

}  // namespace game
