#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "engine/runtime/Template.h"
#include "game/core/TeamRecords.h"

namespace rv {
class ScrollView;
class WidgetRect;
}  // namespace rv

namespace game {

class UILeaderBoardItem;
class UIScreen;

// The leaderboard screen: three generated rankings of 50 rows (talent,
// kills, headshots) and the player's own row, shown only once one real web
// request to test_Link has come back; offline, a message instead.
class LeaderBoardController : public rv::Component {
  public:
    static constexpr int kRows = 50;
    static constexpr int kLists = 3;
    // The point ranges of the rankings, lower bound in, upper bound out.
    static constexpr std::array<std::array<int, 2>, kLists> kPointRanges{
        {{999, 4999}, {10000, 1000000}, {4999, 59999}}};

    // Wired in the scene.
    std::array<rv::Ref<rv::WidgetRect>, kLists> pnl_ItemShowCase;
    rv::Ref<rv::ScrollView> scrlView;
    rv::Template item_LeaderBoard;  // carries a UILeaderBoardItem
    rv::Ref<UILeaderBoardItem> item_Player;
    std::vector<std::string> spr_BG;  // rows 1, 2 and 3
    rv::Ref<rv::SceneObject> loading;
    rv::Ref<rv::SceneObject> internetMessage;
    std::array<rv::Ref<rv::SceneObject>, kLists> tabMarks;  // shown on the tab of the ranking chosen
    std::string test_Link;
    // The connection test ends by then at the latest; libcurl overshoots its
    // limit by a frame or two, so the verdict is in well within 5 s.
    int testTimeLimitMilliseconds = 4000;
    rv::Ref<UIScreen> screen;  // opening it runs the test, closing it abandons the test

    std::vector<LBData> ref_TalentList;
    std::vector<LBData> ref_KillsList;
    std::vector<LBData> ref_HeadShotList;
    bool isDataLoaded = false;

    // Told once per connection test when it ends, with its verdict.
    std::function<void(bool online)> connectionTested;

    void GenerateLeaderBoard();
    static void SortList(std::vector<LBData>& l);
    void PopulateData();
    void InitScreen();
    rv::Sequence CheckInternetConnection(std::function<void(bool)> action);
    rv::Sequence WaitBeforeShowLeaderBoard();
    void ShowLeaderBoard(int i);
    void InitPlayerStats(int i);
    void Refresh();
    std::string GetRandomFlag() const;
    std::string GetRandomAvatar() const;

    std::vector<LBData>& List(int k);
    bool IsTesting() const { return m_testId != 0 && IsSequenceRunning(m_testId); }
    // Stops a test or pause still running; the screen closed.
    void Abandon();

    void OnCreated() override;
    void OnFirstFrame() override;

  private:
    void SetShown(rv::Ref<rv::SceneObject>& o, bool on);
    void ShowOffline();
    uint64_t m_testId = 0;
    uint64_t m_pauseId = 0;
    bool m_rankingShown = false;
};

}  // namespace game
