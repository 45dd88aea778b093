/*
 * Checks the two WeaponName members of Weapon: the one that reads builds a display name from
 * weaponKey when weaponName is empty and keeps it there, the one that writes replaces the name and
 * logs it. Because the kept text wins over the key, the order of reads and key changes matters,
 * and the tests pin that order down.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "game/core/Weapon.h"

namespace game {
namespace {

TEST(WeaponName, BuildsFromTheKeyWithATrailingSpaceWhenNoNameIsGiven) {
    // The part of the enumerator before its first underscore is dropped and the other underscores
    // turn into spaces: sniper_Barrett_M82 gives "Barrett M82 ". A given name comes back without
    // the added space.
    const std::vector<std::tuple<std::string, GameWeapons, std::string>> cases{
        {"", GameWeapons::misc_Grenades, "Grenades "},
        {"Pistol", GameWeapons::pistol_M1911, "Pistol"},
        {"", GameWeapons::assault_AK47, "AK47 "},
        {"", GameWeapons::sniper_Barrett_M82, "Barrett M82 "},
        {"", GameWeapons::assault_Armaguerra_OG_43, "Armaguerra OG 43 "},
        {"", GameWeapons::none, ""},
        {"", static_cast<GameWeapons>(99), ""},
    };
    for (const auto& [given, key, expected] : cases) {
        Weapon w;
        w.weaponName = given;
        w.weaponKey = key;
        EXPECT_EQ(w.WeaponName(), expected) << static_cast<int>(key);
        EXPECT_EQ(w.weaponName, expected) << "the built name is kept";
    }
}

TEST(WeaponName, IsBuiltOnceAndOnlyAgainWhileItComesOutEmpty) {
    Weapon w;
    w.weaponKey = GameWeapons::assault_AK47;
    EXPECT_EQ(w.WeaponName(), "AK47 ");
    w.weaponKey = GameWeapons::assault_M4;
    EXPECT_EQ(w.WeaponName(), "AK47 ");  // kept, not rebuilt

    Weapon none;
    EXPECT_EQ(none.WeaponName(), "");
    none.weaponKey = GameWeapons::assault_M4;
    EXPECT_EQ(none.WeaponName(), "M4 ");  // an empty name is built again on the next read
}

TEST(WeaponName, WritingStoresTheNameAndLogsIt) {
    rv::LogCapture log;
    Weapon w;
    w.weaponKey = GameWeapons::assault_MP5;
    w.WeaponName("MP-5");
    EXPECT_EQ(w.WeaponName(), "MP-5");
    EXPECT_TRUE(log.Contains("MP-5"));
}

}  // namespace
}  // namespace game
