/*
 * Runs an NpcBrain without a world: Walker plays the body, handing over its senses, carrying out
 * the intent that Think returns and keeping the new position for the next tick. A test gives
 * orders with Configure, puts a target, a noise or a leader into the senses, lets time pass in
 * ticks of 0.1 seconds and reads the state. Target visibility and distance do not follow from the
 * positions, so the test has to set them by hand.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/runtime/Random.h"
#include "game/character/NpcBrain.h"

namespace game {
namespace {

// Drives a brain with a body that walks straight to wherever it is told.
struct Walker {
    NpcBrain brain;
    NpcSenses senses;
    // The fixed seed makes the brain's random choices repeat from run to run.
    rv::Random random{3};
    double now = 0.0;
    NpcIntent last;

    void Tick(float dt = 0.1f) {
        senses.now = now;
        last = brain.Think(senses, dt, random);
        if (last.gait != NpcGait::Stop) {
            glm::vec3 to = last.destination - senses.position;
            to.y = 0.0f;
            const float d = glm::length(to);
            const float speed = last.gait == NpcGait::Run ? 4.0f : 1.7f;
            // The step is capped at the remaining distance, so the body cannot overshoot. Running
            // with 0.35 left, the step of 0.4 is cut to 0.35. Since d was measured before the
            // move, arrived turns true one tick later, when d is 0.
            if (d > 1e-3f) senses.position += to / d * std::min(d, speed * dt);
            senses.arrived = d < 0.3f;
        } else {
            senses.arrived = false;
        }
        // A noise lasts for one tick; left set, it would be heard anew on each one.
        senses.heardNoise = false;
        now += dt;
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) Tick();
    }
};

TEST(NpcBrain, PatrolsItsRouteWithPausesAndLoops) {
    Walker w;
    NpcOrders orders;
    orders.mode = NpcMode::Patrol;
    orders.route = {{0, 0, 0}, {6, 0, 0}, {6, 0, 6}};
    w.brain.Configure(orders);
    std::vector<int> visited;
    for (int i = 0; i < 400; ++i) {
        w.Tick();
        // An index is recorded when it changes, not once per tick, so a pause at a point leaves a
        // single entry.
        if (visited.empty() || visited.back() != w.brain.RouteIndex())
            visited.push_back(w.brain.RouteIndex());
    }
    EXPECT_EQ(w.brain.State(), NpcState::Patrol);
    ASSERT_GE(visited.size(), 4u);
    EXPECT_EQ((std::vector<int>(visited.begin(), visited.begin() + 4)), (std::vector<int>{0, 1, 2, 0}));
}

TEST(NpcBrain, PatrollingOnceEndsWatchingAtTheLastPoint) {
    Walker w;
    NpcOrders orders;
    orders.mode = NpcMode::Patrol;
    orders.route = {{0, 0, 0}, {5, 0, 0}};
    orders.routeOnce = true;
    w.brain.Configure(orders);
    w.Run(20.0f);
    EXPECT_EQ(w.brain.State(), NpcState::Watch);
    EXPECT_NEAR(w.senses.position.x, 5.0f, 0.8f);
    w.Run(10.0f);
    EXPECT_NEAR(w.senses.position.x, 5.0f, 0.8f) << "a watcher stays at its post";
}

TEST(NpcBrain, ANoiseIsInvestigatedThenTheOrdersResume) {
    Walker w;
    NpcOrders orders;
    orders.mode = NpcMode::Watch;
    w.brain.Configure(orders);
    w.Tick();
    w.senses.heardNoise = true;
    w.senses.noisePosition = {0, 0, -10};
    w.Tick();
    EXPECT_EQ(w.brain.State(), NpcState::Investigate);
    EXPECT_TRUE(w.brain.Alerted());
    w.Run(5.0f);
    // Even at the walking speed of 1.7, five seconds cover 8.5 units, which is within 2.1 of the
    // noise.
    EXPECT_NEAR(w.senses.position.z, -10.0f, 2.1f);
    w.Run(w.brain.investigateTime + 1.0f);
    EXPECT_EQ(w.brain.State(), NpcState::Watch);
}

TEST(NpcBrain, ASeenTargetIsFoughtAndALostOneHuntedThenGivenUp) {
    Walker w;
    NpcOrders orders;
    orders.mode = NpcMode::Watch;
    w.brain.Configure(orders);
    w.senses.hasTarget = true;
    w.senses.targetVisible = true;
    w.senses.targetPosition = {0, 1.2f, -15};
    w.senses.targetDistance = 15.0f;
    w.Tick();
    EXPECT_EQ(w.brain.State(), NpcState::Engage);
    EXPECT_TRUE(w.last.fire);
    EXPECT_TRUE(w.last.aim);
    EXPECT_EQ(w.last.gait, NpcGait::Stop) << "in range: it stands and shoots";
    // Out of sight: after a moment it goes to the last place it saw the target.
    w.senses.targetVisible = false;
    w.Run(w.brain.loseSightAfter + 0.3f);
    EXPECT_EQ(w.brain.State(), NpcState::Hunt);
    EXPECT_FALSE(w.last.fire);
    w.Run(6.0f);
    // Running covers up to 24 units in six seconds. Walking would cover about 10 and end short of
    // the range, so the hunt has to be run.
    EXPECT_NEAR(w.senses.position.z, -15.0f, 2.0f);
    w.Run(w.brain.searchTime + 2.0f);
    EXPECT_NE(w.brain.State(), NpcState::Hunt) << "it gives up the search";
}

TEST(NpcBrain, HurtInTheOpenItTakesCoverCrouchesThenPeeksToShoot) {
    Walker w;
    // Makes the choice of cover certain, so the outcome does not hang on a random draw.
    w.brain.coverChance = 1.0f;
    NpcOrders orders;
    w.brain.Configure(orders);
    w.senses.hasTarget = true;
    w.senses.targetVisible = true;
    w.senses.targetPosition = {0, 1.2f, -15};
    w.senses.targetDistance = 15.0f;
    w.Tick();
    w.senses.hurtRecently = true;
    w.Tick();
    ASSERT_TRUE(w.last.wantCover);
    // The brain asks through wantCover and the caller answers here. A spot changes the state at
    // once, before the next Think.
    w.brain.SetCoverSpot(glm::vec3(4, 0, 0));
    EXPECT_EQ(w.brain.State(), NpcState::TakeCover);
    w.senses.hurtRecently = false;
    w.Run(2.0f);
    EXPECT_EQ(w.brain.State(), NpcState::InCover);
    EXPECT_TRUE(w.last.crouch);
    // The target still counts as visible, so it is being in cover that holds the fire.
    EXPECT_FALSE(w.last.fire);
    bool peeked = false;
    for (int i = 0; i < 50 && !peeked; ++i) {
        w.Tick();
        peeked = w.brain.State() == NpcState::Engage && w.last.fire && !w.last.crouch;
    }
    EXPECT_TRUE(peeked);
    // With no cover to be had it fights on in the open.
    Walker open;
    open.brain.coverChance = 1.0f;
    open.brain.Configure(orders);
    // This copies the place and the target; Tick replaces the copied time with this walker's own
    // clock, which starts at 0.
    open.senses = w.senses;
    open.senses.hurtRecently = true;
    open.Tick();
    open.Tick();
    open.brain.SetCoverSpot(std::nullopt);
    open.Tick();
    EXPECT_EQ(open.brain.State(), NpcState::Engage);
}

TEST(NpcBrain, ACompanionFollowsThePlayerAndDoesNotStrayPastItsLeash) {
    Walker w;
    NpcOrders orders;
    orders.mode = NpcMode::Follow;
    w.brain.Configure(orders);
    w.senses.hasLeader = true;
    w.senses.leaderPosition = {20, 0, 0};
    w.senses.leaderForward = {0, 0, -1};
    w.Run(10.0f);
    EXPECT_LT(glm::distance(w.senses.position, w.senses.leaderPosition), w.brain.followDistance + 1.0f);
    // An enemy far from the player: the companion does not chase it.
    w.senses.position = {20 + w.brain.leashDistance + 5.0f, 0, 0};
    w.senses.hasTarget = true;
    w.senses.targetVisible = true;
    w.senses.targetPosition = {60, 1.2f, 0};
    w.senses.targetDistance = 15.0f;
    w.Tick();
    EXPECT_NE(w.brain.State(), NpcState::Engage);
}

TEST(NpcBrain, AnOrderedMoveGoesThereFirstAndFightsWhatItMeets) {
    Walker w;
    NpcOrders orders;
    orders.mode = NpcMode::Hunt;
    orders.orderedMove = true;
    orders.orderedDestination = {0, 0, -20};
    w.brain.Configure(orders);
    w.senses.hasTarget = true;
    w.senses.targetKnown = true;
    w.senses.targetPosition = {30, 1.2f, -20};
    w.senses.targetDistance = 40.0f;
    w.Run(3.0f);
    // At most 4 * 3 = 12 of the 20 units are covered by now, so the move is still under way.
    EXPECT_EQ(w.brain.State(), NpcState::OrderedMove);
    EXPECT_LT(w.senses.position.z, -5.0f);
    // The known target lies at x = 30, so sideways drift would show the brain turning towards it
    // before the order is done.
    EXPECT_NEAR(w.senses.position.x, 0.0f, 0.1f);
    w.senses.targetVisible = true;
    w.senses.targetDistance = 12.0f;
    w.Tick();
    EXPECT_EQ(w.brain.State(), NpcState::Engage);
}

TEST(NpcBrain, TheDeadThinkNoMore) {
    Walker w;
    w.brain.Configure({});
    w.brain.Die();
    // A visible target would normally be shot at, which makes the checks below meaningful.
    w.senses.hasTarget = w.senses.targetVisible = true;
    w.Tick();
    EXPECT_EQ(w.brain.State(), NpcState::Dead);
    EXPECT_FALSE(w.last.fire);
    EXPECT_EQ(w.last.gait, NpcGait::Stop);
}

}  // namespace
}  // namespace game
