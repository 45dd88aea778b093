/*
 * Walks one NavAgent over a walled field and checks how it follows its path. AgentScene builds a
 * fresh world for each test; the test gives a destination, steps frames of 0.02 s and compares
 * where the walker ends up. The NavigationSystem holds the mesh and counts the agents, so
 * switching the walker off or loading another scene shows there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/runtime/World.h"
#include "tests/engine/nav/NavTestSupport.h"
#include "tests/support/HeadlessWorld.h"

namespace rv::test {
namespace {

// The walled field with one agent west of the wall.
struct AgentScene : test::HeadlessWorld {
    NavigationSystem& nav;
    SceneObject* walker = nullptr;
    NavAgent* agent = nullptr;

    explicit AgentScene(bool withMesh = true)
        : HeadlessWorld({.seed = 3, .frameSeconds = 0.02f, .scene = nullptr}),
          nav(NavigationSystem::Ensure(world)) {
        // Runs inside LoadSceneNow; walker and agent are null until then. The mesh is set before
        // the agent is added, so the agent can join it, and set here because it goes away with its
        // scene.
        world.RegisterScene("Field", 0, [this, withMesh](World& w) {
            if (withMesh) nav.SetMesh(BuildWalledField());
            walker = &w.CreateObject("walker");
            walker->localPosition = {-5, 0, 0};
            agent = &walker->Add<NavAgent>();
        });
        world.LoadSceneNow("Field");
    }
    // Adding 0.5 rounds to the nearest frame, so 0.1 s gives 5 frames even if the float product
    // falls just short.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) world.Frame(0.02f);
    }
};

TEST(NavAgent, ReachesADestinationRoundAnObstacle) {
    AgentScene s;
    ASSERT_TRUE(s.agent->SetDestination({5, 0, 0}));
    s.world.Frame(0.02f);
    EXPECT_GT(s.agent->RemainingDistance(), 20.0f);
    // Round the wall the path is far longer than the straight line (10 m):
    // the short cut must not call it near.
    for (const float within : {4.0f, 12.0f, 19.0f}) EXPECT_FALSE(s.agent->RemainingAtMost(within)) << within;
    EXPECT_TRUE(s.agent->RemainingAtMost(s.agent->RemainingDistance() + 0.01f));
    bool crossedTheWall = false;
    // Fifteen seconds, looked at frame by frame, because the end position alone would not show a
    // walk through the wall.
    for (int i = 0; i < 50 * 15; ++i) {
        s.world.Frame(0.02f);
        const glm::vec3 p = s.walker->Position();
        if (std::abs(p.z) < 9.5f && std::abs(p.x) < 1.0f) crossedTheWall = true;
    }
    EXPECT_FALSE(crossedTheWall);
    EXPECT_LT(glm::distance(s.walker->Position(), glm::vec3(5, 0, 0)), 0.3f);
    EXPECT_LT(s.agent->RemainingDistance(), 0.3f);
    EXPECT_LT(glm::length(s.agent->Velocity()), 0.5f);
}

TEST(NavAgent, WalksAtItsSpeedAndFacesWhereItGoes) {
    AgentScene s;
    s.agent->speed = 2.0f;
    s.agent->SetDestination({-5, 0, -15});  // straight ahead along -Z
    s.Seconds(3.0f);
    EXPECT_NEAR(glm::length(s.agent->Velocity()), 2.0f, 0.1f);
    EXPECT_NEAR(s.walker->Position().x, -5.0f, 0.2f);
    // At 2 m/s three seconds cover about 6 m; asking for 4 leaves room for getting up to speed.
    EXPECT_LT(s.walker->Position().z, -4.0f);
    EXPECT_LT(s.walker->Forward().z, -0.95f);  // facing -Z
}

TEST(NavAgent, StopsResumesAndHoldsShortOfTheDestination) {
    AgentScene s;
    s.agent->SetDestination({-5, 0, -15});
    s.Seconds(1.0f);
    s.agent->Stop();
    EXPECT_TRUE(s.agent->IsStopped());
    s.Seconds(1.0f);
    const glm::vec3 held = s.walker->Position();
    s.Seconds(2.0f);
    EXPECT_LT(glm::distance(s.walker->Position(), held), 0.01f);
    // Stop keeps the destination, so Resume below needs no new SetDestination.
    EXPECT_GT(s.agent->RemainingDistance(), 5.0f);

    s.agent->stoppingDistance = 3.0f;
    s.agent->Resume();
    s.Seconds(8.0f);
    EXPECT_NEAR(glm::distance(s.walker->Position(), glm::vec3(-5, 0, -15)), 3.0f, 0.5f);
    // The distance still counts to the destination itself, not to the stopping point, so it ends
    // near 3 and not 0.
    EXPECT_NEAR(s.agent->RemainingDistance(), 3.0f, 0.5f);
}

TEST(NavAgent, StandsStillWhilePausedAndFollowsATeleport) {
    AgentScene s;
    s.agent->SetDestination({-5, 0, -15});
    s.world.GetTime().timeScale = 0.0f;
    s.Seconds(2.0f);
    EXPECT_EQ(s.walker->Position(), glm::vec3(-5, 0, 0));

    s.world.GetTime().timeScale = 1.0f;
    s.walker->SetPosition({-10, 0, -15});  // moved by game code: the agent is there now
    // No new destination is given: the agent has to take up its old one from the new place, 5 m
    // away.
    s.Seconds(3.0f);
    EXPECT_LT(glm::distance(s.walker->Position(), glm::vec3(-5, 0, -15)), 0.3f);
}

TEST(NavAgent, WithoutAMeshItWaitsThenJoinsTheMeshWhenItComes) {
    AgentScene s(/*withMesh=*/false);
    EXPECT_FALSE(s.agent->SetDestination({5, 0, 0}));
    EXPECT_FALSE(s.agent->IsOnNavMesh());
    s.Seconds(0.5f);
    s.nav.SetMesh(BuildWalledField());
    EXPECT_TRUE(s.agent->IsOnNavMesh());
    EXPECT_TRUE(s.agent->SetDestination({-5, 0, -10}));
    EXPECT_FALSE(s.agent->SetDestination({100, 0, 100}));  // nowhere near the mesh
    // The refused destination leaves the earlier one in force, and the walk ends there.
    s.Seconds(6.0f);
    EXPECT_LT(glm::distance(s.walker->Position(), glm::vec3(-5, 0, -10)), 0.3f);

    // Put somewhere with no mesh below it, it stays put and takes no destination.
    s.walker->SetPosition({-5, 30, -10});
    s.Seconds(0.1f);
    EXPECT_FALSE(s.agent->IsOnNavMesh());
    EXPECT_FALSE(s.agent->SetDestination({-5, 0, 0}));
    EXPECT_EQ(s.walker->Position(), glm::vec3(-5, 30, -10));
}

TEST(NavAgent, LeavesTheCrowdWithItsSceneAndSwitch) {
    AgentScene s;
    EXPECT_EQ(s.nav.AgentCount(), 1u);
    // The count is read with no frame in between, so the switch has to take effect at once.
    s.walker->SetOn(false);
    EXPECT_EQ(s.nav.AgentCount(), 0u);
    s.walker->SetOn(true);
    EXPECT_EQ(s.nav.AgentCount(), 1u);
    s.world.RegisterScene("Other", 1, [](World&) {});
    s.world.LoadSceneNow("Other");
    EXPECT_EQ(s.nav.AgentCount(), 0u);
    EXPECT_EQ(s.nav.Mesh(), nullptr);
}

}  // namespace
}  // namespace rv::test
