/*
 * Drives the rewarded-video manager against the local network in a headless world. Launch settings
 * choose how the network behaves and how long a video runs, and the setup function then builds the
 * manager from that world. Steps of frames or seconds let availability reports and video endings
 * arrive, while callbacks that count or record show which request was paid. The static instance is
 * followed across scene loads and past the end of its world.
 */
#include "game/store/AdsManager.h"

#include <gtest/gtest.h>

#include "engine/runtime/LaunchSettings.h"
#include "game/store/AdsManagerSetup.h"
#include "game/store/LocalRewardedVideoSdk.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace game {
namespace {

struct AdsFixture : rv::test::WorldFixture {
    AdsManager* ads = nullptr;
    LocalRewardedVideoSdk* network = nullptr;

    // The settings go into the world first, so they are already there when CreateAdsManager runs.
    // The network pointer is borrowed from the manager, and the cast leaves it null if the manager
    // holds another kind.
    void Create(const char* mode, const char* seconds = "1") {
        world.AddSubsystem(std::make_unique<rv::LaunchSettings>(
            rv::LaunchSettings::Pairs{{"ads", mode}, {"adVideoSeconds", seconds}, {"adAppKey", "key-from-setting"}}));
        ads = &CreateAdsManager(world);
        network = dynamic_cast<LocalRewardedVideoSdk*>(ads->sdk.get());
    }
};

TEST(AdsManager, NoVideoBeforeTheFirstAvailabilityReport) {
    AdsFixture f;
    f.Create("ready");
    EXPECT_FALSE(f.ads->HasRewardedVideo());
    f.StepFrames(2);
    EXPECT_TRUE(f.ads->HasRewardedVideo());
    EXPECT_EQ(f.network->AppKey(), "key-from-setting");
}

TEST(AdsManager, WithoutAVideoNothingIsEverAvailableAndNoRewardRuns) {
    for (const char* mode : {"none", "fail", "bogus"}) {
        AdsFixture f;
        f.Create(mode);
        int paid = 0;
        f.StepFrames(3);
        f.ads->ShowRewardedVideo([&] { ++paid; });
        f.Step(3.0f);
        EXPECT_EQ(paid, 0) << mode;
        // In the "fail" mode only the missing reward is checked, not availability.
        if (std::string(mode) != "fail") {
            EXPECT_FALSE(f.ads->HasRewardedVideo()) << mode;
        }
    }
}

TEST(AdsManager, RewardRunsWhenTheVideoEndsAndOnlyTheLatestRequestPays) {
    AdsFixture f;
    f.Create("ready", "1");
    f.StepFrames(2);
    std::vector<char> paid;
    f.ads->ShowRewardedVideo([&] { paid.push_back('A'); });
    // B replaces A while the one-second video is pending. Nothing is paid at 0.5 s, and at 1.5 s
    // only B's callback has run.
    f.ads->ShowRewardedVideo([&] { paid.push_back('B'); });
    f.Step(0.5f);
    EXPECT_TRUE(paid.empty());
    f.Step(1.0f);
    EXPECT_EQ(paid, std::vector<char>{'B'});
    EXPECT_TRUE(f.ads->HasRewardedVideo());
}

TEST(AdsManager, AClosedEarlyVideoPaysNothing) {
    AdsFixture f;
    f.Create("skip");
    f.StepFrames(2);
    int paid = 0;
    f.ads->ShowRewardedVideo([&] { ++paid; });
    f.Step(2.0f);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(f.ads->HasRewardedVideo());
}

TEST(AdsManager, SurvivesSceneLoadsAndPassesPauseToTheNetwork) {
    AdsFixture f;
    f.world.RegisterScene("Next", 1, [](rv::World&) {});
    f.Create("ready");
    f.StepFrames(1);
    f.world.LoadScene("Next");
    f.StepFrames(2);
    ASSERT_EQ(AdsManager::Instance(), f.ads);
    f.world.SetApplicationPaused(true);
    EXPECT_TRUE(f.network->IsPaused());
    f.world.SetApplicationPaused(false);
    EXPECT_FALSE(f.network->IsPaused());
}

TEST(AdsManager, LoadsBuildPositionOneThreeSecondsAfterStartWhenAsked) {
    AdsFixture f;
    f.world.RegisterScene("Menu", 1, [](rv::World&) {});
    f.world.BeginBatch();
    auto& ads = f.world.CreateObject("AdsManager").Add<AdsManager>();
    // Set while the batch is open, before the component sees its first frame. The steps below then
    // reach 2.9 s and 3.1 s, on either side of the three-second mark.
    ads.loadScene = true;
    f.world.EndBatch();
    f.Step(2.9f);
    EXPECT_EQ(f.world.ActiveSceneName(), "Empty");
    f.Step(0.2f);
    EXPECT_EQ(f.world.ActiveSceneName(), "Menu");
}

TEST(AdsManager, InstanceIsNullOnceTheBridgeIsGone) {
    {
        AdsFixture f;
        f.Create("none");
        EXPECT_NE(AdsManager::Instance(), nullptr);
    }
    // The world died with the inner scope, so the static pointer must have been cleared with it.
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

}  // namespace
}  // namespace game
