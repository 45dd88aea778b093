/*
 * Checks reading and replacing files on a real file system, in a temporary folder that the fixture
 * makes for each test and removes afterwards. Reading must keep to a byte limit and refuse what is
 * not a regular file, with a text and a missing flag to tell why. Replacing must put the new
 * content at the path, whether a FIFO, a link or nothing lay there, but must fail on a folder. The
 * fixture's Write and Read use plain streams, so setup and checks don't lean on the functions
 * under test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/ProcessInfo.h"
#include "engine/platform/RegularFile.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

struct RegularFileFixture : ::testing::Test {
    // The process id keeps test programs running at the same time out of each other's folders, and
    // the test name does so for the tests within one program.
    fs::path dir =
        fs::temp_directory_path() / ("ravelin-regular-" + std::to_string(ProcessId()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    RegularFileFixture() { fs::create_directories(dir); }
    ~RegularFileFixture() override {
        // With an error code remove_all reports a failed removal there instead of throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(RegularFileFixture, ReadsAFileUpToItsLimitAndNothingLarger) {
    Write(dir / "small", "twelve bytes");
    Write(dir / "empty", "");
    RegularFileFault fault;
    // The limit is inclusive: twelve bytes pass at 12 and fail at 11. An empty file passes at 0
    // and gives an empty string, which is not the same as no result.
    EXPECT_EQ(ReadRegularFile(dir / "small", 12, fault), "twelve bytes");
    EXPECT_EQ(ReadRegularFile(dir / "empty", 0, fault), "");
    EXPECT_FALSE(ReadRegularFile(dir / "small", 11, fault));
    EXPECT_EQ(fault.text, "holds more than 11 bytes");
    EXPECT_FALSE(fault.missing);
}

// Each of these used to hang a start (a FIFO waits for a writer) or fill
// the memory (a device that never ends); each must be refused at once.
TEST_F(RegularFileFixture, RefusesWhatIsNotARegularFileWithoutWaiting) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_directories(dir / "folder");
    // The link exists but its target doesn't, so it must count as missing, just like a name that
    // was never made.
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    const struct {
        const char* name;
        const char* fault;
        bool missing;
    } cases[] = {
        {"fifo", "is a FIFO, not a file", false},
        {"zero", "is a character device, not a file", false},
        {"folder", "is a folder, not a file", false},
        {"absent", "is missing", true},
        {"dangling", "is missing", true},
    };
    for (const auto& c : cases) {
        RegularFileFault fault;
        EXPECT_FALSE(ReadRegularFile(dir / c.name, 1 << 20, fault)) << c.name;
        EXPECT_EQ(fault.text, c.fault) << c.name;
        EXPECT_EQ(fault.missing, c.missing) << c.name;
    }
}

TEST_F(RegularFileFixture, ReplacesWhateverLayAtThePathWholeAndLeavesNothingBeside) {
    ASSERT_EQ(::mkfifo((dir / "entry").c_str(), 0600), 0);
    ASSERT_TRUE(ReplaceFile(dir / "entry", "new entry"));
    EXPECT_TRUE(fs::is_regular_file(dir / "entry"));
    EXPECT_EQ(Read(dir / "entry"), "new entry");

    fs::create_symlink("/dev/null", dir / "link");
    ASSERT_TRUE(ReplaceFile(dir / "link", "kept"));
    EXPECT_FALSE(fs::is_symlink(dir / "link")) << "the link is replaced, not written through";
    EXPECT_EQ(Read(dir / "link"), "kept");

    ASSERT_TRUE(ReplaceFile(dir / "made" / "below" / "entry", "in a new folder"));
    EXPECT_EQ(Read(dir / "made" / "below" / "entry"), "in a new folder");

    fs::create_directories(dir / "taken");
    EXPECT_FALSE(ReplaceFile(dir / "taken", "cannot replace a folder"));
    int files = 0;
    // Only "entry" and "link" count: "made" and "taken" are folders, and the iterator doesn't
    // descend into them. A third file would be a leftover of a replace.
    for (const auto& entry : fs::directory_iterator(dir)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2) << "no file written aside is left after a failed replace";
}

}  // namespace
}  // namespace rv
