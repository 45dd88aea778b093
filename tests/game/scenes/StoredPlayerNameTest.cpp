#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/scenes/MainMenuScene.h"
#include "game/teams/StoredLineUp.h"
#include "game/ui/NamePrompt.h"
#include "game/ui/PlayerName.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;

TEST(StoredPlayerName, IsOneLineOfAtMostTheNameFieldsLength) {
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {
        {"Ana", "Ana"},
        {"", ""},
        {std::string(1 << 20, 'W'), std::string(kPlayerNameMaxLength, 'W')},
        {"Bo\nb\x01\xff", "Bob"},
        {std::string(1 << 20, '\n') + "Eve", "Eve"},
        // Sixteen characters, not bytes: each of these is two bytes long.
        {"ΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩ", "ΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩ"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownPlayerName(c.stored), c.shown) << c.stored.substr(0, 20);
}

struct AHugeStoredName : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
    AHugeStoredName() { GC::SetStringGameKeyValue(GC::gamePlayerNameKey, std::string(1 << 20, 'W')); }
};

// A megabyte under the name (the store takes any text) once took the main
// menu minutes to lay out; every place that shows the name gets it cut.
TEST_F(AHugeStoredName, ReachesTheScreensCutToTheNameFieldsLength) {
    test::GameStart game(kMainMenuSceneName);
    game.StepFrames(3);
    const std::string cut(kPlayerNameMaxLength, 'W');
    EXPECT_EQ(game.Find("txt_PlayerName")->Get<rv::Text>()->text, cut);

    GC::teamAData.clear();
    GC::teamBData.clear();
    LineUpTeamsIfMissing(true, game.content, game.world.GetRandom());
    ASSERT_FALSE(GC::teamAData.empty());
    EXPECT_EQ(GC::teamAData.front().name, cut);
    EXPECT_EQ(GC::GetStringGameKeyValue(GC::gamePlayerNameKey).size(), size_t{1} << 20)
        << "the store itself keeps what it was given";
}

}  // namespace
}  // namespace game
