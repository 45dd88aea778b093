/*
 * Tests the stored settings and balances behind GameConfiguration: the values written on a first
 * run, the static accessors, the button click and two game copies sharing one store. The accessors
 * take no store and act on whichever one a ScopedPrefs has made current, so every test that uses
 * them sets one up first. The fixture supplies a store that records writes and a sound device that
 * records plays, and CreateConfiguration then builds the object under test in the world. The last
 * test leaves the fixture out and uses two SQLite stores on one file.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/audio/AudioBackend.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

// Notes every write, in order, as key=value.
class RecordingStore : public rv::MemoryPrefsStore {
  public:
    std::vector<std::string> writes;

  protected:
    // The text is made before the value is moved on to the base class, as a moved-from value could
    // no longer be formatted.
    void Write(std::string_view key, rv::PrefValue value) override {
        writes.push_back(std::string(key) + "=" + rv::FormatPrefValue(value));
        MemoryPrefsStore::Write(key, std::move(value));
    }
};

// A world with a recording sound device and a store of its own; the
// configuration object is built the way the first scene builds it.
struct GameConfigurationTest : ::testing::Test, rv::test::HeadlessWorld {
    // Declared before `current`, which refers to it and so has to be destroyed first.
    RecordingStore store;
    rv::ScopedPrefs current{store};
    // The world owns the device. This reference is good until EndWorld.
    rv::NullAudioBackend& audio = world.AddSubsystem(std::make_unique<rv::NullAudioBackend>(&world));

    // The world is told not to bring a memory store, because the fixture has its own. Carried
    // values are cleared here and again in the destructor, so a test neither inherits them nor
    // leaves them behind.
    GameConfigurationTest() : HeadlessWorld({.seed = 1, .scene = nullptr, .memoryStore = false}) {
        GameConfiguration::ClearCarriedValues();
        world.CreateObject("listener").Add<rv::AudioListener>();
    }
    // The world belongs to a base class, and C++ destroys bases after members. Without the
    // explicit EndWorld the store would be gone while objects in the world could still use it.
    ~GameConfigurationTest() override {
        // The world goes before the store its objects use.
        EndWorld();
        GameConfiguration::ClearCarriedValues();
    }

    // The click child is made before the component is added, because GameConfiguration looks for
    // its AudioSource on the first child. The batch keeps the whole build together.
    rv::SceneObject& CreateConfiguration(bool withClick = true) {
        world.BeginBatch();
        rv::SceneObject& config = world.CreateObject("GameConfiguration");
        if (withClick) config.CreateChild("click").Add<rv::AudioSource>().clip = "sfx_ButtonClick";
        config.Add<GameConfiguration>();
        world.EndBatch();
        return config;
    }
};

TEST_F(GameConfigurationTest, AFreshStoreGetsTheSeventeenFirstRunValuesInOrder) {
    CreateConfiguration();
    const std::vector<std::string> expected{
        "coin=1500",
        "grenadeCount=5",
        "medicalKit=2",
        "selectedLevel=1",
        "Default=1",
        "playerName=Player",
        "Junior Agent=1",
        "selectedWeapon=1",
        "gameSelectedPlayerAvatar=0",
        "music=1",
        "sound=1",
        "quality=1",
        "Pistol=1",
        "MP-5=1",
        "perksPoints=0",
        "totalPerkPoints=100",
        "playerLevel=1",
    };
    // Comparing the vectors checks the order and the number of writes as well as the values.
    EXPECT_EQ(store.writes, expected);
    // Seventeen entries from seventeen writes means that no key was written twice.
    EXPECT_EQ(store.Entries().size(), 17u);
    EXPECT_EQ(store.GetText("playerName"), "Player");
}

TEST_F(GameConfigurationTest, AStoreMarkedDefaultIsNeverTouchedAgain) {
    store.SetInt("Default", 1);
    store.SetInt("coin", 0);
    // Drops the two writes of the setup, so that what remains would come from the configuration
    // object.
    store.writes.clear();
    CreateConfiguration();
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameGoldKey), 0);
    // A coin balance of 0 is a real balance, not a missing one. A repeated first run would set it
    // to 1500 and add fifteen more keys.
    EXPECT_EQ(store.Entries().size(), 2u);
}

TEST_F(GameConfigurationTest, AccessorsActOnTheCurrentStore) {
    using GC = GameConfiguration;
    // SetVariableIntegerGameValue adds to what is stored, and an absent key counts as 0, so this
    // gives 5.
    GC::SetVariableIntegerGameValue("absent", 5);
    EXPECT_EQ(GC::GetGameIntegerGameValue("absent"), 5);
    GC::SetintegerGameValue("zero", 0);
    // A balance may go below zero: 0 and -1 give -1, with no floor at 0.
    GC::SetVariableIntegerGameValue("zero", -1);
    EXPECT_EQ(GC::GetGameIntegerGameValue("zero"), -1);

    // Cash and gold are one balance.
    GC::SetintegerGameValue(GC::gameGoldKey, 1500);
    // Written under the cash key and read under the gold key: 1500 - 100 = 1400.
    GC::SetVariableIntegerGameValue(GC::gameCashKey, -100);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), 1400);

    // A huge reward must not turn a balance negative.
    GC::SetintegerGameValue(GC::gameGoldKey, INT_MAX - 10);
    // The true sum is 90 above INT_MAX. Adding plain ints would overflow, which is undefined in
    // C++, so the result has to stop at the limit.
    GC::SetVariableIntegerGameValue(GC::gameGoldKey, 100);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), INT_MAX);

    GC::SetFloatGameValue(GC::gameSensitivityKey, 0.75f);
    GC::SetStringGameKeyValue(GC::gamePlayerNameKey, "Ravi");
    // 0.75 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(GC::GetFloatGameKeyValue(GC::gameSensitivityKey), 0.75f);
    EXPECT_EQ(GC::GetStringGameKeyValue(GC::gamePlayerNameKey), "Ravi");
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gamePlayerNameKey), 0);    // text read as an integer
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameTotalTDMMatches), 0);  // never written
}

TEST_F(GameConfigurationTest, TheClickPlaysOnlyWithSoundOnAndItsSourceAlive) {
    rv::SceneObject& config = CreateConfiguration();
    // Just the value 1 means on. The cases 2 and -1 rule out a test for non-zero.
    const std::vector<std::pair<int, int>> soundToPlays{{1, 1}, {0, 0}, {2, 0}, {-1, 0}};
    for (auto [sound, plays] : soundToPlays) {
        audio.ClearHistory();
        GameConfiguration::SetintegerGameValue(GameConfiguration::gameSoundKey, sound);
        GameConfiguration::PlayButtonSound();
        EXPECT_EQ(audio.CountPlays("sfx_ButtonClick", true), plays) << "sound=" << sound;
    }
    // Sound is switched on again, because the loop ended with -1 and would keep the click silent
    // whatever happened to its source.
    GameConfiguration::SetintegerGameValue(GameConfiguration::gameSoundKey, 1);
    config.Child(0)->Destroy();
    // A frame is run so that the destruction has taken effect before the click is asked for.
    world.Frame(0.02f);
    audio.ClearHistory();
    GameConfiguration::PlayButtonSound();
    EXPECT_TRUE(audio.History().empty());
}

TEST_F(GameConfigurationTest, WithoutAClickSourceItSaysSoOnceAndStaysSilent) {
    // Capturing starts before the object is built, since the message is expected from its
    // creation.
    rv::LogCapture log;
    CreateConfiguration(/*withClick=*/false);
    EXPECT_EQ(log.Count("AudioSource on its first child"), 1);
    GameConfiguration::PlayButtonSound();
    EXPECT_TRUE(audio.History().empty());
    EXPECT_EQ(store.GetInt("Default"), 1);  // the first run still happened
}

