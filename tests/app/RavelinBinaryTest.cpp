#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/platform/ChildProcess.h"
#include "engine/platform/ProcessInfo.h"

namespace rv::app {
namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the built game in its own folder, so parallel tests never share files.
struct RavelinBinary : ::testing::Test {
    fs::path dir =
        fs::temp_directory_path() / ("ravelin-app-" + std::to_string(rv::ProcessId()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    RavelinBinary() { fs::create_directories(dir); }
    ~RavelinBinary() override { fs::remove_all(dir); }

    // `wrapper` goes before the binary (a `timeout` that turns a hang into a failure).
    RunResult Run(const std::string& args, const std::string& wrapper = {}) {
        const fs::path out = dir / "stdout", err = dir / "stderr";
        const std::string command = wrapper + " '" + RAVELIN_BINARY + "' " + args + " >'" + out.string() +
                                    "' 2>'" + err.string() + "'";
        const int code = rv::RunShellCommand(command);
        return {code, Slurp(out), Slurp(err)};
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
};

// The first-run values, and the first-run scene's own clearing of
// fromGamePlay on its first frame.
const char* kFirstRunDump =
    "Default\tint\t1\n"
    "Junior Agent\tint\t1\n"
    "MP-5\tint\t1\n"
    "Pistol\tint\t1\n"
    "coin\tint\t1500\n"
    "fromGamePlay\tint\t0\n"
    "gameSelectedPlayerAvatar\tint\t0\n"
    "grenadeCount\tint\t5\n"
    "medicalKit\tint\t2\n"
    "music\tint\t1\n"
    "perksPoints\tint\t0\n"
    "playerLevel\tint\t1\n"
    "playerName\ttext\tPlayer\n"
    "quality\tint\t1\n"
    "selectedLevel\tint\t1\n"
    "selectedWeapon\tint\t1\n"
    "sound\tint\t1\n"
    "totalPerkPoints\tint\t100\n";

TEST_F(RavelinBinary, AFirstHeadlessStartWritesExactlyTheFirstRunValues) {
    const std::string prefs = Path("new.db");
    ASSERT_EQ(Run("--headless --prefs '" + prefs + "' --frames 5").exitCode, 0);
    // A second process reads the store, so the values must have reached the disk and not just the
    // first run's memory.
    const RunResult dump = Run("--prefs '" + prefs + "' --dump-prefs");
    EXPECT_EQ(dump.exitCode, 0);
    // The whole dump is compared, so an extra key, a lost key or another order fails as well as a
    // wrong value.
    EXPECT_EQ(dump.out, kFirstRunDump);
}

TEST_F(RavelinBinary, ARandomBytesStoreIsKeptAsideAndTheGameStartsFresh) {
    const std::string prefs = Path("prefs.db");
    std::string bytes(8192, '\0');
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 gen(3);
    for (auto& b : bytes) b = static_cast<char>(gen());
    std::ofstream(prefs, std::ios::binary) << bytes;

    const RunResult run = Run("--headless --prefs '" + prefs + "' --frames 5");
    EXPECT_EQ(run.exitCode, 0);
    // The old store must survive byte for byte under the new name, while the old name then holds a
    // fresh store.
    EXPECT_EQ(Slurp(prefs + ".damaged-1"), bytes);
    EXPECT_NE(run.err.find("kept it as " + prefs + ".damaged-1"), std::string::npos) << run.err;
    EXPECT_EQ(Run("--prefs '" + prefs + "' --dump-prefs").out, kFirstRunDump);
}

TEST_F(RavelinBinary, AutoplayAnswersTheFirstRunPromptAndTheAnswerIsKept) {
    const std::string prefs = Path("autoplay.db");
    const RunResult run = Run("--headless --prefs '" + prefs + "' --autoplay --fixed-dt 0.02 --seconds 8");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // firstTimePlayerName is not among the first-run values, so finding it here shows that the
    // prompt was answered. The lines are searched with their tabs and line ends, so a value of 10
    // could not pass for 1.
    const std::string dump = Run("--prefs '" + prefs + "' --dump-prefs").out;
    for (const char* line :
         {"playerName\ttext\tPlayer\n", "firstTimePlayerName\tint\t1\n", "fromGamePlay\tint\t0\n"})
        EXPECT_NE(dump.find(line), std::string::npos) << line << " missing from\n" << dump;
}

TEST_F(RavelinBinary, ValidateContentPassesOnTheShippedContentAndNamesTheFileOfAFault) {
    const RunResult good = Run("--validate-content --content '" RAVELIN_SOURCE_DIR "/content'");
    EXPECT_EQ(good.exitCode, 0) << good.err;
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(good.out.rfind("weapons 22", 0), 0u) << good.out;

    fs::copy(RAVELIN_SOURCE_DIR "/content", dir / "content", fs::copy_options::recursive);
    const fs::path weapons = dir / "content" / "weapons.json";
    auto document = nlohmann::json::parse(Slurp(weapons));
    // The price becomes a string of digits, so its type is wrong even though it still reads as a
    // number.
    document["weapons"][3]["purchasingAttributes"]["weaponPrice"] = "1500";
    std::ofstream(weapons) << document.dump(2);

    // The message must lead to the exact place: the file, the path inside it with the array index
    // 3, and the type expected against the type found.
    const std::string expected =
        weapons.string() +
        ": $.weapons[3].purchasingAttributes.weaponPrice: expected an integer, found a string";
    const RunResult bad = Run("--validate-content --content '" + (dir / "content").string() + "'");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find(expected), std::string::npos) << bad.err;

    // The same content stops a start, before any store is made.
    const RunResult start = Run("--headless --frames 1 --content '" + (dir / "content").string() +
                                "' --prefs '" + Path("p.db") + "'");
    EXPECT_NE(start.exitCode, 0);
    EXPECT_NE(start.err.find(expected), std::string::npos) << start.err;
    EXPECT_FALSE(fs::exists(Path("p.db")));
}

// A map the validator rejects stops every start with the validator's one
// message; a bot given a mission on it reports the mission as an error.
TEST_F(RavelinBinary, AnUnplayableMapStopsTheStartAndAnAutoplayMissionEndsInError) {
    fs::copy(RAVELIN_SOURCE_DIR "/content", dir / "content", fs::copy_options::recursive);
    const fs::path map = dir / "content" / "maps" / "map0.json";
    auto document = nlohmann::json::parse(Slurp(map));
    document["boxes"][0]["position"] = {1e30, 0.0, 0.0};
    std::ofstream(map) << document.dump(2);
    const std::string content = " --content '" + (dir / "content").string() + "'";

    const RunResult validate = Run("--validate-content" + content);
    EXPECT_NE(validate.exitCode, 0);
    const std::string message = validate.err.substr(0, validate.err.find('\n'));
    EXPECT_NE(message.find(map.string() + ": $.boxes[0].position: 'ground' at (1e+30, 0, 0)"),
              std::string::npos)
        << message;

    const RunResult start = Run("--headless --frames 5 --prefs '" + Path("p.db") + "'" + content);
    EXPECT_NE(start.exitCode, 0);
    EXPECT_EQ(start.err, validate.err) << "the same one message";

    // The checks end after the first screen is up: a run that goes on to
    // the menu, or names a map's scene, stops before either is built.
    for (const char* args : {"--fixed-dt 0.02 --autoplay --seconds 30", "--scene Gameplay0 --frames 5"}) {
        const RunResult late =
            Run(std::string("--headless --set timing=1 --prefs '") + Path("p.db") + "' " + args + content,
                "timeout 60");
        EXPECT_EQ(late.exitCode, 1) << args;
        EXPECT_NE(late.err.find(message), std::string::npos) << args << ": " << late.err;
        for (const char* scene : {"MainMenu built", "Gameplay0 built"})
            EXPECT_EQ(late.err.find(scene), std::string::npos) << args << ": " << late.err;
    }

    const RunResult mission =
        Run("--headless --mission assault:1@0 --autoplay --prefs '" + Path("m.db") + "'" + content);
    EXPECT_NE(mission.exitCode, 0);
    EXPECT_FALSE(fs::exists(Path("m.db"))) << "a mission on a failing map writes nothing";
    const auto line = nlohmann::json::parse(mission.out);
    EXPECT_EQ(line["outcome"], "error");
    EXPECT_NE(line["error"].get<std::string>().find("$.boxes[0]"), std::string::npos);
}

// Covers values too large for an int, a negative seed, and 1e9, which would fit an int but is
// still refused as a frame count. The store path is there for every run, but the command line
// alone must end it.
TEST_F(RavelinBinary, ANumberOutOfRangeOnTheCommandLineExitsTwoWithOneLine) {
    for (const char* args :
         {"--scene 99999999999999", "--seed -3", "--frames 1e9", "--mission assault:1@99999999999"}) {
        const RunResult run = Run(std::string("--headless --prefs '") + Path("p.db") + "' " + args);
        EXPECT_EQ(run.exitCode, 2) << args << ": " << run.err;
        // Counting line ends shows that the error is one finished line, with no usage text or
        // second message after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
    }
}

// The pause pose (it needs the drawn game, here offscreen) stops the game
// clock at about 2.5 s; the run still ends at its limit, with its picture.
TEST_F(RavelinBinary, ASecondsLimitEndsARunWhoseClockIsPaused) {
    const std::string picture = Path("paused.png");
    const RunResult run =
        Run("--fixed-dt 0.02 --mission assault:1@0 --set pose=pause --seconds 3.2 --prefs '" + Path("p.db") +
                "' --screenshot '" + picture + "'",
            // Mesa's drivers are unloaded before a leak check could name them; the
            // sanitizer build checks the game's own memory in every other test.
            "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 timeout 120");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("[Pose]"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(picture));
}

// Without a display the tour still leaves a picture of every screen it
// reports, drawn offscreen, rather than playing a demo mission instead.
TEST_F(RavelinBinary, WithoutADisplayTheTourDrawsAPictureOfEveryScreenOffscreen) {
    const std::string shots = Path("shots");
    const RunResult run =
        Run("--fixed-dt 0.02 --seed 3 --set window=640x360 --autoplay --tour"
            " --set leaderboardTestLink=http://127.0.0.1:9/ --prefs '" +
                Path("p.db") + "' --screenshot-dir '" + shots + "'",
            "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 "
            "timeout 600");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("drawing offscreen for the pictures"), std::string::npos) << run.err;
    int screens = 0;
    for (size_t at = run.out.find("{\"screen\":\""); at != std::string::npos;
         at = run.out.find("{\"screen\":\"", at + 1)) {
        const size_t from = at + 11, to = run.out.find('"', from);
        const std::string screen = run.out.substr(from, to - from);
        EXPECT_TRUE(fs::exists(shots + "/" + screen + ".png")) << screen;
        ++screens;
    }
    EXPECT_GE(screens, 10) << run.out;
    EXPECT_TRUE(fs::exists(shots + "/WeaponSelectionPopup.png"));
}

}  // namespace
}  // namespace rv::app
