#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <thread>

#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/runtime/Log.h"
#include "tests/engine/prefs/TempDir.h"

namespace rv::test {
namespace {

namespace fs = std::filesystem;

struct SqlitePrefsStoreTest : ::testing::Test {
    TempDir dir;
    std::string path = dir.File("prefs.db");
};

TEST_F(SqlitePrefsStoreTest, EveryWriteSurvivesReopeningTheFile) {
    {
        auto store = SqlitePrefsStore::Open(path);
        ASSERT_TRUE(store);
        store->SetInt("coin", 1500);
        store->AddInt("coin", -200);
        store->SetReal("sensitivity", 0.35f);
        store->SetText("playerName", "Ravi");
    }
    auto store = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("coin"), 1300);
    EXPECT_EQ(store->GetReal("sensitivity"), 0.35f);
    EXPECT_EQ(store->GetText("playerName"), "Ravi");
}

TEST_F(SqlitePrefsStoreTest, TheFileUsesAWriteAheadLog) {
    auto store = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(store);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    sqlite3_finalize(s);
    sqlite3_close(db);
}

std::string RandomBytes(size_t n) {
    std::mt19937 gen(7);
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(gen() & 0xff);
    return bytes;
}

// A real store with enough in it to span many pages.
std::string RealDatabase(const std::string& scratch) {
    {
        auto store = SqlitePrefsStore::Open(scratch);
        for (int i = 0; i < 400; ++i) store->SetText("key" + std::to_string(i), std::string(200, 'x'));
    }  // the last connection closing folds the log into the file
    return ReadBytes(scratch);
}

std::string CutShort(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

// Same length, header intact, but pages in the middle are garbage: only
// reading them all finds out.
std::string Scribbled(std::string bytes) {
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 8192; ++i) bytes[i] = static_cast<char>(i * 31);
    return bytes;
}

// A sound SQLite file of some other program that happens to have a "prefs" table.
std::string ForeignDatabase(const std::string& scratch) {
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('theirs');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    return ReadBytes(scratch);
}

TEST_F(SqlitePrefsStoreTest, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
    const std::vector<std::pair<const char*, std::string>> damaged{
        {"random bytes", RandomBytes(8192)},
        {"a database cut short", CutShort(RealDatabase(dir.File("scratch1.db")))},
        {"a database with scribbled pages", Scribbled(RealDatabase(dir.File("scratch2.db")))},
        {"a text file", "coin=1500\n"},
        {"another program's database", ForeignDatabase(dir.File("scratch3.db"))},
    };
    for (const auto& [what, bytes] : damaged) {
        TempDir here;
        const std::string file = here.File("prefs.db");
        WriteBytes(file, bytes);
        LogCapture log;
        auto store = SqlitePrefsStore::Open(file);
        ASSERT_TRUE(store) << what;
        EXPECT_TRUE(store->Entries().empty()) << what;
        store->SetInt("coin", 1500);
        EXPECT_EQ(store->GetInt("coin"), 1500) << what;

        const std::string aside = file + ".damaged-1";
        EXPECT_TRUE(ReadBytes(aside) == bytes) << what << ": the old file is kept byte for byte";
        ASSERT_EQ(log.Count(file), 1) << what;
        EXPECT_EQ(log.Count(aside), 1) << what << ": one line names both paths";
        EXPECT_EQ(log.Count("\n"), 0) << what << ": and it is one line";
    }
}

TEST_F(SqlitePrefsStoreTest, KeepingAsideNeverOverwritesAnEarlierKeptFile) {
    WriteBytes(path + ".damaged-1", "first");
    WriteBytes(path, RandomBytes(4096));
    LogCapture log;
    ASSERT_TRUE(SqlitePrefsStore::Open(path));
    EXPECT_EQ(ReadBytes(path + ".damaged-1"), "first");
    EXPECT_TRUE(ReadBytes(path + ".damaged-2") == RandomBytes(4096));
}

TEST_F(SqlitePrefsStoreTest, AnUnusablePathIsReportedNotFatal) {
    LogCapture log;
    EXPECT_FALSE(SqlitePrefsStore::Open(dir.Path().string()));           // a folder
    EXPECT_FALSE(SqlitePrefsStore::Open(dir.File("missing/prefs.db")));  // no such folder
    EXPECT_EQ(log.Count("Cannot use the preference store"), 2);
    EXPECT_TRUE(fs::is_directory(dir.Path()));
}

TEST_F(SqlitePrefsStoreTest, TwoCopiesOnOneFileSeeEachOthersWrites) {
    auto a = SqlitePrefsStore::Open(path);
    auto b = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(a && b);
    a->SetInt("coin", 1500);
    b->AddInt("coin", -100);
    a->AddInt("coin", 50);
    b->SetText("playerName", "B");
    a->SetText("playerName", "A");
    EXPECT_EQ(b->GetInt("coin"), 1450);
    EXPECT_EQ(b->GetText("playerName"), "A");
    EXPECT_EQ(a->Entries().size(), 2u);
}

TEST_F(SqlitePrefsStoreTest, TwoCopiesAddingAtOnceLoseNoUpdate) {
    constexpr int kAdds = 300;
    auto adder = [this] {
        auto store = SqlitePrefsStore::Open(path);
        ASSERT_TRUE(store);
        for (int i = 0; i < kAdds; ++i) store->AddInt("totalKills", 1);
    };
    LogCapture log;  // a write that gave up would log
    std::thread first(adder), second(adder);
    first.join();
    second.join();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(SqlitePrefsStore::Open(path)->GetInt("totalKills"), 2 * kAdds);
}

}  // namespace
}  // namespace rv::test
