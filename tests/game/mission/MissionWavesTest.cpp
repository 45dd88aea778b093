/*
 * Drives MissionWaves directly, without a world or scene: a wave is started, its kills are counted
 * and its spawning is finished before the next one starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/mission/MissionWaves.h"

namespace game::test {
namespace {

TEST(MissionWaves, AWaveIsWipedAtItsSizeAndTheNextCountStartsAfresh) {
    MissionWaves w;
    w.Waves() = {2, 3};
    ASSERT_TRUE(w.StartNextWave());
    EXPECT_EQ(w.WaveSize(), 2);
    EXPECT_FALSE(w.CountWaveKill());
    EXPECT_TRUE(w.CountWaveKill());
    w.FinishWaveSpawning();
    ASSERT_TRUE(w.StartNextWave());
    EXPECT_EQ(w.WaveSize(), 3);
    EXPECT_FALSE(w.CountWaveKill());
    EXPECT_FALSE(w.CountWaveKill());
    EXPECT_TRUE(w.CountWaveKill());
    w.FinishWaveSpawning();
    // Two sizes were given, so a third start is refused and the index rests at 2, one past the
    // last wave.
    EXPECT_FALSE(w.StartNextWave()) << "every wave has come";
    EXPECT_EQ(w.WaveIndex(), 2);
}

TEST(MissionWaves, TheLevelIsClearedWhenTheKillsReachItsCount) {
    MissionWaves w;
    w.SetLevelEnemies(2);
    w.CountKill();
    EXPECT_FALSE(w.AllKilled());
    w.CountKill();
    EXPECT_TRUE(w.AllKilled());
    EXPECT_EQ(w.Kills(), 2);
}

TEST(MissionWaves, DeathSoundsAreBatchedByTheirCount) {
    MissionWaves w;
    std::vector<bool> heard;
    // With batches of three, the third and sixth deaths answer true and the seventh begins a new
    // batch.
    for (int i = 0; i < 7; ++i) heard.push_back(w.NoteDeathForSound(3));
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true, false, false, true, false}));
}

}  // namespace
}  // namespace game::test
