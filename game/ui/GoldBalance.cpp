/*
 * Shows the saved gold in a corner panel. The builder makes the coin and the label and ties the
 * label to a GoldBalance, which reads the stored amount again on every frame, so code that spends
 * gold need not notify it.
 */
#include "game/ui/GoldBalance.h"

#include <string>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

void GoldBalance::Refresh() {
    rv::Text* text = txt_Gold.Get();
    if (!text) return;
    const std::string shown =
        std::to_string(GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGoldKey));
    // Unchanged text leaves the frame as it was, so an idle screen stays idle.
    if (text->text != shown) text->text = shown;
}

GoldBalance& BuildGoldBalance(rv::SceneObject& screen) {
    rv::SceneObject& panel =
        Widget(screen, "pnl_Balance", kTopRight, {-140.0f, -52.0f}, {240.0f, 72.0f}).Object();
    Frame(panel, pictures::kPanel);
    Paint(Widget(panel, "img_Coin", {0.0f, 0.5f}, {38.0f, 0.0f}, {44.0f, 44.0f}).Object(), palette::kWhite,
          pictures::kCoin);
    auto& balance = panel.Add<GoldBalance>();
    // The label must be set before the Refresh below, which returns at once without one; that call
    // replaces the "0" with the stored amount.
    balance.txt_Gold.Reset(
        &Label(Widget(panel, "txt_Gold", {0.0f, 0.5f}, {146.0f, 0.0f}, {156.0f, 44.0f}).Object(), "0", 30,
               rv::Align::Left, palette::kText, true));
    balance.Refresh();
    return balance;
}

}  // namespace game
