/*
 * Puts small mission components on objects built by hand, sets them off, and reads back the
 * switches, mission outcome or log they leave behind. Some are set off by calling
 * OnColliderEntered directly, the others by switching their object on. Each test first sets a
 * level and plays it, so a mission is running around the component. Delays are checked by stepping
 * to just before the deadline and then just past it.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/combat/AI.h"
#include "game/combat/ExplosiveObject.h"
#include "game/combat/LocationDamage.h"
#include "game/mission/DelayedEnabler.h"
#include "game/mission/EdgeClimbTriggerActivate.h"
#include "game/mission/EffectHandler.h"
#include "game/mission/InvisibleExpolsion.h"
#include "game/mission/MissionComplete.h"
#include "game/mission/TriggerPoint.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace game::test {
namespace {

struct PartFixture : MissionFixture {
    PartFixture() {
        SetLevels(0, {Sniper(3)});
        Play(0, 1);
    }
    // A body part tagged "Flesh" of an NPC, or a bare "Flesh" collider.
    rv::Collider& Flesh(bool bodyPart, rv::SceneObject** npcOut = nullptr) {
        rv::SceneObject& npc = world.CreateObject("NPC");
        rv::SceneObject& part = npc.CreateChild("Head");
        part.tag = "Flesh";
        if (bodyPart) {
            AI& ai = npc.Add<AI>();
            // The AI is switched off, so it serves as the link LocationDamage needs and does not
            // act as a running enemy during the test.
            ai.SetEnabled(false);
            part.Add<LocationDamage>().AIComponent.Reset(&ai);
        }
        if (npcOut) *npcOut = &npc;
        return part.Add<rv::BoxCollider>();
    }
};

TEST(TriggerPoint, AnEnemyReachingTheSpotRemovesItAndFailsTheMissionOnce) {
    PartFixture f;
    TriggerPoint& spot = f.world.CreateObject("Gate").Add<TriggerPoint>();
    rv::SceneObject* npc = nullptr;
    spot.OnColliderEntered(f.Flesh(true, &npc));
    EXPECT_TRUE(spot.isTriggered);
    EXPECT_FALSE(npc->IsOn());
    EXPECT_EQ(f.s.controller->Outcome(), MissionState::failed);
    // The two delays add up to 5 s: at 4.9 s the result is still hidden, and the next 0.2 s takes
    // the clock to 5.1 s.
    f.Step(4.9f);
    EXPECT_FALSE(f.s.result->Object().IsOn());
    f.Step(0.2f);
    EXPECT_TRUE(f.s.result->Object().IsOn()) << "the result follows 1 s + 4 s later";
    rv::SceneObject* second = nullptr;
    // The spot is already triggered, so a second enemy with a proper body part passes through and
    // stays on.
    spot.OnColliderEntered(f.Flesh(true, &second));
    EXPECT_TRUE(second->IsOn());
}

TEST(TriggerPoint, TheFirstFleshColliderUsesUpTheSpotEvenWithoutABodyPart) {
    PartFixture f;
    TriggerPoint& spot = f.world.CreateObject("Gate").Add<TriggerPoint>();
    rv::SceneObject& player = f.world.CreateObject("Player");
    player.tag = "Player";
    spot.OnColliderEntered(player.Add<rv::BoxCollider>());
    EXPECT_FALSE(spot.isTriggered);
    // This collider has the tag but no LocationDamage. It still sets isTriggered, so the real
    // enemy below is neither removed nor counted as a failure.
    spot.OnColliderEntered(f.Flesh(false));
    EXPECT_TRUE(spot.isTriggered);
    rv::SceneObject* npc = nullptr;
    spot.OnColliderEntered(f.Flesh(true, &npc));
    EXPECT_TRUE(npc->IsOn());
    EXPECT_FALSE(f.s.controller->IsMissionOver());
}

TEST(DelayedEnabler, SwitchesItsObjectOnEveryTimeItIsSwitchedOn) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3)});
    f.Play(1, 1);
    rv::SceneObject& holder = f.world.CreateObject("Holder");
    // Switched off before the component is added, so the wait is measured from the SetOn(true) in
    // each round.
    holder.SetOn(false);
    rv::SceneObject& target = f.world.CreateObject("Target");
    target.SetOn(false);
    auto& enabler = holder.Add<DelayedEnabler>();
    enabler.obj.Reset(&target);
    enabler.waitTime = 1.5f;
    for (int round = 0; round < 2; ++round) {
        holder.SetOn(true);
        // The wait is 1.5 s, so 1.4 s is too early and 1.6 s is past it.
        f.Step(1.4f);
        EXPECT_FALSE(target.IsOn()) << round;
        f.Step(0.2f);
        EXPECT_TRUE(target.IsOn()) << round;
        // Both objects go off again; with the target left on, the early check of the second round
        // would fail.
        holder.SetOn(false);
        target.SetOn(false);
    }
}

TEST(InvisibleExpolsion, SetsOffItsBlastWhereItStandsEachTimeItIsSwitchedOn) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3)});
    f.Play(1, 1);
    int blasts = 0;
    rv::SceneObject& mine = f.world.CreateObject("Mine");
    mine.SetOn(false);
    mine.localPosition = {3.0f, 0.0f, -2.0f};
    // The builder runs for each blast created, so the counter tells how many were made. It is
    // assigned while the mine is off, before the switch-on that uses it.
    mine.Add<InvisibleExpolsion>().damageObject = {"Blast", [&blasts](rv::SceneObject&) { ++blasts; }};
    mine.SetOn(true);
    EXPECT_EQ(blasts, 1);
    EXPECT_NE(f.world.FindObject("Blast"), nullptr);
    EXPECT_EQ(f.world.FindObject("Blast")->Position(), glm::vec3(3.0f, 0.0f, -2.0f));
    EXPECT_TRUE(f.log.Contains("object Instantiated"));
    mine.SetOn(false);
    mine.SetOn(true);
    EXPECT_EQ(blasts, 2);
}

TEST(EffectHandler, DetonatesItsExplosiveAtOnceAndCanRemoveItself) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3)});
    f.Play(1, 1);
    rv::SceneObject& barrel = f.world.CreateObject("Barrel");
    barrel.SetOn(false);
    auto& explosive = barrel.Add<ExplosiveObject>();
    explosive.hitPoints = 40.0f;
    // The explosive may not remove the barrel itself, so its disappearance below has to come from
    // destroyObject on the handler.
    explosive.destroyOnDetonate = false;
    barrel.Add<EffectHandler>().destroyObject = true;
    barrel.SetOn(true);
    EXPECT_TRUE(explosive.detonated);
    f.Step(3.1f);
    // The search includes objects that are switched off, so null means the barrel is gone and not
    // merely hidden.
    EXPECT_EQ(f.world.FindObject("Barrel", true), nullptr);
}

TEST(EdgeClimbTriggerActivate, AnythingEnteringEnablesTheClimbTrigger) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3)});
    f.Play(1, 1);
    rv::SceneObject& edge = f.world.CreateObject("Edge");
    auto& climb = edge.CreateChild("Climb").Add<rv::BoxCollider>();
    climb.SetEnabled(false);
    auto& activate = edge.Add<EdgeClimbTriggerActivate>();
    activate.triggerToActivate.Reset(&climb);
    // The crate is given no tag and no body part, which shows that the handler does not filter
    // what enters.
    activate.OnColliderEntered(f.world.CreateObject("Crate").Add<rv::BoxCollider>());
    EXPECT_TRUE(climb.enabled());
}

}  // namespace
}  // namespace game::test
