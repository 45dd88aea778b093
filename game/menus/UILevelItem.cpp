/*
 * Drives one numbered level button for the mode selection that owns it. InitStats must hand over
 * the number and the controller first, since the lock, colour and reward badge are worked out from
 * the controller's count of cleared levels. A press goes back to the same controller, which shows
 * that level's details.
 */
#include "game/menus/UILevelItem.h"

#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/UIModeSelection.h"

namespace game {

using GC = GameConfiguration;

void UILevelItem::OnCreated() {
    if (rv::Button* b = btn_Level.Get())
        b->clicked.Connect([this] {
            if (UIModeSelection* c = controller.Get()) {
                // Levels are numbered from 1 but listed from 0: button 5 asks for position 4.
                c->PopulateLevelInfo(index - 1);
                c->CheckForBonusRound();
            }
            GC::PlayButtonSound();
        });
}

void UILevelItem::InitStats(int i, float y, UIModeSelection& c) {
    index = i;
    yPos = y;
    controller = &c;
    if (rv::SceneObject* moved = itemLevel.Get()) {
        // Widgets are placed by their rectangle; plain objects by their position.
        if (auto* rect = moved->Get<rv::WidgetRect>())
            rect->anchoredPosition.y = y;
        else
            moved->localPosition.y = y;
    }
    if (rv::Text* t = txt_LevelIndex.Get()) t->text = std::to_string(i);
    // Last, because CheckStatus reads both the index and the controller set above.
    CheckStatus();
}

void UILevelItem::SetHighlight(bool on) {
    if (rv::SceneObject* a = anim.Get()) a->SetOn(on);
}

bool UILevelItem::IsLocked() const {
    const rv::Button* b = btn_Level.Get();
    // The button's own sensitivity doubles as the lock state; without a button the level reads as
    // not locked.
    return b && !b->sensitive;
}

void UILevelItem::CheckStatus() {
    UIModeSelection* c = controller.Get();
    if (!c) return;
    const int cleared = c->ClearedLevels(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment));
    rv::Button* button = btn_Level.Get();
    // With 3 levels cleared, 1 to 3 are green, 4 is open and white, and 5 onwards are locked.
    if (index > cleared + 1) {
        if (rv::SceneObject* lock = pnl_Locked.Get()) lock->SetOn(true);
        SetHighlight(false);
        if (button) button->sensitive = false;
        if (rv::SceneObject* bonus = pnl_Bonus.Get()) bonus->SetOn(false);
        return;
    }
    if (button) button->sensitive = true;
    if (rv::SceneObject* lock = pnl_Locked.Get()) lock->SetOn(false);
    if (rv::Text* t = txt_LevelIndex.Get())
        t->color = index <= cleared ? glm::vec4(0.0f, 1.0f, 0.0f, 1.0f) : glm::vec4(1.0f);
    if (rv::SceneObject* bonus = pnl_Bonus.Get()) bonus->SetOn(c->IsRewardLevel(index));
}

}  // namespace game
