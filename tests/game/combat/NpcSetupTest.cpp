/*
 * Checks how NPCs are spawned from templates, set up, started, given targets, killed, and how
 * their shots treat distance and sides. Most tests follow the same path: spawn a template, call
 * SetMyReady, step the world so the behaviour starts, then read the state of its components. What
 * is set between the spawn and the first step is what the start works with, so that order matters.
 * The team match rules depend on both a global flag and a stored game mode, which the tests set
 * before the NPCs start.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Joint.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/NPCRegistry.h"
#include "game/combat/NpcTemplates.h"
#include "game/combat/WaypointGroup.h"
#include "game/core/GameConfiguration.h"

namespace game::test {
namespace {

TEST(SetMyReady, ConfiguresTheBehaviourAndSwitchesItsComponentsOnWithAFullHealthBar) {
    CombatFixture f;
    rv::SceneObject& npc = f.world.Spawn(MakeNpcTemplate(NpcKind::TeamBBot, f.Links()), {0, 0, -8});
    AI& ai = *npc.Get<AI>();
    CharacterDamage& health = *npc.Get<CharacterDamage>();
    NPCAttack& attack = *npc.Get<NPCAttack>();
    // A template arrives with its behaviour, health and attack switched off, so a spawned NPC does
    // nothing until SetMyReady turns all three on.
    EXPECT_FALSE(ai.enabled());
    EXPECT_FALSE(health.enabled());
    EXPECT_FALSE(attack.enabled());
    rv::SceneObject& route = f.world.CreateObject("Route");
    WaypointGroup& wp = route.Add<WaypointGroup>();
    // Of the four flags in a row the first and the last are on, and they arrive as walkOnPatrol
    // and patrolOnce. Being plain bools, they are easy to swap without the compiler noticing.
    ai.SetMyReady(&wp, true, false, false, true, 100.0f, 5.0f, "custom", EnemyType::Simple);
    EXPECT_EQ(ai.waypointGroup.Get(), &wp);
    EXPECT_TRUE(ai.walkOnPatrol);
    EXPECT_TRUE(ai.patrolOnce);
    EXPECT_FALSE(ai.standWatch);
    EXPECT_FALSE(ai.huntPlayer);
    EXPECT_EQ(ai.enemyType, EnemyType::Simple);
    EXPECT_TRUE(ai.enabled() && health.enabled() && attack.enabled());
    EXPECT_FLOAT_EQ(health.hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(health.initialHitPoints, 100.0f);
    EXPECT_FLOAT_EQ(health.HealthRatio(), 1.0f);
    EXPECT_EQ(ai.objectWithAnims->Get<rv::Animator>()->Controller(), "custom");
    // A team B bot's shots deal between 5 and 10.
    float low = 1e9f, high = 0.0f;
    // If the rolls are spread evenly over 5 to 10, the outer 0.1 at each end is 2 percent of the
    // range. Missing it 2000 times in a row has a chance of about 0.98 to the power 2000, which is
    // practically nil, so the tight bounds below do not make the test flaky.
    for (int i = 0; i < 2000; ++i) {
        const float d = attack.RollShotDamage();
        low = std::min(low, d);
        high = std::max(high, d);
    }
    EXPECT_GE(low, 5.0f);
    EXPECT_LE(high, 10.0f);
    EXPECT_LT(low, 5.1f);
    EXPECT_GT(high, 9.9f);
}

TEST(SetMyReady, WithoutAControllerKeepsTheTemplateAnimationAndReReadsFullHealth) {
    CombatFixture f;
    rv::SceneObject& npc = f.world.Spawn(MakeNpcTemplate(NpcKind::Enemy, f.Links()), {0, 0, -8});
    AI& ai = *npc.Get<AI>();
    CharacterDamage& health = *npc.Get<CharacterDamage>();
    const std::string before = ai.objectWithAnims->Get<rv::Animator>()->Controller();
    ai.SetMyReady(nullptr, false, true, false, false, 300.0f, 10.0f, "", EnemyType::Boss);
    EXPECT_EQ(ai.objectWithAnims->Get<rv::Animator>()->Controller(), before);
    // Set up again with other hit points: the full health follows.
    ai.SetMyReady(nullptr, false, true, false, false, 150.0f, 10.0f, "", EnemyType::Boss);
    // The first call had set 300, so 150 shows that the full health is taken anew on each set-up
    // and not kept from the first one. Otherwise the bar would start half empty.
    EXPECT_FLOAT_EQ(health.initialHitPoints, 150.0f);
}

TEST(AssignTarget, SendsTheNpcWhereTheTargetStoodWhenAssigned) {
    CombatFixture f;
    f.MakeFloor();
    rv::SceneObject& npc = f.world.Spawn(MakeNpcTemplate(NpcKind::TeamBBot, f.Links()), {0, 0, 0});
    AI& ai = *npc.Get<AI>();
    ai.SetMyReady(nullptr, false, false, false, false, 100.0f, 5.0f, "", EnemyType::Simple);
    ai.sightRange = 0.0f;  // it would stop to shoot at a target in sight
    rv::SceneObject& target = f.world.CreateObject("Target");
    target.SetPosition({10.0f, 0.0f, 0.0f});
    ai.AssignTarget(&target);
    EXPECT_EQ(ai.target.Get(), &target);
    // startPosition holds a copy of the place, not a link to the target, which is why the target's
    // later move below leaves it unchanged.
    EXPECT_EQ(ai.startPosition, glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(ai.orderedMove);
    EXPECT_TRUE(ai.cancelRotate);
    target.SetPosition({10.0f, 0.0f, 30.0f});  // it moves on
    EXPECT_EQ(ai.startPosition, glm::vec3(10.0f, 0.0f, 0.0f));
    // It runs to the assigned spot first (and only then goes after the target).
    float closest = 1e9f;
    for (int i = 0; i < 300; ++i) {
        f.StepFrames(1);
        // The smallest distance is kept, not the last one, because the NPC goes on after the
        // target once it has reached the spot and would be far from it at the end.
        closest = std::min(closest, glm::distance(npc.Position(), glm::vec3(10.0f, 0.0f, 0.0f)));
    }
    EXPECT_LT(closest, 1.0f);
}

TEST(BehaviourStart, RegistersWithTheNpcManagerAndFindsThePlayer) {
    CombatFixture f;
    FPSPlayer& player = f.MakePlayer({GameWeapons::assault_AK47});
    rv::SceneObject& npc = f.world.Spawn(MakeNpcTemplate(NpcKind::Enemy, f.Links()), {0, 0, -8});
    AI& ai = *npc.Get<AI>();
    ai.SetMyReady(nullptr, false, true, false, false, 100.0f, 2.0f, "", EnemyType::Simple);
    // Registering and finding the player happen when the behaviour starts, so a frame must pass
    // before either can be seen.
    f.StepFrames(1);
    rv::SceneObject* manager = f.world.FindObject("NPC Manager");
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Get<NPCRegistry>(), nullptr);
    // The player is in the world too but is not counted: the registry holds the one NPC.
    EXPECT_EQ(manager->Get<NPCRegistry>()->Count(), 1u);
    EXPECT_EQ(ai.playerObj.Get(), &player.Object());
    EXPECT_EQ(ai.PlayerWeaponsComponent.Get(), player.PlayerWeaponsComponent.Get());
}

TEST(BehaviourStart, ACopyStaysInPlayWithItsRandomSpawnChance) {
    CombatFixture f;
    int stayed = 0;
    const int copies = 200;
    for (int i = 0; i < copies; ++i) {
        rv::SceneObject& npc =
            f.world.Spawn(MakeNpcTemplate(NpcKind::Companion, f.Links()), {float(i), 0, -8});
        // Set before the first step, so the chance is in place when the copy starts and makes its
        // roll.
        npc.Get<AI>()->randomSpawnChance = 0.25f;
    }
    f.StepFrames(2);
    // A copy that lost its roll may still be found while it waits to be destroyed, so those
    // pending are left out of the count.
    for (AI* ai : f.world.FindComponents<AI>()) stayed += ai->Object().IsDestroyPending() ? 0 : 1;
    // 200 copies at 0.25 give 50 on average with a standard deviation of about 6, so a margin of
    // 20 is more than three deviations wide.
    EXPECT_NEAR(stayed, copies / 4, 20);
    // 0 never stays, 1 always does.
    rv::SceneObject& never = f.world.Spawn(MakeNpcTemplate(NpcKind::Companion, f.Links()), {0, 0, 20});
    never.Get<AI>()->randomSpawnChance = 0.0f;
    rv::SceneObject& always = f.world.Spawn(MakeNpcTemplate(NpcKind::Companion, f.Links()), {0, 0, 25});
    always.Get<AI>()->randomSpawnChance = 1.0f;
    // These references turn false once their object is destroyed, so they can be tested after the
    // step, when the plain reference to the first copy would dangle.
    rv::Ref<rv::SceneObject> neverRef(&never), alwaysRef(&always);
    f.StepFrames(2);
    EXPECT_FALSE(neverRef);
    EXPECT_TRUE(alwaysRef);
}

TEST(BehaviourStart, InATeamDeathMatchTeamABotsShowTheirMemberAndNobodyHuntsThePlayer) {
    for (const bool tdm : {true, false}) {
        CombatFixture f;
        GameConfiguration::isTDM = tdm;
        // The stored mode is set along with the flag: 2 goes with the death match, 5 with TeamsUp,
        // where the bot shows no plate.
        f.store.SetInt(GameConfiguration::gameModeKey, tdm ? 2 : 5);
        f.hooks->teamA = {{"Player", "spr_Flag_0", "", 0, 0},
                          {"Ghost", "spr_Flag_3", "", 0, 0},
                          {"Viper", "spr_Flag_7", "", 0, 0}};
        rv::SceneObject& bot = f.world.Spawn(MakeNpcTemplate(NpcKind::TeamABot, f.Links()), {0, 0, -8});
        AI& ai = *bot.Get<AI>();
        // The ID is a zero-based index into the team list, so 2 picks the third entry, Viper,
        // whose name and flag the plate must show.
        bot.Get<NPCAttack>()->SetID(2);
        // Both are switched on first, so that finding them off afterwards proves the start cleared
        // them.
        ai.huntPlayer = true;
        ai.leadPlayer = true;
        f.StepFrames(1);
        if (tdm) {
            EXPECT_FALSE(ai.huntPlayer);
            EXPECT_FALSE(ai.leadPlayer);
            EXPECT_TRUE(ai.campanionAttributes.canvas->IsOn());
            EXPECT_EQ(ai.campanionAttributes.name->text, "Viper");
            EXPECT_EQ(ai.campanionAttributes.flag->sprite, "spr_Flag_7");
        } else {
            EXPECT_FALSE(ai.campanionAttributes.canvas->IsOn()) << "TeamsUp shows no plate";
        }
    }
}

TEST(NoticingThePlayer, OutsideTheTeamDeathMatchAHeardShotMakesThePlayerTheTarget) {
    for (const bool tdm : {false, true}) {
        CombatFixture f;
        GameConfiguration::isTDM = tdm;
        FPSPlayer& player = f.MakePlayer({GameWeapons::assault_AK47});
        rv::SceneObject& npc = f.world.Spawn(MakeNpcTemplate(NpcKind::TeamBBot, f.Links()), {0, 0, -12});
        AI& ai = *npc.Get<AI>();
        ai.SetMyReady(nullptr, false, true, false, false, 100.0f, 5.0f, "", EnemyType::Simple);
        rv::SceneObject& assigned = f.world.CreateObject("Assigned");
        assigned.SetPosition({30, 0, -30});
        f.StepFrames(1);
        // In the death match the bot gets another target first, so the check below can tell
        // whether the noise replaced it.
        if (tdm) ai.AssignTarget(&assigned);
        ai.HearNoise(player.Object().Position(), 45.0f, 0, true);
        // The eye height is taken from the player, a quarter of the capsule, in both modes, even
        // when the target itself stays the assigned one.
        EXPECT_FLOAT_EQ(ai.targetEyeHeight, player.CapsuleHeight() * 0.25f);
        EXPECT_EQ(ai.target.Get(), tdm ? &assigned : &player.Object()) << (tdm ? "TDM" : "mission");
    }
}

TEST(NpcTemplates, ASoldierFallsAsARagdollThatLiesOnTheGround) {
    CombatFixture f;
    f.MakeFloor();
    rv::SceneObject& npc = f.world.Spawn(MakeNpcTemplate(NpcKind::Enemy, f.Links()), {0, 0, -8});
    AI& ai = *npc.Get<AI>();
    CharacterDamage& health = *npc.Get<CharacterDamage>();
    ai.SetMyReady(nullptr, false, true, false, false, 100.0f, 2.0f, "", EnemyType::Simple);
    f.Step(0.5f);
    EXPECT_GT(health.bodies.size(), 1u);
    rv::SceneObject* head = npc.FindDescendant("Head");
    ASSERT_NE(head, nullptr);
    const float standing = head->Position().y;
    // 500 damage against 100 hit points kills in one hit. It goes through the head's own damage
    // component, as a shot would, so the path from body part to character to ragdoll is covered.
    head->Get<LocationDamage>()->ApplyDamage(500.0f, {0, 0, -1}, {0, 1.6f, 0}, nullptr, true, false);
    EXPECT_TRUE(health.ragdollActive);
    f.Step(2.5f);
    EXPECT_LT(head->Position().y, standing - 1.0f) << "the head ends near the ground";
    EXPECT_GT(head->Position().y, -0.2f) << "and not under it";
    // Limbs posed while it lived hang together once limp.
    const auto joints = npc.FindAll<rv::Joint>(true);
    // Without this check an NPC with no joints would pass the loop below without testing anything.
    EXPECT_FALSE(joints.empty());
    for (const rv::Joint* joint : joints) EXPECT_TRUE(joint->IsAttached()) << joint->Object().name;
}

TEST(NPCAttack, KeepsItsMemberIndex) {
    CombatFixture f;
    TestNpc npc = f.MakeNpc();
    EXPECT_EQ(npc.attack->GetID(), 0);
    npc.attack->SetID(7);
    EXPECT_EQ(npc.attack->GetID(), 7);
}

TEST(NPCAttack, FarTargetsAreHitLessOften) {
    CombatFixture f;
    f.MakeFloor();
    TestNpc shooter = f.MakeNpc({.position = {0, 0, 0}});
    f.StepFrames(1);
    auto hits = [&](float distance) {
        TestNpc target = f.MakeNpc({.position = {0, 0, -distance}, .hitPoints = 1e6f, .faction = 0});
        f.StepFrames(1);
        int n = 0;
        for (int i = 0; i < 300; ++i) {
            // A hit is recognised by the drop in hit points. A million is enough to survive all
            // 300 shots, yet small enough that a float still registers a loss of a few points.
            const float hp = target.health->hitPoints;
            shooter.attack->FireShot(target.torso->Object().Position(), false);
            if (target.health->hitPoints < hp) ++n;
        }
        // The target is removed and a frame stepped before the next call, because both stand on
        // the same line and the near one would otherwise block the shots at the far one.
        target.root->Destroy();
        f.StepFrames(1);
        return n;
    };
    const int near = hits(6.0f);
    const int far = hits(45.0f);
    // Near shots must land more than 250 times in 300, and far ones less than 70 percent as often,
    // but still sometimes: distance lowers the chance without cutting it to nothing.
    EXPECT_GT(near, 250);
    EXPECT_LT(far, near * 0.7);
    EXPECT_GT(far, 0);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST(NPCAttack, TheirOwnSideIsNeverHurtInATeamMatchOrByTeamA) {
    struct Case {
        const char* what;
        bool tdm;
        int storedMode;
        bool teamA;  // shooter and target on team A, else both team B
        bool hurts;
    };
    // The second case has the flag off and both bots on team B, yet they are spared, so the stored
    // mode counts as well as the flag. The last pair has the same sides under mode 1 and does get
    // hurt.
    const Case cases[] = {
        {"a team A bot in the death match", true, 2, true, false},
        {"a team B bot in TeamsUp", false, 5, false, false},
        {"the companion outside the team matches", false, 4, true, false},
        {"two enemies outside the team matches", false, 1, false, true},
    };
    for (const Case& c : cases) {
        CombatFixture f;
        f.MakeFloor();
        GameConfiguration::isTDM = c.tdm;
        f.store.SetInt(GameConfiguration::gameModeKey, c.storedMode);
        const int faction = c.teamA ? 0 : 1;
        TestNpc shooter = f.MakeNpc({.position = {0, 0, 0}, .teamA = c.teamA, .faction = faction});
        TestNpc mate =
            f.MakeNpc({.position = {0, 0, -5}, .hitPoints = 1e6f, .teamA = c.teamA, .faction = faction});
        f.StepFrames(1);
        // Twenty shots from 5 m leave room for misses: a single hit is enough to show that the
        // mate can be hurt.
        for (int i = 0; i < 20; ++i) shooter.attack->FireShot(mate.torso->Object().Position(), false);
        EXPECT_EQ(mate.health->hitPoints < 1e6f, c.hurts) << c.what;
        // The flag is global and outlives the fixture, so it is cleared before the next case or
        // test.
        GameConfiguration::isTDM = false;
    }
}

}  // namespace
}  // namespace game::test
