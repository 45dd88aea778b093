/*
 * Starts the built game as a child process whose XDG_CACHE_HOME is a temporary folder, and checks
 * how it treats the maps-checked entry there. Run puts the shell command together, catches stderr
 * in a file and returns the exit code. One test plants awkward things in the entry's place and
 * expects a normal start; the other breaks a map and expects a refusal whatever the entry says.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/ChildProcess.h"
#include "engine/platform/ProcessInfo.h"

namespace rv::app {
namespace {

namespace fs = std::filesystem;

// Reads raw bytes; a file that cannot be opened comes back as an empty string.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The built game started on a cache folder of its own. `timeout` turns a
// start that would hang into a failed one, not a stuck suite.
struct HostileCache : ::testing::Test {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders.
    fs::path dir =
        fs::temp_directory_path() / ("ravelin-cache-" + std::to_string(ProcessId()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path cache = dir / "cache" / "ravelin";
    HostileCache() { fs::create_directories(cache); }
    ~HostileCache() override {
        // The error_code overload does not throw on a failed removal, which in a destructor would
        // end the whole test program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    int Run(const std::string& args, std::string* err = nullptr) {
        const fs::path errFile = dir / "stderr";
        // Paths are quoted against spaces, while args stays bare so that the shell splits it into
        // several options.
        const int code = RunShellCommand("XDG_CACHE_HOME='" + (dir / "cache").string() + "' timeout 60 '" +
                                         RAVELIN_BINARY + "' --headless --prefs '" + (dir / "p.db").string() +
                                         "' " + args + " >/dev/null 2>'" + errFile.string() + "'");
        if (err) *err = Slurp(errFile);
        return code;
    }
};

TEST_F(HostileCache, AStartGoesOnWhateverLiesWhereTheMapsChecksAreKept) {
    const fs::path entry = cache / "maps-checked";
    // Opening a FIFO nobody writes to blocks, /dev/zero has no end, and reading a line from the
    // big file would run through all 3 GB.
    const std::vector<std::pair<std::string, std::function<void()>>> plants = {
        {"a FIFO", [&] { RunShellCommand("mkfifo '" + entry.string() + "'"); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", entry); }},
        {"a 3 GB file without a newline",
         [&] { std::ofstream(entry) << "x", fs::resize_file(entry, 3ull << 30); }},
    };
    for (const auto& [name, plant] : plants) {
        // Clears what the last round left, as mkfifo and create_symlink fail on a name already
        // taken. Removing a link leaves its target alone.
        fs::remove(entry);
        plant();
        std::string err;
        EXPECT_EQ(Run("--frames 3", &err), 0) << name << ": " << err;
        // symlink_status looks at the entry itself; fs::status would follow a link left in place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry))) << name << ": made again as a file";
        EXPECT_LT(fs::file_size(entry), 1000u) << name;
    }
}

// The maps are checked again unless the entry is the one this game wrote
// for these very maps: one kept from good maps, or a line naming the maps'
// digest, lets no broken map through.
TEST_F(HostileCache, NoEntryLetsAMapThatFailsItsChecksStart) {
    fs::copy(RAVELIN_SOURCE_DIR "/content", dir / "content", fs::copy_options::recursive);
    const std::string content = "--content '" + (dir / "content").string() + "' ";
    // A good run first, so that the game itself writes an entry for the unbroken maps.
    ASSERT_EQ(Run(content + "--frames 2"), 0);
    const fs::path entry = cache / "maps-checked";
    ASSERT_TRUE(fs::exists(entry));
    const std::string goodEntry = Slurp(entry);

    const fs::path map = dir / "content" / "maps" / "map0.json";
    auto document = nlohmann::json::parse(Slurp(map));
    auto& spots = document["rewardSpots"];
    // Keeps the first nine spots, the number the error below must report. The map needs at least
    // nine for begin() + 9 to be valid.
    spots.erase(spots.begin() + 9, spots.end());
    std::ofstream(map, std::ios::trunc) << document.dump(2);

    for (const std::string& planted : {goodEntry, std::string("ravelin maps checked 0123456789abcdef\n")}) {
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << planted;
        std::string err;
        EXPECT_NE(Run(content + "--frames 2", &err), 0);
        // The path and message prove that the map check refused the start, and not a timeout or
        // another failure.
        EXPECT_NE(err.find(map.string() + ": $.rewardSpots: has 9 places"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace rv::app
