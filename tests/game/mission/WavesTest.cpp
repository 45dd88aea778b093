/*
 * Checks how a mission divides its enemies into waves, when it spawns them, and how reported kills
 * move it along to the next wave, the boss and the end. The fixture's spawner records each request
 * with its template name, attributes and time, so no real enemy has to fight or die. Kills are
 * reported by calling SetEnemiesKilledCount directly, and Step lets the delays run out. Wave sizes
 * are random, so the tests compare sums and bounds, or read the drawn sizes back from Waves.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/ui/Text.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace game::test {
namespace {

// An empty list adds up to 0, which is what the sweep below expects for a mission of no enemies.
int Sum(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

TEST(InitEnemyWaves, SizesAlwaysAddUpAndStayWithinTheBounds) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(3)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    struct Bounds {
        int min, max;
    };
    // The upper bound is exclusive: {1, 4} allows waves of 1 to 3, and {2, 5} waves of 2 to 4.
    for (Bounds b : {Bounds{1, 4}, Bounds{2, 5}}) {
        c.Waves().SetBounds(b.min, b.max);
        for (int n = 0; n <= 60; ++n) {
            for (int repeat = 0; repeat < 5; ++repeat) {
                std::vector<int> waves;
                c.InitEnemyWaves(waves, n);
                ASSERT_EQ(Sum(waves), n) << "n " << n;
                // Smaller counts are held to the sum alone. The lower limit checked is 1 and not
                // b.min, because the last wave takes what is left: with {2, 5} and five enemies, a
                // first wave of 4 leaves 1.
                if (n >= b.max && n > b.min)
                    for (int size : waves) {
                        EXPECT_GE(size, 1);
                        EXPECT_LT(size, b.max);
                    }
            }
        }
    }
}

TEST(InitEnemyWaves, Level12WithTwoEnemiesIsOneWaveOfTwo) {
    MissionFixture f;
    // Level 12 can only be played if the mode has twelve levels, so the same one is repeated.
    std::vector<Level> levels(12, MissionFixture::Shooting(2));
    f.SetLevels(1, levels);
    f.Play(1, 12);
    // The level sets its wave bounds a second in, so they can't be read before this step.
    f.Step(1.1f);
    EXPECT_EQ(f.s.controller->Waves().MinSize(), 2);
    EXPECT_EQ(f.s.controller->Waves().MaxSize(), 5);
    EXPECT_EQ(f.s.controller->Waves().Waves(), std::vector<int>{2});
}

TEST(SpawnEnemyWave, WavesFollowEachOtherAsTheyAreWipedOut) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(10)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    EXPECT_EQ(f.s.kills->text, "0/10");
    // Covers the delay before the first wave as well as the gaps between its enemies, so the whole
    // wave is on record when it is counted.
    f.Step(3.0f);
    ASSERT_FALSE(c.Waves().Waves().empty());
    EXPECT_EQ(Sum(c.Waves().Waves()), 10);
    const int first = c.Waves().Waves()[0];
    EXPECT_EQ(static_cast<int>(f.s.spawner->spawned.size()), first);
    for (const auto& e : f.s.spawner->spawned) {
        EXPECT_EQ(e.templateName, "Enemy");
        EXPECT_EQ(e.attributes.type, EnemyType::None);
        EXPECT_FLOAT_EQ(e.attributes.hitPoints, 100.0f);
        EXPECT_FLOAT_EQ(e.attributes.damage, 2.0f);
        EXPECT_EQ(e.attributes.wayPointCount, e.attributes.behaviour == EnemyBehaviour::Patrol ? 4 : 0);
        EXPECT_EQ(e.attributes.genericShooterController, "shooter");
    }
    for (int i = 0; i < first; ++i) c.SetEnemiesKilledCount();
    f.Step(3.0f);
    // The record keeps enemies already reported killed, so the total is both waves together. A
    // second entry exists because waves at this level hold at most 3, and ten enemies need at
    // least four of them.
    EXPECT_EQ(static_cast<int>(f.s.spawner->spawned.size()), first + c.Waves().Waves()[1]);
    EXPECT_EQ(f.s.kills->text, std::to_string(first) + "/10");
}

TEST(SetEnemiesKilledCount, BossLevelOfSevenSpawnsTheBossAfterTheSixthKill) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Boss(7)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    f.Step(1.1f);
    // The boss is left out of the waves: seven enemies make six in waves plus one boss.
    EXPECT_EQ(Sum(c.Waves().Waves()), 6);
    int killed = 0;
    while (killed < 6) {
        // A kill is reported only once more enemies have spawned than have died, as a wave may
        // still be on its way. The assertion after it stops the test if none came within 5 s.
        f.StepUntil([&] { return static_cast<int>(f.s.spawner->spawned.size()) > killed; }, 5.0f);
        ASSERT_GT(static_cast<int>(f.s.spawner->spawned.size()), killed);
        ASSERT_EQ(f.s.spawner->CountOf("Boss"), 0) << "boss before the sixth kill";
        c.SetEnemiesKilledCount();
        ++killed;
    }
    // No step lies between the sixth report and this check, so the boss has to be spawned within
    // that call.
    ASSERT_EQ(f.s.spawner->CountOf("Boss"), 1);
    const auto& boss = f.s.spawner->spawned.back().attributes;
    EXPECT_FLOAT_EQ(boss.hitPoints, 300.0f);
    EXPECT_FLOAT_EQ(boss.damage, 10.0f);
    EXPECT_EQ(boss.behaviour, EnemyBehaviour::Hunt);
    EXPECT_FALSE(c.IsMissionOver());
    c.SetEnemiesKilledCount();
    EXPECT_EQ(c.Outcome(), MissionState::completed);
}

TEST(SpawnEnemyWave, GatlingMissionsDrawWaveEnemiesFromTheGunnersAndBossesFromTheBosses) {
    MissionFixture f;
    f.SetLevels(3, {MissionFixture::Boss(3)});
    f.Play(3, 1);
    f.Step(2.3f);
    // Boss(3) means two wave enemies and a boss, so two reports are enough to bring the boss out.
    for (int i = 0; i < 2; ++i) f.s.controller->SetEnemiesKilledCount();
    EXPECT_EQ(f.s.spawner->CountOf("Gunner"), 2);
    EXPECT_EQ(f.s.spawner->CountOf("Boss"), 1);
    EXPECT_EQ(f.s.spawner->CountOf("Enemy"), 0);
}

TEST(SpawnLevelEnemy, SniperLevelPlacesItsEnemiesInOrderAFifthOfASecondApart) {
    MissionFixture f;
    f.SetLevels(0, {MissionFixture::Sniper(3)});
    f.Play(0, 1);
    f.Step(2.0f);
    const auto& spawned = f.s.spawner->spawned;
    ASSERT_EQ(spawned.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(spawned[i].attributes.spawnPoint.position.x, static_cast<float>(i));
    // The tolerance is a little over one 0.02 s frame, since a spawn can only happen on a frame.
    EXPECT_NEAR(spawned[1].time - spawned[0].time, 0.2, 0.021);
    EXPECT_NEAR(spawned[0].time, 1.0, 0.05);
}

TEST(SetHeadShotCount, ASecondHeadshotDoesNotKeepTheIndicatorUp) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(5)});
    f.Play(1, 1);
    GamePlayController& c = *f.s.controller;
    c.SetHeadShotCount();
    EXPECT_TRUE(f.s.headShot->IsOn());
    f.Step(1.0f);
    c.SetHeadShotCount();
    // By now 2.04 s have passed since the first headshot but 1.04 s since the second. If the
    // second had restarted the timer, the indicator would still be up.
    f.Step(1.04f);
    EXPECT_FALSE(f.s.headShot->IsOn()) << "still up 2 s after the first headshot";
    EXPECT_EQ(c.Waves().HeadShots(), 2);
}

TEST(SetEnemiesKilledCount, EachReportPlaysTheDeathSoundAtOnceAndTheDownSoundHalfASecondLater) {
    MissionFixture f;
    f.SetLevels(1, {MissionFixture::Shooting(5)});
    f.Play(1, 1);
    f.s.controller->SetEnemiesKilledCount();
    EXPECT_EQ(f.audio->CountPlays("sfx_EnemyDeath"), 1);
    EXPECT_EQ(f.audio->CountPlays("sfx_EnemyDown"), 0);
    // Just past the half second, so the delayed sound has had its frame.
    f.Step(0.52f);
    EXPECT_EQ(f.audio->CountPlays("sfx_EnemyDown"), 1);
}

}  // namespace
}  // namespace game::test
