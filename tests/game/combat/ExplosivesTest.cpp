/*
 * Checks what sets explosives off and whom their blasts and a missile's impact hurt. Barrels go
 * off through damage and grenades through a fuse, after which the tests step the world and read
 * the health of those nearby. Explosive objects leave the world once they have gone off, so
 * results are taken from the victims, from a name lookup or from a reference that can turn empty.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/ExplosiveObject.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/ProjectileEffect.h"
#include "game/core/GameConfiguration.h"

namespace game::test {
namespace {

// The default of 10 hit points is low enough for one solid hit. The radius of 6 decides which
// characters the tests place inside the blast and which outside.
ExplosiveObject& MakeBarrel(CombatFixture& f, const glm::vec3& at, float hitPoints = 10.0f) {
    rv::SceneObject& barrel = f.world.CreateObject("Barrel");
    barrel.SetPosition(at);
    barrel.Add<rv::BoxCollider>(glm::vec3(0.6f, 1.0f, 0.6f));
    ExplosiveObject& e = barrel.Add<ExplosiveObject>();
    e.hitPoints = hitPoints;
    e.blastRadius = 6.0f;
    e.blastDamage = 300.0f;
    return e;
}

TEST(ExplosiveObject, DetonatesOnceWhenItsHitPointsRunOut) {
    CombatFixture f;
    ExplosiveObject& barrel = MakeBarrel(f, {0, 0.5f, -5});
    barrel.detonationDelay = 0.1f;
    f.StepFrames(1);
    // The first 6 points leave 4 of 10 and the second 6 use them up. The detonated flag is set at
    // once, although the blast itself waits for the 0.1 s delay.
    barrel.ApplyDamage(6.0f);
    EXPECT_FALSE(barrel.detonated);
    barrel.ApplyDamage(6.0f);
    EXPECT_TRUE(barrel.detonated);
    barrel.ApplyDamage(50.0f);  // no second blast
    f.Step(0.2f);
    f.StepFrames(2);
    EXPECT_EQ(f.world.FindObject("Barrel"), nullptr);
}

TEST(ExplosiveObject, TheBlastHitsEveryCharacterInRangeOnceAsAnExplosionNotThePlayers) {
    CombatFixture f;
    f.MakeFloor();
    // The player stands 4 units from the barrel and the near character 2, both within the radius
    // of 6, while the far one is 14 away.
    FPSPlayer& player = f.MakePlayer({GameWeapons::assault_AK47}, {0.0f, 0.9f, -2.0f});
    TestNpc near = f.MakeNpc({.position = {2.0f, 0.0f, -6.0f}, .hitPoints = 1000.0f});
    TestNpc far = f.MakeNpc({.position = {0.0f, 0.0f, -20.0f}, .hitPoints = 1000.0f});
    ExplosiveObject& barrel = MakeBarrel(f, {0.0f, 0.5f, -6.0f});
    f.Step(0.3f);
    f.hooks->calls.clear();
    barrel.ApplyDamage(100.0f);  // no delay: it blows up at once and is gone at the end of the frame
    // Read before the next step, while the barrel still exists. The two victims are the near
    // character and the player.
    const int victims = barrel.BlastVictims();
    f.StepFrames(2);
    EXPECT_LT(near.health->hitPoints, 1000.0f);
    EXPECT_GT(near.health->hitPoints, 1000.0f - 300.0f) << "one hit per character, not one per body part";
    EXPECT_TRUE(near.health->explosionCheck);
    EXPECT_FLOAT_EQ(far.health->hitPoints, 1000.0f);
    EXPECT_LT(player.hitPoints, 100.0f) << "blasts hurt the player too";
    EXPECT_EQ(f.Stored(GameConfiguration::gameHeadShotsKey), 0) << "a blast is not the player's hit";
    EXPECT_EQ(victims, 2);
}

TEST(ExplosiveObject, AWallTakesMostOfTheBlastAndBarrelsSetEachOtherOff) {
    CombatFixture f;
    f.MakeFloor();
    TestNpc open = f.MakeNpc({.position = {3.0f, 0.0f, -5.0f}, .hitPoints = 1000.0f});
    TestNpc covered = f.MakeNpc({.position = {-3.0f, 0.0f, -5.0f}, .hitPoints = 1000.0f});
    // The two characters mirror each other at 3 units from the first barrel, and this wall covers
    // x from -1.65 to -1.35, so cover is the only difference between them.
    f.MakeWall({-1.5f, 1.5f, -5.0f}, {0.3f, 3.0f, 3.0f});
    ExplosiveObject& first = MakeBarrel(f, {0.0f, 0.5f, -5.0f});
    // The second barrel is 3 units from the first and so within its blast. The reference turns
    // empty when the barrel is destroyed, which is why the check below accepts either a missing or
    // a detonated one.
    rv::Ref<ExplosiveObject> second(&MakeBarrel(f, {0.0f, 0.5f, -8.0f}));
    f.Step(0.2f);
    first.ApplyDamage(100.0f);
    f.StepFrames(3);
    EXPECT_TRUE(!second || second->detonated) << "the second barrel went up too";
    EXPECT_EQ(f.world.FindObject("Barrel"), nullptr);
    const float openLoss = 1000.0f - open.health->hitPoints;
    const float coveredLoss = 1000.0f - covered.health->hitPoints;
    EXPECT_GT(openLoss, 0.0f);
    EXPECT_LT(coveredLoss, openLoss * 0.6f);
}

TEST(ExplosiveObject, AGrenadeGoesOffWhenItsFuseBurnsDown) {
    CombatFixture f;
    f.MakeFloor();
    TestNpc npc = f.MakeNpc({.position = {0.0f, 0.0f, -3.0f}});
    f.world.BeginBatch();
    rv::SceneObject& grenade = f.world.CreateObject("Grenade");
    grenade.SetPosition({0.0f, 0.2f, -2.0f});
    grenade.Add<rv::SphereCollider>(0.08f);
    ExplosiveObject& e = grenade.Add<ExplosiveObject>();
    e.fuseTime = 1.0f;
    e.blastDamage = 500.0f;
    f.world.EndBatch();
    f.Step(0.9f);
    EXPECT_FALSE(e.detonated);
    // The total is now 1.1 s, past the fuse of 1 s. From here the grenade may be gone, so the
    // character is checked and not e.
    f.Step(0.2f);
    EXPECT_TRUE(npc.health->IsDead());
    EXPECT_EQ(f.hooks->Count("SetEnemiesKilledCount"), 1) << "a kill by a blast still counts";
}

// The player's own grenade at his feet: it hurts, and the capsule stays on
// the ground rather than being thrown up.
TEST(ExplosiveObject, AGrenadeAtThePlayersFeetHurtsHimWithoutLiftingHim) {
    CombatFixture f;
    f.MakeFloor();
    FPSPlayer& player = f.MakePlayer({GameWeapons::assault_AK47}, {0.0f, 0.9f, 0.0f});
    f.Step(0.5f);
    const glm::vec3 before = player.Object().Position();
    f.world.BeginBatch();
    rv::SceneObject& grenade = f.world.CreateObject("Grenade");
    // The player's position is 0.9 above the floor, so 0.8 below it puts the grenade at about 0.1,
    // beside the feet.
    grenade.SetPosition(before + glm::vec3(0.3f, -0.8f, -0.3f));
    grenade.Add<rv::SphereCollider>(0.08f);
    rv::RigidBody& body = grenade.Add<rv::RigidBody>();
    body.mass = 0.4f;
    ExplosiveObject& e = grenade.Add<ExplosiveObject>();
    e.fuseTime = 0.3f;
    e.blastRadius = 6.0f;
    e.blastDamage = 60.0f;
    f.world.EndBatch();
    const rv::Ref<ExplosiveObject> blast(&e);  // gone once it has gone off
    float highest = before.y;
    // Sixty frames are one second, well past the 0.3 s fuse. The height is sampled every frame
    // because a short hop would be over by the end.
    for (int i = 0; i < 60; ++i) {
        f.StepFrames(1);
        highest = std::max(highest, player.Object().Position().y);
    }
    EXPECT_TRUE(!blast || blast->detonated);
    EXPECT_LT(player.hitPoints, 100.0f);
    EXPECT_LT(highest - before.y, 0.1f) << "lifted by the blast";
    // Only x and z are compared, so this measures the sideways push apart from the lift checked
    // above.
    EXPECT_LT(glm::distance(glm::vec2(player.Object().Position().x, player.Object().Position().z),
                            glm::vec2(before.x, before.z)),
              0.5f)
        << "pushed away by the blast";
}

TEST(ProjectileEffect, ItsFirstCollisionDeals500ToTheBodyPartAsThePlayersHit) {
    CombatFixture f;
    f.MakeFloor();
    f.MakePlayer({GameWeapons::assault_AK47});
    TestNpc npc = f.MakeNpc({.position = {0.0f, 0.0f, -12.0f}, .hitPoints = 2000.0f});
    f.StepFrames(1);
    rv::SceneObject& missile = f.world.CreateObject("Missile");
    // The missile starts at torso height, ahead of the player and 10 units short of the character.
    // The torso's multiplier is 1, so 2000 - 500 leaves exactly 1500, and a second collision would
    // show as a lower value.
    missile.SetPosition({0.0f, 1.2f, -2.0f});
    missile.Add<ProjectileEffect>().floatingDamage = f.Links().floatingDamage;
    f.Step(1.0f);
    EXPECT_EQ(f.world.FindObject("Missile"), nullptr) << "it is gone after its collision";
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 1500.0f);
    EXPECT_EQ(f.hooks->Count("TriggerFloatingDamage(Torso,0)"), 1);
    EXPECT_FALSE(npc.ai->damaged) << "a full-health character does not turn on the first hit";
}

}  // namespace
}  // namespace game::test
