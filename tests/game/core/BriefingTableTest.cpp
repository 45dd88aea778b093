/*
 * Checks the briefing lines of the levels, both the shipped table and small ones written inline.
 * The fixture loads the game's content before each test, and Read turns an inline document into a
 * table against that content's modes, handing back the error text or an empty string. For then
 * picks a line by mode, level and map, and gives the level's own briefing where the table has
 * none. Faults within the document come out of Read, while a map index that is too high is found
 * by a later check that is given the maps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "game/core/BriefingTable.h"
#include "game/core/GameContent.h"
#include "tests/game/core/ShippedJson.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

struct Briefings : ::testing::Test {
    GameContent content;
    // Done here and not in a constructor because ASSERT is allowed here, and a failed load then
    // keeps the test body from running on empty content.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(rv::test::HeadlessWorld::ContentDir(), content, error)) << error;
    }
    // The error is taken last, after Finish has closed the root. The table is handed out even when
    // there is an error, so callers check the returned text before using it.
    std::string Read(const nlohmann::json& document, BriefingTable* out = nullptr) const {
        ContentReader reader("briefings.json", document);
        auto root = reader.Root();
        BriefingTable table;
        ReadBriefingTable(root, content.modes, table);
        root.Finish();
        if (out) *out = table;
        return reader.Error();
    }
};

// Each map speaks of its own places: every kind of level a mode has gets a
// line of its own on every map, no place is left unfilled, and two levels of
// one kind in a row hear different lines.
TEST_F(Briefings, ShippedLinesCoverEveryKindOnEveryMapAndFillTheirPlaces) {
    for (size_t m = 0; m < content.modes.size(); ++m) {
        const ModeEntry& mode = content.modes[m];
        for (const MapContent& map : content.maps) {
            std::set<std::string> heard;
            for (size_t l = 0; l < mode.levels.size(); ++l) {
                SCOPED_TRACE(mode.name + " level " + std::to_string(l + 1) + " on map " +
                             std::to_string(map.index));
                // Mode and level are indices from zero, while the trace above counts levels from
                // one.
                const std::string text = content.briefings.For(content.modes, static_cast<int>(m), l, map);
                EXPECT_NE(text, mode.levels[l].briefing) << "the level's own line, not the map's";
                // A brace left in the text means that a place such as {perch} was never filled
                // with a name.
                EXPECT_EQ(text.find('{'), std::string::npos) << text;
                heard.insert(text);
                // Only the next level of the same kind is compared, then the loop stops. With the
                // kinds Shooting, Reward, Shooting, the first level is checked against the third;
                // a line may return later on.
                for (size_t next = l + 1; next < mode.levels.size(); ++next)
                    if (KindOfLevel(mode.levels[next]) == KindOfLevel(mode.levels[l])) {
                        EXPECT_NE(content.briefings.For(content.modes, static_cast<int>(m), next, map), text);
                        break;
                    }
            }
            // A mode without levels has nothing to say and is passed over; the others need at
            // least six different lines on each map.
            if (!mode.levels.empty()) {
                EXPECT_GE(heard.size(), 6u) << mode.name << " on map " << map.index;
            }
        }
    }
    // A sniper level names the perch it is played from, a runners level the spots it guards.
    const MapContent& map = content.maps.at(2);
    for (size_t l = 0; l < content.modes[0].levels.size(); ++l) {
        const LevelEntry& level = content.modes[0].levels[l];
        const std::string text = content.briefings.For(content.modes, 0, l, map);
        if (KindOfLevel(level) != LevelKind::Runners) continue;
        for (const SniperEnemyEntry& e : level.enemies) {
            // A negative index means that this enemy heads for no guarded spot, so there is no
            // name to look for.
            if (e.guardedSpot < 0) continue;
            EXPECT_NE(text.find(map.guardedSpots.at(static_cast<size_t>(e.guardedSpot)).name),
                      std::string::npos)
                << text;
        }
    }
    // The level's placement is an index into the map's own list of perches, so the same level
    // names a different place on another map.
    EXPECT_NE(
        content.briefings.For(content.modes, 0, 0, map)
            .find(map.sniperPlacements.at(static_cast<size_t>(content.modes[0].levels[0].placement)).name),
        std::string::npos);
}

TEST_F(Briefings, KindsFollowTheLevel) {
    EXPECT_TRUE(content.briefings.Uncovered(content.modes, content.maps).empty());
    // Levels are indexed from zero, so sniper[20] is the twenty-first level.
    const auto& sniper = content.modes[0].levels;
    EXPECT_EQ(KindOfLevel(sniper[0]), LevelKind::Shooting);
    EXPECT_EQ(KindOfLevel(sniper[5]), LevelKind::Reward);
    EXPECT_EQ(KindOfLevel(sniper[8]), LevelKind::Runners);
    EXPECT_EQ(KindOfLevel(sniper[15]), LevelKind::Boss) << "a boss among the placed enemies";
    EXPECT_EQ(KindOfLevel(sniper[20]), LevelKind::Runners) << "runners first, though a boss waits too";
    EXPECT_EQ(KindOfLevel(content.modes[1].levels[4]), LevelKind::Boss);
}

// A map, mode or kind the table leaves out takes the level's own briefing.
TEST_F(Briefings, WhatTheTableLeavesOutFallsBackToTheLevelsOwn) {
    BriefingTable table;
    // One entry for map 1 in Assault, with a line for Shooting, an empty list for Boss and no
    // other kind. Each lookup below misses it in a different way.
    ASSERT_EQ(Read(nlohmann::json::parse(R"({"briefings": [
        {"map": 1, "mode": "Assault", "Shooting": ["Clear the lanes."], "Boss": []}]})"),
                   &table),
              "");
    const auto& assault = content.modes[1].levels;
    // The empty list is for Boss, so the check on level 4 proves something only while that level
    // really is a boss level.
    ASSERT_EQ(assault[4].type, LevelType::Boss);
    EXPECT_EQ(table.For(content.modes, 1, 0, content.maps[1]), "Clear the lanes.");
    EXPECT_EQ(table.For(content.modes, 1, 0, content.maps[0]), assault[0].briefing) << "another map";
    EXPECT_EQ(table.For(content.modes, 0, 0, content.maps[1]), content.modes[0].levels[0].briefing)
        << "another mode";
    EXPECT_EQ(table.For(content.modes, 1, 4, content.maps[1]), assault[4].briefing) << "an empty kind";
    EXPECT_EQ(table.For(content.modes, 1, 6, content.maps[1]), assault[6].briefing) << "a kind left out";
    // An index past the end gives an empty string, since there is no level whose briefing could be
    // used.
    EXPECT_EQ(table.For(content.modes, 1, 99, content.maps[1]), "") << "no such level";
    EXPECT_EQ(table.For(content.modes, 9, 0, content.maps[1]), "") << "no such mode";
    // Only map 1 is passed in. Sniper comes first because it is the first mode and has no entry at
    // all; Boss in Assault is listed because an empty list covers nothing.
    const auto uncovered = table.Uncovered(content.modes, {content.maps[1]});
    EXPECT_EQ(uncovered.front(), "map 1 Sniper Shooting");
    EXPECT_NE(std::find(uncovered.begin(), uncovered.end(), "map 1 Assault Boss"), uncovered.end());
    EXPECT_EQ(std::find(uncovered.begin(), uncovered.end(), "map 1 Assault Shooting"), uncovered.end());
}

TEST_F(Briefings, RejectsLinesThatCouldNotBeSaid) {
    // The fault is the path to the bad value, mostly followed by the reason, and it only has to
    // occur somewhere in the error text.
    struct Case {
        const char* what;
        const char* entry;
        const char* fault;
    } cases[] = {
        {"an unknown place", R"({"map": 0, "mode": "Sniper", "Shooting": ["From {tower}, fire."]})",
         "$.briefings[0].Shooting[0]: unknown place {tower}"},
        {"a perch outside sniper lines", R"({"map": 0, "mode": "Assault", "Boss": ["On the {perch}."]})",
         "$.briefings[0].Boss[0]: {perch} names a sniper placement"},
        {"spots outside runner lines", R"({"map": 0, "mode": "Sniper", "Boss": ["Guard {spots}."]})",
         "$.briefings[0].Boss[0]: {spots} names the guarded spots"},
        {"an unclosed place", R"({"map": 0, "mode": "Sniper", "Runners": ["Stop them at {spots"]})",
         "$.briefings[0].Runners[0]: a '{' without its '}'"},
        {"an empty line", R"({"map": 0, "mode": "Galting", "Reward": [""]})",
         "$.briefings[0].Reward[0]: a briefing cannot be empty"},
        {"a team match", R"({"map": 0, "mode": "TDM", "Shooting": ["Go."]})",
         "$.briefings[0].mode: only modes played by levels have briefings"},
        {"a negative map", R"({"map": -1, "mode": "Sniper"})", "$.briefings[0].map: a map is its index"},
        {"a misspelt kind", R"({"map": 0, "mode": "Sniper", "Bos": ["Go."]})", "$.briefings[0].Bos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each entry is wrapped as the only one in its list, which is why the expected paths all
        // say briefings[0].
        nlohmann::json document = {{"briefings", nlohmann::json::array({nlohmann::json::parse(c.entry)})}};
        EXPECT_NE(Read(document).find(c.fault), std::string::npos) << Read(document);
    }
    // The fault is laid on the second entry, at index 1, as the first had every right to the pair
    // of map and mode.
    nlohmann::json twice = nlohmann::json::parse(
        R"({"briefings": [{"map": 1, "mode": "Sniper"}, {"map": 1, "mode": "Sniper"}]})");
    EXPECT_NE(Read(twice).find("$.briefings[1].mode: map 1 already has the briefings of this mode"),
              std::string::npos)
        << Read(twice);

    BriefingTable beyond;
    // The number of maps is the first index that is out of range. With three maps the entry says
    // 3, which would take a fourth map, so the message reads 3 maps, not 4.
    const size_t maps = content.maps.size();
    nlohmann::json past = {{"briefings", {{{"map", maps}, {"mode", "Sniper"}}}}};
    // Read accepts the entry because it is given the modes but not the maps.
    ASSERT_EQ(Read(past, &beyond), "");
    EXPECT_EQ(
        CheckBriefingsAgainstMaps(beyond, content.maps),
        "$.briefings[0].map: there are " + std::to_string(maps) + " maps, not " + std::to_string(maps + 1));
    EXPECT_EQ(CheckBriefingsAgainstMaps(content.briefings, content.maps), "");
}

}  // namespace
}  // namespace game
