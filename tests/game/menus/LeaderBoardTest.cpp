/*
 * Builds a leaderboard by hand in a small menu and checks its rankings and its connection test
 * against a local HTTP server. Creating the board fills the three lists; opening its screen starts
 * the request, whose result arrives through connectionTested and lands in verdicts. A true verdict
 * leads, after a pause, to the first list, a false one to the offline message. Game time moves by
 * frames while sockets need real time, so RunUntil advances both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/ui/ScrollView.h"
#include "game/menus/LeaderBoardController.h"
#include "game/menus/UILeaderBoardItem.h"
#include "tests/engine/platform/LocalHttpServer.h"
#include "tests/game/menus/MenusTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;
using rv::test::LocalHttpServer;

// Serves as the template for the list rows and, called directly, as the builder of the player's
// own row. The "plain" sprite is a marker by which a test can tell the rows whose background was
// left alone.
void RowTemplate(rv::SceneObject& root) {
    root.Add<rv::WidgetRect>();
    root.Add<rv::Image>().sprite = "plain";
    auto& row = root.Add<UILeaderBoardItem>();
    row.txt_Rank = &root.CreateChild("txt_Rank").Add<rv::Text>();
    row.txt_Points = &root.CreateChild("txt_Points").Add<rv::Text>();
    row.txt_Name = &root.CreateChild("txt_Name").Add<rv::Text>();
}

struct BoardFixture : test::MenusWorld {
    LeaderBoardController* board = nullptr;
    std::vector<bool> verdicts;

    // The board on its screen, which is opened at once when `open` is set.
    void Build(const std::string& link, bool open = true, int limitMs = 5000) {
        // What the board refers to is assigned before EndBatch closes the batch, and
        // connectionTested is set before the screen opens, so no verdict can be missed.
        world.BeginBatch();
        rv::SceneObject& screen = On(UIScreenType::LeaderBoard);
        auto& b = screen.Add<LeaderBoardController>();
        b.test_Link = link;
        b.testTimeLimitMilliseconds = limitMs;
        b.screen = &ScreenOf(UIScreenType::LeaderBoard);
        b.scrlView = &rv::CreateWidget(screen, "scrlView").Object().Add<rv::ScrollView>();
        for (int k = 0; k < 3; ++k) {
            rv::WidgetRect& list = rv::CreateWidget(b.scrlView->Object(), "List" + std::to_string(k));
            // The lists start switched off, so ListShown can turn true only when the board has
            // switched one on.
            list.Object().SetOn(false);
            b.pnl_ItemShowCase[static_cast<size_t>(k)] = &list;
        }
        b.item_LeaderBoard = {"Row", RowTemplate};
        rv::SceneObject& player = rv::CreateWidget(screen, "item_Player").Object();
        RowTemplate(player);
        player.SetOn(false);
        b.item_Player = player.Get<UILeaderBoardItem>();
        b.spr_BG = {"gold", "silver", "bronze"};
        b.loading = &rv::CreateWidget(screen, "loading").Object();
        b.internetMessage = &rv::CreateWidget(screen, "internetMessage").Object();
        b.connectionTested = [this](bool online) { verdicts.push_back(online); };
        world.EndBatch();
        board = &b;
        if (open) menu.manager->GoToScreen(UIScreenType::LeaderBoard);
        StepFrames(1);
    }

    // Frames of 1/60 s of game time, with the real clock let run between
    // them so the sockets make progress, until `done` or `seconds` of game time.
    template <class Done>
    float RunUntil(Done done, float seconds, LocalHttpServer* server = nullptr) {
        float t = 0.0f;
        // The condition is checked before a frame runs, so one that already holds returns 0.
        // Otherwise the result is the game time that passed, which a test can use as a measured
        // pause. When the time runs out the loop just ends, so callers check their condition again
        // afterwards.
        while (t < seconds && !done()) {
            // The server is driven from this loop, once a frame, so it has to be passed in
            // wherever an answer is awaited.
            if (server) server->Serve();
            StepFrames(1);
            t += test::kFrame;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return t;
    }
    // Both halves count: the message with the loading sign still up is not yet the offline state.
    bool Offline() const { return board->internetMessage->IsOn() && !board->loading->IsOn(); }
    bool ListShown(int k) const { return board->pnl_ItemShowCase[static_cast<size_t>(k)]->Object().IsOn(); }
};

TEST(LeaderBoard, ThreeRankingsOfFiftyRowsInTheirRangesSortedAndRanked) {
    BoardFixture f;
    // With the screen kept closed no request is made, so the address is a mere filler, and the
    // lists and ranks must come from creating the board alone.
    f.Build(LocalHttpServer::RefusedUrl(), /*open=*/false);
    for (int k = 0; k < 3; ++k) {
        const std::vector<LBData>& list = f.board->List(k);
        ASSERT_EQ(list.size(), 50u);
        rv::SceneObject& panel = f.board->pnl_ItemShowCase[static_cast<size_t>(k)]->Object();
        ASSERT_EQ(panel.ChildCount(), 50u);
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_GE(list[i].points, LeaderBoardController::kPointRanges[k][0]);
            EXPECT_LT(list[i].points, LeaderBoardController::kPointRanges[k][1]);
            if (i > 0) {
                // Neighbours may have equal points, yet the ranks still run 1, 2, 3 by position.
                EXPECT_GE(list[i - 1].points, list[i].points);
            }
            EXPECT_EQ(list[i].rank, static_cast<int>(i) + 1);
            EXPECT_EQ(list[i].name, "Bot");
            rv::SceneObject& row = *panel.Child(i);
            EXPECT_EQ(row.Get<UILeaderBoardItem>()->txt_Rank->text, std::to_string(i + 1));
            const std::string back = row.Get<rv::Image>()->sprite;
            // The first three rows wear the sprites of spr_BG in order; from the fourth on the
            // template's own sprite stays.
            EXPECT_EQ(back, i < 3 ? f.board->spr_BG[i] : "plain");
        }
    }
    // The player's ranks are drawn and stored when the board is created.
    const int talent = GC::GetGameIntegerGameValue(GC::gamePlayerTalentRank);
    EXPECT_GE(talent, 45358);
    EXPECT_LT(talent, 987654);
    EXPECT_GE(GC::GetGameIntegerGameValue(GC::gamePlayerKillsRank), 54358);
    EXPECT_GE(GC::GetGameIntegerGameValue(GC::gamePlayerHSRank), 35497);
    // Nothing is fetched until the screen opens.
    EXPECT_FALSE(f.board->IsTesting());
}

