/*
 * Tests that the shipped content is valid and that a damaged weapon table is refused with a
 * message naming the file and the path. ReadTable runs the table reader alone on a JSON document
 * in memory, which lets a case change one thing in the shipped table and compare the error. The
 * ContentFolder tests go through LoadGameContent instead, with a temporary folder that holds one
 * bad file or none. An empty error stands for success in both.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/platform/ProcessInfo.h"
#include "game/core/ContentValidation.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/core/WeaponTable.h"
#include "tests/game/core/ShippedJson.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Parsed anew at each call, so a caller may edit the result freely.
nlohmann::json ShippedWeapons() {
    return ShippedJson(rv::test::HeadlessWorld::ContentDir() + "/weapons.json");
}

// Finish comes before Error so that faults found at the end are in the returned text. `out` is
// filled whatever the outcome, so its content means something only when the result is empty.
std::string ReadTable(const nlohmann::json& document, std::vector<Weapon>* out = nullptr) {
    ContentReader reader("weapons.json", document);
    auto root = reader.Root();
    std::vector<Weapon> weapons;
    ReadWeaponTable(root, weapons);
    root.Finish();
    if (out) *out = weapons;
    return reader.Error();
}

TEST(ShippedContent, IsValidAndMakesASensibleWeaponTable) {
    const ContentReport report = ValidateContent(rv::test::HeadlessWorld::ContentDir());
    ASSERT_TRUE(report.ok) << report.error;

    std::vector<Weapon> weapons;
    ASSERT_EQ(ReadTable(ShippedWeapons(), &weapons), "");
    // One entry per weapon of the player's set: every identity but none, once.
    std::set<GameWeapons> keys;
    for (const auto& w : weapons) keys.insert(w.weaponKey);
    // A set hides repeats, so the size shows that no identity is missing. That none occurs twice
    // rests on ReadTable above, which refuses a second use of an identity.
    EXPECT_EQ(keys.size(), EnumNames<GameWeapons>().size() - 1);
    EXPECT_FALSE(keys.count(GameWeapons::none));

    EXPECT_EQ(weapons[kAwardedWeaponIndex].WeaponName(), "M-134");
    EXPECT_EQ(weapons[kAwardedWeaponIndex].type, WeaponType::heavy);
    for (int i : {0, 1}) {
        EXPECT_FALSE(weapons[i].isWeaponPurchaseable) << i;
        // Display names double as ownership keys in the store, so these two must match the names
        // written on a first run to the letter.
        EXPECT_EQ(weapons[i].WeaponName(), GameConfiguration::kFirstRunWeapons[i]);
    }
    EXPECT_EQ(weapons[0].weaponKey, GameWeapons::pistol_M1911);
    EXPECT_EQ(weapons[1].weaponKey, GameWeapons::assault_MP5);
    // The loot box never hands out the last tile, so the grenade goes there.
    EXPECT_EQ(weapons.back().weaponKey, GameWeapons::misc_Grenades);
    // The space at the end belongs to the name. Trimming it would change the key under which the
    // grenades are owned.
    EXPECT_EQ(weapons.back().WeaponName(), "Grenades ");
    int snipers = 0;
    for (const auto& w : weapons) snipers += w.type == WeaponType::sniper;
    EXPECT_EQ(snipers, 3);
}

TEST(WeaponTable, EachFaultIsNamedWithItsPath) {
    using Edit = std::function<void(nlohmann::json&)>;
    // Each edit leaves the rest of the table as shipped, so the expected fault is the one it
    // caused. Where two entries clash, the later one is reported and points back to the earlier:
    // with "Grenades " given to entry 3, the fault is named at entry 21, although that entry was
    // not touched.
    const std::vector<std::tuple<const char*, Edit, std::string>> cases{
        {"price as text", [](auto& j) { j["weapons"][2]["purchasingAttributes"]["weaponPrice"] = "1200"; },
         "weapons.json: $.weapons[2].purchasingAttributes.weaponPrice: expected an integer, found a string"},
        {"unknown field", [](auto& j) { j["weapons"][0]["colour"] = "red"; },
         "weapons.json: $.weapons[0].colour: unknown field"},
        {"missing field", [](auto& j) { j["weapons"][3].erase("sil_Weapon"); },
         "weapons.json: $.weapons[3].sil_Weapon: required field is missing"},
        {"unknown class", [](auto& j) { j["weapons"][3]["type"] = "laser"; },
         "weapons.json: $.weapons[3].type: unknown value 'laser'"},
        {"index off its position", [](auto& j) { j["weapons"][4]["weaponIndex"] = 7; },
         "weapons.json: $.weapons[4].weaponIndex: is 7 but the weapon is at position 4"},
        {"identity twice", [](auto& j) { j["weapons"][3]["weaponKey"] = "assault_AK47"; },
         "weapons.json: $.weapons[3].weaponKey: 'assault_AK47' is already used by $.weapons[2]"},
        {"display name twice", [](auto& j) { j["weapons"][3]["weaponName"] = "AK-47"; },
         "weapons.json: $.weapons[3].weaponName: the display name 'AK-47' is already the ownership key of "
         "$.weapons[2]"},
        {"built name equals a given one", [](auto& j) { j["weapons"][3]["weaponName"] = "Grenades "; },
         "weapons.json: $.weapons[21].weaponName: the display name 'Grenades ' is already the ownership key "
         "of "
         "$.weapons[3]"},
        {"no identity", [](auto& j) { j["weapons"][3]["weaponKey"] = "none"; },
         "weapons.json: $.weapons[3].weaponKey: none links to no weapon"},
        {"bar above 1", [](auto& j) { j["weapons"][2]["weaponRange"] = 1.5; },
         "weapons.json: $.weapons[2].weaponRange: expected a fraction from 0 to 1, found 1.5"},
        {"negative price", [](auto& j) { j["weapons"][2]["purchasingAttributes"]["weaponPrice"] = -5; },
         "weapons.json: $.weapons[2].purchasingAttributes.weaponPrice: a price cannot be negative"},
        {"Free with a price",
         [](auto& j) { j["weapons"][2]["purchasingAttributes"]["purchaseType"] = "Free"; },
         "weapons.json: $.weapons[2].purchasingAttributes.weaponPrice: a Free weapon has the price 0"},
        {"empty table", [](auto& j) { j["weapons"] = nlohmann::json::array(); },
         "weapons.json: $.weapons: the table is empty"},
        {"a first-run weapon missing", [](auto& j) { j["weapons"][1]["weaponName"] = "MP5"; },
         "weapons.json: $.weapons: no weapon has the display name 'MP-5', which every new player owns"},
        {"first-run equipped weapon not owned",
         [](auto& j) {
             // The indices are set again after the swap, since an entry whose index differs from
             // its position is a fault of its own. MP-5 stays in the table, so the missing-name
             // fault does not apply either.
             std::swap(j["weapons"][1], j["weapons"][2]);
             j["weapons"][1]["weaponIndex"] = 1;
             j["weapons"][2]["weaponIndex"] = 2;
         },
         "weapons.json: $.weapons[1]: a new player has this entry equipped, so it must be one they own"},
        {"award entry is not the M-134",
         [](auto& j) {
             // Moves another weapon to the award position, with the indices put right for the same
             // reason as above.
             std::swap(j["weapons"][5], j["weapons"][20]);
             j["weapons"][5]["weaponIndex"] = 5;
             j["weapons"][20]["weaponIndex"] = 20;
         },
         "weapons.json: $.weapons[5]: the main menu awards this entry once"},
    };
    for (const auto& [what, edit, expected] : cases) {
        nlohmann::json document = ShippedWeapons();
        edit(document);
        const std::string error = ReadTable(document);
        // Only as much of the message is compared as the case spells out, so the list of known
        // names after 'laser' can change. A message that is too short still differs, because
        // substr stops at its end.
        EXPECT_EQ(error.substr(0, expected.size()), expected) << what << "\n  got: " << error;
    }
}

struct ContentFolder : ::testing::Test {
    // The test's name is part of the path, so tests running side by side do not share a folder.
    fs::path dir =
        fs::temp_directory_path() / ("ravelin-content-" + std::to_string(rv::ProcessId()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ContentFolder() { fs::create_directories(dir); }
    ~ContentFolder() override { fs::remove_all(dir); }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when Write returns.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

// The folder holds weapons.json and nothing else. The error is about its price and not about an
// absent file, so loading must stop there.
TEST_F(ContentFolder, ABadFileStopsTheLoadWithOneMessageNamingIt) {
    nlohmann::json document = ShippedWeapons();
    document["weapons"][2]["purchasingAttributes"]["weaponPrice"] = "1200";
    Write("weapons.json", document.dump(2));
    GameContent content;
    std::string error;
    EXPECT_FALSE(LoadGameContent(dir.string(), content, error));
    EXPECT_EQ(error,
              (dir / "weapons.json").string() +
                  ": $.weapons[2].purchasingAttributes.weaponPrice: expected an integer, found a string");
    // A failed load leaves no weapons behind, not even the two entries before the bad one.
    EXPECT_TRUE(content.weapons.empty());
    EXPECT_FALSE(ValidateContent(dir.string()).ok);
}

// With the folder empty, weapons.json is the file named, so a change to the order of loading would
// show here.
TEST_F(ContentFolder, AMissingFileIsNamed) {
    GameContent content;
    std::string error;
    EXPECT_FALSE(LoadGameContent(dir.string(), content, error));
    EXPECT_EQ(error, (dir / "weapons.json").string() + ": cannot be opened");
}

}  // namespace
}  // namespace game
