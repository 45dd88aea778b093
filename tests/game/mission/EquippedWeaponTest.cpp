// Which weapon a solo mission puts in the player's hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/core/MissionWeapon.h"
#include "game/mission/GamePlayController.h"
#include "tests/support/GameWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// Answers with the weaponIndex field of the entry, which the callers also use as a subscript into
// the weapon table, so field and position have to agree. A key the table lacks records a failure
// without ending the test and yields -1.
int IndexOf(const GameContent& content, GameWeapons key) {
    for (const Weapon& w : content.weapons)
        if (w.weaponKey == key) return w.weaponIndex;
    ADD_FAILURE() << "no weapon " << EnumName(key);
    return -1;
}

// Opens level 1 of a mode on map 0, as --mission does, on a store owning
// `owned` with `equipped` equipped, and tells the weapon in hand.
GameWeapons WeaponInHand(int modeIndex, const std::vector<GameWeapons>& owned, GameWeapons equipped) {
    // The fixed seed and frame length make each case play out the same way.
    rv::test::GameWorld game({.seed = 5, .frameSeconds = 0.02f});
    const GameContent& content = game.content;
    EXPECT_TRUE(game.world.LoadSceneNow(*game.world.SceneNameAt(0)));
    for (GameWeapons key : owned) {
        Weapon w = content.weapons[static_cast<size_t>(IndexOf(content, key))];
        // Ownership is stored as 1 under the weapon's own name, not under its index.
        GC::SetintegerGameValue(w.WeaponName(), 1);
    }
    // The equipped weapon is stored by index and apart from ownership, so a case can equip a
    // weapon that was never owned.
    GC::SetintegerGameValue(GC::gameSelectedWeapon, IndexOf(content, equipped));
    GC::SetintegerGameValue(GC::gameModeKey, modeIndex);
    GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
    GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
    GC::gameWeapons = content.weapons;
    EXPECT_TRUE(game.world.LoadSceneNow("Gameplay0"));
    // 60 frames of 0.02 s are 1.2 s of play.
    for (int i = 0; i < 60; ++i) game.world.Frame(0.02f);  // past the weapon's raise
    const GamePlayController* controller = GamePlayController::Instance();
    // Each link of the chain falls back to null, so a missing controller, player or weapon set
    // ends as `none` and fails the comparison instead of crashing the run.
    rv::SceneObject* player = controller ? controller->Wiring().player.Get() : nullptr;
    const PlayerWeapons* set = player ? player->Find<PlayerWeapons>() : nullptr;
    const WeaponBehavior* inHand = set ? set->CurrentWeaponBehaviorComponent : nullptr;
    return inHand ? inHand->weaponKey : GameWeapons::none;
}

TEST(EquippedWeapon, TheEquippedWeaponOfTheModesClassIsInHand) {
    using enum GameWeapons;
    struct Case {
        const char* what;
        int mode;
        std::vector<GameWeapons> owned;
        GameWeapons equipped;
        GameWeapons inHand;
    };
    // In the third case an MP5 is equipped in mode 0, whose class is the sniper rifles; it is
    // passed over, and of the Blaser and the Barrett owned, the Barrett wins as the later one. The
    // last case reaches the same fallback by another way: the M134 is of the right class but not
    // owned, so the Negev is handed out.
    const Case cases[] = {
        {"the earlier rifle equipped",
         0,
         {pistol_M1911, sniper_Barrett_M82, sniper_MacMillan_TAC50},
         sniper_Barrett_M82,
         sniper_Barrett_M82},
        {"the later rifle equipped",
         0,
         {pistol_M1911, sniper_Barrett_M82, sniper_MacMillan_TAC50},
         sniper_MacMillan_TAC50,
         sniper_MacMillan_TAC50},
        {"a weapon of another class equipped: the last owned rifle",
         0,
         {pistol_M1911, assault_MP5, sniper_Blaser_R93, sniper_Barrett_M82},
         assault_MP5,
         sniper_Barrett_M82},
        {"an assault rifle equipped in an assault mission",
         1,
         {pistol_M1911, assault_MP5, assault_AK47},
         assault_MP5,
         assault_MP5},
        {"a heavy weapon equipped but not owned",
         3,
         {pistol_M1911, heavy_IMI_Negev},
         heavy_M134_GAU_17,
         heavy_IMI_Negev},
    };
    const std::vector<Weapon> table = rv::test::GameWorld::ShippedContent().weapons;
    for (const Case& c : cases) {
        EXPECT_EQ(EnumName(WeaponInHand(c.mode, c.owned, c.equipped)), EnumName(c.inHand)) << c.what;
        // The mode screen tells the same weapon before the mission starts.
        const int told = MissionWeapon::HandedIndex(
            table, MissionWeapon::ClassOfMode(c.mode),
            IndexOf(rv::test::GameWorld::ShippedContent(), c.equipped), [&](size_t i) {
                // HandedIndex asks by table position, so the position is turned into a key before
                // it is sought among the owned weapons.
                return std::find(c.owned.begin(), c.owned.end(), table[i].weaponKey) != c.owned.end();
            });
        // A negative answer has to stop the test here, because the next line uses it as a
        // subscript.
        ASSERT_GE(told, 0) << c.what;
        EXPECT_EQ(EnumName(table[static_cast<size_t>(told)].weaponKey), EnumName(c.inHand)) << c.what;
    }
}

}  // namespace
}  // namespace game::test
