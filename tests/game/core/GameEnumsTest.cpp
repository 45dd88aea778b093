#include <gtest/gtest.h>

#include "game/core/GameEnums.h"

namespace game {
namespace {

// Content writes members by name and the store holds their numbers, so a
// name table one slot off would silently swap meanings. Each enumeration's
// ends and any hole are pinned here.
TEST(EnumNames, NameEveryValueAtItsNumber) {
    EXPECT_EQ(EnumName(GameModes::none), "none");
    EXPECT_EQ(EnumName(GameModes::TeamsUp), "TeamsUp");
    EXPECT_EQ(EnumName(GameModes::Galting), "Galting");
    EXPECT_EQ(EnumName(LevelType::Boss), "Boss");
    EXPECT_EQ(EnumName(EnemyType::None), "None");
    EXPECT_EQ(EnumName(EnemyType::Boss), "Boss");
    EXPECT_EQ(EnumName(EnemyBehaviour::Runing), "Runing");
    EXPECT_EQ(EnumName(WeaponType::heavy), "heavy");
    EXPECT_EQ(EnumName(RewardType::PerPoints), "PerPoints");
    EXPECT_EQ(EnumName(PurchaseType::Cash), "Cash");
    EXPECT_EQ(EnumName(PurchaseType::Free), "Free");
    EXPECT_EQ(EnumName(static_cast<PurchaseType>(2)), "");
    EXPECT_EQ(EnumName(MissionState::resume), "resume");
    EXPECT_EQ(EnumName(RoundStatus::Draw), "Draw");
    EXPECT_EQ(EnumName(GameWeapons::assault_MP5), "assault_MP5");
    EXPECT_EQ(EnumName(GameWeapons::heavy_M134_GAU_17), "heavy_M134_GAU_17");
    EXPECT_EQ(EnumName(GameWeapons::misc_Grenades), "misc_Grenades");
    EXPECT_EQ(EnumNames<GameWeapons>().size(), 23u);
    EXPECT_EQ(EnumName(static_cast<GameWeapons>(-1)), "");
}

}  // namespace
}  // namespace game
