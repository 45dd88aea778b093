/*
 * Feeds shots and steps of 1/60 second to a GunHandling and checks its view kick, bloom and
 * position after set times.
 */
#include <gtest/gtest.h>

#include "game/character/GunHandling.h"

namespace game {
namespace {

TEST(GunHandling, AShotKicksTheViewUpAndAPauseSettlesIt) {
    GunHandling gun;
    gun.Kick(2.0f, 0.5f, 0.6f);
    GunMotion still;
    for (int i = 0; i < 6; ++i) gun.Update(1.0f / 60.0f, still);
    const glm::vec2 peak = gun.ViewKick();
    EXPECT_GT(peak.x, 1.0f);
    EXPECT_GT(peak.y, 0.1f);
    EXPECT_GT(gun.Bloom(), 0.2f);
    for (int i = 0; i < 90; ++i) gun.Update(1.0f / 60.0f, still);
    EXPECT_LT(gun.ViewKick().x, 0.05f);
    // Bloom has to reach zero within these 1.5 seconds; a decay that merely approaches it would
    // fail.
    EXPECT_FLOAT_EQ(gun.Bloom(), 0.0f);
}

TEST(GunHandling, ABurstClimbsHigherThanOneShot) {
    GunHandling one, burst;
    GunMotion still;
    one.Kick(1.0f, 0.0f, 0.0f);
    for (int i = 0; i < 8; ++i) {
        burst.Kick(1.0f, 0.0f, 0.0f);
        for (int f = 0; f < 6; ++f) burst.Update(1.0f / 60.0f, still);
    }
    // The single shot gets the same 48 frames as the burst, so it is compared after 0.8 seconds of
    // settling, not at its peak.
    for (int f = 0; f < 48; ++f) one.Update(1.0f / 60.0f, still);
    EXPECT_GT(burst.ViewKick().x, one.ViewKick().x * 3.0f);
}

TEST(GunHandling, AimingBringsTheSightsToTheMiddleAndAPutAwayGunIsLow) {
    GunHandling gun;
    GunMotion aim;
    aim.aiming = true;
    for (int i = 0; i < 60; ++i) gun.Update(1.0f / 60.0f, aim);
    EXPECT_NEAR(gun.Position().x, gun.aimPosition.x, 0.005f);
    GunMotion away;
    away.raise = 0.0f;
    for (int i = 0; i < 60; ++i) gun.Update(1.0f / 60.0f, away);
    EXPECT_LT(gun.Position().y, gun.hipPosition.y - 0.25f);
}

}  // namespace
}  // namespace game
