/*
 * Runs real child processes, shell commands and this test program itself, and checks the exit
 * codes and the output that come back.
 */
#include <gtest/gtest.h>

#include "engine/platform/ChildProcess.h"

namespace rv {
namespace {

TEST(ChildProcess, ShellCommandsGiveTheirExitCodeAndMinusOneWhenKilled) {
    struct Case {
        const char* command;
        int code;
    };
    // In the shell $$ is its own process id, so the last command dies by a signal and has no exit
    // code; -1 lies outside the range 0 to 255.
    for (const Case& c : {Case{"true", 0}, Case{"exit 3", 3}, Case{"exit 255", 255}, Case{"kill -9 $$", -1}})
        EXPECT_EQ(RunShellCommand(c.command), c.code) << c.command;
}

TEST(ChildProcess, RunSelfReadsTheChildsOutputUpToTheLimit) {
    // This test program started again, running no test, says so and exits 0.
    const auto listed = RunSelf({"--gtest_filter=NoSuchSuite.*"});
    ASSERT_TRUE(listed.has_value());
    EXPECT_NE(listed->find("0 tests"), std::string::npos) << *listed;
    const auto cut = RunSelf({"--gtest_filter=NoSuchSuite.*"}, 8);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(*cut, listed->substr(0, 8));
}

}  // namespace
}  // namespace rv
