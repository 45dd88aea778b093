/*
 * Runs missions in a MissionFixture to check what can be picked up in them: enemy drops, reward
 * boxes that are shot open, and the loot box with its weapon tiles. Most tests set up the levels,
 * start one with Play, then go through the GamePlayController to spawn a reward or read the score.
 * Pickups are triggered by handing a tagged collider straight to OnColliderEntered, so no physics
 * contact has to happen. Timers advance only through Step and StepFrames, which makes the order of
 * calls and the step lengths part of each check.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "game/mission/EnemyDeathWeapon.h"
#include "game/mission/LevelRewardItem.h"
#include "game/mission/LootBox.h"
#include "game/store/WeaponItem.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// Something that walks into triggers: the player's body, or a bot's.
rv::Collider& Walker(MissionFixture& f, const std::string& tag) {
    // The tag goes on the object while the collider is what gets returned, since a pickup is
    // handed a collider and has to look up who it belongs to. Each call adds another object to the
    // world.
    rv::SceneObject& o = f.world.CreateObject("Walker " + tag);
    o.tag = tag;
    return o.Add<rv::BoxCollider>();
}

// Finds only drops that are switched on, so a hidden drop leaves this list before it is destroyed.
// Call it again after each step, as a list kept from earlier can hold pointers to destroyed drops.
std::vector<EnemyDeathWeapon*> Drops(MissionFixture& f) {
    return f.world.FindComponents<EnemyDeathWeapon>(/*includeOff=*/false);
}

TEST(EnemyDeathWeapon, AnUncollectedDropVanishesAfterSixSecondsGivingNothing) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(5)});
    f.Play(1, 1);
    // A drop's kind is drawn; the one kind without an action stays for good.
    int withoutAction = 0;
    // Because the kinds are random, the number of drops that will stay is counted here instead of
    // being fixed. The drop just spawned is read as the last one in the list.
    for (int i = 0; i < 8; ++i) {
        f.s.controller->SpawnRandomReward(glm::vec3(1.0f, 0.0f, 2.0f));
        withoutAction += !Drops(f).back()->callBackReward;
    }
    ASSERT_EQ(Drops(f).size(), 8u);
    EXPECT_EQ(Drops(f)[0]->Object().Position(), glm::vec3(1.0f, 0.0f, 2.0f));
    // Taken after the spawns and before the wait, so that a drop paying out as it vanishes would
    // show up as a difference at the end.
    const int gold = f.Gold();
    const int kits = GC::GetGameIntegerGameValue(GC::gameMedicalKit);
    // 5.9 s ends just short of the six-second life and the next 0.2 s goes past it, to 6.1 s. The
    // last step brings the total to 8.2 s, beyond the 2 s a hidden drop still exists, and the
    // search then includes switched-off objects to prove they are gone.
    f.Step(5.9f);
    EXPECT_EQ(Drops(f).size(), 8u);
    f.Step(0.2f);
    EXPECT_EQ(static_cast<int>(Drops(f).size()), withoutAction);
    f.Step(2.1f);
    EXPECT_EQ(static_cast<int>(f.world.FindComponents<EnemyDeathWeapon>(/*includeOff=*/true).size()),
              withoutAction)
        << "hidden drops are destroyed 2 s later";
    EXPECT_EQ(f.Gold(), gold);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameMedicalKit), kits);
    EXPECT_EQ(f.s.controller->Waves().Kills(), 0);
}

TEST(EnemyDeathWeapon, ASniperMissionNeverShowsEnemyDrops) {
    MissionFixture f;
    f.SetLevels(0, {MissionFixture::Sniper(2)});
    f.Play(0, 1);
    f.s.controller->SpawnRandomReward(glm::vec3(0.0f));
    EXPECT_TRUE(Drops(f).empty());
}

