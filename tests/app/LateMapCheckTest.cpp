/*
 * Follows the answers of LateMapCheck::Allows before, during and after its check. HeldCheck
 * supplies a check that blocks on a promise, so the test picks the moment and the verdict. With
 * true, Allows waits for the result; with false it answers at once and refuses after a known
 * failure.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "app/LateMapCheck.h"

namespace rv::app {
namespace {

// A check held until the test lets it end, passing or failing.
struct HeldCheck {
    std::promise<bool> verdict;
    // Must come after verdict, from which it is initialised. A shared_future can be copied into
    // the lambda, a plain future cannot.
    std::shared_future<bool> released = verdict.get_future().share();
    std::atomic<bool> started = false;
    LateMapCheck::Check Check() {
        // Holds this as well, for started, so a HeldCheck has to outlive the LateMapCheck that
        // uses it.
        return [this, released = released](std::string& error) {
            started = true;
            if (released.get()) return true;
            error = "content/maps/map0.json: $.rewardSpots: has 9 places";
            return false;
        };
    }
};

TEST(LateMapCheck, MapsWaitForChecksStillRunningAndAFailureIsRefusedHoweverLate) {
    HeldCheck held;
    LateMapCheck check(held.Check());
    std::string error;
    EXPECT_TRUE(check.Allows(false, error)) << "the first screen needs no checks";
    EXPECT_FALSE(held.started) << "nothing runs before the first screen is up";
    check.Start();
    EXPECT_TRUE(check.Allows(false, error)) << "the first screen goes on while the checks run";

    std::atomic<bool> answered = false;
    bool allowed = true;
    std::thread sceneLoad([&] {
        allowed = check.Allows(true, error);
        answered = true;
    });
    // A load that did not wait would almost surely have answered within 50 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(answered) << "a map's scene waits for the checks";
    held.verdict.set_value(false);
    // allowed and error are plain variables written by the thread, so they are read after the
    // join.
    sceneLoad.join();
    EXPECT_FALSE(allowed);
    EXPECT_EQ(error, "content/maps/map0.json: $.rewardSpots: has 9 places");

    error.clear();
    check.Start();
    EXPECT_FALSE(check.Allows(false, error)) << "the failure is kept";
    EXPECT_FALSE(error.empty());
}

TEST(LateMapCheck, AMapAskedForFirstStartsTheChecksAndAnEarlyEndWaitsForThem) {
    HeldCheck held;
    // The verdict is set ahead, so the check ends as soon as it runs and Allows(true) cannot block
    // for good.
    held.verdict.set_value(true);
    LateMapCheck check(held.Check());
    std::string error;
    EXPECT_TRUE(check.Allows(true, error)) << "a mission asked for at start waits for the checks";
    EXPECT_TRUE(held.started);
    EXPECT_TRUE(check.Allows(false, error));
    EXPECT_TRUE(error.empty());

    std::atomic<bool> finished = false;
    {
        LateMapCheck early([&](std::string&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            finished = true;
            return true;
        });
        // The scope closes while the check still sleeps, so finished is true below if the
        // destructor waited.
        early.Start();
    }
    EXPECT_TRUE(finished) << "nothing is left running on the content once the run ends";
}

}  // namespace
}  // namespace rv::app
