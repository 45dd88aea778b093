#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace rv {
namespace {

using std::chrono::milliseconds;

// After a drawn frame, or an idle one too soon after one, the wait is the
// cap's interval; once the screen has stood still it runs on to the next
// timer, bounded both ways.
TEST(FramePacer, WaitsPastTheCapOnlyOnceTheScreenHasStoodStill) {
    const auto interval = std::chrono::duration_cast<FramePacer::Clock::duration>(milliseconds(16));
    const int still = FramePacer::kStillFrames;
    struct Case {
        const char* what;
        int idleRun;
        std::optional<double> due;
        milliseconds expected;
    };
    const Case cases[] = {
        {"a drawn frame", 0, std::nullopt, milliseconds(16)},
        {"idle, but only just", still - 1, std::nullopt, milliseconds(16)},
        {"still, a timer soon", still, 0.05, milliseconds(50)},
        {"still, a timer due now", still, 0.0, milliseconds(16)},
        {"still, a timer far off", still, 30.0, milliseconds(150)},
        {"still, no timer at all", still + 100, std::nullopt, milliseconds(150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            std::chrono::duration_cast<milliseconds>(FramePacer::WaitLength(interval, c.idleRun, c.due)),
            c.expected);
    }
}

}  // namespace
}  // namespace rv