TEST(EnemyDeathWeapon, ARewardBoxPickupPaysOnceAndCountsTowardsTheRewardLevel) {
    MissionFixture f;
    // Two rewards are listed and one is picked up below, so the count should read 1 with the level
    // still unfinished.
    f.SetLevels(1, {MissionFixture::Reward({RewardType::Gold, RewardType::MediKit})});
    f.Play(1, 1);
    const int gold = f.Gold();
    f.s.controller->SpawnReward({"Box", RewardType::Gold}, glm::vec3(0.0f));
    ASSERT_EQ(Drops(f).size(), 1u);
    EnemyDeathWeapon* drop = Drops(f)[0];
    rv::Collider& bot = Walker(f, "Untagged");
    drop->OnColliderEntered(bot);
    EXPECT_EQ(f.Gold(), gold) << "only the player collects";
    rv::Collider& player = Walker(f, "Player");
    drop->OnColliderEntered(player);
    // The second entry comes with no frame between, while the drop may still be switched on. Gold
    // must rise by 50 and not 100, with one coin sound and one kill counted.
    drop->OnColliderEntered(player);
    EXPECT_EQ(f.Gold(), gold + 50);
    EXPECT_EQ(f.audio->CountPlays("sfx_Coins"), 1);
    EXPECT_EQ(f.s.controller->Waves().Kills(), 1);
    // On a Reward level the death sound is skipped, the delayed one still plays.
    EXPECT_EQ(f.audio->CountPlays("sfx_EnemyDeath"), 0);
    // Long enough for the down sound, which follows half a second after the report, and for the
    // collected drop to be switched off.
    f.Step(0.6f);
    EXPECT_EQ(f.audio->CountPlays("sfx_EnemyDown"), 1);
    EXPECT_FALSE(drop->Object().IsOn());
}

TEST(EnemyDeathWeapon, AWeaponPickupThatIsNoWeaponGivesNothingAndNeverGoesAway) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(5)});
    f.Play(1, 1);
    f.s.controller->SpawnReward({"Box", RewardType::Weapon}, glm::vec3(0.0f));
    ASSERT_EQ(Drops(f).size(), 1u);
    EnemyDeathWeapon* drop = Drops(f)[0];
    // With no callback set there is nothing to run on a pickup, and the 20 s wait below, over
    // three times the normal life of a drop, shows that the timeout passes it by as well.
    EXPECT_FALSE(drop->callBackReward);
    drop->OnColliderEntered(Walker(f, "Player"));
    f.Step(20.0f);
    EXPECT_EQ(Drops(f).size(), 1u);
    EXPECT_EQ(f.audio->CountPlays("sfx_Pickup"), 0);
}

TEST(LevelRewardItem, OpensOnTheFirstSniperHitOrTheFifthHitOfAnyOtherWeapon) {
    struct Case {
        int damage, hitsToOpen;
    };
    // A hit of 150 damage stands for the sniper rifle and one of 20 for the other weapons. Each
    // case gets a fresh mission, so drops and hits from the first can't leak into the second.
    for (Case k : {Case{150, 1}, Case{20, 5}}) {
        MissionFixture f;
        f.SetLevels(1, {MissionFixture::Shooting(5)});
        f.Play(1, 1);
        rv::SceneObject& box =
            f.world.Spawn(f.s.controller->Wiring().itemLevelReward, glm::vec3(4.0f, 0.0f, 0.0f));
        auto* item = box.Get<LevelRewardItem>();
        item->Init({"Box", RewardType::Gold});
        EXPECT_TRUE(item->box->IsOn());
        // Stops one hit short of opening: no pass at all for the 150 case, four for the 20 case.
        // The hit after the empty check is the one that must release the drop.
        for (int hit = 1; hit < k.hitsToOpen; ++hit) item->ApplyDamage(k.damage);
        EXPECT_TRUE(Drops(f).empty()) << k.damage;
        item->ApplyDamage(k.damage);
        EXPECT_EQ(Drops(f).size(), 1u) << k.damage;
        EXPECT_FALSE(box.IsOn());
        // More pellets of the same blast release nothing more.
        item->ApplyDamage(k.damage);
        EXPECT_EQ(Drops(f).size(), 1u) << k.damage;
    }
}

