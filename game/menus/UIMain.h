#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/WidgetBundles.h"

namespace game {

// The main screen: play, rate, more games, settings and store, and the
// treasure bank with its break button.
class UIMain : public rv::Component {
  public:
    // Wired in the scene.
    rv::Ref<rv::Button> btn_Play;
    rv::Ref<rv::Button> btn_Rateus;
    rv::Ref<rv::Button> btn_MoreGames;
    rv::Ref<rv::Button> btn_Setting;
    rv::Ref<rv::Button> btn_Store;
    TreasureBank treasureBank;
    std::string lnk_MoreGames;

    static constexpr int kTreasureBankLimit = 1000;
    static constexpr int kBreakPerkPoints = 175;

    void OnPlay();
    void OnSetting();
    void OnStore();
    void OnRateUs();
    void OnMoreGames();
    void OnFreeCash();
    void CallBackFreeGift();
    void OnYes();
    void OnNo();
    void InitTreasureBankStats();
    void BreakTreasureBank();
    void GiveRewardPerkPoints(int val);

    void OnCreated() override;
    void OnFirstFrame() override;

  private:
    void OpenPage(const std::string& url);
    uint64_t m_breakConnection = 0;
};

// "80.5% Filled" for a bank of 805, "10.4% Filled" for 104: the share with at
// most seven significant digits.
std::string TreasureBankFilledText(int balance);

}  // namespace game