TEST(LeaderBoard, AnAnsweringServerShowsTheTalentRankingAfterAWholeSecondsPause) {
    LocalHttpServer server;
    BoardFixture f;
    // Stored before the board is built; it is to appear as the player's points on list 1.
    GC::SetintegerGameValue(GC::gameKillsKey, 321);
    f.Build(server.Url());
    f.RunUntil([&] { return !f.verdicts.empty(); }, 5.0f, &server);
    ASSERT_EQ(f.verdicts, std::vector<bool>{true});
    EXPECT_TRUE(f.board->isDataLoaded);
    EXPECT_TRUE(f.board->loading->IsOn());
    // No server is passed, since the request is already answered. The bounds below accept a pause
    // of 4 to 6 s with a tenth to spare on either side, so a list that appears together with the
    // verdict fails.
    const float pause = f.RunUntil([&] { return f.ListShown(0); }, 8.0f);
    EXPECT_TRUE(f.ListShown(0));
    EXPECT_GE(pause, 3.9f);
    EXPECT_LE(pause, 6.1f);
    EXPECT_FALSE(f.board->loading->IsOn());
    EXPECT_FALSE(f.ListShown(1));
    EXPECT_EQ(f.board->item_Player->txt_Points->text, "0");  // talent points are never earned
    f.board->ShowLeaderBoard(1);
    EXPECT_TRUE(f.ListShown(1));
    EXPECT_EQ(f.board->item_Player->txt_Points->text, "321");
    EXPECT_EQ(f.board->item_Player->txt_Rank->text,
              std::to_string(GC::GetGameIntegerGameValue(GC::gamePlayerKillsRank)));
}

