/*
 * Checks the mode table that both the menu and the game levels are built on. The shipped file must
 * read cleanly, keep its names and level types when turned into menu modes, and grow harder from
 * first level to last. Edited copies must be refused with the path of the entry and the reason.
 * The last test matches the shipped sniper levels against a small map built in code, shrinking it
 * step by step until they no longer fit.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/core/ModeTable.h"
#include "tests/game/core/ShippedJson.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

nlohmann::json ShippedModes() {
    return ShippedJson(rv::test::HeadlessWorld::ContentDir() + "/modes.json");
}

// Returns the message, empty on success. When out is given it receives whatever was read, even
// after a fault, so callers check the message before using the modes.
std::string Read(const nlohmann::json& document, std::vector<ModeEntry>* out = nullptr) {
    ContentReader reader("modes.json", document);
    auto root = reader.Root();
    std::vector<ModeEntry> modes;
    ReadModeTable(root, modes);
    root.Finish();
    if (out) *out = modes;
    return reader.Error();
}

TEST(ModeTable, ShippedModesGiveTheMenuTheSameNamesAndLevelTypes) {
    std::vector<ModeEntry> modes;
    ASSERT_EQ(Read(ShippedModes(), &modes), "");
    ASSERT_EQ(modes.size(), 6u);
    const auto menu = MenuModes(modes);
    for (size_t m = 0; m < modes.size(); ++m) {
        EXPECT_EQ(menu[m].name, modes[m].name);
        EXPECT_EQ(menu[m].index, static_cast<int>(m));
        // Stops the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(menu[m].levels.size(), modes[m].levels.size());
        for (size_t l = 0; l < modes[m].levels.size(); ++l) {
            EXPECT_EQ(menu[m].levels[l].type, modes[m].levels[l].type);
            // Levels are numbered from 1 in the menu, while modes are numbered from 0: the level
            // at position 0 has index 1.
            EXPECT_EQ(menu[m].levels[l].index, static_cast<int>(l) + 1);
        }
    }
    // Modes 2 and 5 are left out; a team match such as mode 2 is refused if it is given levels.
    for (int m : {0, 1, 3, 4}) {
        EXPECT_GE(modes[static_cast<size_t>(m)].levels.size(), 20u) << m;
        EXPECT_EQ(modes[static_cast<size_t>(m)].levels[0].type, LevelType::Shooting) << m;
    }
}

TEST(ModeTable, ShippedGenericModesGrowHarderAndHoldBossAndRewardLevels) {
    std::vector<ModeEntry> modes;
    ASSERT_EQ(Read(ShippedModes(), &modes), "");
    for (int m : {1, 3, 4}) {
        const auto& levels = modes[static_cast<size_t>(m)].levels;
        int bosses = 0, rewards = 0;
        for (const auto& l : levels) {
            // The comparison gives 0 or 1, so the sums count the levels of each type.
            bosses += l.type == LevelType::Boss;
            rewards += l.type == LevelType::Reward;
        }
        EXPECT_GE(bosses, 3) << m;
        EXPECT_GE(rewards, 1) << m;
        // Compares only the two ends, so a level in between may have fewer enemies than the one
        // before it.
        EXPECT_LT(levels.front().enemiesCount, levels.back().enemiesCount) << m;
    }
}

// A word must match as a whole, so "snipers" gives -1 even though it begins with a known word.
// Index 6 is one past the last of the six modes and gives none.
TEST(ModeTable, WordsOfTheCommandLineFollowTheModeIndex) {
    EXPECT_EQ(ModeIndexOfWord("sniper"), 0);
    EXPECT_EQ(ModeIndexOfWord("galting"), 3);
    EXPECT_EQ(ModeIndexOfWord("teamsup"), 5);
    EXPECT_EQ(ModeIndexOfWord("Sniper"), 0) << "in any case";
    EXPECT_EQ(ModeIndexOfWord("GATLING"), 3) << "the weapon's spelling too";
    EXPECT_EQ(ModeIndexOfWord("snipers"), -1);
    EXPECT_EQ(ModeAtIndex(4), GameModes::Companion);
    EXPECT_EQ(ModeAtIndex(6), GameModes::none);
}

// Each fault that would leave a level impossible to finish, or the two sides
// disagreeing, stops the load with the path of the entry.
TEST(ModeTable, RejectsLevelsThatCouldNeverBeCompleted) {
    // Path and fault are looked for separately, so a case passes only if the message has both,
    // while the wording between them stays free.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* path;
        const char* fault;
    };
    // The edits count on the shipped layout: levels[4] of mode 1 is a boss level and levels[5] of
    // mode 0 holds a reward box. The swap leaves each mode's own index as it was, so position 1
    // then holds the entry numbered 3.
    const Case cases[] = {
        {"a boss level of one", [](auto& d) { d["modes"][1]["levels"][4]["enemiesCount"] = 1; },
         "$.modes[1].levels[4].enemiesCount", "at least 2"},
        {"a sniper level short of enemies", [](auto& d) { d["modes"][0]["levels"][0]["enemies"].erase(0); },
         "$.modes[0].levels[0].enemies", "exactly enemiesCount"},
        {"a dog on a sniper level",
         [](auto& d) { d["modes"][0]["levels"][0]["enemies"][0]["type"] = "Dogs"; },
         "$.modes[0].levels[0].enemies[0].type", "Simple and Boss"},
        {"modes out of order", [](auto& d) { std::swap(d["modes"][1], d["modes"][3]); }, "$.modes[1].index",
         "position 1"},
        {"a mode with fewer levels", [](auto& d) { d["modes"][3]["levels"].erase(0); }, "$.modes[3].levels",
         "as many"},
        {"two modes of one name", [](auto& d) { d["modes"][3]["name"] = d["modes"][1]["name"]; },
         "$.modes[3].name", "already"},
        {"a reward box of perk points",
         [](auto& d) { d["modes"][0]["levels"][5]["rewards"][0]["rewardType"] = "PerPoints"; },
         "$.modes[0].levels[5].rewards[0].rewardType", "never counted"},
        {"a team match with levels", [](auto& d) { d["modes"][2]["levels"] = d["modes"][1]["levels"]; },
         "$.modes[2].levels", "without a level"},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps one edit from hiding or causing the fault of another.
        nlohmann::json doc = ShippedModes();
        c.edit(doc);
        const std::string error = Read(doc);
        EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(ModeTable, SniperLevelsMustFitEveryMap) {
    std::vector<ModeEntry> modes;
    ASSERT_EQ(Read(ShippedModes(), &modes), "");
    MapContent map;
    map.index = 2;
    map.name = "Tiny";
    map.guardedSpots.resize(2);
    // The sniper levels take six placements in turn.
    map.sniperPlacements.resize(6);
    // Six placements of six targets satisfy every shipped sniper level, which the empty result
    // below confirms before anything is taken away.
    for (auto& p : map.sniperPlacements) p.targets.resize(6);
    EXPECT_EQ(CheckLevelsAgainstMaps(modes, {map}), "");
    // With one target left only target 0 exists, and the first enemy of the first level asks for a
    // later one. The message has to give the map's index and name as well, since the fault lies
    // between two files.
    map.sniperPlacements[0].targets.resize(1);
    const std::string fault = CheckLevelsAgainstMaps(modes, {map});
    EXPECT_NE(fault.find("$.modes[0].levels[0].enemies[0].target: map 2 'Tiny' has 1 targets"),
              std::string::npos)
        << fault;
    // Restores the targets first, so that the next fault can come only from the missing placement.
    map.sniperPlacements[0].targets.resize(6);
    // Levels 0 to 4 still find their placements. Level 5, the sixth, is the first to need the one
    // removed, so it is the level named.
    map.sniperPlacements.resize(5);
    EXPECT_NE(CheckLevelsAgainstMaps(modes, {map})
                  .find("$.modes[0].levels[5].placement: map 2 'Tiny' has 5 sniper placements, not 6"),
              std::string::npos);
}

}  // namespace
}  // namespace game
