#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/PictureRegistry.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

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
    red.Set(0, 0, {0, 255, 0, 128});
    ASSERT_TRUE(PictureRegistry::SavePng((folder.path / "spr_Red.png").string(), red));
    std::ofstream(folder.path / "spr_Broken.png") << "this is not a png";
    std::ofstream(folder.path / "notes.txt") << "ignored";

    PictureRegistry registry;
    registry.Define("spr_Red", [] { return Bitmap(1, 1); });  // a file replaces the drawing
    LogCapture log;
    EXPECT_EQ(registry.LoadFolder(folder.path.string()), 1);
    EXPECT_TRUE(log.Contains("spr_Broken.png"));
    EXPECT_FALSE(registry.Has("spr_Broken"));
    EXPECT_FALSE(registry.Has("notes"));
    const Picture* loaded = registry.Find("spr_Red");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->pixels.Width(), 5);
    EXPECT_EQ(loaded->pixels.At(0, 0), glm::u8vec4(0, 255, 0, 128));
    EXPECT_EQ(loaded->pixels.At(4, 3), glm::u8vec4(255, 0, 0, 255));

    EXPECT_EQ(registry.LoadFolder((folder.path / "missing").string()), 0);
}

}  // namespace
}  // namespace rv
