/*
 * Checks where a ClipRegistry gets its sounds and which source wins. WAV files from a folder come
 * first, stock sounds fill the gaps, either made at once or promised and made on first use, and a
 * StockClipCache on disk keeps made sounds for later runs. The tests write real files into a
 * temporary folder, damage some of them, and compare what the registry hands out with samples made
 * directly. LoadFolder runs before the stock sounds are added or promised in the tests that use
 * both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/ClipRegistry.h"
#include "engine/audio/StockSounds.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/ChildProcess.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

struct SoundsFolder : ::testing::Test {
    // The running test's name is part of the path, so different tests of this fixture can run side
    // by side in separate processes without deleting each other's files.
    fs::path dir =
        fs::temp_directory_path() /
        ("ravelin-sounds-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    SoundsFolder() {
        // A run that was cut off never reached the destructor, so leftovers are removed before the
        // folder is made anew.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SoundsFolder() override { fs::remove_all(dir); }

    // Builds a square wave of plus and minus 0.25 that changes sign every 25 samples. The index
    // counts samples, not frames, so 300 stereo frames give 600 values.
    static AudioClip Tone(std::string name, size_t frames, int channels = 1, int rate = 22050) {
        AudioClip clip{std::move(name), rate, channels, {}};
        for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i)
            clip.samples.push_back(((i % 50) < 25 ? 0.25f : -0.25f));
        return clip;
    }
    void Write(const AudioClip& clip) {
        std::string error;
        // A failed ASSERT returns only from this helper; the test that called it carries on with
        // the failure recorded.
        ASSERT_TRUE(SaveWav(clip, dir / (clip.name + ".wav"), &error)) << error;
    }
};

TEST_F(SoundsFolder, AWavFileComesBackAsItWasWritten) {
    const AudioClip stereo = Tone("stereo", 300, 2, 48000);
    Write(stereo);
    std::string error;
    const auto loaded = LoadWav(dir / "stereo.wav", &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->name, "stereo");
    EXPECT_EQ(loaded->sampleRate, 48000);
    EXPECT_EQ(loaded->channels, 2);
    ASSERT_EQ(loaded->samples.size(), stereo.samples.size());
    // One step of a signed 16-bit sample is about 1/32767, so a value may come back rounded by one
    // step but no further off.
    for (size_t i = 0; i < stereo.samples.size(); ++i)
        EXPECT_NEAR(loaded->samples[i], stereo.samples[i], 1.0f / 32767.0f);
}

TEST_F(SoundsFolder, FilesReplaceStockSoundsAndBadFilesFallBackWithOneLineEach) {
    Write(Tone(std::string(clips::Coins), 2205));  // 0.1 s at 22050 Hz
    Write(Tone("sfx_Extra", 100));
    { std::ofstream(dir / (std::string(clips::Pickup) + ".wav")) << "not a wave file at all"; }
    { std::ofstream(dir / "readme.txt") << "ignored"; }
    LogCapture log;
    ClipRegistry clips;
    // The folder holds four files, but the count covers only the clips that loaded: Coins and
    // sfx_Extra. The broken Pickup is reported and the text file is passed over.
    EXPECT_EQ(clips.LoadFolder(dir), 2);
    EXPECT_EQ(log.Count("sfx_Pickup.wav"), 1);
    EXPECT_TRUE(log.Contains("built-in sound is used instead"));
    EXPECT_NEAR(clips.Find(clips::Coins)->Seconds(), 0.1f, 1e-3f);
    EXPECT_FALSE(clips.Has("readme"));

    // Making the stock set keeps the file's coins and fills in the rest.
    const int made = clips.AddStockSounds();
    // One fewer than the whole stock set, because Coins is already there from its file. Pickup is
    // among those made, since its file did not load.
    EXPECT_EQ(made, static_cast<int>(StockSounds().size()) - 1);
    EXPECT_NEAR(clips.Find(clips::Coins)->Seconds(), 0.1f, 1e-3f);
    EXPECT_TRUE(clips.Has(clips::Pickup));
    EXPECT_TRUE(clips.Has("sfx_Extra"));
    // Coins and Pickup each take up a stock name, so sfx_Extra is the only clip beyond the stock
    // set.
    EXPECT_EQ(clips.Size(), StockSounds().size() + 1);
}

TEST_F(SoundsFolder, AMissingFolderOrFileIsNotFatal) {
    ClipRegistry clips;
    EXPECT_EQ(clips.LoadFolder(dir / "nowhere"), 0);
    std::string error;
    EXPECT_FALSE(LoadWav(dir / "nowhere.wav", &error));
    EXPECT_NE(error.find("nowhere.wav"), std::string::npos);
    // SaveWav does not create the missing parent folder; it returns false and gives the reason in
    // error.
    EXPECT_FALSE(SaveWav(Tone("x", 10), dir / "nowhere" / "x.wav", &error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos);
}

TEST_F(SoundsFolder, PromisedStockSoundsAreMadeOnFirstUseAndKeptInTheCache) {
    const StockSound* click = FindStockSound(clips::ButtonClick);
    ASSERT_NE(click, nullptr);
    // Made without registry or cache, these samples are the reference for every way of getting the
    // same sound below.
    const AudioClip fresh = MakeStockClip(*click);

    ClipRegistry first;
    EXPECT_EQ(first.PromiseStockSounds(StockClipCache(dir)), static_cast<int>(StockSounds().size()));
    // A promised sound already counts as present, and its length is known from the stock table
    // before any sample is made.
    EXPECT_TRUE(first.Has(clips::ButtonClick));
    EXPECT_FLOAT_EQ(first.Seconds(clips::MusicMenu), FindStockSound(clips::MusicMenu)->seconds);
    EXPECT_TRUE(fs::is_empty(dir)) << "nothing is made before it is asked for";
    const AudioClip* made = first.Find(clips::ButtonClick);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->samples, fresh.samples);
    // The Find above did two things: it made the samples and it wrote them to the cache. The
    // damage cases below all work on this entry.
    const fs::path entry = StockClipCache(dir).EntryPath(*click);
    ASSERT_TRUE(fs::exists(entry));
    // After a release the test asks the registry again instead of using the pointer from the
    // earlier Find.
    first.Release(clips::ButtonClick);
    EXPECT_TRUE(first.Has(clips::ButtonClick)) << "a released sound is promised again";
    ASSERT_NE(first.Find(clips::ButtonClick), nullptr);
    EXPECT_EQ(first.Find(clips::ButtonClick)->samples, fresh.samples);

    // A later run reads the same samples back; a damaged entry is made again.
    const std::vector<std::pair<std::string, std::function<void()>>> damage = {
        {"whole", [] {}},
        {"cut short", [&] { fs::resize_file(entry, fs::file_size(entry) - 7); }},
        {"one sample changed",
         [&] {
             // Opening for both reading and writing keeps the content, where writing alone would
             // empty the file. The length stays the same, so a check of the size alone could not
             // notice this damage.
             std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(-3, std::ios::end);
             f.put('\x5a');
         }},
        {"not a clip at all", [&] { std::ofstream(entry, std::ios::trunc) << "RIFF"; }},
        // A start used to wait for ever on a FIFO and fill the memory from /dev/zero.
        {"a FIFO", [&] { fs::remove(entry), RunShellCommand("mkfifo '" + entry.string() + "'"); }},
        {"a link to /dev/zero", [&] { fs::remove(entry), fs::create_symlink("/dev/zero", entry); }},
        {"larger than any clip", [&] { fs::resize_file(entry, 3ull << 30); }},
    };
    // Each turn harms the entry, then has a new registry mend it, so the next kind of damage
    // starts from a whole file again. The untouched case comes first and shows that a good entry
    // is accepted. The FIFO and link cases remove the entry beforehand, because neither can be
    // created over an existing path.
    for (const auto& [name, harm] : damage) {
        harm();
        const StockClipCache cache(dir);
        // Load has to be tried before the registry's Find, which would replace a bad entry and
        // hide the result.
        EXPECT_EQ(cache.Load(*click).has_value(), name == "whole") << name;
        ClipRegistry later;
        later.PromiseStockSounds(cache);
        const AudioClip* again = later.Find(clips::ButtonClick);
        ASSERT_NE(again, nullptr) << name;
        EXPECT_EQ(again->samples, fresh.samples) << name;
        // The remade sound has also taken the entry's place on disk, even where a FIFO or a link
        // stood there.
        EXPECT_TRUE(cache.Load(*click).has_value()) << name << ": the entry is whole again";
    }
}

// The jobs another thread runs while the first screen shows.
TEST_F(SoundsFolder, CacheJobsMakeThePromisedSoundsTheCacheLacks) {
    ClipRegistry uncached;
    uncached.PromiseStockSounds(StockClipCache());
    EXPECT_TRUE(uncached.CacheJobs({std::string(clips::ButtonClick)}).empty()) << "no cache, nothing to fill";

    const AudioClip file = Tone(std::string(clips::Coins), 100);
    Write(file);
    ClipRegistry registry;
    registry.LoadFolder(dir);
    const fs::path cacheDir = dir / "cache";
    registry.PromiseStockSounds(StockClipCache(cacheDir));
    // Asking for Popup makes it now. Of the four names passed below, Coins came from a file and
    // the last is unknown, which leaves only ButtonClick still to be made.
    ASSERT_NE(registry.Find(clips::Popup), nullptr);
    auto jobs = registry.CacheJobs({std::string(clips::ButtonClick), std::string(clips::Coins),
                                    std::string(clips::Popup), "sfx_NoSuchSound"});
    EXPECT_EQ(jobs.size(), 1u) << "a file, a made sound and an unknown name need no job";
    // The jobs run on the test's own thread, so their results can be read straight afterwards.
    for (auto& job : jobs) job();
    const StockClipCache cache(cacheDir);
    const StockSound* click = FindStockSound(clips::ButtonClick);
    ASSERT_TRUE(cache.Load(*click));
    EXPECT_EQ(cache.Load(*click)->samples, MakeStockClip(*click).samples);
    // Remembered so that a second round of jobs can be seen to leave the file alone: a rewrite
    // would normally move this time.
    const auto written = fs::last_write_time(cache.EntryPath(*click));
    for (auto& job : registry.CacheJobs({std::string(clips::ButtonClick)})) job();
    EXPECT_EQ(fs::last_write_time(cache.EntryPath(*click)), written) << "an entry already there is kept";
}

TEST_F(SoundsFolder, AFileStillWinsOverAPromisedStockSound) {
    Write(Tone(std::string(clips::Coins), 100));
    ClipRegistry clips;
    clips.LoadFolder(dir);
    clips.PromiseStockSounds(StockClipCache());
    ASSERT_NE(clips.Find(clips::Coins), nullptr);
    EXPECT_EQ(clips.Find(clips::Coins)->Frames(), 100u);
    // The promise for Coins neither replaced the file's clip nor added a second one, so the size
    // is just that of the stock set.
    EXPECT_EQ(clips.Size(), StockSounds().size());
}

}  // namespace
}  // namespace rv
