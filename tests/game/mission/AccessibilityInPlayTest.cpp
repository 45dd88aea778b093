// The accessibility choices in a real mission: the marks over friend and
// foe, and the screen shake's switch.
#include <gtest/gtest.h>

#include "engine/render/Billboard.h"
#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/combat/FPSPlayer.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/GameConfiguration.h"
#include "game/hud/SideMarks.h"
#include "tests/support/GameWorld.h"

namespace game::test {
namespace {

using GC = GameConfiguration;
using A11y = AccessibilitySettings;

struct Mission {
    rv::test::GameWorld game{{.seed = 3, .frameSeconds = 0.02f}};
    rv::World& world = game.world;

    // What --mission MODE:1@0 stores, then a few seconds of play.
    explicit Mission(int mode) {
        EXPECT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
        GC::SetintegerGameValue(GC::gameModeKey, mode);
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
        GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
        GC::gameWeapons = game.content.weapons;
        EXPECT_TRUE(world.LoadSceneNow("Gameplay0"));
        Play(4.0f);
    }
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) world.Frame(0.02f);
    }
    size_t Living(bool friends) {
        size_t n = 0;
        for (const AI* npc : world.FindComponents<AI>())
            if (npc->IsAlive() && (npc->factionNum == 0) == friends) ++n;
        return n;
    }
};

// A companion mission has a friend and foes: with the marks on, each living
// one carries its side's mark, and the two marks are different pictures.
TEST(AccessibilityInPlay, MarksFollowTheSwitchAndTellFriendFromFoe) {
    Mission m(4);
    SideMarks* marks = m.world.FindComponent<SideMarks>();
    ASSERT_NE(marks, nullptr);
    ASSERT_GT(m.Living(true), 0u) << "no companion to mark";
    ASSERT_GT(m.Living(false), 0u) << "no enemy to mark";
    EXPECT_EQ(marks->FriendsMarked(), 0u) << "marks are off until asked for";
    EXPECT_EQ(marks->FoesMarked(), 0u);

    GC::SetintegerGameValue(A11y::sideMarksKey, 1);
    m.Play(0.1f);
    EXPECT_EQ(marks->FriendsMarked(), m.Living(true));
    EXPECT_EQ(marks->FoesMarked(), m.Living(false));
    EXPECT_NE(marks->friends->picture, marks->foes->picture);

    GC::SetintegerGameValue(A11y::sideMarksKey, 0);
    m.Play(0.1f);
    EXPECT_EQ(marks->FriendsMarked() + marks->FoesMarked(), 0u);
}

TEST(AccessibilityInPlay, ABlastShakesTheViewOnlyWhileTheShakeIsOn) {
    Mission m(1);
    FPSPlayer* player = FPSPlayer::Find(m.world);
    ASSERT_NE(player, nullptr);
    player->ShakeCamera(1.0f);
    EXPECT_GT(player->CameraShake(), 0.0f);
    m.Play(1.0f);
    ASSERT_EQ(player->CameraShake(), 0.0f) << "the shake dies away";

    GC::SetintegerGameValue(A11y::screenShakeOffKey, 1);
    player->ShakeCamera(1.0f);
    EXPECT_EQ(player->CameraShake(), 0.0f);
}

}  // namespace
}  // namespace game::test
