// A store on a file system that will not take writes: a read-only mount, a
// full disk. These need mounts, so they run as root (as the suite does on
// the build machines) and skip elsewhere; a log index that cannot be made
// shows the same everywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/runtime/Log.h"
#include "tests/engine/prefs/TempDir.h"

namespace rv::test {
namespace {

namespace fs = std::filesystem;

bool Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Writes until the disk refuses; removing the file gives the room back.
void FillDisk(const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 1 << 20 && out; ++i)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

// Where the store lives, and how its file system is made to refuse writes
// and then take them again.
struct Unwritable {
    const char* name;
    // Mounts `dir`/where (and what else the case needs); false when it cannot.
    std::function<bool(const TempDir&)> mount;
    std::function<void(const TempDir&)> refuse;
    std::function<void(const TempDir&)> allow;
};

std::string Where(const TempDir& dir) {
    return dir.File("where");
}

const Unwritable kCases[] = {
    {"ReadOnlyMount",
     [](const TempDir& dir) {
         fs::create_directory(dir.File("source"));
         fs::create_directory(Where(dir));
         return Shell("mount --bind " + dir.File("source") + " " + Where(dir));
     },
     [](const TempDir& dir) { Shell("mount -o remount,bind,ro " + Where(dir)); },
     [](const TempDir& dir) { Shell("mount -o remount,bind,rw " + Where(dir)); }},
    {"FullDisk",
     [](const TempDir& dir) {
         fs::create_directory(Where(dir));
         return Shell("mount -t tmpfs -o size=256k tmpfs " + Where(dir));
     },
     [](const TempDir& dir) { FillDisk(Where(dir) + "/filler"); },
     [](const TempDir& dir) { fs::remove(Where(dir) + "/filler"); }},
    // No mount needed: a folder where the log's index file would go makes
    // the file unwritable the same way a read-only mount does.
    {"LogIndexBlocked",
     [](const TempDir& dir) {
         fs::create_directory(Where(dir));
         return true;
     },
     [](const TempDir& dir) { fs::create_directory(Where(dir) + "/prefs.db-shm"); },
     [](const TempDir& dir) { fs::remove(Where(dir) + "/prefs.db-shm"); }},
};

class UnwritableStore : public ::testing::TestWithParam<Unwritable> {
  protected:
    void SetUp() override {
        mounted = GetParam().mount(dir);
        if (!mounted) GTEST_SKIP() << "needs to mount file systems (root)";
        auto store = SqlitePrefsStore::Open(path);
        ASSERT_TRUE(store);
        store->SetInt("coin", 1800);
        store->SetText("playerName", "Ravi");
        store->SetInt("Assault_0_clearedLevel", 3);
        ASSERT_TRUE(store->Commit());
    }
    void TearDown() override {
        if (mounted && std::string(GetParam().name) != "LogIndexBlocked") Shell("umount -l " + Where(dir));
    }
    // Commits until the store takes writes again, as the frames of a game would.
    bool CommitUntilSaved(SqlitePrefsStore& store) {
        for (unsigned i = 0; i <= SqlitePrefsStore::kWriteAgainEveryCommits; ++i)
            if (store.Commit()) return true;
        return false;
    }

    TempDir dir;
    std::string path = Where(dir) + "/prefs.db";
    bool mounted = false;
};

TEST_P(UnwritableStore, OpenedThereShowsTheProgressPlaysOnAndSavesWhenItCan) {
    GetParam().refuse(dir);
    LogCapture log;
    auto store = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(store) << "the progress is there to read";
    EXPECT_TRUE(store->ReadOnly());
    EXPECT_EQ(store->GetInt("coin"), 1800);
    EXPECT_EQ(store->GetText("playerName"), "Ravi");
    EXPECT_EQ(store->GetInt("Assault_0_clearedLevel"), 3);

    for (int frame = 0; frame < 5; ++frame) {
        store->AddInt("coin", 100);
        store->SetText("note", std::string(8000, 'n'));  // pages' worth, so a full disk shows
        EXPECT_FALSE(store->Commit());
    }
    EXPECT_EQ(store->GetInt("coin"), 2300) << "play goes on in memory";
    EXPECT_EQ(log.Count("progress is not being saved"), 1);
    EXPECT_EQ(log.Lines().size(), 1u) << "one warning, nothing more";

    GetParam().allow(dir);
    EXPECT_TRUE(CommitUntilSaved(*store));
    EXPECT_EQ(store->Unsaved(), 0u);
    EXPECT_EQ(log.Count("can be written again"), 1);
    store.reset();
    auto reopened = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->ReadOnly());
    EXPECT_EQ(reopened->GetInt("coin"), 2300);
}

// A disk that fills while the game runs. (A mount with a file open for
// writing cannot be made read-only, so a read-only mount has no such case.)
class FillingDisk : public UnwritableStore {};

TEST_P(FillingDisk, KeepsTheWritesItRefusesUntilItHasRoom) {
    auto store = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(store);
    GetParam().refuse(dir);
    LogCapture log;
    for (int frame = 0; frame < 5; ++frame) {
        store->AddInt("coin", 100);
        store->SetText("note", std::string(8000, 'n'));
        EXPECT_FALSE(store->Commit());
    }
    EXPECT_EQ(store->GetInt("coin"), 2300);
    EXPECT_EQ(store->GetText("playerName"), "Ravi");
    EXPECT_EQ(log.Count("progress is not being saved"), 1);
    GetParam().allow(dir);
    EXPECT_TRUE(store->Commit());
    store.reset();
    EXPECT_EQ(SqlitePrefsStore::Open(path)->GetInt("coin"), 2300);
}

INSTANTIATE_TEST_SUITE_P(Mounts, UnwritableStore, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
INSTANTIATE_TEST_SUITE_P(Mounts, FillingDisk, ::testing::Values(kCases[1]),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace rv::test
