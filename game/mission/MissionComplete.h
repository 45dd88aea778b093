#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/WidgetBundles.h"

namespace rv {
class Button;
}

namespace game {

// The mission result panel: turns kills, headshots and the time figure into
// gold, shows each amount before and after the boost and credits the boosted
// total; a completed mission also fills the treasure bank and grants the
// level's perk points, and can double its reward once with a rewarded video.
class MissionComplete : public rv::Component {
  public:
    rv::Ref<rv::SceneObject> btn_DoubleReward;  // holds the double-reward button as its first child
    rv::Ref<rv::SceneObject> btn_Next;
    rv::Ref<rv::SceneObject> btn_Restart;
    rv::Ref<rv::SceneObject> btn_MainMenu;
    TreasureBank treasureBank;
    PlayerProfileUIAttributes playerProfile;
    // Rows: 0 kills, 1 headshots, 2 time, 3 total.
    std::array<MissionCompleteReward, 4> missionCompleteRewards;
    // A failed mission's total holds the level's minimum reward too; this row
    // shows it, so that the rows add up to the total. Hidden otherwise.
    rv::Ref<rv::SceneObject> levelRewardRow;
    MissionCompleteReward levelReward;
    // The panel's heading: what the player is looking at, won or lost.
    rv::Ref<rv::Text> txt_Title;
    int offSetPerKill = 0;
    int offsetPerHeadShot = 0;
    int offsetForTime = 0;
    float offsetForBoost = 0.0f;
    int totalReward = 0;
    rv::Ref<rv::Button> btn_DR;

    static constexpr int kTreasureBankLimit = 1000;
    static constexpr const char* kCompletedTitle = "MISSION REWARDS";
    static constexpr const char* kFailedTitle = "MISSION FAILED";

    // Pays a mission's reward, once: the mission calls these in the frame
    // that stores its outcome (the level cleared), so a game killed before
    // the result screen shows keeps both or neither.
    void PayMissionComplete(int kills, int headShot, int time);
    void PayMissionFailed(int kills, int headShot, int time);
    // Shows the result paid, paying it first if that has not been done.
    void InitStatsMissionComplete(int kills, int headShot, int time);
    void InitStatsMissionFailed(int kills, int headShot, int time);
    void OnDoubleReward();
    void X2Reward();
    void OnNext();
    void GiveRewardTreasurebank(int val);
    void BreakTreasureBank();
    void InitTreasureBankStats();
    void GiveRewardPerkPoints(int val);
    void InitPlayerProfileStats();

    // a + the whole part of rate × a, in 32-bit floating point, kept within
    // what an int holds.
    int Boosted(int amount) const { return BoostedAmount(amount, offsetForBoost); }
    static int BoostedAmount(int amount, float rate);
    // "80.5% Filled" for a balance of 805.
    static std::string FilledText(int balance);

    void OnCreated() override;

  private:
    // The rows of the reward paid: kills, headshots, time and total, before the boost.
    struct Paid {
        int kills = 0, headShots = 0, time = 0, total = 0;
    };
    Paid Rewards(int kills, int headShot, int time) const;
    std::optional<Paid> m_paid;

    void ShowRows(int kills, int headShots, int time, int total);
    void SetRow(size_t row, int base, int boosted);
};

}  // namespace game