// Refused, or accepted and never answered: the offline message, and the
// tabs only bring it back.
TEST(LeaderBoard, ARefusedOrSilentServerShowsTheOfflineMessage) {
    for (bool silent : {false, true}) {
        LocalHttpServer server(LocalHttpServer::Mode::Silent);
        BoardFixture f;
        f.Build(silent ? server.Url() : LocalHttpServer::RefusedUrl(), true, 600);
        const auto start = std::chrono::steady_clock::now();
        // 60 s of game time is about 3600 frames with at least 2 ms of sleep in each, over 7 s of
        // real time. The loop thus outlasts the 3 s allowed below, and a late verdict fails that
        // check instead of being cut off.
        f.RunUntil([&] { return !f.verdicts.empty(); }, 60.0f, &server);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        SCOPED_TRACE(silent ? "silent" : "refused");
        EXPECT_EQ(f.verdicts, std::vector<bool>{false});
        EXPECT_LT(seconds, 3.0);
        EXPECT_TRUE(f.Offline());
        f.board->ShowLeaderBoard(0);
        EXPECT_FALSE(f.ListShown(0));
        EXPECT_TRUE(f.Offline());
    }
}

// Closing the screen mid-test drops the request; opening it again starts a
// new one, which can succeed.
TEST(LeaderBoard, ClosingTheScreenAbandonsTheTestAndReopeningRunsItAgain) {
    LocalHttpServer silent(LocalHttpServer::Mode::Silent);
    BoardFixture f;
    f.Build(silent.Url());
    f.Step(0.5f);  // the screen fades in and its test starts
    EXPECT_TRUE(f.board->IsTesting());
    f.menu.manager->GoBack();
    f.StepFrames(2);
    EXPECT_FALSE(f.board->IsTesting());
    // Half a second is well inside the default limit of 5000 ms, so the empty vector shows that
    // the closed request reported nothing, neither success nor failure.
    EXPECT_TRUE(f.verdicts.empty());
    LocalHttpServer answering;
    // The link is swapped while the screen is closed, and the reopened board must use the new one.
    // A single true verdict at the end means that the dropped request added none of its own.
    f.board->test_Link = answering.Url();
    f.menu.manager->GoToScreen(UIScreenType::LeaderBoard);
    f.RunUntil([&] { return !f.verdicts.empty(); }, 5.0f, &answering);
    EXPECT_EQ(f.verdicts, std::vector<bool>{true});
}

// A scene change mid-test takes the request down with the board: no verdict
// arrives afterwards and the next scene runs on.
TEST(LeaderBoard, AChangeOfSceneDropsTheTestWithTheBoard) {
    LocalHttpServer silent(LocalHttpServer::Mode::Silent);
    BoardFixture f;
    f.world.RegisterScene("Elsewhere", 5, [](rv::World&) {});
    f.Build(silent.Url());
    f.Step(0.5f);
    ASSERT_TRUE(f.board->IsTesting());
    f.world.LoadScene("Elsewhere");
    f.StepFrames(3);
    EXPECT_EQ(f.world.ActiveSceneName(), "Elsewhere");
    // The search covers switched-off objects too, so a null result means that the board is gone
    // and not merely hidden.
    EXPECT_EQ(f.world.FindComponent<LeaderBoardController>(true), nullptr);
    EXPECT_TRUE(f.verdicts.empty());
}

}  // namespace
}  // namespace game
