/*
 * Turns a mission's figures into gold, credits it and shows the result. PayMissionComplete and
 * PayMissionFailed work out the amounts through Rewards, keep them in m_paid and credit the
 * boosted total; the InitStats methods pay if that has not happened yet, then take the amounts out
 * of m_paid and write them to the rows. Gold, bank balance, level and perk points live in
 * GameConfiguration's stored values, where SetVariableIntegerGameValue is used to add and
 * SetintegerGameValue to replace. The bank and profile displays are redrawn from those stored
 * values after a change.
 */
#include "game/mission/MissionComplete.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "game/store/AdsManager.h"
#include "game/ui/PlayerName.h"

namespace game {

using GC = GameConfiguration;

namespace {

// Holds a 64-bit result at the nearest int limit, so a huge reward stays at 2147483647 instead of
// wrapping to a negative one.
int ClampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Widens before multiplying, as overflow in int arithmetic is undefined. 100000 × 50000 gives
// 5000000000 here, which ClampToInt then brings down to the int limit.
int64_t Product(int a, int b) {
    return static_cast<int64_t>(a) * static_cast<int64_t>(b);
}

// A reference that is unset or whose widget is gone is skipped, so payment does not depend on the
// panel being fully wired; Show does the same for objects.
void SetText(const rv::Ref<rv::Text>& text, const std::string& value) {
    if (rv::Text* t = text.Get()) t->text = value;
}

void Show(const rv::Ref<rv::SceneObject>& object, bool on) {
    if (rv::SceneObject* o = object.Get()) o->SetOn(on);
}

}  // namespace

// With a rate of 0.25, an amount of 150 gains 37.5, cut to 37, and comes to 187. An infinite or
// NaN product adds nothing and the amount comes back as it was.
int MissionComplete::BoostedAmount(int amount, float rate) {
    const float extra = rate * static_cast<float>(amount);
    // Truncation toward zero; a product beyond the int range (or NaN) would be
    // undefined to convert, so it is held at the limit.
    int64_t whole = 0;
    if (std::isfinite(extra)) {
        // Below 2^63, about 9.22e18, so the conversion is defined and adding an int afterwards
        // cannot overflow 64 bits.
        const float limit = 9.0e18f;
        whole = static_cast<int64_t>(std::fmax(-limit, std::fmin(limit, std::trunc(extra))));
    }
    return ClampToInt(static_cast<int64_t>(amount) + whole);
}

std::string MissionComplete::FilledText(int balance) {
    const float fraction = static_cast<float>(balance) / 1000.0f;
    const float percent = fraction * 100.0f;
    char buffer[48];
    // %.7g drops trailing zeros and hides float noise: 800 reads "80% Filled", not "80.00000%
    // Filled".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(percent));
    return std::string(buffer) + "% Filled";
}

// Finds the double-reward button through its holder, so btn_DoubleReward has to be set before this
// runs. Without a button it logs a warning and the rest of the panel still works.
void MissionComplete::OnCreated() {
    rv::SceneObject* holder = btn_DoubleReward.Get();
    rv::SceneObject* first = holder ? holder->Child(0) : nullptr;
    btn_DR.Reset(first ? first->Get<rv::Button>() : nullptr);
    if (rv::Button* b = btn_DR.Get())
        b->clicked.Connect([this] { OnDoubleReward(); });
    else
        rv::Log::Warning("[MissionComplete] No double-reward button under the double-reward holder.");
}

// Computes without paying. With rates of 10, 25 and 2, 12 kills, 3 headshots and a time of 90 give
// 120, 75 and 180, total 375. Rows are clamped one by one and then summed in 64 bits, so the sum
// cannot overflow before its own clamp.
MissionComplete::Paid MissionComplete::Rewards(int kills, int headShot, int time) const {
    Paid paid;
    paid.kills = ClampToInt(Product(kills, offSetPerKill));
    paid.headShots = ClampToInt(Product(headShot, offsetPerHeadShot));
    paid.time = ClampToInt(Product(time, offsetForTime));
    paid.total = ClampToInt(static_cast<int64_t>(paid.kills) + paid.headShots + paid.time);
    return paid;
}

void MissionComplete::PayMissionComplete(int kills, int headShot, int time) {
    // m_paid doubles as the "already paid" mark: while it is set, a further call changes nothing.
    if (m_paid) return;
    m_paid = Rewards(kills, headShot, time);
    // Kept before the boost, because X2Reward needs it after m_paid has been cleared.
    totalReward = m_paid->total;
    GiveRewardTreasurebank(GetWorld().GetRandom().Between(30, 50));
    GiveRewardPerkPoints(GC::GetGameIntegerGameValue(GC::gameLevelPP));
    GC::SetVariableIntegerGameValue(GC::gameGoldKey, Boosted(totalReward));
}

void MissionComplete::PayMissionFailed(int kills, int headShot, int time) {
    if (m_paid) return;
    // A defeat adds the level's minimum reward to the total before the boost, so the minimum is
    // boosted too. The bank and the perk points get nothing.
    m_paid = Rewards(kills, headShot, time);
    m_paid->total = ClampToInt(static_cast<int64_t>(m_paid->total) +
                               GC::GetGameIntegerGameValue(GC::gameLevelMinimumReward));
    GC::SetVariableIntegerGameValue(GC::gameGoldKey, Boosted(m_paid->total));
}

void MissionComplete::InitStatsMissionComplete(int kills, int headShot, int time) {
    SetText(txt_Title, kCompletedTitle);
    if (rv::SceneObject* row = levelRewardRow.Get()) row->SetOn(false);
    Show(btn_Next, true);
    const AdsManager* ads = AdsManager::Instance();
    // Offered just when a video is ready to play; with no ads manager the button stays hidden.
    Show(btn_DoubleReward, ads && ads->HasRewardedVideo());
    // Does nothing if the mission has paid already. Either way m_paid is set afterwards, which the
    // dereference below relies on. Since it is then cleared, calling this method again would pay
    // again.
    PayMissionComplete(kills, headShot, time);
    const Paid paid = *m_paid;
    m_paid.reset();  // shown: a result shown again is a new one
    InitTreasureBankStats();
    InitPlayerProfileStats();
    ShowRows(paid.kills, paid.headShots, paid.time, paid.total);
}

void MissionComplete::InitStatsMissionFailed(int kills, int headShot, int time) {
    Show(btn_MainMenu, true);
    Show(btn_Restart, true);
    PayMissionFailed(kills, headShot, time);
    const Paid paid = *m_paid;
    m_paid.reset();
    const int minimum = GC::GetGameIntegerGameValue(GC::gameLevelMinimumReward);
    SetText(txt_Title, kFailedTitle);
    if (rv::SceneObject* row = levelRewardRow.Get()) row->SetOn(true);
    // For display: the minimum is already part of paid.total, so nothing is credited here.
    SetText(levelReward.txt_BaseReward, std::to_string(minimum));
    SetText(levelReward.txt_BoostedReward, std::to_string(Boosted(minimum)));
    ShowRows(paid.kills, paid.headShots, paid.time, paid.total);
    // Nothing is granted to the bank or the level, but they are shown as
    // they stand, not as the panel was built.
    InitTreasureBankStats();
    InitPlayerProfileStats();
}

// The total is boosted as one sum, to match the gold credited, so the boosted rows need not add up
// to it. At a rate of 0.25, rows of 3, 3 and 2 gain nothing, yet their total of 8 becomes 10.
void MissionComplete::ShowRows(int kills, int headShots, int time, int total) {
    SetRow(0, kills, Boosted(kills));
    SetRow(1, headShots, Boosted(headShots));
    SetRow(2, time, Boosted(time));
    SetRow(3, total, Boosted(total));
}

void MissionComplete::SetRow(size_t row, int base, int boosted) {
    SetText(missionCompleteRewards[row].txt_BaseReward, std::to_string(base));
    SetText(missionCompleteRewards[row].txt_BoostedReward, std::to_string(boosted));
}

void MissionComplete::OnDoubleReward() {
    GC::PlayButtonSound();
    // The reward may arrive after this panel's scene is gone (the player left
    // while the video played); a handle finds that out instead of writing
    // through a dead panel.
    rv::Ref<MissionComplete> self(this);
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardedVideo([self] {
            if (MissionComplete* panel = self.Get()) panel->X2Reward();
        });
    // Hidden at the press, before the video has ended, so that one result cannot request a second
    // reward.
    Show(btn_DoubleReward, false);
}

// The boosted total was credited when the mission paid, so doubling means crediting it once more.
// For a total of 102 at a rate of 0.25, 127 is added again and the row shows 204 and 254; boosting
// 204 directly would give 255 and disagree with the gold paid.
void MissionComplete::X2Reward() {
    const int boosted = Boosted(totalReward);
    GC::SetVariableIntegerGameValue(GC::gameGoldKey, boosted);
    SetRow(3, ClampToInt(Product(totalReward, 2)), ClampToInt(Product(boosted, 2)));
}

void MissionComplete::OnNext() {
    // Stored before OnHome starts leaving the mission. This flag is what sets NEXT apart from MAIN
    // MENU, whose handler calls OnHome alone.
    GC::SetintegerGameValue(GC::fromGameplayKey, 1);
    if (GamePlayController* controller = GamePlayController::Instance()) controller->OnHome();
    GC::PlayButtonSound();
}

// Adds first and caps after: 980 plus 40 makes 1020, which is set back to 1000, and the surplus is
// lost.
void MissionComplete::GiveRewardTreasurebank(int val) {
    GC::SetVariableIntegerGameValue(GC::gameTreasureBankKey, val);
    if (GC::GetGameIntegerGameValue(GC::gameTreasureBankKey) >= kTreasureBankLimit)
        GC::SetintegerGameValue(GC::gameTreasureBankKey, kTreasureBankLimit);
    InitTreasureBankStats();
}

// Redraws from the stored balance without changing it. The 1000 written here and in FilledText is
// kTreasureBankLimit, so they have to change together.
void MissionComplete::InitTreasureBankStats() {
    const int balance = GC::GetGameIntegerGameValue(GC::gameTreasureBankKey);
    SetText(treasureBank.txt_TreasureBankValue, std::to_string(balance) + "/1000");
    const float fraction = static_cast<float>(balance) / 1000.0f;
    SetText(treasureBank.txt_TreasureBankFilled, FilledText(balance));
    if (rv::Image* bar = treasureBank.img_TreasureBankFillBar.Get()) bar->SetFillFraction(fraction);
    if (rv::Button* button = treasureBank.btn_BreakTreasureBank.Get()) {
        // The bank can be broken from a balance of 800 up.
        const bool offer = fraction >= 0.8f;
        button->Object().SetOn(offer);
        // One handler, however often the panel is refreshed: a handler per
        // refresh would break the bank several times on one press, granting
        // the perk points again from an empty bank.
        button->clicked.DisconnectAll();
        if (offer) button->clicked.Connect([this] { BreakTreasureBank(); });
    }
}

void MissionComplete::BreakTreasureBank() {
    // Credited before the balance is cleared; the other way round this would read 0 and pay
    // nothing. The boost does not apply to this gold.
    GC::SetVariableIntegerGameValue(GC::gameGoldKey, GC::GetGameIntegerGameValue(GC::gameTreasureBankKey));
    GC::SetintegerGameValue(GC::gameTreasureBankKey, 0);
    GiveRewardPerkPoints(175);
    InitTreasureBankStats();
}

// Adds perk points and raises the level by at most one per call, carrying the rest over. At level
// 3 with a threshold of 300, 280 points plus 50 make 330: 30 remain, the level becomes 4 and the
// next threshold 400.
void MissionComplete::GiveRewardPerkPoints(int val) {
    GC::SetVariableIntegerGameValue(GC::gamePlayerPerksPoints, val);
    const int points = GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints);
    const int threshold = GC::GetGameIntegerGameValue(GC::gamePlayerTotalPerkPoints);
    if (points >= threshold) {
        // Takes off the old threshold, read before it is replaced below. The negation is done in
        // 64 bits because the lowest int has no positive counterpart.
        GC::SetVariableIntegerGameValue(GC::gamePlayerPerksPoints,
                                        ClampToInt(-static_cast<int64_t>(threshold)));
        // Has to come before the new threshold, which is computed from the raised level.
        GC::SetVariableIntegerGameValue(GC::gamePlayerLevel, 1);
        GC::SetintegerGameValue(GC::gamePlayerTotalPerkPoints,
                                ClampToInt(Product(GC::GetGameIntegerGameValue(GC::gamePlayerLevel), 100)));
    }
    InitPlayerProfileStats();
}

void MissionComplete::InitPlayerProfileStats() {
    if (rv::Image* icon = playerProfile.img_PlayerIcon.Get()) icon->sprite = GC::sprPlayerAvatar;
    const int level = GC::GetGameIntegerGameValue(GC::gamePlayerLevel);
    const int points = GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints);
    const int threshold = GC::GetGameIntegerGameValue(GC::gamePlayerTotalPerkPoints);
    SetText(playerProfile.txt_PlayerLevel, std::to_string(level));
    SetText(playerProfile.txt_PlayerName, StoredPlayerName());
    SetText(playerProfile.txt_PlayerPerkPoints, std::to_string(points) + "/" + std::to_string(threshold));
    // A threshold of 0 shows an empty bar instead of dividing by zero.
    if (rv::Image* bar = playerProfile.img_PlayerLevelBar.Get())
        bar->SetFillFraction(threshold != 0 ? static_cast<float>(points) / static_cast<float>(threshold)
                                            : 0.0f);
}

}  // namespace game
