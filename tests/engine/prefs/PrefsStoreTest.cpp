/*
 * Runs one set of tests against both preference stores, in memory and in SQLite, so that code
 * using the common interface sees the same behaviour from either. The bool parameter picks the
 * store, and SetUp makes an empty one before each test. The tests cover kinds, defaults,
 * saturating addition, key order, warnings and the write count. The last test needs no store: it
 * checks how a single value is printed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/runtime/Log.h"
#include "tests/engine/prefs/TempDir.h"

namespace rv::test {
namespace {

// Both stores must behave the same; every case here runs on each.
class PrefsStoreSemantics : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { Fresh(); }
    // A new empty store of the kind under test.
    void Fresh() {
        // The old store is let go before the next is opened. The counter then gives SQLite a new
        // file name each time, so nothing written earlier in the same test can show up.
        store.reset();
        if (GetParam())
            store = SqlitePrefsStore::Open(dir.File("prefs" + std::to_string(++files) + ".db"));
        else
            store = std::make_unique<MemoryPrefsStore>();
        ASSERT_TRUE(store);
    }
    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // database file.
    TempDir dir;
    int files = 0;
    std::unique_ptr<PrefsStore> store;
};

INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreSemantics, ::testing::Values(false, true),
                         [](const auto& testInfo) { return testInfo.param ? "Sqlite" : "Memory"; });

TEST_P(PrefsStoreSemantics, AbsentKeysReadAsZeroOfEachKind) {
    EXPECT_EQ(store->GetInt("coin"), 0);
    EXPECT_EQ(store->GetReal("sensitivity"), 0.0f);
    EXPECT_EQ(store->GetText("playerName"), "");
    EXPECT_TRUE(store->Entries().empty());
}

TEST_P(PrefsStoreSemantics, AKeyKeepsTheKindItWasWrittenWith) {
    store->SetInt("k", 7);
    EXPECT_EQ(store->GetReal("k"), 0.0f);
    EXPECT_EQ(store->GetText("k"), "");
    store->SetReal("k", 0.1f);
    EXPECT_EQ(store->GetInt("k"), 0);
    // An exact comparison on purpose: 0.1 has no exact binary form, so a store that rounded the
    // value on its way through text would fail here.
    EXPECT_EQ(store->GetReal("k"), 0.1f);  // exactly the float that went in
    store->SetText("k", "Player");
    EXPECT_EQ(store->GetInt("k"), 0);
    EXPECT_EQ(store->GetText("k"), "Player");
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->Entries()[0].Kind(), PrefKind::Text);
}

TEST_P(PrefsStoreSemantics, AddIntAddsASignedDeltaAndSaturatesAtTheLimits) {
    struct Case {
        const char* what;
        std::function<void(PrefsStore&)> before;
        int32_t delta;
        int32_t expected;
    };
    // A sum out of range stops at the limit: INT_MAX - 1 plus 5 gives INT_MAX. The limit applies
    // to the sum, not to the operands, so INT_MAX plus INT_MIN gives -1. A value of another kind
    // counts as 0 and is not converted: the text "12" with -2 gives -2, not 10.
    const std::vector<Case> cases{
        {"absent key", [](PrefsStore&) {}, 5, 5},
        {"negative delta on 0", [](PrefsStore& s) { s.SetInt("c", 0); }, -1, -1},
        {"ordinary sum", [](PrefsStore& s) { s.SetInt("c", 1500); }, -100, 1400},
        {"past the top", [](PrefsStore& s) { s.SetInt("c", INT_MAX - 1); }, 5, INT_MAX},
        {"past the bottom", [](PrefsStore& s) { s.SetInt("c", INT_MIN + 1); }, -5, INT_MIN},
        {"extremes cancel", [](PrefsStore& s) { s.SetInt("c", INT_MAX); }, INT_MIN, -1},
        {"real under the key", [](PrefsStore& s) { s.SetReal("c", 2.5f); }, 3, 3},
        {"text under the key", [](PrefsStore& s) { s.SetText("c", "12"); }, -2, -2},
    };
    for (const auto& c : cases) {
        // The cases share the key "c", so each needs an empty store; otherwise "absent key" would
        // be the only one sure of its start.
        Fresh();
        c.before(*store);
        EXPECT_EQ(store->AddInt("c", c.delta), c.expected) << c.what;
        EXPECT_EQ(store->GetInt("c"), c.expected) << c.what;
        ASSERT_EQ(store->Entries().size(), 1u) << c.what;
        EXPECT_EQ(store->Entries()[0].Kind(), PrefKind::Int) << c.what;
    }
}

TEST_P(PrefsStoreSemantics, EntriesAreSortedByKeyInByteOrder) {
    for (const char* key : {"selectedWeapon", "MP-5", "AK47 ", "Default", "coin", "Junior Agent"})
        store->SetInt(key, 1);
    store->SetText("playerName", "Player");
    std::vector<std::string> keys;
    for (const auto& e : store->Entries()) keys.push_back(e.key);
    // Byte order puts capitals before small letters, so "MP-5" comes before "coin". The space at
    // the end of "AK47 " is part of the key and must survive.
    EXPECT_EQ(keys, (std::vector<std::string>{"AK47 ", "Default", "Junior Agent", "MP-5", "coin",
                                              "playerName", "selectedWeapon"}));
}

TEST_P(PrefsStoreSemantics, KeysAndTextsAreDataNeverCode) {
    // The quote and bracket would close a value if the key were pasted into an SQL statement. The
    // write to "coin" afterwards shows that the table is still there.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    store->SetText(nasty, nasty + "\t\n");
    store->SetInt("coin", 3);
    EXPECT_EQ(store->GetText(nasty), nasty + "\t\n");
    EXPECT_EQ(store->GetInt("coin"), 3);
}

TEST_P(PrefsStoreSemantics, NaNIsStoredAsZero) {
    LogCapture log;
    store->SetReal("sensitivity", std::nanf(""));
    EXPECT_EQ(store->GetReal("sensitivity"), 0.0f);
    EXPECT_EQ(store->Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("sensitivity"));
}

TEST_P(PrefsStoreSemantics, AValueOfTheWrongKindReadsAsTheDefaultWithOneWarning) {
    store->SetText("coin", "lots");
    // Capturing starts after the write, so the log holds only what the reads cause. The second int
    // read and the read as a real add no line, because the key has already had its warning.
    LogCapture log;
    EXPECT_EQ(store->GetInt("coin"), 0);
    EXPECT_EQ(store->GetInt("coin"), 0);
    EXPECT_EQ(store->GetReal("coin"), 0.0f);
    ASSERT_EQ(log.Lines().size(), 1u) << "one warning for the key";
    EXPECT_TRUE(log.Contains("'coin' holds text but was read as int"));
}

TEST_P(PrefsStoreSemantics, EveryWriteCountsAndNoReadDoes) {
    const uint64_t start = store->WriteCount();
    store->GetInt("coin");
    store->GetText("playerName");
    EXPECT_EQ(store->WriteCount(), start);
    store->SetInt("coin", 5);
    store->SetReal("sensitivity", 0.5f);
    store->SetText("playerName", "A");
    store->AddInt("coin", 2);
    store->SetInt("coin", 7);  // the same value again is still a write
    store->Commit();
    // The five are three sets, one AddInt and the repeated SetInt; Commit adds nothing.
    EXPECT_EQ(store->WriteCount(), start + 5);
}

TEST(FormatPrefValue, EscapesWhatWouldBreakALine) {
    EXPECT_EQ(FormatPrefValue(PrefValue(int32_t{-3})), "-3");
    EXPECT_EQ(FormatPrefValue(PrefValue(0.5f)), "0.5");
    EXPECT_EQ(FormatPrefValue(PrefValue(std::string("a\tb\nc\\"))), "a\\tb\\nc\\\\");
    // The length 8 is given because the text holds a zero byte, where a plain C string would end.
    // Control bytes without a short escape come out as \x and two hex digits, while the printable
    // "[2J" stays as it is.
    EXPECT_EQ(FormatPrefValue(PrefValue(std::string("a\0b\x1b[2J\x7f", 8))), "a\\x00b\\x1b[2J\\x7f");
}

}  // namespace
}  // namespace rv::test
