/*
 * Builds a player in an empty scene and follows the screen fade through its two uses: opening from
 * black, and going black when the player dies in a team match. The overlay is handed over as a
 * template in the rig's options and reached again through the player's Fade().
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/PlayerRig.h"
#include "game/core/GameConfiguration.h"
#include "game/core/ScreenFade.h"
#include "game/ui/FadeOverlayTemplate.h"
#include "game/ui/LevelLoadFade.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

TEST(PlayerFade, TheSceneOpensWithABlackFadeInAndATeamDeathFadesOut) {
    rv::test::HeadlessWorld headless({.seed = 2, .scene = nullptr});
    rv::World& world = headless.world;
    world.RegisterScene("Gameplay1", 2, [](rv::World&) {});
    world.LoadSceneNow("Gameplay1");
    PlayerRigOptions options;
    options.weapons = {GameWeapons::assault_AK47};
    options.levelLoadFadeObj = MakeFadeOverlayTemplate();
    FPSPlayer& player = *BuildPlayer(world, options).player;
    world.Frame(1.0f / 60.0f);
    ScreenFade* fade = player.Fade();
    ASSERT_NE(fade, nullptr);
    auto* overlay = dynamic_cast<LevelLoadFade*>(fade);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->Object().IsOn());
    EXPECT_FLOAT_EQ(overlay->fadeImage->color.a, 1.0f) << "fully black while the scene settles";
    // 180 frames make 3 seconds, past the 2.3 seconds that hold and fade take together.
    for (int i = 0; i < 60 * 3; ++i) world.Frame(1.0f / 60.0f);
    EXPECT_FALSE(overlay->Object().IsOn()) << "gone after 0.8 s of hold and 1.5 s of fade";

    // Static, so it must be set before the lethal damage, and the carried values are cleared at
    // the end to keep it from later tests.
    GameConfiguration::isTDM = true;
    player.ApplyDamage(500.0f, nullptr, false);
    EXPECT_TRUE(overlay->Object().IsOn());
    for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60.0f);
    // Sixty frames are one second of the two, giving 0.5; the tolerance of 0.05 allows a tenth of
    // a second.
    EXPECT_NEAR(overlay->fadeImage->color.a, 0.5f, 0.05f) << "half way through the 2 s fade to black";
    GameConfiguration::ClearCarriedValues();
}

}  // namespace
}  // namespace game
