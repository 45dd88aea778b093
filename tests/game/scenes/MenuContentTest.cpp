/*
 * Edits a private copy of the content files and checks that the menu and a team match show the
 * edited values. Each test goes through the same order: Edit rewrites a JSON file, Load reads the
 * folder into the fixture's content, and MenuStart runs the menu on it. The content belongs to the
 * fixture because it must outlive the started game. Preferences go to an in-memory store, so no
 * saved progress affects the texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/ProcessInfo.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UIEpisodeSelection.h"
#include "game/menus/UIGameEpisode.h"
#include "game/menus/UIModeSelection.h"
#include "game/store/UIStore.h"
#include "game/teams/StoredLineUp.h"
#include "game/teams/TDMTeams.h"
#include "tests/game/scenes/MenuTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using GC = GameConfiguration;

// A copy of the shipped content in a folder of its own, to edit a file of.
struct ContentCopy : ::testing::Test {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs current{store};
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("ravelin-menu-content-" + std::to_string(rv::ProcessId()));
    GameContent content;

    ContentCopy() {
        // Clears what an interrupted run with the same id may have left, since fs::copy without an
        // overwrite option fails on files that already exist.
        fs::remove_all(dir);
        fs::copy(rv::test::HeadlessWorld::ContentDir(), dir, fs::copy_options::recursive);
    }
    ~ContentCopy() override { fs::remove_all(dir); }

    // Both streams are temporaries that close at the end of their statement, so the file is no
    // longer being read when it is rewritten, and is fully written when Edit returns. Malformed
    // JSON throws.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json doc;
        std::ifstream(dir / file) >> doc;
        edit(doc);
        std::ofstream(dir / file) << doc.dump(2);
    }
    void Load() {
        std::string error;
        // A failed ASSERT returns only from Load, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(LoadGameContent(dir.string(), content, error)) << error;
    }
    static std::string TextOf(const rv::SceneObject* object) {
        const rv::Text* text = object ? object->Get<rv::Text>() : nullptr;
        // A missing object or one without a Text gives this marker, so a comparison fails with a
        // readable value instead of following a null pointer.
        return text ? text->text : "(none)";
    }
};

TEST_F(ContentCopy, AnEditedMenuFileChangesWhatTheMenuShows) {
    Edit("menu.json", [](nlohmann::json& d) {
        d["tips"] = {"Only this tip."};
        // The whole entry is replaced, not merged, so keys left out here are absent from the file.
        // Entry 1 is the one read back as Offer1.
        d["storeItems"][1] = {{"name", "Sack of gold"}, {"type", "Free"}, {"quantity", 321}};
        d["episodes"][1] = {{"thersoldValue", 55}, {"videosCount", 7}};
    });
    ASSERT_NO_FATAL_FAILURE(Load());
    test::MenuStart game(content);
    game.StepFrames(2);

    UIManager::Instance()->GoToScreen(UIScreenType::Store);
    game.Step(0.6f);
    rv::SceneObject* offer = game.OnView("Offer1");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(TextOf(offer->FindChild("Name")), "Sack of gold");
    EXPECT_EQ(TextOf(offer->FindChild("Quantity")), "321");

    auto* maps = game.world.FindComponent<UIEpisodeSelection>(true);
    // The 55 and the 7 come from the edited episode; the 0 is the number of videos watched on an
    // empty store.
    EXPECT_EQ(maps->episodes.at(1)->txt_Info->text,
              "You have to complete atleast 55% Walled Compound map \n OR \n Watch 0/7 video ads to unlock "
              "this map.");

    UIManager::Instance()->GoToScreen(UIScreenType::ModeSelection);
    game.Step(1.5f);
    EXPECT_EQ(game.world.FindComponent<UIModeSelection>(true)->txt_Tips->text, "Only this tip.");
}

// The lobby, the leaderboard's rows and a team match started without the
// menu all name their bots from teams.json.
TEST_F(ContentCopy, TheMenuAndATeamMatchWithoutItNameBotsFromTheSameList) {
    std::set<std::string> bots, mates;
    // Gives Zed0 to Zed9. They look like no ordinary name, so a name from another source would
    // stand out.
    for (int i = 0; i < 10; ++i) bots.insert("Zed" + std::to_string(i));
    for (const char* mate : {"Mate A", "Mate B", "Mate C", "Mate D"}) mates.insert(mate);
    Edit("teams.json", [&](nlohmann::json& d) {
        d["botNames"] = bots;
        d["playerTeam"] = {{"name", "Blue Wing"}, {"members", mates}};
    });
    ASSERT_NO_FATAL_FAILURE(Load());
    test::MenuStart game(content);
    game.StepFrames(2);

    MainMenuController* menu = game.world.FindComponent<MainMenuController>(true);
    std::set<std::string> drawn;
    // Twenty draws from ten names must repeat; the set folds the repeats and each distinct name is
    // checked once.
    for (int i = 0; i < 20; ++i) drawn.insert(menu->GetBotsName());
    for (const std::string& name : drawn) EXPECT_TRUE(bots.count(name)) << name;
    UIManager::Instance()->GoToScreen(UIScreenType::TDMTeams);
    game.Step(0.6f);
    EXPECT_EQ(TextOf(game.OnView("TeamA")->FindChild("Title")), "Blue Wing");
    TDMTeams* lobby = game.world.FindComponent<TDMTeams>(true);
    // Four draws, as many as the team file has members. Only membership of the list is checked,
    // not that the draws differ.
    for (int i = 0; i < 4; ++i) {
        const std::string mate = lobby->GetUniquePlayerTeamMemberName();
        EXPECT_TRUE(mates.count(mate)) << mate;
    }
    // Without this an empty team would pass the loop below unchecked.
    ASSERT_FALSE(lobby->availableOpenentTeam.members.empty());
    for (const std::string& opponent : lobby->availableOpenentTeam.members)
        EXPECT_TRUE(bots.count(opponent)) << opponent;

    // The team lists are static and may hold members from before; emptied, they can only hold what
    // the next call puts there.
    GC::teamAData.clear();
    GC::teamBData.clear();
    LineUpTeamsIfMissing(true, content, game.world.GetRandom());
    ASSERT_EQ(GC::teamAData.size(), 5u);
    // Starts at 1 because the first member is the player, who is not named from the list; the
    // other four are the mates.
    for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(mates.count(GC::teamAData[i].name)) << GC::teamAData[i].name;
    for (const auto& member : GC::teamBData) EXPECT_TRUE(bots.count(member.name)) << member.name;
}

}  // namespace
}  // namespace game
