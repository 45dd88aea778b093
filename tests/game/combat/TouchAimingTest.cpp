/*
 * Exercises aiming and what hangs on it: auto-shoot and the crosshair tint, the touch controls,
 * aim assist, the mouse look, slow motion, and the player's damage and death. Most tests build a
 * complete player rig, write controls, settings or NPCs directly, step the world, and then read
 * the components or the calls recorded by the mission hooks. Settings go through GameConfiguration
 * and are changed after the rig is built, so the components have to notice them while running. The
 * order of writing and stepping matters throughout, since a frame may overwrite what a test has
 * just set.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "CombatTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/combat/AI.h"
#include "game/combat/AimAssist.h"
#include "game/combat/AutoSpin.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/CrosshairController.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/MyRotationTouchpad.h"
#include "game/combat/PlayerRig.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"

namespace game::test {
namespace {

// The player stands on a floor and owns both weapons, with the rifle at index 0 as the first. The
// closing 0.6 seconds give its selection time to finish, so tests start with a weapon in hand.
struct AimFixture : CombatFixture {
    AimFixture() {
        MakeFloor();
        PlayerRigOptions options;
        options.weapons = {GameWeapons::assault_AK47, GameWeapons::sniper_Blaser_R93};
        options.held = options.weapons;
        options.firstWeapon = 0;
        options.mission = Links();
        rig = BuildPlayer(world, options);
        player = rig.player.Get();
        input = player->InputComponent.Get();
        // Manual input holds off the sampling of real controls, which would otherwise overwrite
        // the values a test writes.
        input->manual = true;
        Step(0.6f);
    }
    PlayerRig rig;
    FPSPlayer* player = nullptr;
    InputControl* input = nullptr;
};

// An enemy under the aim turns the crosshair red, and with auto-shoot on it also starts the fire.
// Open sky undoes both, a companion starts neither, and a wall changes nothing. With auto-shoot
// off only the tint follows the aim, and the fire keeps the state it had.
TEST(AutoShoot, FiresAndTintsOnlyOnEnemiesAndStopsOnTheOpenSky) {
    enum class Ahead { Enemy, Companion, Sky, Wall, BareNpcCollider };
    struct Case {
        const char* what;
        bool autoShoot;
        Ahead ahead;
        // The state before the frame is part of each case: "leaves it as it is" can only be told
        // from "clears it" when fire and tint begin as true.
        bool fireBefore;
        bool fireAfter;
        bool aimedBefore;
        bool aimedAfter;
    };
    const Case cases[] = {
        {"on, enemy", true, Ahead::Enemy, false, true, false, true},
        {"on, companion", true, Ahead::Companion, false, false, false, false},
        {"on, sky", true, Ahead::Sky, true, false, true, false},
        {"on, a wall leaves it as it is", true, Ahead::Wall, true, true, true, true},
        {"on, an NPC-layer collider without a body part", true, Ahead::BareNpcCollider, true, true, true,
         true},
        {"off, enemy: tint, fire is the button's", false, Ahead::Enemy, false, false, false, true},
        {"off, sky: normal colour", false, Ahead::Sky, true, true, true, false},
    };
    for (const Case& c : cases) {
        AimFixture f;
        GameConfiguration::SetintegerGameValue(GameConfiguration::gameAutoShootKey, c.autoShoot ? 1 : 0);
        switch (c.ahead) {
            case Ahead::Enemy:
                // So many hit points keep the enemy alive through the shots that auto-shoot fires
                // at it.
                f.MakeNpc({.position = {0, 0, -12}, .hitPoints = 1e6f});
                break;
            case Ahead::Companion:
                f.MakeNpc({.position = {0, 0, -12}, .teamA = true, .faction = 0});
                break;
            case Ahead::Wall:
                f.MakeWall({0, 1.5f, -12}, {4, 4, 1});
                break;
            case Ahead::BareNpcCollider:
                // Same box and place as the wall case, so the layer is the only difference. Being
                // on the NPC layer is not enough to count as an enemy or to clear the state.
                f.MakeWall({0, 1.5f, -12}, {4, 4, 1}).layer = 13;
                break;
            case Ahead::Sky:
                break;
        }
        // The first frame already runs with the new object ahead and may change fire or tint. The
        // starting state is therefore written after it, and exactly one more frame is judged.
        f.StepFrames(1);
        f.input->fireHold = c.fireBefore;
        if (c.aimedBefore)
            f.player->crosshairController->SetAimedColor();
        else
            f.player->crosshairController->SetNormalColor();
        f.StepFrames(1);
        EXPECT_EQ(f.input->FireIntent(), c.fireAfter) << c.what;
        EXPECT_EQ(f.player->crosshairController->IsAimed(), c.aimedAfter) << c.what;
    }
}

// The red crosshair belongs to the enemy that turned it red: when that enemy
// dies it goes back, whether the ray then meets the body or the wall behind.
TEST(AutoShoot, TheCrosshairForgetsAnEnemyThatDied) {
    for (const bool autoShoot : {true, false})
        for (const bool bodyStays : {true, false}) {
            AimFixture f;
            GameConfiguration::SetintegerGameValue(GameConfiguration::gameAutoShootKey, autoShoot ? 1 : 0);
            // The wall matters because aiming at one leaves the tint alone. Once the enemy is gone
            // and the ray lands here, only its death can account for the crosshair going back.
            f.MakeWall({0, 1.5f, -20}, {6, 6, 1});
            TestNpc npc = f.MakeNpc({.position = {0, 0, -12}, .hitPoints = 50.0f});
            f.StepFrames(2);
            ASSERT_TRUE(f.player->crosshairController->IsAimed()) << autoShoot;
            npc.health->hitPoints = 0.0f;
            npc.health->Die();
            // Switching the body off takes it out of the ray's way, so the aim meets the wall
            // instead.
            if (!bodyStays) npc.root->SetOn(false);
            f.StepFrames(2);
            EXPECT_FALSE(f.player->crosshairController->IsAimed())
                << "auto-shoot " << autoShoot
                << (bodyStays ? ", the body under the aim" : ", the wall behind");
        }
}

// The aimed colour goes first, so the normal one must replace it on every image and cannot pass
// merely by being there from the start.
TEST(CrosshairController, GivesEveryImageItsColour) {
    AimFixture f;
    CrosshairController& crosshair = *f.player->crosshairController;
    crosshair.SetAimedColor();
    for (const auto& image : crosshair.imgsCrossHair) EXPECT_EQ(image->color, crosshair.aimedColor);
    crosshair.SetNormalColor();
    for (const auto& image : crosshair.imgsCrossHair) EXPECT_EQ(image->color, crosshair.normalcolor);
}

// The sprint limit is inclusive: 0.89 does not sprint and 0.9 does. The walk flag has no such
// threshold, and any stick value but zero raises it.
TEST(InputControl, TheMoveStickSprintsFromNineTenthsAndSetsTheWalkFlag) {
    AimFixture f;
    for (const float y : {0.0f, 0.5f, 0.89f, 0.9f, 1.0f}) {
        // Cleared on each pass so that a sprint seen at 1.0 is not left over from 0.9.
        f.input->sprintHold = false;
        f.input->joystickMoveY = y;
        f.StepFrames(1);
        EXPECT_EQ(f.input->sprintHold, y >= 0.9f) << y;
        EXPECT_EQ(f.input->crossHair->Flag("isWalk"), y != 0.0f) << y;
    }
}

// Pressed for one frame and then held for five, the zoom toggles once. The toggle follows the
// press and not the hold; were it tied to the hold, the scope would flicker open and shut.
TEST(InputControl, EachZoomPressTogglesTheScopeOnce) {
    AimFixture f;
    f.hooks->calls.clear();
    f.input->zoomPress = true;
    f.StepFrames(1);
    f.input->zoomPress = false;
    f.input->zoomHold = true;
    f.StepFrames(5);
    EXPECT_EQ(f.hooks->Count("ZoomToggle"), 1);
}

// The trigger is already down when the damage lands. The next frame has to release it, or the dead
// player would go on firing.
TEST(InputControl, ADeadPlayerDoesNotFire) {
    AimFixture f;
    f.input->fireHold = true;
    f.player->ApplyDamage(500.0f, nullptr, false);
    f.StepFrames(1);
    EXPECT_FALSE(f.input->fireHold);
    EXPECT_FALSE(f.input->FireIntent());
    EXPECT_EQ(f.hooks->Count("MissionFailed"), 1);
}

TEST(HitMarker, ShowsForAThirdOfASecondAndSoundsOncePerHit) {
    AimFixture f;
    f.audio->ClearHistory();
    f.player->UpdateHitTime();
    f.StepFrames(1);
    EXPECT_TRUE(f.player->hitmarkerUiImage->Object().IsOn());
    f.Step(0.2f);
    EXPECT_TRUE(f.player->HitMarkerShown());
    EXPECT_EQ(f.audio->CountPlays("sfx_HitMarker"), 1);
    f.Step(0.15f);
    EXPECT_FALSE(f.player->HitMarkerShown());
    EXPECT_FALSE(f.player->hitmarkerUiImage->Object().IsOn());
    // Not during a melee swing.
    f.player->CurrentWeapon()->meleeSwingDelay = 1.0f;
    // The swing delay of one second outlasts the two frames, so the hit falls within it and must
    // not raise the marker.
    f.player->UpdateHitTime();
    f.StepFrames(2);
    EXPECT_FALSE(f.player->HitMarkerShown());
}

TEST(AimAssistProbe, PointsAtTheAssistPointOfTheNpcInFrontOnlyWhenOn) {
    AimFixture f;
    TestNpc npc =
        f.MakeNpc({.position = {0.6f, 0.0f, -20.0f}});  // a little off the line: the sphere finds it
    rv::SceneObject& point = npc.root->CreateChild("Assist");
    // The probe has to hand out this child object and not the NPC's root.
    npc.ai->assistPoint.Reset(&point);
    f.StepFrames(2);
    EXPECT_EQ(f.player->targetAssistObject.Get(), nullptr) << "aim assist is off";
    GameConfiguration::SetintegerGameValue(GameConfiguration::gameAimAsistKey, 1);  // as the settings do
    f.StepFrames(2);
    EXPECT_EQ(f.player->targetAssistObject.Get(), &point);
    // With the NPC 30 units to the side the probe finds nothing, and the earlier target must be
    // cleared, not kept.
    npc.root->SetPosition({30.0f, 0.0f, -20.0f});
    f.StepFrames(2);
    EXPECT_EQ(f.player->targetAssistObject.Get(), nullptr);
}

// The enemy is 0.8 to the right at a distance of 20, which is about 2.29 degrees of yaw. Within a
// second the look must cover more than half of that, about 1.15 degrees, and end below about 2.49,
// so it eases toward the target without running past it.
TEST(AimAssistProbe, TheLookIsEasedTowardAnEnemyNearTheAim) {
    AimFixture f;
    GameConfiguration::SetintegerGameValue(GameConfiguration::gameAimAsistKey, 1);
    TestNpc npc = f.MakeNpc({.position = {0.8f, 0.0f, -20.0f}, .hitPoints = 1e6f});
    rv::SceneObject& point = npc.root->CreateChild("Assist");
    point.localPosition = {0.0f, 1.62f, 0.0f};
    npc.ai->assistPoint.Reset(&point);
    f.StepFrames(1);
    const float before = f.player->MouseLookComponent->rotationX;
    f.Step(1.0f);
    const float after = f.player->MouseLookComponent->rotationX;
    const float wanted = glm::degrees(std::atan2(0.8f, 20.0f));
    EXPECT_GT(after, before + wanted * 0.5f);
    EXPECT_LT(after, wanted + 0.2f);
}

// The setting is stored as 0 first, so the 1 read back comes from the component starting. Until a
// target is set the turret keeps facing -Z; then it turns to +X. A dot product above 0.99 allows
// roughly 8 degrees of error.
TEST(AimAssist, StoresOnWhenItStartsAndFacesItsTarget) {
    CombatFixture f;
    GameConfiguration::SetintegerGameValue(GameConfiguration::gameAimAsistKey, 0);
    rv::SceneObject& turret = f.world.CreateObject("Turret");
    AimAssist& assist = turret.Add<AimAssist>();
    rv::SceneObject& target = f.world.CreateObject("Target");
    target.SetPosition({10.0f, 0.0f, 0.0f});
    f.StepFrames(1);
    EXPECT_EQ(f.Stored(GameConfiguration::gameAimAsistKey), 1);
    EXPECT_GT(glm::dot(turret.Forward(), glm::vec3(0, 0, -1)), 0.99f) << "no target yet";
    assist.SetTarget(&target);
    f.StepFrames(1);
    EXPECT_GT(glm::dot(turret.Forward(), glm::vec3(1, 0, 0)), 0.99f);
}

TEST(MyRotationTouchpad, TurnsTheModelByTheDragWhileActiveAndStopsItsSpin) {
    CombatFixture f;
    rv::SceneObject& model = f.world.CreateObject("Model");
    AutoSpin& spin = model.Add<AutoSpin>();
    rv::SceneObject& pad = f.world.CreateObject("Pad");
    MyRotationTouchpad& touchpad = pad.Add<MyRotationTouchpad>();
    touchpad.SetRotateableObject(&model);
    f.StepFrames(1);
    rv::PointerEvent e;
    e.position = {100.0f, 100.0f};
    touchpad.OnPointerPressed(e);
    EXPECT_TRUE(touchpad.istouchpadactive);
    EXPECT_FALSE(spin.enabled());
    // Read after the press has stopped the spin, so the turn the spin made in the first frame is
    // not counted as part of the drag.
    const glm::quat before = model.localRotation;
    e.position = {200.0f, 130.0f};  // 100 pixels to the right
    touchpad.OnPointerMoved(e);
    f.Step(0.1f);
    // The inverse of the old rotation times the new one leaves only the turn made by the drag. Its
    // size must match the 100 horizontal pixels alone; the 30 vertical ones add nothing.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * model.localRotation));
    EXPECT_NEAR(turned, 100.0f * touchpad.RotationSpeed, 0.05f);
    touchpad.OnPointerReleased(e);
    EXPECT_FALSE(touchpad.istouchpadactive);
    EXPECT_TRUE(spin.enabled());
}

// The expected values follow 4 raised to the stored setting, with the setting limited to -1 to 1.
// So 0.5 gives 2, 25 counts as 1 and gives 4, and -9 counts as -1 and gives 0.25. A setting that
// is not a number falls back to 1.
TEST(SmoothMouseLook, TheStoredSensitivityMapsToAUsableRange) {
    struct Case {
        float stored, multiplier;
    };
    const Case cases[] = {{0.0f, 1.0f},   {0.5f, 2.0f},  {1.0f, 4.0f},
                          {-1.0f, 0.25f}, {25.0f, 4.0f}, {-9.0f, 0.25f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SmoothMouseLook::SensitivityFromSetting(c.stored), c.multiplier);
    EXPECT_FLOAT_EQ(SmoothMouseLook::SensitivityFromSetting(std::nanf("")), 1.0f);
}

// Thirty frames at 1 and 0.5 degrees add up to 30 of yaw and 15 of pitch. A body turned 30 degrees
// to the right has a forward x of sin 30, which is 0.5.
TEST(SmoothMouseLook, TurnsTheBodyAndTiltsTheCameraAndCanBeLevelledOrStopped) {
    AimFixture f;
    SmoothMouseLook& look = *f.player->MouseLookComponent;
    for (int i = 0; i < 30; ++i) {
        f.input->mouseX = 1.0f;  // degrees at the rig's scale
        f.input->mouseY = 0.5f;
        f.StepFrames(1);
    }
    f.input->mouseX = f.input->mouseY = 0.0f;
    // Half a second without mouse movement lets the smoothing catch up with the summed input
    // before the angles are read.
    f.Step(0.5f);
    EXPECT_NEAR(look.rotationX, 30.0f, 0.5f);
    EXPECT_NEAR(look.rotationY, 15.0f, 0.5f);
    EXPECT_NEAR(f.player->Object().Forward().x, 0.5f, 0.02f) << "yaw right turns the body right";
    // Levelling clears the pitch and keeps the yaw. Once disabled, the look must ignore the mouse:
    // five frames at 5 would otherwise add far more than the tolerance of half a degree.
    look.Level();
    look.SetEnabled(false);
    f.input->mouseX = 5.0f;
    f.StepFrames(5);
    EXPECT_FLOAT_EQ(look.rotationY, 0.0f);
    EXPECT_NEAR(look.rotationX, 30.0f, 0.5f);
}

TEST(BulletTime, SlowsTheGameForRealSecondsAndNeverOverridesAPause) {
    AimFixture f;
    rv::Time& time = f.world.GetTime();
    f.player->ActivateBulletTime(1.0f);
    EXPECT_FLOAT_EQ(time.timeScale, f.player->bulletTimeScale);
    // The second is counted in real time. At 1.1 seconds the slowdown is over; counted in slowed
    // time it would still be running.
    f.Step(0.5f);
    EXPECT_TRUE(f.player->IsBulletTime());
    f.Step(0.6f);
    EXPECT_FLOAT_EQ(time.timeScale, 1.0f);
    // Paused in the middle: it stays paused when the slow motion runs out.
    f.player->ActivateBulletTime(0.5f);
    // The countdown has to go on while the game's own time stands still, and its end must not
    // write 1 over the 0 that the pause put there.
    time.timeScale = 0.0f;
    f.Step(1.0f);
    EXPECT_FALSE(f.player->IsBulletTime());
    EXPECT_FLOAT_EQ(time.timeScale, 0.0f);
    f.player->ActivateBulletTime(0.5f);
    EXPECT_FALSE(f.player->IsBulletTime()) << "no slow motion over a pause";
}

// A team deathmatch flag, or mode 5 without it, sends the death to a handler of its own; the plain
// mode 1 case fails the mission. The whole call list is compared, so an extra call fails as surely
// as a wrong one.
TEST(PlayerDeath, FailsTheMissionOutsideTeamModesAndGoesToTheTeamHandlersInThem) {
    struct Case {
        bool tdm;
        int mode;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, 1, {"MissionFailed"}}, {true, 2, {"PlayerKilledInTDM"}}, {false, 5, {"PlayerKilled"}}};
    for (const Case& c : cases) {
        AimFixture f;
        GameConfiguration::isTDM = c.tdm;
        f.store.SetInt(GameConfiguration::gameModeKey, c.mode);
        f.hooks->calls.clear();
        f.player->ApplyDamage(99.5f, nullptr, false);  // 0.5 left: below 1 is death
        EXPECT_TRUE(f.player->IsDead());
        // Damage to a player already dead must not report the death a second time.
        f.player->ApplyDamage(50.0f, nullptr, false);
        EXPECT_EQ(f.hooks->calls, c.calls);
        if (c.tdm) {
            // No fade overlay in this scene: the respawn still comes.
            f.Step(2.2f);
            EXPECT_EQ(f.hooks->Count("ReSpawnPlayer"), 1);
        }
    }
}

// The hit is five times the player's 100 points, so even a fraction of it getting through would
// show.
TEST(PlayerDamage, InvulnerabilityKeepsTheHitPoints) {
    AimFixture f;
    f.player->invulnerable = true;
    f.player->ApplyDamage(500.0f, nullptr, false);
    EXPECT_FLOAT_EQ(f.player->hitPoints, 100.0f);
    EXPECT_FALSE(f.player->IsDead());
}

}  // namespace
}  // namespace game::test
