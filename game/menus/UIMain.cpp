/*
 * Runs the main screen: its buttons lead to other screens, to popups or to web pages, and its
 * treasure bank pays out stored gold. Balances, perk points and level are kept in
 * GameConfiguration, so the panel is redrawn from there after a change. Breaking the bank moves
 * its balance to the player's gold, empties it, grants perk points that may raise the level, then
 * refreshes the panel and reports the gain in a popup.
 */
#include "game/menus/UIMain.h"

#include <cstdio>

#include "engine/platform/AppIdentity.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/ui/UIManager.h"

namespace game {

using GC = GameConfiguration;

std::string TreasureBankFilledText(int balance) {
    const float percent =
        static_cast<float>(balance) / static_cast<float>(UIMain::kTreasureBankLimit) * 100.0f;
    // Seven significant digits, as the result screen writes it: the float's
    // shortest form would show a bank of 104 as "10.400001".
    char digits[48];
    // Seven digits with sign, point and exponent fit well within the 48 characters, so the text is
    // not cut.
    std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(percent));
    return std::string(digits) + "% Filled";
}

void UIMain::OnCreated() {
    // The button reference is used only during the call; the handler keeps copies of this and the
    // method pointer. A button that is not wired is passed over.
    auto bind = [this](rv::Ref<rv::Button>& button, void (UIMain::*action)()) {
        if (rv::Button* b = button.Get()) b->clicked.Connect([this, action] { (this->*action)(); });
    };
    bind(btn_Play, &UIMain::OnPlay);
    bind(btn_Rateus, &UIMain::OnRateUs);
    bind(btn_MoreGames, &UIMain::OnMoreGames);
    bind(btn_Setting, &UIMain::OnSetting);
    bind(btn_Store, &UIMain::OnStore);
}

void UIMain::OnFirstFrame() {
    // Puts time back to normal speed, whatever scale was in force when the screen starts.
    GetWorld().GetTime().timeScale = 1.0f;
    InitTreasureBankStats();
}

void UIMain::OnPlay() {
    if (UIManager* ui = UIManager::Instance()) ui->GoToScreen(UIScreenType::EnvironmentSelection);
    GC::PlayButtonSound();
}

void UIMain::OnSetting() {
    if (UIManager* ui = UIManager::Instance()) ui->GoToScreen(UIScreenType::Settings);
    GC::PlayButtonSound();
}

void UIMain::OnStore() {
    GC::PlayButtonSound();
    if (UIManager* ui = UIManager::Instance()) ui->GoToScreen(UIScreenType::Store);
}

void UIMain::OpenPage(const std::string& url) {
    if (rv::UrlOpener* opener = GetWorld().GetSubsystem<rv::UrlOpener>())
        opener->Open(url);
    else
        rv::Log::Warning("[UIMain] No way to open web pages in this run; '" + url + "' stays closed.");
}

void UIMain::OnRateUs() {
    const rv::AppIdentity identity;
    // The answer comes after this method has returned, so the handlers reach the screen through a
    // Ref and do nothing if it yields null. The address is copied into the handler because
    // identity is a local.
    rv::Ref<UIMain> self(this);
    if (UIManager* ui = UIManager::Instance())
        ui->ShowPopup(UIPopupType::TwoButtonPopup, "Feed Back",
                      "Please take a moment to rate " + identity.productName + " game?",
                      {{"Yes",
                        [self, url = identity.StorePageUrl()] {
                            if (UIMain* m = self.Get()) {
                                m->OpenPage(url);
                                // Yes ends the way No does: OnNo plays the click and closes the
                                // popup.
                                m->OnNo();
                            }
                        }},
                       {"No", [self] {
                            if (UIMain* m = self.Get()) m->OnNo();
                        }}});
    GC::PlayButtonSound();
}

void UIMain::OnMoreGames() {
    rv::Ref<UIMain> self(this);
    if (UIManager* ui = UIManager::Instance())
        ui->ShowPopup(UIPopupType::TwoButtonPopup, "Confirmation",
                      "Do you want to play more games from our store?",
                      {{"Yes",
                        [self] {
                            if (UIMain* m = self.Get()) {
                                // The link is read when Yes is pressed, not when the popup opens.
                                m->OpenPage(m->lnk_MoreGames);
                                m->OnNo();
                            }
                        }},
                       {"No", [self] {
                            if (UIMain* m = self.Get()) m->OnNo();
                        }}});
    GC::PlayButtonSound();
}

