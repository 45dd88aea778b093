/*
 * Checks the player's aids in a running mission: medical kits, the health display, auto-shoot, the
 * sniper scope, floating damage numbers and the super power. AidsFixture adds a player, a weapon
 * and a click sound to the mission and starts its first level in the constructor, so a test begins
 * with play under way. Tests then set hit points or stored values, call the controller's methods
 * or step frames, and read the widgets, the store and the count of sounds played.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/WeaponBehavior.h"
#include "game/mission/FloatingCombatText.h"
#include "game/mission/PulseAnimation.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// A mission whose player has health, a click sound and one weapon in hand.
struct AidsFixture : MissionFixture {
    // These pointers are null until the wire callback has run, which has happened by the end of
    // the constructor.
    FPSPlayer* player = nullptr;
    WeaponBehavior* weapon = nullptr;
    rv::SceneObject* weaponModel = nullptr;
    rv::AudioSource* click = nullptr;

    explicit AidsFixture(WeaponType weaponClass = WeaponType::assault) {
        // The callback must be in place before Play builds the mission. It captures this, so it is
        // tied to the fixture at its present address.
        wire = [this, weaponClass](GamePlayController& c) {
            player = &s.player->Add<FPSPlayer>();
            rv::SceneObject& gun = s.player->CreateChild("Gun");
            weapon = &gun.Add<WeaponBehavior>();
            weapon->type = weaponClass;
            // As the scene builder wires them.
            const MissionLinks mission = MissionLinks::To(c);
            player->killAccounting = mission.kills;
            player->teamLedger = mission.teams;
            weapon->scope = mission.scope;
            weapon->floatingDamage = mission.floatingDamage;
            weaponModel = &gun.CreateChild("Model");
            weapon->weaponMesh.Reset(weaponModel);
            c.SetCurrentWeapon(weapon);
            // The pulse starts switched off, so finding it on later means the health display
            // turned it on.
            c.Wiring().btn_MedicalKit->Object().Add<PulseAnimation>().SetEnabled(false);
            c.Wiring().pnl_TextContainer.Reset(&world.CreateObject("pnl_TextContainer"));
            c.Wiring().pnl_TextContainer->Add<FloatingCombatText>();
        };
        rv::SceneObject& sound = world.CreateObject("Click");
        // The sound object is made before the mission starts and has to outlive the scene change,
        // because GC::audio_PlayButton points to its source.
        sound.SurviveSceneLoads();
        click = &sound.Add<rv::AudioSource>();
        click->clip = "sfx_ButtonClick";
        GC::audio_PlayButton.Reset(click);
        SetLevels(1, {Shooting(5)});
        Play(1, 1);
    }
    int Kits() const { return GC::GetGameIntegerGameValue(GC::gameMedicalKit); }
    int Clicks() const { return audio->CountPlays("sfx_ButtonClick"); }
};

// A kit gives 20 to 29 points: from 10 that is 30 to 39. From 95 even the smallest gain reaches
// 115 and is cut to 100; from 79 the result is 99 or 100. The range is checked because the amount
// is random.
TEST(OnMedicalKit, HealsTwentyToTwentyNineCappedAtTheMaximum) {
    struct Case {
        float hp;
        float low, high;
    };
    for (Case k : {Case{10.0f, 30.0f, 39.0f}, Case{95.0f, 100.0f, 100.0f}, Case{79.0f, 99.0f, 100.0f}}) {
        // A new fixture for each case starts the click count at zero.
        AidsFixture f;
        GC::SetintegerGameValue(GC::gameMedicalKit, 1);
        f.player->hitPoints = k.hp;
        f.s.controller->OnMedicalKit();
        EXPECT_GE(f.player->hitPoints, k.low) << k.hp;
        EXPECT_LE(f.player->hitPoints, k.high) << k.hp;
        EXPECT_EQ(f.Kits(), 0);
        EXPECT_EQ(f.Clicks(), 1);
    }
}

TEST(OnMedicalKit, AtFullHealthOrWithoutKitsOnlyClicks) {
    AidsFixture f;
    f.s.controller->OnMedicalKit();
    // The mission starts with two kits, and a press at full health spends none of them.
    EXPECT_EQ(f.Kits(), 2);
    GC::SetintegerGameValue(GC::gameMedicalKit, 0);
    f.player->hitPoints = 40.0f;
    f.s.controller->OnMedicalKit();
    EXPECT_FLOAT_EQ(f.player->hitPoints, 40.0f);
    EXPECT_EQ(f.Kits(), 0);
    // Both presses click, though neither heals.
    EXPECT_EQ(f.Clicks(), 2);
}

// The text drops the fraction, so 87.9 reads "87 %", while the bar keeps it and fills to 0.879.
TEST(DisplayUpdate, HealthIsTruncatedAndTheKitButtonPulsesAtFifteenHitPoints) {
    AidsFixture f;
    f.player->maximumHitPoints = 100.0f;
    f.player->hitPoints = 0.4f;
    f.StepFrames(1);
    EXPECT_EQ(f.s.health->text, "0 %");
    f.player->hitPoints = 87.9f;
    f.StepFrames(1);
    EXPECT_EQ(f.s.health->text, "87 %");
    EXPECT_NEAR(f.s.controller->Wiring().img_HealthBar->GetFillFraction(), 0.879f, 1e-4f);
    auto* pulse = f.s.medicalKit->Get<PulseAnimation>();
    EXPECT_FALSE(pulse->enabled());
    // 15 of 30 points is half the health, yet the button pulses: the threshold is compared with
    // the points themselves.
    f.player->maximumHitPoints = 30.0f;
    f.player->hitPoints = 15.0f;
    f.StepFrames(1);
    EXPECT_TRUE(pulse->enabled()) << "absolute hit points, not percent";
    // With no kit left there is nothing to urge the player to use, so the pulse stops although
    // health is still low.
    GC::SetintegerGameValue(GC::gameMedicalKit, 0);
    f.StepFrames(1);
    EXPECT_FALSE(pulse->enabled());
    EXPECT_EQ(f.s.medKits->text, "0");
}

// Negative hit points are held at zero in both the text and the bar.
TEST(DisplayUpdate, AKillingBlowBelowZeroShowsAnEmptyBar) {
    AidsFixture f;
    f.player->maximumHitPoints = 100.0f;
    f.player->hitPoints = -37.0f;
    f.StepFrames(1);
    EXPECT_EQ(f.s.health->text, "0 %");
    EXPECT_FLOAT_EQ(f.s.controller->Wiring().img_HealthBar->GetFillFraction(), 0.0f);
}

TEST(OnAutoShoot, TogglesTheStoredFlagAndSwapsTheFireButtons) {
    AidsFixture f;
    // A stored 2 is neither of the values the toggle writes. It counts as off, so the first press
    // stores 1 and the second 0.
    GC::SetintegerGameValue(GC::gameAutoShootKey, 2);
    f.s.controller->OnAutoShoot();
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameAutoShootKey), 1);
    EXPECT_EQ(f.s.autoShoot->Get<rv::Image>()->sprite, "spr_AutoShootOn");
    // The fire buttons are hidden while the weapon fires by itself and come back when that is
    // switched off.
    for (auto* b : f.s.fireButtons) EXPECT_FALSE(b->IsOn());
    f.s.controller->OnAutoShoot();
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameAutoShootKey), 0);
    EXPECT_EQ(f.s.autoShoot->Get<rv::Image>()->sprite, "spr_AutoShootOFF");
    for (auto* b : f.s.fireButtons) EXPECT_TRUE(b->IsOn());
}

// The weapon's type decides: for an assault rifle the call changes nothing, and the model stays in
// view.
TEST(ZoomToggle, AnAssaultRifleHasNoScope) {
    AidsFixture f(WeaponType::assault);
    f.s.controller->ZoomToggle();
    EXPECT_FALSE(f.s.controller->Aids().IsZoomed());
    EXPECT_FALSE(f.s.scope->IsOn());
    EXPECT_TRUE(f.weaponModel->IsOn());
}

TEST(ZoomToggle, ASniperRifleSwapsItsModelForTheScopeAndBack) {
    AidsFixture f(WeaponType::sniper);
    GamePlayController& c = *f.s.controller;
    // The first of the objects that give way to the scope and return with the model.
    rv::SceneObject* crosshair = c.Wiring().zoomScrnObjects[0].Get();
    c.ZoomToggle();
    EXPECT_TRUE(c.Aids().IsZoomed());
    EXPECT_TRUE(f.s.scope->IsOn());
    EXPECT_TRUE(c.IsScopeShown());
    EXPECT_FALSE(f.weaponModel->IsOn());
    EXPECT_FALSE(crosshair->IsOn());
    c.ZoomToggle();
    EXPECT_FALSE(c.Aids().IsZoomed());
    EXPECT_FALSE(f.s.scope->IsOn());
    EXPECT_TRUE(f.weaponModel->IsOn());
    EXPECT_TRUE(crosshair->IsOn());
}

// A burst on one enemy stacks its numbers into a column; a hit elsewhere
// starts at its own point.
TEST(TriggerFloatingDamage, NumbersOfHitsCloseTogetherDoNotLieOnEachOther) {
    AidsFixture f;
    rv::SceneObject& container = *f.s.controller->Wiring().pnl_TextContainer;
    auto* overlay = container.Get<FloatingCombatText>();
    const glm::vec3 at{2.0f, 1.0f, -5.0f};
    // The hits alternate between x = 2.0 and x = 2.1 at one height, close enough to count as one
    // place, so any difference in height comes from the stacking.
    for (int i = 0; i < 5; ++i)
        overlay->ShowCritical("17", at + glm::vec3(0.1f * static_cast<float>(i % 2), 0, 0));
    overlay->ShowCritical("15", {9.0f, 1.0f, -5.0f});
    ASSERT_EQ(container.ChildCount(), 6u);
    std::vector<float> heights;
    for (size_t i = 0; i < 5; ++i) heights.push_back(container.Child(i)->Position().y);
    // Sorting lets the numbers be stacked in any order; what counts is that neighbours are at
    // least one spacing apart.
    std::sort(heights.begin(), heights.end());
    for (size_t i = 1; i < heights.size(); ++i)
        EXPECT_GE(heights[i] - heights[i - 1], overlay->spacing - 1e-4f);
    // The sixth number lies 7 units away along x, so it gets the plain rise above its hit point.
    EXPECT_NEAR(container.Child(5)->Position().y, at.y + overlay->rise, 1e-4f) << "far away: no shift";
}

TEST(TriggerFloatingDamage, OnlyIdsZeroAndOneShowANumber) {
    AidsFixture f;
    auto* overlay = f.s.controller->Wiring().pnl_TextContainer->Get<FloatingCombatText>();
    rv::SceneObject& enemy = f.world.CreateObject("Enemy");
    f.s.controller->TriggerFloatingDamage(enemy, 2);
    EXPECT_EQ(overlay->ShownCount(), 0);
    f.s.controller->TriggerFloatingDamage(enemy, 0);
    f.s.controller->TriggerFloatingDamage(enemy, 1);
    EXPECT_EQ(overlay->ShownCount(), 2);
    // The roll runs from 13 to 20, with 21 excluded. Many draws are made because a single one
    // could miss a wrong bound.
    for (int i = 0; i < 200; ++i) {
        const int n = f.s.controller->RollDamage();
        ASSERT_GE(n, 13);
        ASSERT_LT(n, 21);
    }
}

TEST(InitSuperPower, ASecondPressWhileActiveOrRefillingDoesNothing) {
    AidsFixture f;
    GamePlayController& c = *f.s.controller;
    rv::SceneObject& effect = f.world.CreateObject("Airstrike");
    // The effect begins switched off, so seeing it on later shows that the power was fired.
    effect.SetOn(false);
    SuperPowerAttributes power;
    power.superPower.Reset(&effect);
    power.timeStay = 2.0f;
    power.timeRefill = 0.3f;
    c.Wiring().superPowers = {power};
    rv::SceneObject& buttonObject = f.world.CreateObject("btnSuperPower");
    auto& button = buttonObject.Add<rv::Button>();
    c.Wiring().btnSuperPower.Reset(&button);
    rv::SceneObject& bar = f.world.CreateObject("img_superPowerFill");
    c.Wiring().img_superPowerFill.Reset(&bar.Add<rv::Image>());
    // The power, its button and its fill bar must be wired before this call, which makes the power
    // ready.
    c.InitPlayerSuperPower();
    ASSERT_TRUE(c.Aids().IsPowerReady());
    button.Click();
    f.StepFrames(2);
    EXPECT_TRUE(effect.IsOn());
    EXPECT_FALSE(button.sensitive);
    button.Click();                       // ignored: not sensitive
    // Starting the sequence directly goes round the button, so this tests the power's own
    // readiness check apart from the button's.
    c.StartSequence(c.InitSuperPower());  // ignored: not ready
    // After the 2 s stay the effect ends and the refill begins, with its bar in view.
    f.Step(2.0f);
    EXPECT_FALSE(effect.IsOn());
    EXPECT_TRUE(c.Aids().IsRefilling());
    EXPECT_TRUE(bar.IsOn());
    // Waits for the refill to end, however many frames it takes, and gives up after 5 s.
    f.StepUntil([&] { return !c.Aids().IsRefilling(); }, 5.0f);
    EXPECT_TRUE(c.Aids().IsPowerReady());
    EXPECT_TRUE(button.sensitive);
    EXPECT_FALSE(bar.IsOn());
    EXPECT_FLOAT_EQ(c.Wiring().img_superPowerFill->GetFillFraction(), 1.0f);
}

}  // namespace
}  // namespace game::test
