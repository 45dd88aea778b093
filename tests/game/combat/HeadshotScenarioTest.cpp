#include <gtest/gtest.h>

#include <cmath>

#include "CombatTestSupport.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/NpcTemplates.h"
#include "game/combat/PlayerRig.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WaypointGroup.h"
#include "game/core/GameConfiguration.h"

namespace game::test {
namespace {

// Turns the player's look onto a point, as a steady thumb on the look pad would.
void AimAt(FPSPlayer& player, const glm::vec3& point) {
    const glm::vec3 d = glm::normalize(point - player.CameraPosition());
    SmoothMouseLook& look = *player.MouseLookComponent;
    look.rotationX = glm::degrees(std::atan2(d.x, -d.z));
    look.rotationY = glm::degrees(std::asin(d.y));
    look.Apply();
}

TEST(HeadshotScenario, APatrollingEnemyKilledByAHeadshotReportsInOrder) {
    CombatFixture f;
    f.MakeFloor();
    PlayerRigOptions options;
    options.weapons = {GameWeapons::sniper_Blaser_R93};
    options.held = options.weapons;
    options.mission = f.Links();
    PlayerRig rig = BuildPlayer(f.world, options);
    FPSPlayer& player = *rig.player;
    InputControl& input = *player.InputComponent;
    input.manual = true;

    // A route across the range, 25 m out.
    rv::SceneObject& routeObject = f.world.CreateObject("Route");
    WaypointGroup& route = routeObject.Add<WaypointGroup>();
    for (float x : {-8.0f, 8.0f}) {
        rv::SceneObject& marker = routeObject.CreateChild("WayPoint");
        marker.SetPosition({x, 0.0f, -25.0f});
        route.wayPoints.emplace_back(&marker);
    }
    rv::SceneObject& enemy = f.world.Spawn(MakeNpcTemplate(NpcKind::Enemy, f.Links()), {-8.0f, 0.0f, -25.0f});
    AI& ai = *enemy.Get<AI>();
    CharacterDamage& health = *enemy.Get<CharacterDamage>();
    ai.SetMyReady(&route, true, false, false, false, 100.0f, 2.0f, "genericShooter", EnemyType::Simple);
    ai.fieldOfViewDegrees = 60.0f;  // it patrols looking along its route, not at the player

    f.Step(4.0f);
    EXPECT_EQ(ai.Brain().State(), NpcState::Patrol);
    EXPECT_GT(enemy.Position().x, -7.0f) << "it walks its route";

    // Scope in, put the crosshair on its head and squeeze.
    input.zoomPress = true;
    f.StepFrames(1);
    input.zoomPress = false;
    EXPECT_TRUE(f.hooks->scopeShown);
    f.hooks->calls.clear();
    rv::SceneObject* head = enemy.FindDescendant("Head");
    ASSERT_NE(head, nullptr);
    for (int i = 0; i < 5; ++i) {
        AimAt(player, head->Position());
        f.StepFrames(1);
    }
    AimAt(player, head->Position());
    input.firePress = input.fireHold = true;
    f.StepFrames(1);
    input.firePress = input.fireHold = false;
    f.StepFrames(1);

    EXPECT_TRUE(health.IsDead());
    std::vector<std::string> reports;
    for (const std::string& call : f.hooks->calls)
        if (call != "ZoomToggle" && call.rfind("SetCurrentWeapon", 0) != 0) reports.push_back(call);
    // The body part hands the hit to the character first, whose death reports
    // the kill; the headshot is counted last, for every head hit, lethal or not.
    EXPECT_EQ(reports, (std::vector<std::string>{"TriggerFloatingDamage(Head,0)", "SpawnRandomReward",
                                                 "SetEnemiesKilledCount", "SetHeadShotCount"}));
    EXPECT_EQ(f.Stored(GameConfiguration::gameHeadShotsKey), 1);
    EXPECT_EQ(f.Stored(GameConfiguration::gameKillsKey), 1);
    // Shooting the body again reports nothing more.
    f.hooks->calls.clear();
    AimAt(player, head->Position() - glm::vec3(0.0f, 0.5f, 0.0f));
    f.Step(1.5f);
    input.firePress = input.fireHold = true;
    f.StepFrames(1);
    input.firePress = input.fireHold = false;
    f.StepFrames(2);
    EXPECT_EQ(f.hooks->IndexOf("SetEnemiesKilledCount"), -1);
    EXPECT_EQ(f.hooks->IndexOf("TriggerFloatingDamage"), -1);
}

}  // namespace
}  // namespace game::test
