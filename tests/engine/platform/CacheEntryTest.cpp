/*
 * Exercises CacheEntry through real files: a payload stored under a kind and key must come back
 * only for that same pair and within the size bound given to Load. The tests then alter the file
 * behind its back and check both the refusal and what is logged. Damage to an entry must cost one
 * warning, contents in an older layout none, and Store must work again after each kind of harm.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/CacheEntry.h"
#include "engine/platform/ProcessInfo.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

struct CacheEntryFixture : ::testing::Test {
    // Process id and test name together give each running test a directory of its own, so parallel
    // runs do not meet.
    fs::path dir =
        fs::temp_directory_path() / ("ravelin-entry-" + std::to_string(ProcessId()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The fixture creates neither directory, so the first Store has to make them.
    fs::path file = dir / "cache" / "entry";
    Sha256::Digest key = Sha256::Of("what the payload was made from");
    ~CacheEntryFixture() override {
        std::error_code ec;
        // The overload with an error code does not throw on a failed removal, which inside a
        // destructor would end the program.
        fs::remove_all(dir, ec);
    }
    std::string Bytes() const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Writes past CacheEntry, straight into the file, to plant contents that Store would not
    // produce.
    void Put(const std::string& bytes) const {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(CacheEntryFixture, GivesBackWhatWasStoredUnderTheSameKindAndKeyOnly) {
    const CacheEntry entry(file, "RVTEST01", key);
    EXPECT_FALSE(entry.Load(100)) << "nothing stored yet";
    ASSERT_TRUE(entry.Store("payload"));
    // The payload is 7 bytes long, so below a bound of 7 still accepts it and 6 does not.
    EXPECT_EQ(entry.Load(100), "payload");
    EXPECT_EQ(CacheEntry(file, "RVTEST01", key).Load(7), "payload") << "exactly at the bound";
    EXPECT_FALSE(CacheEntry(file, "RVTEST01", key).Load(6)) << "above the bound";
    EXPECT_FALSE(CacheEntry(file, "RVTEST01", Sha256::Of("other")).Load(100)) << "another key";
    EXPECT_FALSE(CacheEntry(file, "RVTEST02", key).Load(100)) << "another kind";
    EXPECT_FALSE(CacheEntry({}, "RVTEST01", key).Store("x")) << "no file, nothing kept";
}

// Each way an entry can be wrong is refused with exactly one warning, and
// storing again makes it whole.
TEST_F(CacheEntryFixture, RefusesADamagedPlantedOrSpecialEntryWithOneWarning) {
    const CacheEntry entry(file, "RVTEST01", key);
    // Each harm starts from a freshly stored entry. The special files matter because a plain read
    // could wait on a FIFO with no writer or go on without end on /dev/zero, and the huge one
    // grows to 3 GiB against a bound of 100 bytes.
    const std::vector<std::pair<std::string, std::function<void()>>> harms = {
        {"cut short", [&] { fs::resize_file(file, fs::file_size(file) - 1); }},
        {"one byte changed",
         [&] {
             std::string bytes = Bytes();
             // The offset skips the kind and the 32 key bytes, so both still match and the change
             // has to be noticed in what follows them.
             bytes[CacheEntry::kKindSize + 33] ^= 1;
             Put(bytes);
         }},
        // A planted entry naming the right key, without its digest, as one
        // made for other content with the key bytes copied in.
        {"planted",
         [&] { Put(Bytes().substr(0, CacheEntry::kKindSize + 32) + "forged" + std::string(32, 'x')); }},
        {"a FIFO", [&] { fs::remove(file), ::mkfifo(file.c_str(), 0600); }},
        {"a link to /dev/zero", [&] { fs::remove(file), fs::create_symlink("/dev/zero", file); }},
        {"huge", [&] { fs::resize_file(file, 3ull << 30); }},
    };
    for (const auto& [name, harm] : harms) {
        // Also proves that Store replaces what the previous harm left, be it a FIFO or a link: the
        // next harm needs a regular file to work on.
        ASSERT_TRUE(entry.Store("payload")) << name;
        harm();
        LogCapture log;
        int warnings = 0;
        const int sink =
            Log::AddSink([&](LogLevel level, std::string_view) { warnings += level >= LogLevel::Warning; });
        EXPECT_FALSE(entry.Load(100)) << name;
        // The sink refers to the local warnings counter, so it must be gone before this pass of
        // the loop ends.
        Log::RemoveSink(sink);
        EXPECT_EQ(warnings, 1) << name;
        EXPECT_EQ(log.Count("[Cache] " + file.string()), 1) << name;
        EXPECT_EQ(log.Count("it is ignored and made again"), 1) << name;
    }
    ASSERT_TRUE(entry.Store("payload"));
    EXPECT_EQ(entry.Load(100), "payload");

    // What an older build left in its own layout is made again quietly.
    for (const std::string& old : {std::string("ravelin maps checked 0123456789abcdef\n"), std::string()}) {
        // Tries a line of text and then an empty file. Each is refused with a single log line
        // below Warning.
        Put(old);
        LogCapture log;
        int warnings = 0;
        const int sink =
            Log::AddSink([&](LogLevel level, std::string_view) { warnings += level >= LogLevel::Warning; });
        EXPECT_FALSE(entry.Load(100));
        Log::RemoveSink(sink);
        EXPECT_EQ(log.Count("[Cache]"), 1);
        EXPECT_EQ(warnings, 0);
    }
}

}  // namespace
}  // namespace rv
