/*
 * Checks how look input becomes a turn of the view, from the curve that shapes a pad drag, through
 * the stored control settings, to the yaw and pitch of a running player. The first two tests need
 * no world and work on plain values and an in-memory store. The later ones build a player with a
 * real input rig, write settings, have the look read them again, and then measure the turn over a
 * single frame. The order matters there: settings first, then the zoom, then the input, then the
 * measured frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/input/InputRig.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/LookTuning.h"
#include "game/combat/PlayerRig.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/ControlSettings.h"
#include "game/core/GameConfiguration.h"

namespace game::test {
namespace {

TEST(LookTuning, TheAcceleratedCurveIsFinerWhenSlowFurtherWhenFastAndLinearIsFlat) {
    LookTuning t;
    t.curve = LookCurve::Accelerated;
    const float pivot = t.curvePivotDegreesPerSecond;
    // The expected gains follow the square root of speed over pivot, held between 0.35 and 2.5. A
    // quarter of the pivot gives sqrt(0.25) = 0.5 and four times gives sqrt(4) = 2, while a
    // hundred times would give 10 and is held to 2.5. A speed of zero still gets 0.35, so a very
    // slow drag is not swallowed.
    const std::pair<float, float> cases[] = {
        {pivot, 1.0f}, {pivot / 4.0f, 0.5f}, {pivot * 4.0f, 2.0f}, {0.0f, 0.35f}, {pivot * 100.0f, 2.5f}};
    for (const auto& [speed, gain] : cases) EXPECT_NEAR(t.CurveGain(speed), gain, 1e-5f) << speed;
    // One frame's drag of pivot / 4 degrees per second comes out at half.
    const glm::vec2 slow = t.ShapePad({0.0f, pivot / 4.0f * 0.02f}, 0.02f);
    // ShapePad takes degrees moved in the frame, not a speed, so it divides by the 0.02 s frame to
    // find the gain and the result is again degrees.
    EXPECT_NEAR(slow.y, pivot / 4.0f * 0.02f * 0.5f, 1e-5f);
    t.curve = LookCurve::Linear;
    for (const auto& [speed, gain] : cases) EXPECT_FLOAT_EQ(t.CurveGain(speed), 1.0f);
}

TEST(ControlSettingsStore, KeysNeverWrittenReadAsTheDefaultsAndStrayValuesAreHeld) {
    rv::MemoryPrefsStore store;
    rv::ScopedPrefs prefs{store};
    const ControlSettings fresh = ControlSettings::Read();
    EXPECT_FLOAT_EQ(fresh.horizontal, 1.0f);
    EXPECT_EQ(fresh.gyro, GyroMode::Off);
    EXPECT_TRUE(fresh.haptics);
    EXPECT_TRUE(fresh.fireDragLook);
    EXPECT_EQ(fresh.FramesPerSecond(), 60);
    // Three stray values, each held in its own way: a speed above the range drops to the maximum,
    // a frame cap of 45 reads as 60, and a gyro mode of 7 reads as Off.
    GameConfiguration::SetFloatGameValue(ControlSettings::lookVerticalKey, 900.0f);
    GameConfiguration::SetintegerGameValue(ControlSettings::frameCapKey, 45);
    GameConfiguration::SetintegerGameValue(ControlSettings::gyroModeKey, 7);
    const ControlSettings odd = ControlSettings::Read();
    EXPECT_FLOAT_EQ(odd.vertical, ControlSettings::kMaxSpeed);
    EXPECT_EQ(odd.frameCap, 60);
    EXPECT_EQ(odd.gyro, GyroMode::Off);
    ControlSettings chosen;
    chosen.gyro = GyroMode::WhileZoomed;
    // The display rate choice comes back from FramesPerSecond as 0, which stands for no cap of the
    // game's own.
    chosen.frameCap = ControlSettings::kDisplayRate;
    chosen.scope = 0.5f;
    chosen.Write();
    const ControlSettings back = ControlSettings::Read();
    EXPECT_EQ(back.gyro, GyroMode::WhileZoomed);
    EXPECT_EQ(back.FramesPerSecond(), 0);
    EXPECT_FLOAT_EQ(back.scope, 0.5f);
    // Battery saver wins over the chosen cap: the display rate is still selected here, yet the
    // answer is 30.
    chosen.batterySaver = true;
    EXPECT_EQ(chosen.FramesPerSecond(), 30);
}

// The player with a rifle that can aim down its sights, fed by a real rig.
struct LookFixture : CombatFixture {
    LookFixture() {
        MakeFloor();
        rig = &world.AddSubsystem(std::make_unique<rv::InputRig>(&world));
        PlayerRigOptions options;
        options.weapons = {GameWeapons::assault_AK47};
        options.held = options.weapons;
        options.firstWeapon = 0;
        player = BuildPlayer(world, options).player.Get();
        look = player->MouseLookComponent.Get();
        input = player->InputComponent.Get();
        // Without smoothing the whole turn lands in the frame that is measured; otherwise it would
        // be spread over later ones.
        look->smoothing = 0.0f;
        Step(0.5f);
    }
    // Degrees of yaw turned over one frame.
    float TurnOverOneFrame(float dt = 1.0f / 60.0f) {
        const float before = look->rotationX;
        StepFrames(1, dt);
        return look->rotationX - before;
    }
    void Zoom(bool on) {
        // The 0.6 s gives the weapon time to finish raising or lowering its sights. The assertion
        // checks that it did, but a failure returns from this helper and not from the calling
        // test.
        player->CurrentWeapon()->SetAiming(on);
        Step(0.6f);
        ASSERT_EQ(look->IsZoomed(), on);
    }
    void UseSettings(const ControlSettings& s) {
        // Writing alone changes the store; the look takes the new values over when it reads its
        // sensitivity again.
        s.Write();
        look->ReadSensitivity();
    }
    rv::InputRig* rig = nullptr;
    FPSPlayer* player = nullptr;
    SmoothMouseLook* look = nullptr;
    InputControl* input = nullptr;
};

TEST(LookSpeeds, AxisSpeedsAndTheScopeSpeedScaleTheTurnUnderTheMasterSensitivity) {
    LookFixture f;
    ControlSettings s;
    s.horizontal = 2.0f;
    s.scope = 0.5f;
    f.UseSettings(s);
    GameConfiguration::SetFloatGameValue(GameConfiguration::gameSensitivityKey, 0.5f);  // the master: 2x
    f.look->ReadSensitivity();
    f.input->manual = true;
    f.input->joystickLookX = 3.0f;
    // 3 degrees of stick, times 2 for the horizontal speed, times 2 for the master, is 12 degrees
    // in one frame.
    EXPECT_NEAR(f.TurnOverOneFrame(), 3.0f * 2.0f * 2.0f, 1e-3f);
    f.Zoom(true);
    const float zoomScale = f.look->zoomScale;
    // Zoomed, the same 12 degrees are scaled by the weapon's zoom and then halved by the scope
    // speed.
    EXPECT_NEAR(f.TurnOverOneFrame(), 3.0f * 2.0f * 2.0f * zoomScale * 0.5f, 1e-3f);
    f.input->joystickLookX = 0.0f;
    f.input->joystickLookY = 3.0f;
    const float pitch = f.look->rotationY;
    f.StepFrames(1);
    // The view is still zoomed, so both zoom factors remain, but the horizontal speed of 2 must
    // not leak into the pitch.
    EXPECT_NEAR(f.look->rotationY - pitch, 3.0f * 2.0f * zoomScale * 0.5f, 1e-3f) << "vertical speed is 1";
}

SDL_Event PadGyroYaw(float radiansPerSecondLeft) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERSENSORUPDATE;
    e.csensor.which = 4;
    e.csensor.sensor = SDL_SENSOR_GYRO;
    // SDL reports gyro rates in radians per second, and index 1 is the turn about the vertical
    // axis, positive to the left.
    e.csensor.data[1] = radiansPerSecondLeft;
    return e;
}

TEST(GyroAiming, ASyntheticGyroTurnMovesTheViewOnlyWhereTheSwitchAllows) {
    struct Case {
        GyroMode mode;
        bool zoomed;
        bool turns;
    };
    const Case cases[] = {{GyroMode::Off, false, false},         {GyroMode::Off, true, false},
                          {GyroMode::Always, false, true},       {GyroMode::Always, true, true},
                          {GyroMode::WhileZoomed, false, false}, {GyroMode::WhileZoomed, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.mode)) + (k.zoomed ? " zoomed" : " not zoomed"));
        // A new fixture for each case keeps the zoom and gyro state of one from reaching the next.
        LookFixture f;
        ControlSettings s;
        s.gyro = k.mode;
        f.UseSettings(s);
        f.Zoom(k.zoomed);
        f.rig->HandleEvent(PadGyroYaw(1.0f));  // turning the pad left at 1 rad/s
        const float dt = 1.0f / 60.0f;
        const float turned = f.TurnOverOneFrame(dt);
        // 57.29578 is the degrees in a radian, so 1 rad/s over a sixtieth of a second is about
        // 0.955 degrees before the zoom scale. The sign is negative because yaw grows to the right
        // and the pad turns left.
        const float expected = k.turns ? -57.29578f * dt * f.look->zoomScale : 0.0f;
        EXPECT_NEAR(turned, expected, 1e-3f);
    }
}

}  // namespace
}  // namespace game::test
