#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/MapCheckCache.h"
#include "engine/platform/ProcessInfo.h"
#include "game/core/MapContent.h"

namespace rv::app {
namespace {

namespace fs = std::filesystem;

// Two map files in a folder of their own and a cache file beside them.
struct MapCheckCacheFixture : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("rv_map_check_" + std::to_string(rv::ProcessId()));
    std::vector<game::MapContent> maps{2};
    fs::path cacheFile = folder / "cache" / "maps-checked";

    void SetUp() override {
        fs::create_directories(folder / "maps");
        maps[1].index = 1;
        Write(0, "{\"name\":\"Yard\"}");
        Write(1, "{\"name\":\"Docks\"}");
    }
    void TearDown() override { fs::remove_all(folder); }
    void Write(int index, const std::string& text) const {
        std::ofstream(game::MapFilePath(folder.string(), index), std::ios::trunc) << text;
    }
    std::string Key(const std::string& build = "build 1") const {
        return MapCheckCache::KeyOf(folder.string(), maps, build);
    }
};

TEST_F(MapCheckCacheFixture, RemembersTheseMapsWithThisBuildOnly) {
    const MapCheckCache cache(cacheFile);
    const std::string key = Key();
    ASSERT_FALSE(key.empty());
    EXPECT_FALSE(cache.Holds(key));
    cache.Store(key);
    EXPECT_TRUE(cache.Holds(Key()));
    EXPECT_TRUE(MapCheckCache(cacheFile).Holds(key)) << "kept for the next start";

    EXPECT_FALSE(cache.Holds(Key("build 2"))) << "a new build checks again";
    Write(1, "{\"name\":\"Docks\" }");
    EXPECT_FALSE(cache.Holds(Key())) << "one byte of one map changed";
    cache.Store(Key());
    std::ofstream(folder / "modes.json") << "{\"modes\":[]}";
    EXPECT_FALSE(cache.Holds(Key())) << "the guarded levels are checked on the maps too";
}

TEST_F(MapCheckCacheFixture, ADamagedOrUnreadableEntryMeansNotChecked) {
    const MapCheckCache cache(cacheFile);
    const std::string key = Key();
    cache.Store(key);
    std::ofstream(cacheFile, std::ios::trunc) << "ravelin maps checked " << key.substr(0, 7);
    EXPECT_FALSE(cache.Holds(key));

    fs::remove(game::MapFilePath(folder.string(), 1));
    EXPECT_EQ(Key(), "") << "a map that cannot be read has no key";
    cache.Store("");
    EXPECT_FALSE(cache.Holds(""));
    EXPECT_EQ(MapCheckCache::KeyOf(folder.string(), maps, ""), "") << "no build identity, no key";
    EXPECT_FALSE(MapCheckCache({}).Holds(key)) << "no cache file at all";
}

}  // namespace
}  // namespace rv::app
