/*
 * Checks how Animator keeps what callers tell it: triggers, flags, numbers, whole numbers, the
 * current state and a bounded log of changes. Each test gets a fresh world with one animator on an
 * object, so nothing carries over between tests. Values go in through the setters and come back
 * through the getters and History(), whose entries are stamped with the world's frame number.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/runtime/World.h"
#include "tests/support/HeadlessWorld.h"

namespace rv {
namespace {

struct AnimatorTest : ::testing::Test, test::HeadlessWorld {
    AnimatorTest() : HeadlessWorld({.seed = 1, .scene = nullptr}) {}
    // Base classes are built before members, so world already exists when this initialiser runs.
    Animator& animator = world.CreateObject("enemy").Add<Animator>();
};

TEST_F(AnimatorTest, ATriggerIsConsumedOnceAndCanBeTakenBack) {
    animator.FireTrigger("Die");
    EXPECT_TRUE(animator.IsTriggerSet("Die"));
    EXPECT_TRUE(animator.ConsumeTrigger("Die"));
    EXPECT_FALSE(animator.ConsumeTrigger("Die"));
    animator.FireTrigger("Shoot");
    animator.ResetTrigger("Shoot");
    EXPECT_FALSE(animator.ConsumeTrigger("Shoot"));
    EXPECT_FALSE(animator.ConsumeTrigger("Never"));
}

TEST_F(AnimatorTest, ParametersReadAsSetAndZeroOtherwise) {
    animator.SetFlag("isRunning", true);
    animator.SetNumber("speed", 2.5f);
    animator.SetWhole("weapon", 3);
    EXPECT_TRUE(animator.Flag("isRunning"));
    EXPECT_FLOAT_EQ(animator.Number("speed"), 2.5f);
    EXPECT_EQ(animator.Whole("weapon"), 3);
    EXPECT_FALSE(animator.Flag("isCrouching"));
    EXPECT_EQ(animator.Whole("speed"), 0);  // kinds are kept apart

    // Another controller starts from nothing.
    animator.FireTrigger("Hit");
    animator.SetController("GatlingController");
    EXPECT_EQ(animator.Controller(), "GatlingController");
    EXPECT_FALSE(animator.Flag("isRunning"));
    EXPECT_FALSE(animator.IsTriggerSet("Hit"));
}

TEST_F(AnimatorTest, TheHistoryKeepsTheRecentChangesInOrder) {
    // One frame passes first, so the changes below carry frame number 1.
    world.Frame(0.02f);
    animator.FireTrigger("Fire");
    // An unset flag already reads false, yet this first write of false is logged as h[1]. Only a
    // write to a flag that has been set to that value is skipped, as the end of this test shows.
    animator.SetFlag("aim", false);
    animator.Play("Idle");
    animator.FireTrigger("Fire");
    const auto& h = animator.History();
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[0].kind, Animator::Change::Kind::Trigger);
    EXPECT_EQ(h[0].frame, 1);
    EXPECT_EQ(h[1].kind, Animator::Change::Kind::Bool);
    EXPECT_EQ(h[2].name, "Idle");
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(animator.CountTriggers("Fire"), 2);

    // A character setting its speed every frame does not grow it without end.
    for (int i = 0; i < 10000; ++i) animator.SetNumber("speed", static_cast<float>(i));
    // The loop comes on top of the four entries above. The size stops at the limit and 9999 is at
    // the back, so old entries give way to new ones.
    EXPECT_EQ(animator.History().size(), Animator::kHistoryLimit);
    EXPECT_FLOAT_EQ(animator.History().back().value, 9999.0f);

    // Setting what a parameter already holds is not a change.
    animator.ClearHistory();
    // Clearing the history leaves the parameters alone: speed still holds 9999 from the loop, and
    // aim still holds false.
    animator.SetNumber("speed", 9999.0f);
    animator.SetFlag("aim", false);
    EXPECT_TRUE(animator.History().empty());
    animator.SetFlag("aim", true);
    ASSERT_EQ(animator.History().size(), 1u);
    EXPECT_TRUE(animator.Flag("aim"));
}

TEST_F(AnimatorTest, EnabledMeansPlaying) {
    EXPECT_TRUE(animator.IsPlaying());
    animator.SetEnabled(false);
    EXPECT_FALSE(animator.IsPlaying());
    // Enabled again first, so that only the switched-off object can explain the second false.
    animator.SetEnabled(true);
    animator.Object().SetOn(false);
    EXPECT_FALSE(animator.IsPlaying());
}

}  // namespace
}  // namespace rv
