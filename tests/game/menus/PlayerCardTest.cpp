#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/ui/UIMoveablePanel.h"
#include "tests/game/scenes/MenuTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

struct PlayerCard : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
};

// The player's card pages by itself through the modes, one every 2 to 5 s,
// each page saying where the mode stands on every map.
TEST_F(PlayerCard, TheCareerStripPagesThroughTheModesWithTheirStandingOnEveryMap) {
    GC::SetintegerGameValue("Sniper_0_clearedLevel", 3);
    GC::SetintegerGameValue("Assault_1_clearedLevel", 5);
    test::MenuStart game;
    game.StepFrames(2);
    UIManager::Instance()->GoToScreen(UIScreenType::PlayerSelection);
    game.Step(1.0f);
    rv::SceneObject* strip = game.OnView("pnl_CareerPages");
    ASSERT_NE(strip, nullptr);
    UIMoveablePanel* panel = strip->Get<UIMoveablePanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->steps, 6);
    EXPECT_GT(panel->offset, 0.0f);

    const auto standing = [&](int page) {
        return strip->Child(static_cast<size_t>(page))->FindDescendant("txt_Standing")->Get<rv::Text>()->text;
    };
    EXPECT_EQ(standing(0), "Map 1: 3/24    Map 2: 0/24    Map 3: 0/24");
    EXPECT_EQ(standing(1), "Map 1: 0/24    Map 2: 5/24    Map 3: 0/24");
    EXPECT_EQ(standing(2), "Map 1: locked    Map 2: open    Map 3: locked")
        << "TDM opens after 3 Assault levels";

    // It rests on each page in turn and after the last glides back to the
    // first; it has run since the menu opened, so it may be on any page now.
    std::vector<int> visited;
    rv::WidgetRect& rect = *strip->Get<rv::WidgetRect>();
    for (int frame = 0; frame < 60 * 40 && visited.size() < 8; ++frame) {
        game.StepFrames(1);
        const int page = panel->CurrentPage();
        const bool resting = !panel->startMoving && rect.anchoredPosition.x == -panel->offset * page;
        if (resting && (visited.empty() || visited.back() != page)) visited.push_back(page);
    }
    ASSERT_EQ(visited.size(), 8u);
    for (size_t i = 1; i < visited.size(); ++i) EXPECT_EQ(visited[i], (visited[i - 1] + 1) % 6) << i;
}

}  // namespace
}  // namespace game
