// The roles through which code outside the combat layer reads and drives
// the player: each must reach the same component the player itself uses.
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "game/character/FPSWalker.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/PlayerPilot.h"
#include "game/combat/PlayerSetup.h"
#include "game/combat/PlayerStatus.h"
#include "game/combat/PlayerView.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"

namespace game::test {
namespace {

// Tests below name these weapons by slot: the pistol is 0, the rifle 1, the sniper 2. Reordering
// the list breaks the rearm cases, which expect the sniper in slot 2 and count selections of the
// pistol by name.
const std::vector<GameWeapons> kSet{GameWeapons::pistol_M1911, GameWeapons::assault_AK47,
                                    GameWeapons::sniper_Blaser_R93};

// The raw pointers are taken from the player's own handles once, up front. A test can then reset a
// handle on the player and still inspect the component it used to name.
struct RolesFixture : CombatFixture {
    RolesFixture() {
        MakeFloor();
        player = &MakePlayer(kSet);
        look = player->MouseLookComponent.Get();
        input = player->InputComponent.Get();
        StepFrames(2);
    }
    FPSPlayer* player = nullptr;
    SmoothMouseLook* look = nullptr;
    InputControl* input = nullptr;
};

// Each handle is compared with a static_cast to the role, not with the player pointer itself,
// because a base class subobject may sit at a different address from the whole FPSPlayer.
TEST(PlayerRoles, EveryLookupFindsTheLivePlayerAndLosesItWithThePlayer) {
    RolesFixture f;
    const RoleHandle<PlayerStatus> status = PlayerStatus::Find(f.world);
    const RoleHandle<PlayerView> view = PlayerView::Find(f.world);
    const RoleHandle<PlayerPilot> pilot = PlayerPilot::Find(f.world);
    const RoleHandle<PlayerSetup> setup = PlayerSetup::Find(f.world);
    EXPECT_EQ(status.Get(), static_cast<PlayerStatus*>(f.player));
    EXPECT_EQ(view.Get(), static_cast<PlayerView*>(f.player));
    EXPECT_EQ(pilot.Get(), static_cast<PlayerPilot*>(f.player));
    EXPECT_EQ(setup.Get(), static_cast<PlayerSetup*>(f.player));

    // The handles were taken while the player lived. One frame after Destroy they must test false,
    // and a fresh lookup must come back empty as well.
    f.player->Object().Destroy();
    f.StepFrames(1);
    EXPECT_FALSE(status);
    EXPECT_FALSE(view);
    EXPECT_FALSE(pilot);
    EXPECT_FALSE(setup);
    EXPECT_FALSE(PlayerStatus::Find(f.world));
}

// Every value written here differs from the others, so two swapped fields in the reading would
// show. Note the naming: rotationX comes out as yaw and rotationY as pitch.
TEST(PlayerRoles, TheViewReadsTheLookAndThePlaceTheWeaponsUse) {
    RolesFixture f;
    f.look->rotationX = 31.0f;
    f.look->rotationY = -12.0f;
    f.look->recoilOffset = {1.5f, -0.5f};
    f.look->mouseScale = 0.7f;
    f.look->sensitivity = 1.9f;
    f.look->zoomScale = 0.4f;
    const PlayerView& view = *f.player;
    const std::optional<LookReading> reading = view.Look();
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->yaw, 31.0f);
    EXPECT_EQ(reading->pitch, -12.0f);
    EXPECT_EQ(reading->recoil, glm::vec2(1.5f, -0.5f));
    EXPECT_EQ(reading->mouseScale, 0.7f);
    EXPECT_EQ(reading->sensitivity, 1.9f);
    EXPECT_EQ(reading->zoomScale, 0.4f);
    // Exact equality holds because no frame runs between the two reads; both sides must come from
    // the same transform.
    EXPECT_EQ(view.Position(), f.player->Object().Position());
    EXPECT_EQ(view.CameraPosition(), f.player->mainCamTransform->Position());
    EXPECT_EQ(view.ViewForward(), f.player->mainCamTransform->Forward());
    EXPECT_EQ(view.ShotMask(), f.player->bulletMask);

    // Written after the view reference was taken, so the view has to read the player's current
    // value and not one kept from earlier.
    f.player->hitPoints = 42.0f;
    EXPECT_EQ(view.HitPoints(), 42.0f);
    EXPECT_EQ(view.MaximumHitPoints(), f.player->maximumHitPoints);
    EXPECT_EQ(view.CurrentWeapon(), f.player->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent);

