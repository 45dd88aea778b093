#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Environment.h"
#include "engine/platform/PlatformFolders.h"
#include "tests/support/ScopedEnvironment.h"

namespace rv {
namespace {

using Value = std::optional<std::string>;

// The desktop's folders follow the XDG rules: the base folder when it is
// absolute, else the one under the home, and nothing without either. The
// store, the sounds, pictures and maps' checks have lived there since the
// first release, so these paths must not move.
TEST(PlatformFolders, FollowTheXdgRulesWithTheHomeAsFallback) {
    struct Case {
        const char* what;
        Value xdg;
        Value home;
        std::string cache;
        std::string data;
    };
    const Case cases[] = {
        {"both set", "/base", "/home/p", "/base/ravelin", "/base/ravelin"},
        {"only the home", std::nullopt, "/home/p", "/home/p/.cache/ravelin", "/home/p/.local/share/ravelin"},
        {"a relative base is ignored", "base", "/home/p", "/home/p/.cache/ravelin",
         "/home/p/.local/share/ravelin"},
        {"neither", std::nullopt, std::nullopt, "", ""},
        // The store has always taken a relative home; the caches never have.
        {"a relative home", std::nullopt, "home/p", "", "home/p/.local/share/ravelin"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.Set("XDG_CACHE_HOME", c.xdg);
        environment.Set("XDG_DATA_HOME", c.xdg);
        environment.Set("HOME", c.home);
        EXPECT_EQ(CacheFolder(), std::filesystem::path(c.cache)) << c.what;
        EXPECT_EQ(DataFolder(), std::filesystem::path(c.data)) << c.what;
    }
}

TEST(PlatformFolders, TheEnvironmentIsPutBackAfterATest) {
    const std::string home = ReadEnvironment("HOME");
    {
        ScopedEnvironment environment;
        environment.Set("HOME", "/elsewhere");
        environment.Set("HOME", std::nullopt);
        EXPECT_EQ(ReadEnvironment("HOME"), "");
    }
    EXPECT_EQ(ReadEnvironment("HOME"), home);
}

TEST(PlatformFolders, TheExecutableIsThisTest) {
    const std::filesystem::path exe = ExecutablePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.filename(), "test_engine_platform");
}

}  // namespace
}  // namespace rv