void UIMain::OnFreeCash() {
    GC::PlayButtonSound();
}

void UIMain::CallBackFreeGift() {
    GC::SetVariableIntegerGameValue(GC::gameGoldKey, 500);
}

void UIMain::OnYes() {
    GC::PlayButtonSound();
    GetWorld().Quit();
}

void UIMain::OnNo() {
    GC::PlayButtonSound();
    if (UIManager* ui = UIManager::Instance()) ui->DismissPopup();
}

void UIMain::InitTreasureBankStats() {
    const int balance = GC::GetGameIntegerGameValue(GC::gameTreasureBankKey);
    // Not clamped: a balance of 1200 gives 1.2 here and "1200/1000" in the text.
    const float fraction = static_cast<float>(balance) / static_cast<float>(kTreasureBankLimit);
    if (rv::Text* t = treasureBank.txt_TreasureBankValue.Get())
        t->text = std::to_string(balance) + "/" + std::to_string(kTreasureBankLimit);
    if (rv::Text* t = treasureBank.txt_TreasureBankFilled.Get()) t->text = TreasureBankFilledText(balance);
    if (rv::Image* bar = treasureBank.img_TreasureBankFillBar.Get()) bar->SetFillFraction(fraction);
    rv::Button* breakButton = treasureBank.btn_BreakTreasureBank.Get();
    // The texts and the bar are already up to date here; only the break button's own state is left
    // out.
    if (!breakButton) return;
    // The bank can be broken from four fifths of the limit: 800 of 1000 shows the button, 799
    // hides it.
    const bool full = fraction >= 0.8f;
    breakButton->Object().SetOn(full);
    // One handler however often the panel refreshes: a second one would
    // break the bank twice on one press.
    if (full && m_breakConnection == 0)
        m_breakConnection = breakButton->clicked.Connect([this] { BreakTreasureBank(); });
}

void UIMain::BreakTreasureBank() {
    // Read before the bank is emptied, since both the payout and the popup need the old amount.
    const int balance = GC::GetGameIntegerGameValue(GC::gameTreasureBankKey);
    // SetVariableIntegerGameValue takes an amount to add, while SetintegerGameValue below replaces
    // the value.
    GC::SetVariableIntegerGameValue(GC::gameGoldKey, balance);
    GC::SetintegerGameValue(GC::gameTreasureBankKey, 0);
    GiveRewardPerkPoints(kBreakPerkPoints);
    // Runs once the balance is zero, so the bar empties and the break button goes off.
    InitTreasureBankStats();
    // Gold and level change at the edge of the screen: say what the break gave.
    if (UIManager* ui = UIManager::Instance())
        ui->ShowPopup(UIPopupType::OneButtonPopup, "Treasure Bank",
                      "You broke the bank: +" + std::to_string(balance) + " gold and +" +
                          std::to_string(kBreakPerkPoints) + " perk points.",
                      {{"OK", [] {
                            if (UIManager* m = UIManager::Instance()) m->DismissPopup();
                        }}});
}

void UIMain::GiveRewardPerkPoints(int val) {
    GC::SetVariableIntegerGameValue(GC::gamePlayerPerksPoints, val);
    const int points = GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints);
    const int needed = GC::GetGameIntegerGameValue(GC::gamePlayerTotalPerkPoints);
    // A call raises the level by one at most and carries the rest over. At level 1 with 100
    // needed, 60 points plus 175 make 235: 135 remain, the level becomes 2 and the next step needs
    // 200.
    if (points >= needed) {
        GC::SetintegerGameValue(GC::gamePlayerPerksPoints, points - needed);
        GC::SetVariableIntegerGameValue(GC::gamePlayerLevel, 1);
        const int level = GC::GetGameIntegerGameValue(GC::gamePlayerLevel);
        // The upper bound keeps the product inside a 32-bit int: 19999999 x 100 is 1999999900. A
        // level outside the range falls back to 100.
        GC::SetintegerGameValue(GC::gamePlayerTotalPerkPoints,
                                level > 0 && level < 20000000 ? level * 100 : 100);
    }
    // After the values are stored, and also without a level gain, since the points have changed
    // either way.
    if (MainMenuController* c = MainMenuController::Instance()) c->InitStats();
}

}  // namespace game