TEST_F(GameConfigurationTest, ItsObjectSurvivesSceneLoads) {
    world.RegisterScene("A", 0, [this](rv::World&) { CreateConfiguration(); });
    // Scene B builds nothing, so an object found after it is loaded must have come from scene A.
    world.RegisterScene("B", 1, [](rv::World&) {});
    world.LoadSceneNow("A");
    world.LoadSceneNow("B");
    ASSERT_NE(world.FindObject("GameConfiguration"), nullptr);
    GameConfiguration::PlayButtonSound();
    EXPECT_EQ(audio.CountPlays("sfx_ButtonClick"), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using GC = GameConfiguration;

// Two copies of the game on one store file, each with its own menu: what one
// hands its mission must not change under the other, and both copies' kills
// and gold count.
TEST(GameConfigurationHandOver, ASecondCopysChoiceLeavesThisCopysMissionAsItStoredIt) {
    // Declared before the stores, so the folder is removed after both have closed their file.
    rv::test::TempDir dir;
    const std::string path = dir.File("prefs.db");
    auto first = rv::SqlitePrefsStore::Open(path);
    auto second = rv::SqlitePrefsStore::Open(path);
    ASSERT_TRUE(first && second);
    // Both stores are marked before anything is written through them.
    GC::KeepHandOverOwn(*first);
    GC::KeepHandOverOwn(*second);
    // The store is current for the length of one call. Mode, level, map and reward are set
    // outright, while kills and gold are added to.
    const auto choose = [](rv::PrefsStore& store, int mode, int level, int map) {
        rv::ScopedPrefs current(store);
        GC::SetintegerGameValue(GC::gameModeKey, mode);
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, level);
        GC::SetintegerGameValue(GC::gameSelectedEnvironment, map);
        GC::SetintegerGameValue(GC::gameLevelMinimumReward, 100 * level);
        GC::SetVariableIntegerGameValue(GC::gameKillsKey, 1);
        GC::SetVariableIntegerGameValue(GC::gameGoldKey, 10);
        EXPECT_TRUE(store.Commit());
    };
    choose(*first, 1, 3, 0);
    choose(*second, 0, 7, 2);
    // Read through the first store after the second has committed its own choice. Mode 1, level 3,
    // map 0 and reward 100 * 3 = 300 must be the first copy's, but the totals are 1 + 1 kills and
    // 10 + 10 gold. A total written as a plain value would lose one copy's share.
    rv::ScopedPrefs current(*first);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameModeKey), 1);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey), 3);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment), 0);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameLevelMinimumReward), 300);
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameKillsKey), 2) << "both copies' kills";
    EXPECT_EQ(GC::GetGameIntegerGameValue(GC::gameGoldKey), 20) << "and gold";
}

}  // namespace
}  // namespace game
