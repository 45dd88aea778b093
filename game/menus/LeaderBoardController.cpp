/*
 * Fills three rankings with random bot rows and reveals them only after a web request has
 * succeeded and a short pause has passed. On the first frame the lists are generated, sorted and
 * turned into row widgets; InitScreen then starts the test sequence, whose success starts the
 * pause sequence, which ends in ShowLeaderBoard(0). A failed test shows the offline message
 * instead. The two sequence ids are shared state: Abandon stops both, and InitScreen calls it
 * first so that tests do not overlap. An index from 0 to 2 picks the list, panel, tab mark and
 * stored keys alike.
 */
#include "game/menus/LeaderBoardController.h"

#include <algorithm>

#include "engine/platform/WebRequest.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UILeaderBoardItem.h"
#include "game/ui/PlayerName.h"
#include "game/ui/UIScreen.h"

namespace game {

using GC = GameConfiguration;

namespace {

// Holds references, not copies, so the strings bound here must outlive the struct; KeysOf binds it
// to GameConfiguration's own keys.
struct RankKeys {
    const std::string& rank;
    const std::string& points;
};

// Uses the same numbering as List: 1 is kills, 2 is headshots, anything else talent. The two
// switches must stay in step, or the player's row would show figures from another ranking.
RankKeys KeysOf(int i) {
    switch (i) {
        case 1:
            return {GC::gamePlayerKillsRank, GC::gameKillsKey};
        case 2:
            return {GC::gamePlayerHSRank, GC::gameHeadShotsKey};
        default:
            return {GC::gamePlayerTalentRank, GC::gamePlayerTalentsKey};
    }
}

}  // namespace

std::vector<LBData>& LeaderBoardController::List(int k) {
    switch (k) {
        case 1:
            return ref_KillsList;
        case 2:
            return ref_HeadShotList;
        default:
            return ref_TalentList;
    }
}

// The player's ranks are drawn anew each time the component is created and put in the store, where
// InitPlayerStats reads them back. Switching tabs therefore shows the same rank again instead of a
// new draw.
void LeaderBoardController::OnCreated() {
    rv::Random& random = GetWorld().GetRandom();
    GC::SetintegerGameValue(GC::gamePlayerTalentRank, random.Between(45358, 987654));
    GC::SetintegerGameValue(GC::gamePlayerKillsRank, random.Between(54358, 754236));
    GC::SetintegerGameValue(GC::gamePlayerHSRank, random.Between(35497, 978462));
}

void LeaderBoardController::OnFirstFrame() {
    GenerateLeaderBoard();
    PopulateData();
    // The test runs while the screen is open: opening it starts one, closing
    // it drops the connection, so no request outlives the player's look.
    if (UIScreen* s = screen.Get()) {
        // Reopening after the ranking was revealed does not repeat the test. Reopening after an
        // offline verdict or an abandoned pause does, since m_rankingShown is then still false.
        s->OnShow.Connect([this] {
            if (!m_rankingShown && !IsTesting() && !IsSequenceRunning(m_pauseId)) InitScreen();
        });
        s->OnHide.Connect([this] { Abandon(); });
        // A screen that was already open before the handlers were connected gets its test here;
        // one at opacity 0 waits for OnShow.
        if (s->isVisible() && s->Opacity() > 0.0f) InitScreen();
    } else {
        InitScreen();
    }
}

std::string LeaderBoardController::GetRandomFlag() const {
    MainMenuController* menu = MainMenuController::Instance();
    return menu ? menu->GetCountryFlag() : std::string();
}

std::string LeaderBoardController::GetRandomAvatar() const {
    MainMenuController* menu = MainMenuController::Instance();
    return menu ? menu->GetRandomAvatar() : std::string();
}

// Clears the lists first, so a second call replaces the data. Row widgets already made by
// PopulateData keep showing the old values.
void LeaderBoardController::GenerateLeaderBoard() {
    rv::Random& random = GetWorld().GetRandom();
    MainMenuController* menu = MainMenuController::Instance();
    for (int k = 0; k < kLists; ++k) List(k).clear();
    for (int row = 0; row < kRows; ++row) {
        for (int k = 0; k < kLists; ++k) {
            LBData data;
            data.flag = GetRandomFlag();
            data.avatar = GetRandomAvatar();
            // For k = 1 the draw lies between 10000 and 999999, as the upper bound is out.
            data.points = random.Between(kPointRanges[k][0], kPointRanges[k][1]);
            data.name = menu ? menu->GetBotsName() : std::string();
            List(k).push_back(std::move(data));
        }
    }
    for (int k = 0; k < kLists; ++k) SortList(List(k));
}

// Highest points first. The comparison has to stay strict, as std::sort requires; rows with equal
// points end up in no fixed order.
void LeaderBoardController::SortList(std::vector<LBData>& l) {
    std::sort(l.begin(), l.end(), [](const LBData& a, const LBData& b) { return a.points > b.points; });
}

// Relies on the lists being sorted already: the rank is just the position in the list, so two rows
// with equal points still get different ranks. Rows are added and none removed, so a second call
// would put another set under each panel.
void LeaderBoardController::PopulateData() {
    if (!item_LeaderBoard) {
        rv::Log::Error("[LeaderBoardController] '" + Object().name +
                       "' has no row template; the lists stay empty.");
        return;
    }
    for (int k = 0; k < kLists; ++k) {
        int rank = 1;
        for (LBData& data : List(k)) {
            rv::SceneObject& copy = GetWorld().Spawn(item_LeaderBoard);
            if (rv::WidgetRect* parent = pnl_ItemShowCase[static_cast<size_t>(k)].Get())
                copy.SetParent(&parent->Object(), /*keepWorld=*/false);
            // The rank is written back into the list entry, and before InitItem, which is handed
            // that same entry.
            data.rank = rank;
            if (UILeaderBoardItem* item = copy.Get<UILeaderBoardItem>()) item->InitItem(data);
            // Rank 1 takes spr_BG[0] and rank 3 takes spr_BG[2]. With fewer pictures wired, the
            // remaining leaders keep the template's own background.
            if (rank <= 3 && static_cast<size_t>(rank) <= spr_BG.size())
                if (rv::Image* back = copy.Get<rv::Image>())
                    back->sprite = spr_BG[static_cast<size_t>(rank - 1)];
            ++rank;
        }
    }
}

void LeaderBoardController::InitScreen() {
    Abandon();
    m_rankingShown = false;
    SetShown(loading, true);
    SetShown(internetMessage, false);
    m_testId = StartSequence(CheckInternetConnection([this](bool connected) {
        if (!connected) {
            ShowOffline();
        } else {
            // Set before the pause starts, because ShowLeaderBoard at its end would turn to the
            // offline message without it.
            isDataLoaded = true;
            m_pauseId = StartSequence(WaitBeforeShowLeaderBoard());
        }
        if (connectionTested) connectionTested(connected);
    }));
}

// The callback is taken by value so that it is kept in the coroutine's frame across the wait; a
// reference could dangle once the caller's temporary is gone.
rv::Sequence LeaderBoardController::CheckInternetConnection(std::function<void(bool)> action) {
    // The request lives in this sequence: stopping the sequence, or the end
    // of its component with the scene, drops the connection at once.
    rv::WebRequest request;
    request.Start(test_Link, testTimeLimitMilliseconds);
    // Polls before asking, so each check sees what that poll brought in. Capturing by reference
    // holds because the request stays in the suspended frame.
    co_await rv::WaitUntil([&request] { return request.Poll(), request.IsDone(); });
    const bool connected = request.GetState() == rv::WebRequest::State::Succeeded;
    if (!connected)
        rv::Log::Info("[LeaderBoardController] Offline: '" + test_Link + "' did not answer (" +
                      request.Error() + ").");
    action(connected);
}

rv::Sequence LeaderBoardController::WaitBeforeShowLeaderBoard() {
    SetShown(loading, true);
    // Whole seconds with the upper bound out: 4, 5 or 6.
    co_await rv::Wait(static_cast<float>(GetWorld().GetRandom().Between(4, 7)));
    SetShown(loading, false);
    SetShown(internetMessage, false);
    ShowLeaderBoard(0);
}

void LeaderBoardController::ShowLeaderBoard(int i) {
    // The tab pressed stays marked, online or not: it is the player's choice.
    if (i >= 0 && i < kLists)
        for (int k = 0; k < kLists; ++k)
            if (rv::SceneObject* mark = tabMarks[static_cast<size_t>(k)].Get()) mark->SetOn(k == i);
    if (!isDataLoaded) {
        ShowOffline();
        return;
    }
    InitPlayerStats(i);
    m_rankingShown = true;
    // Hides the panels first, so that at most the chosen one is visible afterwards. An index
    // outside 0 to 2 leaves them hidden and shows just the player's row.
    for (rv::Ref<rv::WidgetRect>& panel : pnl_ItemShowCase)
        if (rv::WidgetRect* p = panel.Get()) p->Object().SetOn(false);
    if (i >= 0 && i < kLists) {
        if (rv::WidgetRect* shown = pnl_ItemShowCase[static_cast<size_t>(i)].Get()) {
            if (rv::ScrollView* view = scrlView.Get()) view->SetContent(shown);
            shown->Object().SetOn(true);
        }
    }
    if (UILeaderBoardItem* player = item_Player.Get()) player->Object().SetOn(true);
}

// The name comes from the store and needs no menu, whereas flag and avatar keep their defaults
// without one. An index outside 0 to 2 likewise leaves rank and points at their defaults.
void LeaderBoardController::InitPlayerStats(int i) {
    LBData row;
    MainMenuController* menu = MainMenuController::Instance();
    row.name = StoredPlayerName();
    if (menu) {
        row.flag = menu->GetPlayerFlag();
        row.avatar = menu->GetPlayerAvatar();
    }
    if (i >= 0 && i < kLists) {
        const RankKeys keys = KeysOf(i);
        row.rank = GC::GetGameIntegerGameValue(keys.rank);
        row.points = GC::GetGameIntegerGameValue(keys.points);
    }
    if (UILeaderBoardItem* player = item_Player.Get()) player->InitItem(row);
}

// Hides the ranking itself before restarting, since InitScreen switches only the loading and
// offline widgets.
void LeaderBoardController::Refresh() {
    for (rv::Ref<rv::WidgetRect>& panel : pnl_ItemShowCase)
        if (rv::WidgetRect* p = panel.Get()) p->Object().SetOn(false);
    if (UILeaderBoardItem* player = item_Player.Get()) player->Object().SetOn(false);
    InitScreen();
}

// An id of 0 means no sequence, so a repeated call does nothing.
void LeaderBoardController::Abandon() {
    if (m_testId) StopSequence(m_testId);
    if (m_pauseId) StopSequence(m_pauseId);
    m_testId = m_pauseId = 0;
}

void LeaderBoardController::SetShown(rv::Ref<rv::SceneObject>& o, bool on) {
    if (rv::SceneObject* object = o.Get()) object->SetOn(on);
}

void LeaderBoardController::ShowOffline() {
    SetShown(loading, false);
    SetShown(internetMessage, true);
}

}  // namespace game
