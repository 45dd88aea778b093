/*
 * Runs a CacheWarmer twice, once polled until it is done and once destroyed in the middle of its
 * first job.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "app/CacheWarmer.h"

namespace rv::app {
namespace {

TEST(CacheWarmer, RunsItsJobsInOrderAndAnEndStopsAfterTheJobInHand) {
    std::vector<int> order;
    {
        CacheWarmer warmer({[&] { order.push_back(1); }, [&] { order.push_back(2); }});
        // At most 500 naps of 2 ms, so a stalled warmer fails the check below instead of hanging.
        for (int i = 0; i < 500 && !warmer.Done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(warmer.Done());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    std::atomic<bool> started = false, second = false;
    {
        CacheWarmer warmer({[&] {
                                started = true;
                                // Long enough for the scope to close, and the destructor to begin,
                                // while this job still runs.
                                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                            },
                            [&] { second = true; }});
        while (!started) std::this_thread::yield();
    }
    EXPECT_FALSE(second) << "quitting waits for one job, not for all";
}

}  // namespace
}  // namespace rv::app
