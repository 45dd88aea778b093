/*
 * Checks how a hit becomes lost health, retaliation, headshots, death reports and finally a
 * removed body. A typical test builds a world, steps it, applies a hit to a body part or straight
 * to the character, then reads the health, the recorded controller calls and the stored counters.
 * Part hits pass through the multiplier and headshot rules before they reach the shared health,
 * while direct calls skip both. Tests that compare whole call lists clear them just before the
 * fatal hit, so that only this death's reports remain.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"

namespace game::test {
namespace {

// Together these describe a shot from about head height at the origin towards negative z, where
// MakeNpc places a character by default, 10 units away.
const glm::vec3 kDir{0.0f, 0.0f, -1.0f};
const glm::vec3 kFrom{0.0f, 1.6f, 0.0f};

// A player hit on a part, as the weapon makes it.
void PlayerHit(LocationDamage& part, float damage, rv::SceneObject* weapon, glm::vec3 from = kFrom) {
    // The last two arguments say that the player made the hit and that it is not an explosion.
    part.ApplyDamage(damage, kDir, from, weapon, true, false);
}

TEST(CharacterHit, ADeadCharacterIgnoresEveryHit) {
    CombatFixture f;
    TestNpc npc = f.MakeNpc();
    f.StepFrames(1);
    // Health is set to zero by hand, so no death has run yet. Any report or stored kill found
    // below could only come from the two hits that follow, one by the player and one by a blast.
    npc.health->hitPoints = 0.0f;
    npc.health->ApplyDamage(50.0f, kDir, kFrom, npc.root, true, false, nullptr, 0.0f);
    npc.health->ApplyDamage(50.0f, kDir, kFrom, nullptr, false, true, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 0.0f);
    EXPECT_TRUE(f.hooks->calls.empty());
    EXPECT_EQ(f.Stored(GameConfiguration::gameKillsKey), 0);
}

TEST(CharacterHit, ALethalHitLeavesExactlyZeroAndReportsOnce) {
    CombatFixture f;
    TestNpc npc = f.MakeNpc({.hitPoints = 30.0f});
    f.StepFrames(1);
    // 30 - 500 would be -470, but the health must stop at 0. The second hit then finds a dead
    // character and must not add another kill.
    npc.health->ApplyDamage(500.0f, kDir, kFrom, nullptr, false, false, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 0.0f);
    npc.health->ApplyDamage(500.0f, kDir, kFrom, nullptr, false, false, nullptr, 0.0f);
    EXPECT_EQ(f.hooks->Count("SetEnemiesKilledCount"), 1);
    EXPECT_EQ(f.Stored(GameConfiguration::gameKillsKey), 1);
}

TEST(CharacterHit, PlayerShotsNeverHurtTeamANorShowTheirHealthBar) {
    CombatFixture f;
    TestNpc friendNpc = f.MakeNpc({.teamA = true, .faction = 0});
    rv::SceneObject& bar = f.world.CreateObject("Bar");
    bar.SetOn(false);
    friendNpc.health->hbCanvas.Reset(&bar);
    f.StepFrames(1);
    // The friend is hit both through a body part and directly, because the rule has to hold on
    // either route. A check made only in the body part would let the second hit through.
    PlayerHit(*friendNpc.torso, 80.0f, nullptr);
    friendNpc.health->ApplyDamage(80.0f, kDir, kFrom, nullptr, true, false, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(friendNpc.health->hitPoints, 100.0f);
    EXPECT_FALSE(bar.IsOn());
    // An enemy's health bar appears with the player's first hit.
    TestNpc enemy = f.MakeNpc();
    rv::SceneObject& enemyBar = f.world.CreateObject("EnemyBar");
    enemyBar.SetOn(false);
    enemy.health->hbCanvas.Reset(&enemyBar);
    // The enemy was created after the first step, so it gets a frame of its own before it is hit.
    f.StepFrames(1);
    PlayerHit(*enemy.torso, 10.0f, nullptr);
    EXPECT_TRUE(enemyBar.IsOn());
}

// The multiplier needs the player behind the character and a melee swing under way, where a
// running swing delay or an active blow is enough. A 10 point hit then costs 10 * 32 = 320,
// otherwise just 10.
TEST(CharacterHit, ABackstabInAMeleeSwingTakes32TimesTheDamage) {
    CombatFixture f;
    FPSPlayer& player = f.MakePlayer({GameWeapons::assault_AK47});
    TestNpc npc = f.MakeNpc({.hitPoints = 1000.0f});
    f.Step(0.5f);
    // This is simply the weapon in hand, here the AK47. No swing is performed: the test writes the
    // melee state straight onto that weapon.
    WeaponBehavior* knife = player.CurrentWeapon();
    ASSERT_NE(knife, nullptr);
    npc.ai->playerIsBehind = true;
    // The character reads the swing state through this reference, so it has to point at the same
    // player whose weapon is changed below.
    npc.ai->PlayerWeaponsComponent = player.PlayerWeaponsComponent;
    struct Case {
        bool behind;
        float swing;
        bool active;
        float expected;
    };
    const Case cases[] = {
        {true, 0.5f, false, 1000.0f - 320.0f},  // recovering from the swing
        {true, 0.0f, true, 1000.0f - 320.0f},   // the blow itself
        {true, 0.0f, false, 1000.0f - 10.0f},   // no swing
        {false, 0.5f, true, 1000.0f - 10.0f},   // from the front
    };
    for (const Case& c : cases) {
        // Each row starts from full health again, so the expected values do not depend on the
        // order of the rows.
        npc.health->hitPoints = 1000.0f;
        npc.ai->playerIsBehind = c.behind;
        knife->meleeSwingDelay = c.swing;
        knife->meleeActive = c.active;
        npc.health->ApplyDamage(10.0f, kDir, kFrom, nullptr, true, false, nullptr, 0.0f);
        EXPECT_FLOAT_EQ(npc.health->hitPoints, c.expected) << c.behind << c.swing << c.active;
    }
    // The swing delay is cleared so that the last case rests on the active blow alone. With 5
    // points left, the 320 point hit must stop at 0.
    knife->meleeActive = false;
    knife->meleeSwingDelay = 0.0f;
    // A backstab that would kill still leaves exactly 0.
    npc.health->hitPoints = 5.0f;
    npc.ai->playerIsBehind = true;
    knife->meleeActive = true;
    npc.health->ApplyDamage(10.0f, kDir, kFrom, nullptr, true, false, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 0.0f);
}

// The decision to fight back uses the health from before the hit. The first hit leaves 10 of 100
// but found the character at full health, so nothing happens; the second finds it at 10 % and
// turns it on the player.
TEST(CharacterHit, RetaliationLooksAtTheHealthBeforeTheHit) {
    CombatFixture f;
    FPSPlayer& player = f.MakePlayer({GameWeapons::assault_AK47});
    TestNpc npc = f.MakeNpc();
    f.Step(0.5f);
    ASSERT_EQ(npc.ai->playerObj.Get(), &player.Object());
    ASSERT_NE(player.CurrentWeapon(), nullptr);
    // The attacker passed in is the weapon's object, yet the target checked below is the player's
    // own object, so a player hit must not simply target whatever attacker it was given.
    rv::SceneObject* weapon = &player.CurrentWeapon()->Object();
    npc.health->ApplyDamage(90.0f, kDir, kFrom, weapon, true, false, nullptr, 0.0f);  // 100 % -> 10 %
    EXPECT_FALSE(npc.ai->damaged);
    EXPECT_FALSE(npc.ai->playerAttacked);
    npc.health->ApplyDamage(1.0f, kDir, kFrom, weapon, true, false, nullptr, 0.0f);
    EXPECT_TRUE(npc.ai->damaged);
    EXPECT_TRUE(npc.ai->playerAttacked);
    EXPECT_EQ(npc.ai->target.Get(), &player.Object());
    EXPECT_FLOAT_EQ(npc.ai->targetEyeHeight, player.CapsuleHeight() * 0.25f);
    // A player target leaves the AI reference empty; the next test shows it filled when the target
    // is another character.
    EXPECT_EQ(npc.ai->TargetAIComponent.Get(), nullptr);
}

// The two hits that must not provoke anyone come first, because the damaged flag is not reset in
// between. Once the last hit has set it, a later negative check would prove nothing.
TEST(CharacterHit, RetaliationAgainstNpcsTakesOnlyTheOtherFaction) {
    CombatFixture f;
    TestNpc victim = f.MakeNpc({.hitPoints = 100.0f, .faction = 1});
    TestNpc sameSide = f.MakeNpc({.position = {5, 0, -10}, .faction = 1});
    TestNpc otherSide = f.MakeNpc({.position = {-5, 0, -10}, .faction = 0});
    // Set by hand so that the final check can tell that the aiming height comes from the
    // attacker's own AI.
    otherSide.ai->eyeHeight = 1.4f;
    f.StepFrames(2);
    victim.health->hitPoints = 50.0f;  // below 65 % already
    victim.health->ApplyDamage(1.0f, kDir, kFrom, sameSide.root, false, false, nullptr, 0.0f);
    EXPECT_FALSE(victim.ai->damaged);
    // A blast never turns anyone.
    victim.health->ApplyDamage(1.0f, kDir, kFrom, otherSide.root, false, true, nullptr, 0.0f);
    EXPECT_FALSE(victim.ai->damaged);
    victim.health->ApplyDamage(1.0f, kDir, kFrom, otherSide.root, false, false, nullptr, 0.0f);
    EXPECT_TRUE(victim.ai->damaged);
    EXPECT_EQ(victim.ai->target.Get(), otherSide.root);
    EXPECT_EQ(victim.ai->TargetAIComponent.Get(), otherSide.ai);
    EXPECT_FLOAT_EQ(victim.ai->targetEyeHeight, 1.4f);
}

TEST(CharacterHit, IgnoringFriendlyFireKeepsTheTargetButStillHurts) {
    CombatFixture f;
    FPSPlayer& player = f.MakePlayer({GameWeapons::assault_AK47});
    TestNpc npc = f.MakeNpc();
    npc.ai->ignoreFriendlyFire = true;
    f.StepFrames(2);
    // Half health, a player attacker and no blast would otherwise be enough to provoke the
    // character, so only the ignore flag can be what holds it back.
    npc.health->hitPoints = 50.0f;
    npc.health->ApplyDamage(5.0f, kDir, kFrom, &player.Object(), true, false, nullptr, 0.0f);
    EXPECT_FALSE(npc.ai->damaged);
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 45.0f);
}

// The health goes 100, 80, 70, 60: the head doubles the player's 10, the torso multiplies by 1,
// and the other character's head shot counts plainly. The stored headshot counter and the
// controller call must move together.
TEST(BodyPartHit, PlayerHitsAreMultipliedAndEveryHeadHitCountsAHeadshot) {
    CombatFixture f;
    TestNpc npc = f.MakeNpc({.hitPoints = 100.0f});
    f.StepFrames(1);
    PlayerHit(*npc.head, 10.0f, nullptr);  // x2, not lethal
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 80.0f);
    EXPECT_EQ(f.Stored(GameConfiguration::gameHeadShotsKey), 1);
    EXPECT_EQ(f.hooks->Count("SetHeadShotCount"), 1);
    PlayerHit(*npc.torso, 10.0f, nullptr);
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 70.0f);
    EXPECT_EQ(f.Stored(GameConfiguration::gameHeadShotsKey), 1);
    // An NPC's shot on the head is neither multiplied nor a headshot.
    npc.head->ApplyDamage(10.0f, kDir, kFrom, nullptr, false, false);
    EXPECT_FLOAT_EQ(npc.health->hitPoints, 60.0f);
    EXPECT_EQ(f.hooks->Count("SetHeadShotCount"), 1);
}

TEST(BodyPartHit, TheCloseHeadshotClipPlaysOncePerEnableOnLethalHitsOnly) {
    CombatFixture f;
    struct Case {
        const char* what;
        glm::vec3 from;
        bool explosion;
        float damage;
        int plays;
    };
    // The head is at (0, 1.65, -10). A shot from z = -2 is about 8 away, while the third row
    // shares the head's height and stands at z = 5, exactly 15 away, so it pins the limit itself
    // as too far.
    const Case cases[] = {
        {"close and lethal", {0, 1.6f, -2}, false, 200.0f, 1},
        {"not lethal", {0, 1.6f, -2}, false, 5.0f, 0},
        {"15 m or more away", {0, 1.65f, 5.0f}, false, 200.0f, 0},
        {"a blast", {0, 1.6f, -2}, true, 200.0f, 0},
    };
    for (const Case& c : cases) {
        // Characters from earlier rows may still stand in the same spot. That does no harm, since
        // the hit goes straight to this head and not through a ray.
        TestNpc npc = f.MakeNpc();
        f.StepFrames(1);
        // All rows share one audio backend, so old plays are dropped before the hit, and a frame
        // is run before the new ones are counted.
        f.audio->ClearHistory();
        npc.head->ApplyDamage(c.damage, kDir, c.from, nullptr, true, c.explosion);
        f.StepFrames(1);
        EXPECT_EQ(f.audio->CountPlays("sfx_HeadShot"), c.plays) << c.what;
    }
    // Once per enable: a second lethal sequence on the same part stays silent
    // until the part is enabled again.
    TestNpc npc = f.MakeNpc();
    f.StepFrames(1);
    npc.head->ApplyDamage(500.0f, kDir, {0, 1.6f, -2}, nullptr, true, false);
    // Giving health back makes the next hit lethal again. The silence that follows is then due to
    // headShotState and not to the hit being ignored by a dead character.
    npc.health->hitPoints = 50.0f;
    f.audio->ClearHistory();
    npc.head->ApplyDamage(500.0f, kDir, {0, 1.6f, -2}, nullptr, true, false);
    f.StepFrames(1);
    EXPECT_EQ(f.audio->CountPlays("sfx_HeadShot"), 0);
    EXPECT_TRUE(npc.head->headShotState);
    // Switching the part off and on clears the flag, which allows the clip again.
    npc.head->SetEnabled(false);
    npc.head->SetEnabled(true);
    EXPECT_FALSE(npc.head->headShotState);
}

TEST(BodyPartHit, APartWithoutItsCharacterSaysSoAndIgnoresTheHit) {
    CombatFixture f;
    rv::SceneObject& loose = f.world.CreateObject("LooseArm");
    // No AI is wired to this part, so the damage has nowhere to go. The expected result is a log
    // message that names the object, with no call to the controller.
    LocationDamage& part = loose.Add<LocationDamage>();
    rv::LogCapture log;
    part.ApplyDamage(10.0f, kDir, kFrom, nullptr, true, false);
    EXPECT_TRUE(log.Contains("LooseArm"));
    EXPECT_TRUE(log.Contains("wire the body part"));
    EXPECT_TRUE(f.hooks->calls.empty());
}

TEST(DeathReport, OutsideTeamModesEveryNonCompanionDeathCountsWhoeverKilled) {
    CombatFixture f;
    TestNpc killer = f.MakeNpc({.position = {3, 0, -10}, .teamA = true, .faction = 0});
    struct Case {
        const char* what;
        bool isPlayer, isExplosion;
        rv::SceneObject* attacker;
    };
    const Case cases[] = {{"the player", true, false, nullptr},
                          {"the companion", false, false, killer.root},
                          {"a blast", false, true, nullptr}};
    // The rows share one store, so the counter keeps growing and has to read 1, 2 and 3 in turn.
    int kills = 0;
    for (const Case& c : cases) {
        TestNpc npc = f.MakeNpc({.coins = true});
        f.StepFrames(1);
        f.hooks->calls.clear();
        npc.health->ApplyDamage(500.0f, kDir, kFrom, c.attacker, c.isPlayer, c.isExplosion, nullptr, 0.0f);
        ++kills;
        // Comparing the whole list checks the order as well, and also that no team handler was
        // called.
        EXPECT_EQ(f.hooks->calls, (std::vector<std::string>{"SpawnRandomReward", "SetEnemiesKilledCount"}))
            << c.what;
        EXPECT_EQ(f.Stored(GameConfiguration::gameKillsKey), kills) << c.what;
        EXPECT_TRUE(npc.health->coinsExplosion->IsOn()) << c.what;
    }
    // The companion's own death reports nothing.
    f.hooks->calls.clear();
    // The same companion that was the attacker in the second row now dies, and the kill counter
    // must stay where the rows left it.
    killer.health->ApplyDamage(500.0f, kDir, kFrom, nullptr, false, false, nullptr, 0.0f);
    EXPECT_TRUE(f.hooks->calls.empty());
    EXPECT_EQ(f.Stored(GameConfiguration::gameKillsKey), kills);
}

TEST(DeathReport, TeamModesGoToTheTeamHandlers) {
    struct Case {
        const char* what;
        bool tdm;
        int storedMode;
        bool victimTeamA;
        int killer;  // 0 the player, 1 a team A bot, 2 a team B bot
        std::vector<std::string> calls;
        int kills;
    };
    // The numbers in a call are the killer's id and then the victim's, so (2,4) means bot 2 killed
    // bot 4, with 0 for the player. Only a kill by the player adds the reward and the stored kill.
    // The last row sets the flag and the stored mode against each other to show that the flag
    // wins.
    const Case cases[] = {
        {"TDM, by the player", true, 2, false, 0, {"TDMEnemyKilledByA(0,4)", "SpawnRandomReward"}, 1},
        {"TDM, by a team A bot", true, 2, false, 1, {"TDMEnemyKilledByA(2,4)"}, 0},
        {"TDM, a team A bot by team B", true, 2, true, 2, {"TDMCampanionKilledByB(3,4)"}, 0},
        {"TeamsUp, by the player", false, 5, false, 0, {"TeamsBMemberKilled(0,4)", "SpawnRandomReward"}, 1},
        {"TeamsUp, by a team A bot", false, 5, false, 1, {"TeamsBMemberKilled(2,4)"}, 0},
        {"TeamsUp, a team A bot by team B", false, 5, true, 2, {"TeamsAMemberKilled(3,4)"}, 0},
        {"the TDM flag comes before the stored mode",
         true,
         5,
         false,
         0,
         {"TDMEnemyKilledByA(0,4)", "SpawnRandomReward"},
         1},
    };
    for (const Case& c : cases) {
        CombatFixture f;
        // The fixture's constructor clears the carried values, so the flag has to be set after the
        // fixture exists. A fresh fixture for each row also starts the kill counter at zero.
        GameConfiguration::isTDM = c.tdm;
        f.store.SetInt(GameConfiguration::gameModeKey, c.storedMode);
        TestNpc teamABot = f.MakeNpc({.position = {3, 0, -10}, .teamA = true, .faction = 0});
        TestNpc teamBBot = f.MakeNpc({.position = {-3, 0, -10}, .faction = 1});
        teamABot.attack->SetID(2);
        teamBBot.attack->SetID(3);
        TestNpc victim = f.MakeNpc({.teamA = c.victimTeamA, .faction = c.victimTeamA ? 0 : 1, .coins = true});
        victim.attack->SetID(4);
        rv::SceneObject& plate = f.world.CreateObject("Plate");
        victim.ai->campanionAttributes.canvas.Reset(&plate);
        f.StepFrames(1);
        f.hooks->calls.clear();
        // The player's kill comes with no attacker object, so its credit rests entirely on the
        // flag passed to ApplyDamage.
        rv::SceneObject* attacker = c.killer == 1 ? teamABot.root : (c.killer == 2 ? teamBBot.root : nullptr);
        victim.health->ApplyDamage(500.0f, kDir, kFrom, attacker, c.killer == 0, false, nullptr, 0.0f);
        EXPECT_EQ(f.hooks->calls, c.calls) << c.what;
        EXPECT_EQ(f.Stored(GameConfiguration::gameKillsKey), c.kills) << c.what;
        EXPECT_EQ(victim.health->coinsExplosion->IsOn(), c.killer == 0) << c.what;
        // This selects the single row in which team B kills a team A bot in TDM; there the
        // victim's plate must be hidden.
        if (c.tdm && c.killer == 2) {
            EXPECT_FALSE(plate.IsOn()) << c.what;
        }
    }
}

// A killer id of -1 stands for nobody. The victim's team still picks the handler, so the death
// reaches the team score, but no reward is given and no personal kill is stored.
TEST(DeathReport, AKillWithinOneTeamOrByAStrayBlastCreditsNobodyButStillCounts) {
    struct Case {
        const char* what;
        bool tdm;
        bool victimTeamA;
        bool blast;  // no attacker at all
        std::string call;
    };
    const Case cases[] = {
        {"TDM, team B by team B", true, false, false, "TDMEnemyKilledByA(-1,4)"},
        {"TDM, team A by team A", true, true, false, "TDMCampanionKilledByB(-1,4)"},
        {"TDM, team B by a blast", true, false, true, "TDMEnemyKilledByA(-1,4)"},
        {"TeamsUp, team B by team B", false, false, false, "TeamsBMemberKilled(-1,4)"},
        {"TeamsUp, team A by a blast", false, true, true, "TeamsAMemberKilled(-1,4)"},
    };
    for (const Case& c : cases) {
        CombatFixture f;
        GameConfiguration::isTDM = c.tdm;
        f.store.SetInt(GameConfiguration::gameModeKey, c.tdm ? 2 : 5);
        const int faction = c.victimTeamA ? 0 : 1;
        TestNpc mate = f.MakeNpc({.position = {3, 0, -10}, .teamA = c.victimTeamA, .faction = faction});
        mate.attack->SetID(2);
        TestNpc victim = f.MakeNpc({.teamA = c.victimTeamA, .faction = faction});
        victim.attack->SetID(4);
        f.StepFrames(1);
        f.hooks->calls.clear();
        // In the blast rows the team mate is present but not passed on, so there is neither an
        // attacker nor a player flag to credit.
        victim.health->ApplyDamage(500.0f, kDir, kFrom, c.blast ? nullptr : mate.root, false, c.blast,
                                   nullptr, 0.0f);
        EXPECT_TRUE(victim.health->IsDead()) << c.what;
        EXPECT_EQ(f.hooks->calls, std::vector<std::string>{c.call}) << c.what;
        EXPECT_EQ(f.Stored(GameConfiguration::gameKillsKey), 0) << c.what;
    }
}

TEST(DeathReport, AMissionGoneBeforeTheDeathIsNotToldButTheKillStillCounts) {
    // The handles the NPC was given read as empty once their controller is
    // destroyed: the death is stored, and nothing reaches a dead controller.
    CombatFixture f;
    TestNpc npc = f.MakeNpc({.coins = true});
    f.StepFrames(1);
    f.hooks->Object().Destroy();
    // The fixture's raw pointer would dangle after the destruction. Clearing it also makes Links()
    // return empty handles from here on.
    f.hooks = nullptr;
    f.StepFrames(1);
    // The handle was filled when the character was built and has to turn empty by itself, without
    // anyone resetting it.
    EXPECT_FALSE(npc.health->killAccounting);
    npc.health->ApplyDamage(500.0f, kDir, kFrom, nullptr, true, false, nullptr, 0.0f);
    EXPECT_TRUE(npc.health->IsDead());
    // The kill is stored and the coins are shown without the controller's help, so both must
    // survive its loss.
    EXPECT_EQ(f.Stored(GameConfiguration::gameKillsKey), 1);
    EXPECT_TRUE(npc.health->coinsExplosion->IsOn());
}

TEST(Death, OneBodyIsReplacedByADeadBodyAndManyHandOverToTheRagdoll) {
    CombatFixture f;
    // This character has no rigid bodies at all, while the other has one on the head and one on
    // the torso, which is what makes it a ragdoll.
    TestNpc plain = f.MakeNpc();
    TestNpc ragdoll = f.MakeNpc({.position = {4, 0, -10}, .withBodies = true});
    int died = 0;
    plain.health->onDie.Connect([&] { ++died; });
    f.StepFrames(1);
    ASSERT_EQ(ragdoll.health->bodies.size(), 2u);
    plain.health->ApplyDamage(500.0f, kDir, kFrom, nullptr, true, false, nullptr, 0.0f);
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(plain.health->ragdollActive);
    EXPECT_FALSE(plain.ai->enabled());
    // The layer is checked on a child, since moving the root alone would leave the body parts on
    // the layer of living characters.
    EXPECT_EQ(plain.head->Object().layer, combat_layers::kDeadBody);
    rv::RigidBody* hitBody = ragdoll.head->Object().Get<rv::RigidBody>();
    // The hit body and a force of 5 are passed along with the damage. Afterwards both bodies must
    // have left kinematic mode, which lets physics move them.
    ragdoll.health->ApplyDamage(500.0f, kDir, kFrom, nullptr, true, false, hitBody, 5.0f);
    EXPECT_TRUE(ragdoll.health->ragdollActive);
    for (const auto& b : ragdoll.health->bodies) EXPECT_FALSE(b->kinematic);
    // The dead are removed after a while.
    f.Step(plain.health->deadBodyTime + 0.5f);
    // Both characters share this name, so finding none proves that the ragdoll is gone as well as
    // the plain one.
    EXPECT_EQ(f.world.FindObject("Npc"), nullptr);
}

TEST(CharacterHealth, TheBarFillFollowsTheHealthOfEnemiesOnly) {
    CombatFixture f;
    TestNpc enemy = f.MakeNpc();
    rv::Image& fill = f.world.CreateObject("Fill").Add<rv::Image>();
    enemy.health->img_HB.Reset(&fill);
    f.StepFrames(1);
    // A loss of 25 from 100 leaves a fill of 0.75, read after one more frame so that the bar has
    // had a chance to follow.
    enemy.health->ApplyDamage(25.0f, kDir, kFrom, nullptr, false, false, nullptr, 0.0f);
    f.StepFrames(1);
    EXPECT_FLOAT_EQ(fill.GetFillFraction(), 0.75f);
}

}  // namespace
}  // namespace game::test