TEST(SpawnRewardBoxes, BoxesTakeFreeSpotsAndCollectingThemAllCompletesTheLevel) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Reward({RewardType::Gold, RewardType::Grenade, RewardType::MediKit})});
    f.Play(1, 1);
    // On a reward level the boxes take the place of enemies in the count, so three rewards make a
    // target of three.
    EXPECT_EQ(f.s.controller->Waves().LevelEnemies(), 3);
    EXPECT_EQ(f.s.controller->Wiring().img_EnemiesIcon->sprite, "spr_Box");
    f.Step(2.0f);
    auto boxes = f.world.FindComponents<LevelRewardItem>();
    ASSERT_EQ(boxes.size(), 3u);
    // Spots are told apart by x alone, so two boxes sharing an x would count as one spot here even
    // if they differed in z.
    std::set<float> xs;
    for (auto* b : boxes) xs.insert(b->Object().Position().x);
    EXPECT_EQ(xs.size(), 3u) << "two boxes on one spot";
    rv::Collider& player = Walker(f, "Player");
    for (auto* b : boxes) {
        // 150 opens a box in a single hit. A drop collected on an earlier pass may be entered
        // again by the inner loop, which is harmless because a drop pays once.
        b->ApplyDamage(150);
        for (auto* d : Drops(f)) d->OnColliderEntered(player);
    }
    EXPECT_EQ(f.s.controller->Outcome(), MissionState::completed);
}

TEST(GetRandomPoint, NeverHandsOutATakenSpotAndSaysSoWhenAllAreTaken) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(5)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    std::vector<Place> points(4);
    // The number of spots has to match the size of the list passed to GetRandomPoint, as taken
    // spots are remembered between calls.
    c.Rewards().ResetSpots(4);
    std::set<const Place*> taken;
    // The set holds addresses inside points, so four different entries mean four different spots.
    // The vector must not grow meanwhile, or those addresses would go stale.
    for (int i = 0; i < 4; ++i) taken.insert(c.GetRandomPoint(points));
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(c.GetRandomPoint(points), nullptr);
    EXPECT_TRUE(f.log.Contains("Every reward spot is taken"));
}

TEST(LootBox, OpensOnceAndNeverHandsOutTheLastTile) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(5)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    ASSERT_EQ(c.Rewards().Tiles().size(), 3u);
    EXPECT_EQ(c.Rewards().Tiles()[1]->Object().name, "Weapon B");
    f.Step(1.1f);
    auto boxes = f.world.FindComponents<LootBox>();
    ASSERT_EQ(boxes.size(), 1u);
    LootBox& box = *boxes[0];
    EXPECT_FLOAT_EQ(box.Object().Position().y, -0.8f);
    box.OnColliderEntered(Walker(f, "Player"));
    EXPECT_TRUE(box.istrigger);
    EXPECT_FALSE(box.smoke->IsOn());
    EXPECT_TRUE(f.s.weaponScreen->IsOn());
    std::set<std::string> highlighted;
    // The 99 frames must end before the screen's 2 s are over, since a highlighted tile is
    // demanded in each; the 0.1 s step afterwards carries it past the end.
    for (int frame = 0; frame < 99; ++frame) {
        f.StepFrames(1);
        ASSERT_TRUE(c.Rewards().Highlighted());
        highlighted.insert(c.Rewards().Highlighted()->Object().name);
        EXPECT_NE(c.Rewards().Highlighted(), c.Rewards().Tiles().back().Get());
    }
    // Of the three tiles the last is never lit, so two names mean that both of the others had
    // their turn.
    EXPECT_EQ(highlighted.size(), 2u);
    f.Step(0.1f);
    EXPECT_FALSE(f.s.weaponScreen->IsOn()) << "the screen shows for 2 s";
    box.OnColliderEntered(Walker(f, "Player"));
    EXPECT_FALSE(f.s.weaponScreen->IsOn()) << "a loot box opens once";
}

}  // namespace
}  // namespace game::test