    // Only the player's handle is dropped. Without a look component the view answers with an empty
    // optional, which callers have to test before they read it.
    f.player->MouseLookComponent.Reset();
    EXPECT_FALSE(view.Look());
}

TEST(PlayerPilot, SteerWritesOnlyItsControlsAndHoldsOffTheSampling) {
    RolesFixture f;
    // Manual starts off so that the later check proves Steer itself turns it on. Jump and zoom
    // hold are raised beforehand to show that a steer does not clear them.
    f.input->manual = false;
    f.input->jumpHold = true;
    f.input->zoomHold = true;
    PilotInput pressed;
    pressed.fireHold = pressed.firePress = pressed.zoomPress = pressed.reloadPress = true;
    pressed.grenadeHold = pressed.selectWeap3Press = pressed.selectWeap9Press = true;
    pressed.joystickMoveY = 0.7f;
    pressed.mouseX = -3.0f;
    pressed.mouseY = 2.0f;
    PlayerPilot& pilot = *f.player;
    ASSERT_TRUE(pilot.Steerable());
    pilot.Steer(pressed);
    const InputControl& in = *f.input;
    EXPECT_TRUE(in.manual);
    EXPECT_TRUE(in.fireHold && in.firePress && in.zoomPress && in.reloadPress);
    EXPECT_TRUE(in.grenadeHold && in.selectWeap3Press && in.selectWeap9Press);
    EXPECT_EQ(in.joystickMoveY, 0.7f);
    EXPECT_EQ(in.mouseX, -3.0f);
    EXPECT_EQ(in.mouseY, 2.0f);
    EXPECT_TRUE(in.jumpHold && in.zoomHold) << "controls the pilot does not press are left alone";

    // A default PilotInput releases everything the earlier call pressed. Steer writes false and
    // zero too, so a control lasts only until the next call that leaves it out.
    pilot.Steer({});
    EXPECT_FALSE(in.fireHold || in.firePress || in.zoomPress || in.reloadPress);
    EXPECT_FALSE(in.grenadeHold || in.selectWeap3Press || in.selectWeap9Press);
    EXPECT_EQ(in.joystickMoveY, 0.0f);
    EXPECT_EQ(in.mouseX, 0.0f);

    // The reference `in` still names the component, whose fireHold the empty steer left false. If
    // it were true now, this last Steer could only have reached it past the player's handle.
    f.player->InputComponent.Reset();
    EXPECT_FALSE(pilot.Steerable());
    pilot.Steer(pressed);
    EXPECT_FALSE(in.fireHold) << "an input the player no longer holds is not steered";
}

// Rearm is tried with a weapon that has a slot, with one that has none, and with no weapon. The
// set must gain the carried weapon in the first case only.
TEST(PlayerSetup, RearmCarriesTheHeldWeaponOnlyWhenTheSetHasIt) {
    struct Case {
        const char* what;
        std::optional<GameWeapons> held;
        int carriedSlot;  // -1: no slot gains its weapon
    };
    const Case cases[] = {
        {"a weapon of the set", GameWeapons::sniper_Blaser_R93, 2},
        {"a weapon the set lacks", GameWeapons::heavy_IMI_Negev, -1},
        {"none", std::nullopt, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RolesFixture f;
        PlayerWeapons& set = *f.player->PlayerWeaponsComponent;
        // Every slot is stripped and only the pistol given back. The second that follows lets the
        // set settle on slot 0, which the ASSERT confirms before Rearm is called.
        for (WeaponBehavior* w : set.weaponBehaviors) w->haveWeapon = false;
        set.weaponBehaviors[0]->haveWeapon = true;
        f.Step(1.0f);
        ASSERT_EQ(set.CurrentWeaponBehaviorComponent, set.weaponBehaviors[0]);
        // The log may already hold selections of the pistol from the setup, so the test looks for
        // growth over this count and not for a fixed number.
        const int selectsBefore = f.hooks->Count("SetCurrentWeapon(pistol_M1911)");
        static_cast<PlayerSetup&>(*f.player).Rearm(c.held);
        // Slot 0 is skipped because it was given its weapon above. With carriedSlot 2 only i == 2
        // may be true; with -1 no i matches, so every later slot must still be without its weapon.
        for (int i = 1; i < static_cast<int>(set.weaponBehaviors.size()); ++i)
            EXPECT_EQ(set.weaponBehaviors[static_cast<size_t>(i)]->haveWeapon, i == c.carriedSlot) << i;
        // No frame is stepped after Rearm, so the report has to be made within the call itself.
        EXPECT_GT(f.hooks->Count("SetCurrentWeapon(pistol_M1911)"), selectsBefore)
            << "the set takes up its first weapon again";
    }
}

TEST(PlayerSetup, PlacementLookAndGuardReachTheirComponents) {
    RolesFixture f;
    PlayerSetup& setup = *f.player;
    EXPECT_TRUE(setup.Teleport({4.0f, 0.9f, -3.0f}));
    // One frame passes before the position is read, hence the tolerance of 0.05 on x and z.
    f.StepFrames(1);
    EXPECT_NEAR(f.player->Object().Position().x, 4.0f, 0.05f);
    EXPECT_NEAR(f.player->Object().Position().z, -3.0f, 0.05f);

    f.look->rotationY = 20.0f;
    // The look is switched off first, so the yaw and the levelling must be written straight to the
    // component without its update, and EnableLook has something to undo.
    f.look->SetEnabled(false);
    setup.SetLookYaw(75.0f);
    setup.LevelLook();
    setup.EnableLook();
    EXPECT_EQ(f.look->rotationX, 75.0f);
    EXPECT_EQ(f.look->rotationY, 0.0f);
    EXPECT_TRUE(f.look->enabled());

    // The same 50 points are dealt twice. Under invulnerability nothing is lost; afterwards the
    // full amount comes off, so a maximum of 100 would leave 50.
    f.player->hitPoints = 5.0f;
    setup.RestoreHitPoints();
    setup.SetInvulnerable(true);
    EXPECT_EQ(f.player->hitPoints, f.player->maximumHitPoints);
    f.player->ApplyDamage(50.0f, nullptr, false);
    EXPECT_EQ(f.player->hitPoints, f.player->maximumHitPoints);
    setup.SetInvulnerable(false);
    f.player->ApplyDamage(50.0f, nullptr, false);
    EXPECT_EQ(f.player->hitPoints, f.player->maximumHitPoints - 50.0f);

    // Teleport's result tells the caller whether the player was moved. It turns false once the
    // player holds no walker.
    f.player->FPSWalkerComponent.Reset();
    EXPECT_FALSE(setup.Teleport({0.0f, 0.9f, 0.0f})) << "without a walker the caller moves the object itself";
}

}  // namespace
}  // namespace game::test
