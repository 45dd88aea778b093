/*
 * Checks that the menu and team tables refuse bad content with a message naming the file and the
 * path of the fault. ExpectEachCopyFails does the shared work: it first requires the shipped
 * document to read without an error, then gives every case a new copy, applies its edit and
 * compares the start of the message. The reading goes through Read, which serves both tables by
 * taking the table's reading function as an argument. A separate test compares the number of
 * unlocks with the number of maps, using objects built in code.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/core/MenuTable.h"
#include "game/core/TeamTable.h"
#include "tests/game/core/ShippedJson.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

using Edit = std::function<void(nlohmann::json&)>;

nlohmann::json Shipped(const std::string& file) {
    return ShippedJson(rv::test::HeadlessWorld::ContentDir() + "/" + file);
}

// Returns the reader's message, empty when the document is accepted; the table itself is thrown
// away. Finish runs after the fields are read and before the message is taken, so a fault it finds
// at the root is part of the result.
template <class Table>
std::string Read(const char* file, void (*read)(ContentReader::Object&, Table&), const nlohmann::json& doc) {
    ContentReader reader(file, doc);
    auto root = reader.Root();
    Table table;
    read(root, table);
    root.Finish();
    return reader.Error();
}

// The edit changes the document in place, and the text in what appears only when a case fails.
struct BrokenCopy {
    const char* what;
    Edit edit;
    std::string error;  // the start of the message
};

void ExpectEachCopyFails(const char* file, const std::function<std::string(const nlohmann::json&)>& read,
                         const std::vector<BrokenCopy>& cases) {
    // If the shipped file itself is refused, the cases prove nothing, so the ASSERT leaves this
    // helper before the loop.
    ASSERT_EQ(read(Shipped(file)), "") << "the shipped " << file;
    for (const BrokenCopy& c : cases) {
        nlohmann::json doc = Shipped(file);
        c.edit(doc);
        const std::string error = read(doc);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.what << "\n  got: " << error;
    }
}

// Several cases sit right at a bound: 0 for a quantity from 1 and 101 for a share up to 100.
// "Gold" and "Gems" fail differently, since the first is a known type that an offer may not use
// and the second is no type at all. Episode 0 has a rule of its own: a video count of 2 is refused
// there, and the message points at thersoldValue although the edit touched videosCount.
TEST(MenuTable, EachFaultIsNamedWithItsPath) {
    ExpectEachCopyFails(
        "menu.json", [](const nlohmann::json& d) { return Read<MenuTable>("menu.json", ReadMenuTable, d); },
        {
            {"unknown field", [](auto& d) { d["storeItems"][0]["price"] = 5; },
             "menu.json: $.storeItems[0].price: unknown field"},
            {"tips as one text", [](auto& d) { d["tips"] = "Aim well."; },
             "menu.json: $.tips: expected an array of strings"},
            {"quantity as text", [](auto& d) { d["storeItems"][1]["quantity"] = "250"; },
             "menu.json: $.storeItems[1].quantity: expected an integer, found a string"},
            {"missing unlock share", [](auto& d) { d["episodes"][2].erase("thersoldValue"); },
             "menu.json: $.episodes[2].thersoldValue: required field is missing"},
            {"missing offers", [](auto& d) { d.erase("storeItems"); },
             "menu.json: $.storeItems: required field is missing"},
            {"no tips", [](auto& d) { d["tips"] = nlohmann::json::array(); },
             "menu.json: $.tips: needs at least"},
            {"an empty tip", [](auto& d) { d["tips"][3] = ""; },
             "menu.json: $.tips[3]: a tip cannot be empty"},
            {"no offers", [](auto& d) { d["storeItems"] = nlohmann::json::array(); },
             "menu.json: $.storeItems: the store needs at least one offer"},
            {"an offer without a name", [](auto& d) { d["storeItems"][2]["name"] = ""; },
             "menu.json: $.storeItems[2].name: an offer needs a name"},
            {"an offer for gold", [](auto& d) { d["storeItems"][0]["type"] = "Gold"; },
             "menu.json: $.storeItems[0].type: an offer is paid for with a watched video"},
            {"an offer of another currency", [](auto& d) { d["storeItems"][0]["type"] = "Gems"; },
             "menu.json: $.storeItems[0].type: unknown value 'Gems'"},
            {"an offer of no gold", [](auto& d) { d["storeItems"][1]["quantity"] = 0; },
             "menu.json: $.storeItems[1].quantity: value 0 is out of range [1, 1000000]"},
            {"a share above the whole map", [](auto& d) { d["episodes"][1]["thersoldValue"] = 101; },
             "menu.json: $.episodes[1].thersoldValue: value 101 is out of range [0, 100]"},
            {"a later map opened by no video", [](auto& d) { d["episodes"][2]["videosCount"] = 0; },
             "menu.json: $.episodes[2].videosCount: value 0 is out of range [1, 1000]"},
            {"a lock on the first map", [](auto& d) { d["episodes"][0]["videosCount"] = 2; },
             "menu.json: $.episodes[0].thersoldValue: the first map is always open"},
        });
}

// Default-made maps are enough because the counts decide the outcome. Two unlocks are tried
// against one map and against three, so both a surplus and a shortage must be reported.
TEST(MenuTable, EveryMapHasExactlyOneUnlock) {
    MenuTable menu;
    menu.episodes.resize(2);
    EXPECT_EQ(CheckMenuAgainstMaps(menu, std::vector<MapContent>(2)), "");
    for (size_t maps : {1u, 3u}) {
        const std::string fault = CheckMenuAgainstMaps(menu, std::vector<MapContent>(maps));
        EXPECT_EQ(fault.rfind("$.episodes: holds 2 entries for " + std::to_string(maps) + " maps", 0), 0u)
            << fault;
    }
}

TEST(TeamTable, EachFaultIsNamedWithItsPath) {
    // Replaces the shipped names with exactly ten, so the cases about the minimum do not depend on
    // how many names the shipped file holds.
    auto tenNames = [](auto& d) {
        d["botNames"] = nlohmann::json::array();
        for (int i = 0; i < 10; ++i) d["botNames"].push_back("Bot" + std::to_string(i));
    };
    ExpectEachCopyFails(
        "teams.json", [](const nlohmann::json& d) { return Read<TeamTable>("teams.json", ReadTeamTable, d); },
        {
            {"unknown field", [](auto& d) { d["playerTeam"]["colour"] = "blue"; },
             "teams.json: $.playerTeam.colour: unknown field"},
            {"rounds as text", [](auto& d) { d["rounds"] = "3"; },
             "teams.json: $.rounds: expected an integer, found a string"},
            {"missing team name", [](auto& d) { d["playerTeam"].erase("name"); },
             "teams.json: $.playerTeam.name: required field is missing"},
            {"nine bot names",
             [&](auto& d) {
                 // Ten names less one gives nine, the largest count that must be refused.
                 tenNames(d);
                 d["botNames"].erase(0);
             },
             "teams.json: $.botNames: needs at least 10 names"},
            {"an empty bot name",
             [&](auto& d) {
                 // The count stays at ten here, so the empty name alone has to cause the fault.
                 tenNames(d);
                 d["botNames"][4] = "";
             },
             "teams.json: $.botNames: needs at least 10 names, none empty"},
            {"three team-mates",
             [](auto& d) {
                 // A braced list of plain strings becomes a JSON array, here one member short of
                 // the four needed.
                 d["playerTeam"]["members"] = {"A", "B", "C"};
             },
             "teams.json: $.playerTeam: needs at least 4 member names"},
            {"a match of a second", [](auto& d) { d["matchSeconds"] = 1; },
             "teams.json: $.matchSeconds: expected 10 to 3600 seconds"},
            {"no rounds", [](auto& d) { d["rounds"] = 0; },
             "teams.json: $.rounds: value 0 is out of range [1, 15]"},
        });
    // The other side of the bound: the same ten names, unspoiled, must be accepted.
    nlohmann::json doc = Shipped("teams.json");
    tenNames(doc);
    EXPECT_EQ(Read<TeamTable>("teams.json", ReadTeamTable, doc), "") << "ten names are enough";
}

}  // namespace
}  // namespace game
