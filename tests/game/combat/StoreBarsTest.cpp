// The weapon store's bars against the weapons as they fight.
#include <gtest/gtest.h>

#include <string>

#include "game/combat/WeaponStats.h"
#include "game/core/GameContent.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

float DamagePerSecond(const WeaponStats& s) {
    return static_cast<float>(s.damage * s.pellets) / s.fireInterval;
}

// The damage bar follows the damage a weapon deals in a second of firing,
// the clip bar its clip; a weapon that out-fights another never shows a
// shorter bar. A difference under 5 % may show either way.
TEST(StoreBars, RankTheWeaponsAsTheyFight) {
    GameContent content;
    std::string error;
    ASSERT_TRUE(LoadGameContent(rv::test::HeadlessWorld::ContentDir(), content, error)) << error;
    for (const Weapon& a : content.weapons)
        for (const Weapon& b : content.weapons) {
            if (a.weaponKey == GameWeapons::misc_Grenades || b.weaponKey == GameWeapons::misc_Grenades)
                continue;
            const WeaponStats sa = StatsFor(a.weaponKey), sb = StatsFor(b.weaponKey);
            const std::string pair =
                std::string(EnumName(a.weaponKey)) + " against " + std::string(EnumName(b.weaponKey));
            if (DamagePerSecond(sa) > DamagePerSecond(sb) * 1.05f) {
                EXPECT_GT(a.weaponDamage, b.weaponDamage) << pair;
            }
            if (sa.clipSize > sb.clipSize) {
                EXPECT_GT(a.weaponClipSize, b.weaponClipSize) << pair;
            } else if (sa.clipSize == sb.clipSize) {
                EXPECT_EQ(a.weaponClipSize, b.weaponClipSize) << pair;
            }
        }
}

}  // namespace
}  // namespace game
