/*
 * Checks the mission tuning and the companion list against rules that span several content files.
 * Tables loads the whole shipped content once, and its ReadMission then reads an edited mission
 * document against the weapons and modes of that content. The tests spoil one entry at a time and
 * look for a telling part of the message, or expect an empty one where a value is allowed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/core/CompanionTable.h"
#include "game/core/GameContent.h"
#include "game/core/MissionTable.h"
#include "tests/game/core/ShippedJson.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

nlohmann::json Shipped(const std::string& file) {
    return ShippedJson(rv::test::HeadlessWorld::ContentDir() + "/" + file);
}

// Reading a mission needs the weapon and mode tables, because pickups refer to weapons and must
// cover what the reward levels hold. Keeping them here lets a test vary the mission document
// alone.
struct Tables {
    GameContent content;
    Tables() {
        std::string error;
        // EXPECT is used because GoogleTest's fatal ASSERT macros return from the function, which
        // a constructor does not allow.
        EXPECT_TRUE(LoadGameContent(rv::test::HeadlessWorld::ContentDir(), content, error)) << error;
    }
    std::string ReadMission(const nlohmann::json& doc) {
        ContentReader reader("mission.json", doc);
        auto root = reader.Root();
        // Reads into a local table, so content.mission keeps the shipped values however many
        // broken documents are tried.
        MissionTable t;
        ReadMissionTable(root, content.weapons, content.modes, t);
        root.Finish();
        return reader.Error();
    }
};

TEST(MissionTable, ShippedTuningHasAKindForEveryRewardBox) {
    Tables t;
    EXPECT_EQ(t.ReadMission(Shipped("mission.json")), "");
    EXPECT_FALSE(t.content.mission.superPowers.empty());
    EXPECT_GT(t.content.mission.result.offsetForBoost, 0.0f);
    EXPECT_EQ(t.content.companions.front().name, "Junior Agent");
}

TEST(MissionTable, RejectsPickupsThatWouldGiveNothing) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* fault;
    };
    // The weapon cases rely on rewards[4] being a weapon pickup in the shipped file.
    const Case cases[] = {
        {"no medical kits while reward levels hold them",
         [](auto& d) {
             auto& r = d["pickups"]["rewards"];
             // Walks backwards because erase shifts later entries down: removing entry 3 moves
             // entry 4 into its place, and that one has been looked at already. The test before
             // the decrement also ends the loop at once on an empty list.
             for (size_t i = r.size(); i-- > 0;)
                 if (r[i]["type"] == "MediKit") r.erase(i);
         },
         "no pickup of kind MediKit"},
        {"a weapon not in the table", [](auto& d) { d["pickups"]["rewards"][4]["weapon"] = "none"; },
         "weapons.json"},
        {"a weapon pickup that is not a weapon",
         [](auto& d) { d["pickups"]["rewards"][4]["isWeapon"] = false; }, "never goes away"},
        {"a glow that is no colour", [](auto& d) { d["pickups"]["availableColors"][0] = "gold"; }, "#RRGGBB"},
        {"route radii the wrong way round", [](auto& d) { d["spawner"]["max_PointOffset"] = 4; }, "exceed"},
    };
    Tables t;
    for (const Case& c : cases) {
        nlohmann::json doc = Shipped("mission.json");
        c.edit(doc);
        const std::string error = t.ReadMission(doc);
        // The fragment may stand anywhere in the message. An empty message contains none of them,
        // so a document wrongly accepted fails here too.
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}

// The issue that brought these in: a damage or radius of -1 or 2^31 passed.
TEST(MissionTable, ASuperPowersDamageAndRadiusStayInTheirRanges) {
    // The lower bound is open and the upper one closed: 0 damage is refused while 10000 damage and
    // a 30 metre radius pass.
    const struct {
        const char* field;
        double value;
        const char* fault;  // empty: accepted
    } cases[] = {
        {"damage", -1.0, "$.superPowers[0].damage: an Airstrike's damage must be above 0 and at most 10000"},
        {"damage", 0.0, "$.superPowers[0].damage: an Airstrike's damage"},
        {"damage", 2147483648.0, "$.superPowers[0].damage: an Airstrike's damage"},
        {"damage", 10000.0, ""},
        {"radius", -1.0,
         "$.superPowers[0].radius: an Airstrike's radius must be above 0 and at most 30 metres"},
        {"radius", 2147483648.0, "$.superPowers[0].radius: an Airstrike's radius"},
        {"radius", 30.0, ""},
        {"radius", 0.5, ""},
    };
    Tables t;
    for (const auto& c : cases) {
        nlohmann::json doc = Shipped("mission.json");
        doc["superPowers"][0][c.field] = c.value;
        const std::string error = t.ReadMission(doc);
        // An accepted value has to leave the message empty. That needs its own branch, as
        // searching for an empty text would succeed in any message.
        if (*c.fault == '\0')
            EXPECT_EQ(error, "") << c.field << " " << c.value;
        else
            EXPECT_NE(error.find(c.fault), std::string::npos) << c.field << " " << c.value << ": " << error;
    }
    nlohmann::json adrenaline = Shipped("mission.json");
    // A radius of 5 is within the range allowed above, so the refusal must come from the kind of
    // power and not from the number.
    adrenaline["superPowers"][1]["radius"] = 5;
    EXPECT_NE(t.ReadMission(adrenaline)
                  .find("$.superPowers[1].radius: only an Airstrike has a damage and a radius"),
              std::string::npos);
}

TEST(CompanionTable, TheCompanionEveryNewPlayerOwnsMustBeThere) {
    nlohmann::json doc = Shipped("companions.json");
    // Renames the entry and keeps the rest of it, so the list is as long as before and only the
    // required name is gone.
    doc["companions"][0]["name"] = "Someone Else";
    ContentReader reader("companions.json", doc);
    auto root = reader.Root();
    std::vector<Campanion> out;
    ReadCompanionTable(root, out);
    root.Finish();
    EXPECT_NE(reader.Error().find("Junior Agent"), std::string::npos) << reader.Error();
}

}  // namespace
}  // namespace game
