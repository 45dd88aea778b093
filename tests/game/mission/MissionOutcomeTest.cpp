/*
 * Drives MissionOutcome by itself, with no scene or clock, through the phases of a level: playing,
 * round over, match over, then completing or failing. The calls that end a round, a match or the
 * level return true when they move the phase on and false when they come too late, and the tests
 * use this to tell an accepted event from a refused one. The phase only goes forward, so the first
 * result stands whatever is reported afterwards.
 */
#include <gtest/gtest.h>

#include "game/mission/MissionOutcome.h"

namespace game::test {
namespace {

TEST(MissionOutcome, ALevelEndsOnceAndKeepsItsFirstResult) {
    for (MissionState first : {MissionState::completed, MissionState::failed}) {
        MissionOutcome o;
        EXPECT_FALSE(o.IsOver());
        EXPECT_EQ(o.Result(), MissionState::none);
        ASSERT_TRUE(o.End(first));
        // The opposite result is the one worth trying: if it got through, the stored result would
        // visibly change.
        const MissionState other =
            first == MissionState::completed ? MissionState::failed : MissionState::completed;
        EXPECT_FALSE(o.End(other)) << "a death under the victory banner, or a kill during the failure";
        EXPECT_EQ(o.Result(), first);
        EXPECT_TRUE(o.IsOver());
    }
}

// Each phase answers the three questions the flow asks, in the order the
// phases come: a later phase never reopens an earlier step.
TEST(MissionOutcome, EveryPhaseAnswersTheFlowsQuestions) {
    // Later phases include the earlier answers. A level failed straight from playing, with no
    // EndRound or EndMatch before it, still reports its round and match as over.
    const struct {
        MissionPhase phase;
        bool roundOver, matchOver, over;
        MissionState result;
    } cases[] = {
        {MissionPhase::playing, false, false, false, MissionState::none},
        {MissionPhase::roundOver, true, false, false, MissionState::none},
        {MissionPhase::matchOver, true, true, false, MissionState::none},
        {MissionPhase::completing, true, true, true, MissionState::completed},
        {MissionPhase::failing, true, true, true, MissionState::failed},
    };
    for (const auto& k : cases) {
        MissionOutcome o;
        // Each row makes at most one of these calls on a fresh outcome, so every phase is reached
        // directly from playing; the playing row makes none.
        if (k.phase == MissionPhase::roundOver) o.EndRound();
        if (k.phase == MissionPhase::matchOver) o.EndMatch();
        if (k.phase == MissionPhase::completing) o.End(MissionState::completed);
        if (k.phase == MissionPhase::failing) o.End(MissionState::failed);
        // If the phase was not reached, the answers below would belong to another row, so the test
        // stops here.
        ASSERT_EQ(o.Phase(), k.phase);
        EXPECT_EQ(o.IsRoundOver(), k.roundOver) << static_cast<int>(k.phase);
        EXPECT_EQ(o.IsMatchOver(), k.matchOver) << static_cast<int>(k.phase);
        EXPECT_EQ(o.IsOver(), k.over) << static_cast<int>(k.phase);
        EXPECT_EQ(o.Result(), k.result) << static_cast<int>(k.phase);
    }
}

TEST(MissionOutcome, ATeamsUpRoundAndItsMatchEachEndOnce) {
    MissionOutcome o;
    ASSERT_TRUE(o.EndRound());
    EXPECT_FALSE(o.EndRound()) << "the clock running out after the wipe";
    ASSERT_TRUE(o.EndMatch());
    EXPECT_FALSE(o.EndMatch());
    EXPECT_FALSE(o.IsOver()) << "the result is not known until it is settled";
    // Ending the match leaves the result open; Settle supplies it and closes the level, after
    // which round and match are refused again.
    o.Settle(MissionState::failed);
    EXPECT_EQ(o.Result(), MissionState::failed);
    EXPECT_FALSE(o.EndRound());
    EXPECT_FALSE(o.EndMatch());
}

}  // namespace
}  // namespace game::test
