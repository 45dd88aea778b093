/*
 * Exercises the weapon set and its weapons: selection, grenades, reloading, firing and the rules
 * for what a hit does. Each test builds a rig, steps long enough for the first weapon to come up,
 * then drives the set directly or through the manual input. Results are read from the weapons and
 * from the hooks that stand for the mission controller, which record each call by name.
 * Selections, reloads and throws take time, so a test must step past them before it reads the
 * outcome. The call log is often cleared after the setup so that only the calls under test remain.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Log.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/PlayerRig.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/RewardBoxTarget.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"

namespace game::test {
namespace {

// Child order fixes the indices the tests use: 0 pistol, 1 rifle, 2 sniper, 3 grenades. The count,
// 4, is therefore the first index outside the set.
const std::vector<GameWeapons> kSet{GameWeapons::pistol_M1911, GameWeapons::assault_AK47,
                                    GameWeapons::sniper_Blaser_R93, GameWeapons::misc_Grenades};

// Test mode is set in the constructor because Build already hands the weapons to the hooks;
// setting it afterwards would be too late. The accessors read the stored rig and are valid only
// after Build.
struct WeaponSetFixture : CombatFixture {
    explicit WeaponSetFixture(bool withHooks = true, bool testMode = false) : CombatFixture(withHooks) {
        if (hooks) hooks->testMode = testMode;
    }
    // Every rig carries all of kSet. The held list says which of those weapons the player has, and
    // firstWeapon is an index into kSet, not into that list.
    PlayerRig Build(int firstWeapon, std::vector<GameWeapons> held) {
        PlayerRigOptions options;
        options.weapons = kSet;
        options.held = std::move(held);
        options.firstWeapon = firstWeapon;
        options.mission = Links();
        rig = BuildPlayer(world, options);
        rig.player->InputComponent->manual = true;
        return rig;
    }
    PlayerWeapons& Set() { return *rig.weapons; }
    WeaponBehavior& Weapon(int i) { return *Set().weaponBehaviors[static_cast<size_t>(i)]; }
    InputControl& Input() { return *rig.player->InputComponent; }
    PlayerRig rig;
};

TEST(WeaponSet, HandsItsWeaponsToTheControllerInChildOrderUnlessInTestMode) {
    WeaponSetFixture f;
    f.Build(0, {});
    // No frame has run since Build, so the handover happens while the rig is being built. This is
    // an ASSERT because the loop below indexes the list.
    ASSERT_EQ(f.hooks->weapons.size(), kSet.size());
    for (size_t i = 0; i < kSet.size(); ++i) EXPECT_EQ(f.hooks->weapons[i]->weaponKey, kSet[i]);
    EXPECT_EQ(f.Set().weaponOrder.size(), kSet.size());
    WeaponSetFixture testMode(true, true);
    testMode.Build(0, {});
    EXPECT_EQ(testMode.hooks->Count("SetWeapons(4)"), 0);
}

// A weapon the set lacks gives 4, the count, and not -1. Callers have to compare the result with
// the size before they index with it.
TEST(WeaponSet, GetWeaponIndexFindsTheFirstMatchOrReturnsTheCount) {
    WeaponSetFixture f;
    f.Build(0, {});
    EXPECT_EQ(f.Set().GetWeaponIndex(GameWeapons::sniper_Blaser_R93), 2);
    EXPECT_EQ(f.Set().GetWeaponIndex(GameWeapons::misc_Grenades), 3);
    EXPECT_EQ(f.Set().GetWeaponIndex(GameWeapons::heavy_IMI_Negev), 4);
}

TEST(WeaponSet, InitWeaponStatsTakesClassAndName) {
    WeaponSetFixture f;
    f.Build(0, {});
    f.Weapon(1).InitWeaponStats(WeaponType::heavy, "Big One");
    EXPECT_EQ(f.Weapon(1).type, WeaponType::heavy);
    EXPECT_EQ(f.Weapon(1).name, "Big One");
}

// The wanted first weapon is index 2 in both passes. When it is not held the set falls back to
// index 0, even though that one is not held here either.
TEST(WeaponSet, TheFirstFrameSelectsTheFirstWeaponWhenHeldElseIndexZero) {
    for (const bool held : {true, false}) {
        WeaponSetFixture f;
        f.Build(2,
                held ? std::vector<GameWeapons>{GameWeapons::sniper_Blaser_R93} : std::vector<GameWeapons>{});
        f.Step(0.6f);
        ASSERT_NE(f.Set().CurrentWeaponBehaviorComponent, nullptr);
        EXPECT_EQ(f.Set().CurrentIndex(), held ? 2 : 0);
        EXPECT_EQ(f.hooks->current, f.Set().CurrentWeaponBehaviorComponent);
    }
}

// Switching lowers the old weapon and raises the new one. At 0.3 seconds that is still going on
// and nothing is reported; by 0.7 the rifle has been reported once and the pistol's object is off.
TEST(WeaponSet, SelectWeaponReportsOnlyOnceTheWeaponIsInHand) {
    WeaponSetFixture f;
    f.Build(0, {GameWeapons::pistol_M1911, GameWeapons::assault_AK47});
    f.Step(0.6f);
    f.hooks->calls.clear();
    f.Set().StartSelectWeapon(1);
    f.Step(0.3f);  // still lowering the pistol and raising the rifle
    EXPECT_EQ(f.hooks->Count("SetCurrentWeapon(assault_AK47)"), 0);
    EXPECT_TRUE(f.Set().IsSwitching());
    f.Step(0.4f);
    EXPECT_EQ(f.hooks->Count("SetCurrentWeapon(assault_AK47)"), 1);
    EXPECT_EQ(f.Set().CurrentIndex(), 1);
    EXPECT_FALSE(f.Weapon(0).Object().IsOn());
    EXPECT_TRUE(f.Weapon(1).Object().IsOn());
}

TEST(WeaponSet, ALaterSelectionWinsOverOneStillUnderWay) {
    WeaponSetFixture f;
    f.Build(0, {});
    f.Step(0.6f);
    f.hooks->calls.clear();
    // Two selections run by different owners, as the controller and the set do.
    f.hooks->StartSequence(f.Set().SelectWeapon(1, false, false));
    f.Step(0.1f);
    // The first selection is only 0.1 seconds in and nobody stops it from outside. It has to
    // notice the newer one and give up by itself, without reporting the rifle. Neither weapon is
    // held, so selecting does not depend on that.
    f.hooks->StartSequence(f.Set().SelectWeapon(2, false, false));
    f.Step(1.0f);
    EXPECT_EQ(f.Set().CurrentIndex(), 2);
    EXPECT_EQ(f.hooks->calls, std::vector<std::string>{"SetCurrentWeapon(sniper_Blaser_R93)"});
}

TEST(WeaponSet, SelectingAnIndexOutsideTheSetChangesNothing) {
    WeaponSetFixture f;
    f.Build(0, {});
    f.Step(0.6f);
    // Capturing starts before the bad call, so the message it logs is caught. The pistol must stay
    // in hand.
    rv::LogCapture log;
    f.Set().StartSelectWeapon(static_cast<int>(kSet.size()));
    f.Step(0.6f);
    EXPECT_EQ(f.Set().CurrentIndex(), 0);
    EXPECT_TRUE(log.Contains("no such weapon index"));
}

TEST(WeaponSet, InitWeaponSelectsTheFirstWeaponAndReportsTheOneInHandAtOnce) {
    WeaponSetFixture f;
    f.Build(1, {GameWeapons::assault_AK47});
    f.Step(0.6f);
    f.Set().StartSelectWeapon(0);
    f.Step(0.8f);
    f.hooks->calls.clear();
    f.Set().InitWeapon();
    EXPECT_EQ(f.hooks->calls, std::vector<std::string>{"SetCurrentWeapon(pistol_M1911)"});
    f.Step(0.8f);
    EXPECT_EQ(f.Set().CurrentIndex(), 1);
    EXPECT_EQ(f.hooks->Count("SetCurrentWeapon(assault_AK47)"), 1);
}

TEST(Grenade, TheCountComesFromTheStoreAndEachThrowStoresTheRest) {
    WeaponSetFixture f;
    // Stored before Build so that the weapon finds the count when it starts.
    f.store.SetInt(GameConfiguration::gameGrenade, 1);
    f.MakeFloor();
    f.Build(3, {GameWeapons::misc_Grenades});
    f.Step(0.6f);
    WeaponBehavior& grenade = f.Weapon(3);
    EXPECT_EQ(grenade.ammo, 1);
    grenade.ThrowGrenade();
    f.Step(1.0f);
    EXPECT_EQ(grenade.ammo, 0);
    EXPECT_EQ(f.Stored(GameConfiguration::gameGrenade), 0);
    EXPECT_NE(f.world.FindObject("Grenade"), nullptr);
    // Empty: nothing is thrown and the store stays at 0.
    grenade.ThrowGrenade();
    f.Step(1.0f);
    EXPECT_EQ(f.Stored(GameConfiguration::gameGrenade), 0);
    // A pickup while the grenade is out is not lost by the next throw.
    f.store.SetInt(GameConfiguration::gameGrenade, 3);
    // The weapon's own count is 0 here while the store says 3. The throw must start from the
    // store, and 3 less 1 leaves 2; going by its own count it would have nothing to throw.
    grenade.ThrowGrenade();
    f.Step(1.0f);
    EXPECT_EQ(f.Stored(GameConfiguration::gameGrenade), 2);
}

// A stored 0 is a real count and must not be replaced by some starting supply.
TEST(Grenade, TheNextMissionsGrenadeStartsWithTheStoredCount) {
    WeaponSetFixture f;
    f.store.SetInt(GameConfiguration::gameGrenade, 0);
    f.Build(3, {GameWeapons::misc_Grenades});
    f.Step(0.6f);
    EXPECT_EQ(f.Weapon(3).ammo, 0);
}

// The scope is a toggle, so calling it on an unscoped sniper would open it. Only a sniper with the
// scope up may toggle, and only once; the rifle leaves it alone even when it shows.
TEST(Reload, ASniperReloadLeavesTheScopeAndNoOtherReloadTouchesIt) {
    struct Case {
        int weapon;
        bool scoped;
        int toggles;
    };
    const Case cases[] = {{2, true, 1}, {2, false, 0}, {1, true, 0}};
    for (const Case& c : cases) {
        WeaponSetFixture f;
        f.Build(c.weapon, {kSet[static_cast<size_t>(c.weapon)]});
        f.Step(0.6f);
        // Written as a field and not through ZoomToggle, so the setup adds no toggle to the count.
        f.hooks->scopeShown = c.scoped;
        f.hooks->calls.clear();
        WeaponBehavior& w = f.Weapon(c.weapon);
        // One round left means the clip is not full and the reload has something to do.
        w.bulletsLeft = 1;
        w.StartReload();
        // Counted before any frame is stepped: the scope has to go down as the reload starts, not
        // when it ends.
        EXPECT_EQ(f.hooks->Count("ZoomToggle"), c.toggles) << c.weapon << c.scoped;
        EXPECT_TRUE(w.reloading);
        f.Step(w.stats.reloadTime + 0.1f);
        EXPECT_FALSE(w.reloading);
        EXPECT_EQ(w.bulletsLeft, w.stats.clipSize);
    }
}

TEST(Reload, PuttingAScopedRifleAwayLeavesTheScopeFirst) {
    WeaponSetFixture f;
    f.Build(2, {GameWeapons::sniper_Blaser_R93, GameWeapons::assault_AK47});
    f.Step(0.6f);
    f.hooks->ZoomToggle();
    ASSERT_TRUE(f.hooks->scopeShown);
    f.Set().StartSelectWeapon(1);
    // Checked with no frame in between, so StartSelectWeapon itself must leave the scope, before
    // the switch gets under way.
    EXPECT_FALSE(f.hooks->scopeShown);
    f.Step(0.8f);
    EXPECT_EQ(f.Set().CurrentIndex(), 1);
}

TEST(Firing, SemiAutomaticGunsFireOncePerPullAutomaticOnesWhileHeld) {
    WeaponSetFixture f;
    f.Build(0, {GameWeapons::pistol_M1911, GameWeapons::assault_AK47});
    f.Step(0.6f);
    // Presses for one frame, holds for the given time, then releases. Shots are counted as rounds
    // gone from the clip, so the result is right only if no reload falls within that time.
    auto shotsWhileHeld = [&](float seconds) {
        WeaponBehavior* w = f.Set().CurrentWeaponBehaviorComponent;
        const int before = w->bulletsLeft;
        f.Input().fireHold = true;
        f.Input().firePress = true;
        f.StepFrames(1);
        f.Input().firePress = false;
        f.Step(seconds);
        f.Input().fireHold = false;
        f.StepFrames(1);
        return before - w->bulletsLeft;
    };
    EXPECT_EQ(shotsWhileHeld(1.0f), 1);
    f.Set().StartSelectWeapon(1);
    f.Step(0.8f);
    const WeaponBehavior& rifle = f.Weapon(1);
    const int fired = shotsWhileHeld(1.0f);
    // One second of fire gives about 1 / fireInterval shots: an interval of 0.1 would mean 10, and
    // 8 to 12 would pass. The slack covers frame timing at both ends.
    EXPECT_NEAR(fired, static_cast<int>(1.0f / rifle.stats.fireInterval), 2);
}

TEST(Firing, AnEmptyClipReloadsAndFillsFromTheSpareRounds) {
    WeaponSetFixture f;
    f.Build(1, {GameWeapons::assault_AK47});
    f.Step(0.6f);
    WeaponBehavior& rifle = f.Weapon(1);
    // The game's guns never run out; a counted reserve empties into the clip.
    EXPECT_TRUE(rifle.endlessReserve);
    // Both passes start with 2 rounds in the clip and 10 spare, and fire until the clip is empty.
    // The endless reserve then fills the clip and stays at 10; the counted one moves its 10 rounds
    // into the clip and is left with 0.
    for (const bool endless : {true, false}) {
        rifle.endlessReserve = endless;
        rifle.bulletsLeft = 2;
        rifle.ammo = 10;
        f.Input().fireHold = true;
        f.Step(0.5f);
        f.Input().fireHold = false;
        EXPECT_EQ(rifle.bulletsLeft, 0);
        EXPECT_TRUE(rifle.reloading);
        f.Step(rifle.stats.reloadTime + 0.2f);
        EXPECT_EQ(rifle.bulletsLeft, endless ? rifle.stats.clipSize : 10);
        EXPECT_EQ(rifle.ammo, endless ? 10 : 0);
    }
    // An empty counted reserve leaves the clip empty.
    rifle.bulletsLeft = 0;
    // The counted pass came last, so the reserve is 0 and not endless. Asking for a reload must
    // then not start one.
    f.Input().reloadPress = true;
    f.Step(0.1f);
    f.Input().reloadPress = false;
    EXPECT_FALSE(rifle.reloading);
}

// Settling is measured against the kick itself: a kick of 2 must have fallen below 0.2 after the
// 1.5 seconds without fire.
TEST(Firing, RecoilKicksTheViewUpAndItSettlesBack) {
    WeaponSetFixture f;
    f.Build(1, {GameWeapons::assault_AK47});
    f.Step(0.6f);
    f.Input().fireHold = true;
    f.Step(0.4f);
    f.Input().fireHold = false;
    const float kicked = f.rig.player->MouseLookComponent->recoilOffset.x;
    EXPECT_GT(kicked, 1.0f);
    f.Step(1.5f);
    EXPECT_LT(f.rig.player->MouseLookComponent->recoilOffset.x, kicked * 0.1f);
}

// A reward box for the hit rule.
class Box : public rv::Component, public RewardBoxTarget {
  public:
    // Damage in the order it arrived, so each entry can be matched to the weapon that dealt it.
    std::vector<int> hits;
    void ApplyDamage(int damage) override { hits.push_back(damage); }
};

// The sniper, the rifle and the pistol hit in that order, so the box must record 150, 20, 20. The
// weapon's own damage is passed to ApplyHit, yet the box gets the fixed amount for the kind of
// weapon.
TEST(PlayerHits, RewardBoxesTake150FromSnipersAnd20FromAnythingElse) {
    WeaponSetFixture f;
    f.Build(0, {});
    f.Step(0.6f);
    rv::SceneObject& boxObject = f.MakeWall({0.0f, 1.5f, -6.0f}, {1.0f, 1.0f, 1.0f});
    Box& box = boxObject.Add<Box>();
    f.StepFrames(1);
    for (int i : {2, 1, 0}) {
        WeaponBehavior& w = f.Weapon(i);
        const auto hit =
            f.physics->RayTest({0.0f, 1.5f, 0.0f}, {0.0f, 0.0f, -1.0f}, 50.0f, f.rig.player->bulletMask);
        ASSERT_TRUE(hit);
        w.ApplyHit(*hit, {0.0f, 0.0f, -1.0f}, static_cast<float>(w.damage));
    }
    EXPECT_EQ(box.hits, (std::vector<int>{150, 20, 20}));
}

TEST(PlayerHits, OnlyCharactersWhoseBehaviourIsOnAreHurt) {
    WeaponSetFixture f;
    f.Build(1, {GameWeapons::assault_AK47});
    TestNpc npc = f.MakeNpc({.position = {0.0f, 0.0f, -6.0f}});
    f.Step(0.6f);
    WeaponBehavior& rifle = f.Weapon(1);
    // The hit is applied directly, so neither spread nor fire rate plays a part. The lambda has to
    // return nothing, because ASSERT_TRUE leaves the enclosing function with a plain return.
    auto shoot = [&] {
        const auto hit =
            f.physics->RayTest({0.0f, 1.2f, 0.0f}, {0.0f, 0.0f, -1.0f}, 50.0f, f.rig.player->bulletMask);
        ASSERT_TRUE(hit);
        rifle.ApplyHit(*hit, {0.0f, 0.0f, -1.0f}, 10.0f);
    };
    // Switching the behaviour off must stop both the damage and the floating number. The same shot
    // with it on takes 10 of the 100 points.
    npc.ai->SetEnabled(false);
    shoot();
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 100.0f);
    EXPECT_EQ(f.hooks->IndexOf("TriggerFloatingDamage"), -1);
    npc.ai->SetEnabled(true);
    shoot();
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 90.0f);
    EXPECT_EQ(f.hooks->Count("TriggerFloatingDamage(Torso,0)"), 1);
    // No time passes between the shot and this check, so the recorded hit time has to be the
    // current one.
    EXPECT_DOUBLE_EQ(f.rig.player->LastHitTime(), f.world.GetTime().time());
}

// With 500 points the NPC survives the swing. Losing exactly one offhandMeleeDamage shows that the
// swing landed once in the half second and not on every frame it was active.
TEST(PlayerHits, AMeleeSwingDealsTheOffhandDamage) {
    WeaponSetFixture f;
    f.MakeFloor();
    f.Build(1, {GameWeapons::assault_AK47});
    TestNpc npc = f.MakeNpc({.position = {0.0f, 0.3f, -1.2f}, .hitPoints = 500.0f});  // torso at eye level
    f.Step(0.6f);
    WeaponBehavior& rifle = f.Weapon(1);
    rifle.StartMelee();
    EXPECT_TRUE(rifle.meleeActive);
    f.Step(0.5f);
    EXPECT_FALSE(rifle.meleeActive);
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 500.0f - rifle.offhandMeleeDamage);
}

}  // namespace
}  // namespace game::test
