/*
 * Checks how PictureRegistry gets its pictures: painted by a function on first use, added
 * directly, loaded from a folder of PNG files, or read back from a PictureCache on disk. Counters
 * inside the painting functions show whether a picture was painted or came from somewhere else.
 * The cache tests build several registries over one folder, each standing for a new start of the
 * program, and change the build text, the entry file or the painter between them. An entry must be
 * used only when it is intact and belongs to that build and painter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/ChildProcess.h"
#include "engine/render/PictureRegistry.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// A folder named after the running test, so it can be created only inside one. Anything an earlier
// run left under that name is removed first, because old files would change what the tests count.
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() /
               ("rv_pictures_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

TEST(PictureRegistry, GeneratesAPictureOnceOnFirstUse) {
    PictureRegistry registry;
    int runs = 0;
    registry.Define("spr_Test", [&runs] {
        ++runs;
        return Bitmap(3, 2, {1, 2, 3, 255});
    });
    EXPECT_TRUE(registry.Has("spr_Test"));
    // Define only stores the function: the name is known already, but nothing has been painted.
    // The first Find paints, and the second returns the same object.
    EXPECT_EQ(runs, 0);
    const Picture* first = registry.Find("spr_Test");
    const Picture* again = registry.Find("spr_Test");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(first->pixels.Width(), 3);
    EXPECT_EQ(first->name, "spr_Test");
}

TEST(PictureRegistry, UnknownOrEmptyPicturesAreNullAndReportedOnce) {
    PictureRegistry registry;
    // A painter that returns an empty bitmap counts as having no picture. Asking twice for each
    // name shows that the null is repeated but the message is not.
    registry.Define("spr_Empty", [] { return Bitmap(); });
    LogCapture log;
    EXPECT_EQ(registry.Find("spr_Nowhere"), nullptr);
    EXPECT_EQ(registry.Find("spr_Nowhere"), nullptr);
    EXPECT_EQ(registry.Find("spr_Empty"), nullptr);
    EXPECT_EQ(registry.Find("spr_Empty"), nullptr);
    EXPECT_EQ(log.Count("spr_Nowhere"), 1);
    EXPECT_EQ(log.Count("spr_Empty"), 1);
}

TEST(PictureRegistry, NamesByPrefixAreSortedAndReplacingChangesTheRevision) {
    PictureRegistry registry;
    for (const char* n : {"spr_Flag_b", "spr_Avatar_1", "spr_Flag_a", "spr_Flag"})
        registry.Add(n, Bitmap(1, 1, {255, 255, 255, 255}));
    // The names were added out of order, so the sorting is the registry's work. The plain spr_Flag
    // lacks the final underscore of the prefix and is left out.
    EXPECT_EQ(registry.Names("spr_Flag_"), (std::vector<std::string>{"spr_Flag_a", "spr_Flag_b"}));
    EXPECT_EQ(registry.Names().size(), 4u);
    const uint64_t before = registry.Revision();
    registry.Add("spr_Flag_a", Bitmap(2, 2));
    EXPECT_NE(registry.Revision(), before);
    EXPECT_EQ(registry.Find("spr_Flag_a")->pixels.Width(), 2);
}

TEST(PictureRegistry, LoadsPngsFromAFolderAndSkipsBrokenFilesWithAMessage) {
    TempFolder folder;
    Bitmap red(5, 4, {255, 0, 0, 255});
    // One half-transparent green pixel in the corner shows that saving and loading keep alpha, and
    // that rows and columns are not swapped or flipped.
    red.Set(0, 0, {0, 255, 0, 128});
    ASSERT_TRUE(PictureRegistry::SavePng((folder.path / "spr_Red.png").string(), red));
    std::ofstream(folder.path / "spr_Broken.png") << "this is not a png";
    std::ofstream(folder.path / "notes.txt") << "ignored";

    PictureRegistry registry;
    registry.Define("spr_Red", [] { return Bitmap(1, 1); });  // a file replaces the drawing
    LogCapture log;
    // Only the good PNG counts. The broken one is logged and leaves no name behind, and the text
    // file is passed over.
    EXPECT_EQ(registry.LoadFolder(folder.path.string()), 1);
    EXPECT_TRUE(log.Contains("spr_Broken.png"));
    EXPECT_FALSE(registry.Has("spr_Broken"));
    EXPECT_FALSE(registry.Has("notes"));
    const Picture* loaded = registry.Find("spr_Red");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->pixels.Width(), 5);
    EXPECT_EQ(loaded->pixels.At(0, 0), glm::u8vec4(0, 255, 0, 128));
    // The last pixel of a 5 by 4 picture, so the whole area was read.
    EXPECT_EQ(loaded->pixels.At(4, 3), glm::u8vec4(255, 0, 0, 255));

    EXPECT_EQ(registry.LoadFolder((folder.path / "missing").string()), 0);
}

// A big painted picture is kept for the next run; a small one, a name painted
// another way, or a damaged entry is painted afresh.
TEST(PictureRegistry, KeepsBigPaintedPicturesForTheNextRun) {
    TempFolder folder;
    int paints = 0;
    const auto define = [&paints](PictureRegistry& registry) {
        registry.Define("spr_Big", [&paints] {
            ++paints;
            Bitmap b(300, 256, {10, 20, 30, 255});
            // Marking the very last pixel makes a cached copy that lost its end show up in the
            // comparison.
            b.Set(299, 255, {1, 2, 3, 4});
            return b;
        });
        registry.Define("spr_Small", [&paints] {
            ++paints;
            return Bitmap(16, 16, {255, 0, 0, 255});
        });
    };
    // Stands for one start of the program: a new registry with the same painters and a cache for
    // the given build. The pixels are returned as a copy, because the registry that owns the
    // picture ends with the call.
    const auto run = [&](const std::string& build) {
        PictureRegistry registry;
        define(registry);
        registry.KeepIn(PictureCache(folder.path, build));
        const Picture* big = registry.Find("spr_Big");
        EXPECT_TRUE(registry.Find("spr_Small"));
        return big ? big->pixels : Bitmap();
    };
    const Bitmap first = run("build 1");
    // Nothing is cached yet, so both pictures are painted. The next start adds one for the small
    // picture, making 3, and another build adds two, making 5.
    EXPECT_EQ(paints, 2);
    const Bitmap second = run("build 1");
    EXPECT_EQ(paints, 3) << "only the small one is painted again";
    ASSERT_EQ(second.Width(), 300);
    EXPECT_EQ(second.At(299, 255), glm::u8vec4(1, 2, 3, 4));
    EXPECT_TRUE(std::equal(first.Data(), first.Data() + first.ByteSize(), second.Data()));

    run("build 2");
    EXPECT_EQ(paints, 5) << "another build paints again";

    const PictureCache cache(folder.path, "build 2");
    const fs::path entry = cache.EntryPath("spr_Big");
    const std::vector<std::pair<std::string, std::function<void()>>> damage = {
        {"truncated", [&] { fs::resize_file(entry, fs::file_size(entry) - 1); }},
        {"flipped",
         [&] {
             // Opening for both reading and writing does not truncate the file, so one byte
             // changes while the length stays right. A check of the size alone would miss it.
             std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(100);
             f.put('\x7f');
         }},
        // A start used to wait for ever on a FIFO and fill the memory from /dev/zero.
        {"a FIFO", [&] { fs::remove(entry), RunShellCommand("mkfifo '" + entry.string() + "'"); }},
        {"a link to /dev/zero", [&] { fs::remove(entry), fs::create_symlink("/dev/zero", entry); }},
        {"larger than any picture", [&] { fs::resize_file(entry, 3ull << 30); }},
    };
    for (const auto& [name, harm] : damage) {
        SCOPED_TRACE(name);
        // Each kind of damage needs the intact entry that the previous pass wrote back, so the
        // order is paint, check, then harm again.
        ASSERT_TRUE(fs::exists(entry));
        harm();
        EXPECT_FALSE(cache.Load("spr_Big"));
        const int before = paints;
        EXPECT_EQ(run("build 2").At(0, 0), glm::u8vec4(10, 20, 30, 255));
        // One painting is for the damaged big picture and one for the small one, which is never
        // kept.
        EXPECT_EQ(paints, before + 2) << "a damaged entry is painted and written again";
        EXPECT_TRUE(cache.Load("spr_Big"));
    }

    // A name painted another way later is not taken for the first painter's picture.
    PictureRegistry registry;
    define(registry);
    // This replaces the painter under the same name, folder and build, while the entry on disk
    // still holds the first painter's pixels. Getting green back shows that the entry was not
    // used.
    registry.Define("spr_Big", [] { return Bitmap(300, 256, {0, 255, 0, 255}); });
    registry.KeepIn(PictureCache(folder.path, "build 2"));
    EXPECT_EQ(registry.Find("spr_Big")->pixels.At(0, 0), glm::u8vec4(0, 255, 0, 255));
}

// The jobs another thread runs while the first screen shows: what they
// store is what the next start reads instead of painting.
TEST(PictureRegistry, CacheJobsPaintOnlyWhatTheCacheWouldKeepAndLacks) {
    TempFolder folder;
    int paints = 0;
    PictureRegistry registry;
    const auto big = [&paints] {
        ++paints;
        return Bitmap(300, 256, {10, 20, 30, 255});
    };
    registry.Define("spr_Big", big);
    registry.Define("spr_Shown", big);
    registry.Define("spr_Small", [&paints] {
        ++paints;
        return Bitmap(16, 16, {255, 0, 0, 255});
    });
    // Added as a finished picture with no painter, so there is nothing a job could paint.
    registry.Add("spr_FromFile", Bitmap(300, 256, {0, 0, 0, 255}));
    EXPECT_TRUE(registry.CacheJobs({"spr_Big"}).empty()) << "no cache, nothing to fill";

    registry.KeepIn(PictureCache(folder.path, "build 1"));
    // Finding it paints it before the jobs are asked for. The counter is then reset, so that only
    // the jobs' own paintings are counted.
    ASSERT_TRUE(registry.Find("spr_Shown"));
    paints = 0;
    auto jobs = registry.CacheJobs({"spr_Big", "spr_Shown", "spr_Small", "spr_FromFile", "spr_Unknown"});
    // The two jobs are for spr_Big and spr_Small. The small one gets a job because its size is
    // known only once it is painted, and then it is not stored.
    EXPECT_EQ(jobs.size(), 2u) << "painted, shipped and unknown pictures need no job";
    for (auto& job : jobs) job();
    EXPECT_EQ(paints, 2);
    const PictureCache cache(folder.path, "build 1");
    EXPECT_TRUE(cache.Load("spr_Big"));
    EXPECT_FALSE(fs::exists(cache.EntryPath("spr_Small"))) << "too small to be worth a file";

    paints = 0;
    // This registry has not looked up spr_Big itself, so only the entry on disk can spare the
    // painting.
    for (auto& job : registry.CacheJobs({"spr_Big"})) job();
    EXPECT_EQ(paints, 0) << "an entry already there is not painted again";
    PictureRegistry next;
    next.Define("spr_Big", big);
    next.KeepIn(PictureCache(folder.path, "build 1"));
    ASSERT_TRUE(next.Find("spr_Big"));
    EXPECT_EQ(paints, 0) << "the next start reads what the job stored";
}

}  // namespace
}  // namespace rv
