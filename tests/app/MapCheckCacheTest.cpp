/*
 * Writes two small map files and checks when a MapCheckCache accepts its entry. KeyOf makes a key
 * from the folder, the maps and a build string, Store writes an entry for it, and Holds compares
 * the file with a key. The tests change one input at a time, or swap the cache file for something
 * else, and expect Holds to say no.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/MapCheckCache.h"
#include "engine/platform/ChildProcess.h"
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
        // The two indices have to differ, or the swap in the first test would change nothing.
        maps[1].index = 1;
        Write(0, "{\"name\":\"Yard\"}");
        Write(1, "{\"name\":\"Docks\"}");
    }
    void TearDown() override { fs::remove_all(folder); }
    void Plant(const std::string& bytes) const {
        // A test may plant an entry before a Store has made the folder.
        fs::create_directories(cacheFile.parent_path());
        std::ofstream(cacheFile, std::ios::binary | std::ios::trunc) << bytes;
    }
    void Write(int index, const std::string& text) const {
        std::ofstream(game::MapFilePath(folder.string(), index), std::ios::trunc) << text;
    }
    // Works from the files as they are at the call: a later Write shows in the next Key(), not in
    // a key already held.
    MapCheckCache::Key Key(const std::string& build = "build 1") const {
        return MapCheckCache::KeyOf(folder.string(), maps, build);
    }
};

TEST_F(MapCheckCacheFixture, RemembersTheseMapsWithThisBuildOnly) {
    const MapCheckCache cache(cacheFile);
    const MapCheckCache::Key key = Key();
    ASSERT_TRUE(key);
    EXPECT_FALSE(cache.Holds(key));
    cache.Store(key);
    EXPECT_TRUE(cache.Holds(Key()));
    // A second object knows nothing of the Store above, so the answer has to come from the file.
    EXPECT_TRUE(MapCheckCache(cacheFile).Holds(key)) << "kept for the next start";

    EXPECT_FALSE(cache.Holds(Key("build 2"))) << "a new build checks again";
    Write(1, "{\"name\":\"Docks\" }");
    EXPECT_FALSE(cache.Holds(Key())) << "one byte of one map changed";
    // Puts the old bytes back, leaving the swapped indices as the one difference.
    Write(1, "{\"name\":\"Docks\"}");
    std::swap(maps[0].index, maps[1].index);
    EXPECT_FALSE(cache.Holds(Key())) << "the same files in another order";
    // Stores the key of the swapped maps, so that modes.json alone can make the next answer false.
    cache.Store(Key());
    std::ofstream(folder / "modes.json") << "{\"modes\":[]}";
    EXPECT_FALSE(cache.Holds(Key())) << "the guarded levels are checked on the maps too";
}

// The key used to be a 64-bit FNV-1a, which anyone can compute and steer:
// an entry naming it let a map that fails its checks be played. Nothing but
// an entry this game wrote for these very maps counts now.
TEST_F(MapCheckCacheFixture, NoPlantedDamagedOrSpecialEntryCountsAsChecked) {
    const MapCheckCache cache(cacheFile);
    const MapCheckCache::Key key = Key();
    ASSERT_TRUE(key);
    const std::string hex = Sha256::Hex(*key);
    // The order matters: the first Plant creates the cache folder, which the FIFO and the link
    // need and do not make themselves.
    const std::vector<std::pair<std::string, std::function<void()>>> entries = {
        {"the old entry's line", [&] { Plant("ravelin maps checked 0123456789abcdef\n"); }},
        {"the key's digits as a line", [&] { Plant("ravelin maps checked " + hex + "\n"); }},
        {"the key's bytes alone",
         [&] { Plant("RVMAPS02" + std::string(reinterpret_cast<const char*>(key->data()), key->size())); }},
        {"a FIFO", [&] { fs::remove(cacheFile), RunShellCommand("mkfifo '" + cacheFile.string() + "'"); }},
        {"a link to /dev/zero", [&] { fs::remove(cacheFile), fs::create_symlink("/dev/zero", cacheFile); }},
        {"a huge file", [&] { Plant(""), fs::resize_file(cacheFile, 3ull << 30); }},
    };
    for (const auto& [name, plant] : entries) {
        plant();
        // Has to answer without waiting on the FIFO or reading the endless link to its end.
        EXPECT_FALSE(cache.Holds(key)) << name;
        // Store must replace what lies there; written through the link, the entry would vanish
        // into /dev/zero.
        cache.Store(key);
        EXPECT_TRUE(cache.Holds(key)) << name << ": stored whole again";
        fs::remove(cacheFile);
    }
}

TEST_F(MapCheckCacheFixture, AMapThatCannotBeReadHasNoKey) {
    const MapCheckCache cache(cacheFile);
    fs::remove(game::MapFilePath(folder.string(), 1));
    EXPECT_FALSE(Key()) << "a missing map";
    // The name is free after the remove above. Nobody writes to this FIFO, so a plain open for
    // reading would block the test.
    RunShellCommand("mkfifo '" + game::MapFilePath(folder.string(), 1) + "'");
    EXPECT_FALSE(Key()) << "a FIFO in a map's place is not waited on";
    // Storing no key must not leave something that a missing key then matches.
    cache.Store(std::nullopt);
    EXPECT_FALSE(cache.Holds(std::nullopt));
    EXPECT_FALSE(MapCheckCache::KeyOf(folder.string(), maps, "")) << "no build identity, no key";
    // The key is a proper digest here, so the refusal comes from the empty path.
    EXPECT_FALSE(MapCheckCache({}).Holds(Sha256::Of("any"))) << "no cache file at all";
}

}  // namespace
}  // namespace rv::app
