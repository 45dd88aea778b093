/*
 * Checks SqlitePrefsStore against real SQLite files in temporary folders, opening them through the
 * store, through a second store, or through a plain SQLite connection. A write can be read at once
 * by the store that made it, reaches other open copies at Commit, and stays pending in memory
 * while commits fail. The helpers build damaged and foreign files as byte strings, so a test can
 * compare what is on disk afterwards with what it put there. FailingWrites makes a commit fail in
 * three ways and then lifts the fault, to show that the pending writes are still saved.
 */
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

// Members are initialised in order, so dir must stay above path, whose initialiser calls it. Each
// test gets a new folder, and the database does not exist until the first Open.
struct SqlitePrefsStoreTest : ::testing::Test {
    TempDir dir;
    std::string path = dir.File("prefs.db");
};

TEST_F(SqlitePrefsStoreTest, EveryWriteSurvivesReopeningTheFile) {
    {
        auto store = SqlitePrefsStore::Open(path);
        ASSERT_TRUE(store);
        // No Commit is called in this block, so the values reach the file only if destroying the
        // store saves what is pending. The coin count must come back as 1500 - 200 = 1300.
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
    // WAL mode is recorded in the database file itself, so an independent connection reports the
    // mode the store chose. The store stays open meanwhile.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    // The text read above belongs to the statement, so it is compared before this call. The
    // statement must go before the connection, because sqlite3_close refuses while one is still
    // alive.
    sqlite3_finalize(s);
    sqlite3_close(db);
}

std::string RandomBytes(size_t n) {
    // The fixed seed gives the same bytes for the same length on every call. A test can therefore
    // call this again to get the expected content instead of keeping a copy.
    std::mt19937 gen(7);
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(gen() & 0xff);
    return bytes;
}

// A real store with enough in it to span many pages.
std::string RealDatabase(const std::string& scratch) {
    {
        auto store = SqlitePrefsStore::Open(scratch);
        // 400 values of 200 characters make at least 80,000 bytes. Scribbled relies on that: it
        // overwrites 8192 bytes from the midpoint on, which stays inside the string only if the
        // file has at least 16,384 bytes.
        for (int i = 0; i < 400; ++i) store->SetText("key" + std::to_string(i), std::string(200, 'x'));
    }  // the last connection closing folds the log into the file
    return ReadBytes(scratch);
}

std::string CutShort(std::string bytes) {
    // The first half keeps the SQLite header, so the file still looks like a database at its
    // start, but the pages after the cut are gone.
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
    // The file is read only after the connection has closed, so the bytes returned are those of a
    // finished database.
    sqlite3_close(db);
    return ReadBytes(scratch);
}

TEST_F(SqlitePrefsStoreTest, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
    const std::vector<std::pair<const char*, std::string>> damaged{
        {"random bytes", RandomBytes(8192)},
        {"a database cut short", CutShort(RealDatabase(dir.File("scratch1.db")))},
        {"a database with scribbled pages", Scribbled(RealDatabase(dir.File("scratch2.db")))},
        {"a text file", "coin=1500\n"},
    };
    for (const auto& [what, bytes] : damaged) {
        // A folder for each case keeps the name ending in .damaged-1 free, so the suffix expected
        // below is the same every time.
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
        // The kept file's path begins with the original path, so a line naming the kept file
        // matches both searches. One match for each therefore means a single line carries both.
        ASSERT_EQ(log.Count(file), 1) << what;
        EXPECT_EQ(log.Count(aside), 1) << what << ": one line names both paths";
        EXPECT_EQ(log.Count("\n"), 0) << what << ": and it is one line";
    }
}

TEST_F(SqlitePrefsStoreTest, KeepingAsideNeverOverwritesAnEarlierKeptFile) {
    // With the first suffix already taken, the store has to move on to .damaged-2. The earlier
    // file must still hold its own text afterwards.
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
    // The folder must still be in place under its own name, not moved aside as a damaged database
    // file would be.
    EXPECT_TRUE(fs::is_directory(dir.Path()));
}

TEST_F(SqlitePrefsStoreTest, AnotherProgramsDatabaseIsLeftUntouched) {
    const std::vector<std::pair<const char*, std::string>> foreign{
        {"a prefs table of another shape", ForeignDatabase(dir.File("scratch1.db"))},
        {"tables of its own only",
         [&] {
             // This lambda is called on the spot to fill the table entry. It closes the connection
             // before reading, so the bytes are complete.
             const std::string scratch = dir.File("scratch2.db");
             sqlite3* db = nullptr;
             sqlite3_open(scratch.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE songs (title TEXT); INSERT INTO songs VALUES ('x');", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
             return ReadBytes(scratch);
         }()},
    };
    for (const auto& [what, bytes] : foreign) {
        TempDir here;
        const std::string file = here.File("theirs.db");
        WriteBytes(file, bytes);
        LogCapture log;
        EXPECT_FALSE(SqlitePrefsStore::Open(file)) << what;
        // Switching a database to WAL rewrites bytes in its header, so comparing the whole file
        // catches a change of mode as well as added tables or rows.
        EXPECT_TRUE(ReadBytes(file) == bytes) << what << ": not switched to WAL, nothing added";
        EXPECT_FALSE(fs::exists(file + "-wal")) << what;
        EXPECT_EQ(log.Count("another program's database"), 1) << what;
        EXPECT_FALSE(fs::exists(file + ".damaged-1")) << what;
    }
}

TEST_F(SqlitePrefsStoreTest, TwoCopiesOnOneFileSeeEachOthersWrites) {
    auto a = SqlitePrefsStore::Open(path);
    auto b = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(a && b);
    // Each write in a frame of its own, committed at the frame's end.
    auto frame = [](auto& store, auto&& write) {
        write(*store);
        EXPECT_TRUE(store->Commit());
    };
    frame(a, [](PrefsStore& s) { s.SetInt("coin", 1500); });
    frame(b, [](PrefsStore& s) { s.AddInt("coin", -100); });
    frame(a, [](PrefsStore& s) { s.AddInt("coin", 50); });
    frame(b, [](PrefsStore& s) { s.SetText("playerName", "B"); });
    frame(a, [](PrefsStore& s) { s.SetText("playerName", "A"); });
    // Coins go 1500, then 1400 after b's add, then 1450 after a's. If a added to the 1500 it wrote
    // itself, the result would be 1550, so an add has to apply to the file's current value.
    EXPECT_EQ(b->GetInt("coin"), 1450);
    EXPECT_EQ(b->GetText("playerName"), "A");
    EXPECT_EQ(a->Entries().size(), 2u);
}

TEST_F(SqlitePrefsStoreTest, AKeyKeptOwnReadsAsThisCopyWroteItWhileTheFileRecordsBoth) {
    auto a = SqlitePrefsStore::Open(path);
    auto b = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(a && b);
    // Both copies mark the key before either writes it. From then on a copy's own write decides
    // what that copy reads, while each commit still goes to the shared file.
    for (auto* store : {a.get(), b.get()}) store->KeepOwnCopy("gameMode");
    b->SetInt("gameMode", 4);
    ASSERT_TRUE(b->Commit());
    EXPECT_EQ(a->GetInt("gameMode"), 4) << "until this copy writes it, the file's value";
    a->SetInt("gameMode", 1);
    a->AddInt("coin", 100);
    ASSERT_TRUE(a->Commit());
    b->SetInt("gameMode", 0);
    b->AddInt("coin", 25);
    b->AddInt("gameMode", 0);  // an add keeps it this copy's too
    ASSERT_TRUE(b->Commit());
    // The file now holds b's 0, committed after a's 1, yet a still reads its own 1. The coin key
    // was not marked, so both adds count there: 100 + 25 = 125.
    EXPECT_EQ(a->GetInt("gameMode"), 1);
    EXPECT_EQ(b->GetInt("gameMode"), 0);
    EXPECT_EQ(a->GetInt("coin"), 125) << "a counter not kept is shared";
    for (const PrefEntry& e : a->Entries()) {
        if (e.key == "gameMode") {
            EXPECT_EQ(std::get<int32_t>(e.value), 1) << "what this copy reads";
        }
    }
    // Closing both copies leaves the file as the only source. The store opened next has not marked
    // the key, so it reads the last committed value, 0.
    a.reset();
    b.reset();
    auto later = SqlitePrefsStore::Open(path);
    EXPECT_EQ(later->GetInt("gameMode"), 0) << "the file holds the last write of either copy";
    EXPECT_EQ(later->GetInt("coin"), 125);
}

TEST_F(SqlitePrefsStoreTest, TwoCopiesAddingAtOnceLoseNoUpdate) {
    constexpr int kAdds = 300;
    auto adder = [this] {
        // Each thread opens a store of its own, so the two meet only in the file, as two running
        // programs would.
        auto store = SqlitePrefsStore::Open(path);
        ASSERT_TRUE(store);
        for (int i = 0; i < kAdds; ++i) {
            // Adds still pending after the last pass have only the store's destruction left to
            // save them. The total of 2 * 300 = 600 is reached only if none is dropped or applied
            // twice.
            store->AddInt("totalKills", 1);
            store->Commit();  // may find the other copy writing; the add then waits for a later commit
        }
    };
    std::thread first(adder), second(adder);
    first.join();
    second.join();
    EXPECT_EQ(SqlitePrefsStore::Open(path)->GetInt("totalKills"), 2 * kAdds);
}

// What makes a commit fail: another connection holding the write lock, the
// connection refusing writes, the file allowed no more pages than it has.
enum class Fault { Busy, ReadOnly, Full };

// One way to fail: what names the generated test, and logged is text that the store's single
// warning must contain.
struct FaultCase {
    Fault fault;
    const char* what;
    const char* logged;
};

class FailingWrites : public ::testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override {
        store = SqlitePrefsStore::Open(path);
        ASSERT_TRUE(store);
        // A committed 1500 is the starting point, so the failing frames have a known value in the
        // file to add to.
        store->SetInt("coin", 1500);
        ASSERT_TRUE(store->Commit());
    }
    void BringOn() {
        switch (GetParam().fault) {
            case Fault::Busy:
                ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
                // BEGIN IMMEDIATE takes the write lock at once, without writing anything. In WAL
                // mode readers carry on, so only the store's commits are held up.
                ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
                break;
            case Fault::ReadOnly:
                ASSERT_TRUE(store->ExecuteForTesting("PRAGMA query_only = 1"));
                break;
            case Fault::Full:
                // SQLite does not set this limit below the file's present size, so 1 means that
                // the file may not grow. Writes that need a new page then fail as on a full disk.
                ASSERT_TRUE(store->ExecuteForTesting("PRAGMA max_page_count = 1"));
                break;
        }
    }
    void Clear() {
        if (holder) {
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
            holder = nullptr;
        }
        if (!store) return;
        store->ExecuteForTesting("PRAGMA query_only = 0");
        store->ExecuteForTesting("PRAGMA max_page_count = 1073741823");
    }
    void TearDown() override { Clear(); }

    TempDir dir;
    std::string path = dir.File("prefs.db");
    std::unique_ptr<SqlitePrefsStore> store;
    // A raw handle that Clear closes, also when a test stops early, since TearDown calls it.
    sqlite3* holder = nullptr;
};

TEST_P(FailingWrites, AreReadBackSaidOnceAndSavedWhenTheFileCanBeWrittenAgain) {
    BringOn();
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        store->AddInt("coin", -100);
        store->SetText("playerName", std::string(3000, 'n'));  // a page's worth, so a full disk shows
        store->SetInt("frame", frame);
        EXPECT_FALSE(store->Commit());
    }
    // Three refused frames each took 100 off: 1500 - 300 = 1200. The adds have to pile up in
    // memory over the frames, not replace one another.
    EXPECT_EQ(store->GetInt("coin"), 1200) << "every read sees every write";
    EXPECT_EQ(store->GetInt("frame"), 2);
    EXPECT_EQ(store->Entries().size(), 3u);
    EXPECT_EQ(log.Count("progress is not being saved"), 1) << "once per kind of failure";
    EXPECT_EQ(log.Count(path), 1);
    EXPECT_EQ(log.Count(GetParam().logged), 1) << log.Lines().front();

    Clear();
    // No new write is made here, so this commit succeeds only by saving what the three failed ones
    // left pending.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->Unsaved(), 0u);
    store.reset();
    auto reopened = SqlitePrefsStore::Open(path);
    EXPECT_EQ(reopened->GetInt("coin"), 1200) << "the frames' adds, saved at last";
    EXPECT_EQ(reopened->GetInt("frame"), 2);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingWrites,
                         ::testing::Values(FaultCase{Fault::Busy, "busy", "locked"},
                                           FaultCase{Fault::ReadOnly, "readonly", "read-only"},
                                           FaultCase{Fault::Full, "full", "disk is full"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(SqlitePrefsStoreTest, AFramesWritesAreSavedTogetherOrNotAtAll) {
    auto store = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(store);
    store->SetInt("coin", 100);
    store->SetInt("perksPoints", 10);
    // Another copy watching the file sees nothing of the frame before its commit...
    auto watcher = SqlitePrefsStore::Open(path);
    // The watcher opens while the first store has uncommitted writes, and a key not yet in the
    // file reads as 0.
    EXPECT_EQ(watcher->GetInt("coin"), 0);
    EXPECT_TRUE(store->Commit());
    // ...and all of it after.
    EXPECT_EQ(watcher->GetInt("coin"), 100);
    EXPECT_EQ(watcher->GetInt("perksPoints"), 10);
}

// A frame's writes go into the file a batch of rows at a time; a frame of
// many, of every kind, must come back whole.
TEST_F(SqlitePrefsStoreTest, AFrameOfManyWritesOfEveryKindIsSavedWhole) {
    {
        auto store = SqlitePrefsStore::Open(path);
        ASSERT_TRUE(store);
        // The start value lets the two later adds end within range: -2000000000 + 4000000000 =
        // 2000000000. Their sum alone exceeds the 32-bit maximum of 2147483647, so joining them in
        // 32 bits would overflow.
        store->SetInt("swing", -2000000000);
        // An add to a value that is not a number counts from 0, so adding 3 later must give 3.
        store->SetText("kills", "not yet a number");
        ASSERT_TRUE(store->Commit());
        for (int i = 0; i < 40; ++i) {
            store->SetInt("int" + std::to_string(i), i);
            // A small whole number plus one half is exact in binary floating point, so the check
            // after reopening can use plain equality.
            store->SetReal("real" + std::to_string(i), i + 0.5f);
            store->SetText("text" + std::to_string(i), std::string(static_cast<size_t>(i), 't'));
            store->AddInt("add" + std::to_string(i), i);
        }
        // Two adds whose deltas sum past 32 bits in one frame, and an add to text.
        store->AddInt("swing", 2000000000);
        store->AddInt("swing", 2000000000);
        store->AddInt("kills", 3);
        ASSERT_TRUE(store->Commit());
    }
    auto store = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(store);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(store->GetInt("int" + std::to_string(i)), i);
        EXPECT_EQ(store->GetReal("real" + std::to_string(i)), i + 0.5f);
        EXPECT_EQ(store->GetText("text" + std::to_string(i)), std::string(static_cast<size_t>(i), 't'));
        EXPECT_EQ(store->GetInt("add" + std::to_string(i)), i);
    }
    EXPECT_EQ(store->GetInt("swing"), 2000000000);
    EXPECT_EQ(store->GetInt("kills"), 3);
}

// The log is copied back into the file away from the frames; once it has
// been, the file alone holds what was written.
TEST_F(SqlitePrefsStoreTest, TheLogIsCopiedBackIntoTheFileAsItGrows) {
    auto store = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(store);
    for (int frame = 1; frame <= 1200; ++frame) {
        store->SetInt("frame", frame);
        ASSERT_TRUE(store->Commit());
    }
    // Copying back runs apart from the commits, so the test waits for it. Otherwise the file could
    // be copied while pages are still being written into it.
    store->WaitForCheckpointForTesting();
    const std::string alone = dir.File("alone.db");
    // Only the main file is copied, not the log beside it, so frames that exist only in the log
    // are missing from the copy.
    fs::copy_file(path, alone);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(alone.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'frame'", -1, &s, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // The last commits may still be in the log, so the copy need not show frame 1200. A value of
    // 500 or more proves that the log was folded in while the store was open.
    EXPECT_GE(sqlite3_column_int(s, 0), 500);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST_F(SqlitePrefsStoreTest, ALockedStoreCostsACommitOnlyItsShortWait) {
    auto store = SqlitePrefsStore::Open(path);
    ASSERT_TRUE(store);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store->SetInt("coin", 5);
    // The write is refused while the other connection holds the lock, but it stays readable and
    // pending. After the rollback the same store saves it without being reopened.
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(store->GetInt("coin"), 5);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(store->Commit());
    EXPECT_TRUE(log.Contains("can be written again"));
}

}  // namespace
}  // namespace rv::test
