/*
 * Checks which store Prefs::Current() hands out: a memory fallback, announced once, while none is
 * set, otherwise the one named by the innermost living ScopedPrefs. Scopes nest, so ending the
 * inner one makes the outer current again.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Log.h"

namespace rv::test {
namespace {

TEST(Prefs, WithoutAStoreSetItFallsBackToMemoryAndSaysSoOnce) {
    ASSERT_FALSE(Prefs::HasCurrent());
    LogCapture log;
    Prefs::Current().SetInt("coin", 5);
    EXPECT_EQ(Prefs::Current().GetInt("coin"), 5);
    EXPECT_EQ(log.Count("No preference store"), 1);
}

TEST(Prefs, AScopedStoreIsCurrentForItsLifetimeThenThePreviousReturns) {
    MemoryPrefsStore outer, inner;
    ScopedPrefs useOuter(outer);
    {
        ScopedPrefs useInner(inner);
        Prefs::Current().SetInt("coin", 1);
    }
    Prefs::Current().SetInt("coin", 2);
    EXPECT_EQ(inner.GetInt("coin"), 1);
    EXPECT_EQ(outer.GetInt("coin"), 2);
}

}  // namespace
}  // namespace rv::test
