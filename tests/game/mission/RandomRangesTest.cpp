#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "game/combat/FPSPlayer.h"
#include "game/mission/MissionComplete.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace game::test {
namespace {

using GC = GameConfiguration;

// A mission of `level` whose player has health.
struct RangeFixture : MissionFixture {
    FPSPlayer* player = nullptr;

    explicit RangeFixture(int level) {
        wire = [this](GamePlayController&) { player = &s.player->Add<FPSPlayer>(); };
        SetLevels(1, std::vector<Level>(static_cast<size_t>(level), Shooting(5)));
        Play(1, level);
        Step(1.1f);  // the level sets its wave bounds a second in
    }
};

// A draw seen once can lie anywhere in its range; only many draws show
// where the range ends. Each case is the outcome of one random draw, taken
// through the operation the game calls, and its smallest and largest values
// over enough draws must be the ends the rules give, exactly.
TEST(RandomRanges, ManyDrawsReachBothEndsAndNeverPass) {
    struct Case {
        const char* what;
        int level;
        int low, high;  // both included
        std::function<int(RangeFixture&)> draw;
    };
    const Case cases[] = {
        {"a medical kit's heal", 1, 20, 29,
         [](RangeFixture& f) {
             GC::SetintegerGameValue(GC::gameMedicalKit, 1);
             f.player->maximumHitPoints = 100.0f;
             f.player->hitPoints = 10.0f;
             f.s.controller->OnMedicalKit();
             return static_cast<int>(f.player->hitPoints) - 10;
         }},
        {"a floating damage number", 1, 13, 20, [](RangeFixture& f) { return f.s.controller->RollDamage(); }},
        // With as many enemies as the largest bound, the first wave is one
        // draw and the rest is left over.
        {"a wave before level 10", 1, 1, 3,
         [](RangeFixture& f) {
             std::vector<int> waves;
             f.s.controller->InitEnemyWaves(waves, 4);
             return waves.front();
         }},
        {"a wave from level 10", 10, 2, 4,
         [](RangeFixture& f) {
             std::vector<int> waves;
             f.s.controller->InitEnemyWaves(waves, 5);
             return waves.front();
         }},
        {"the treasure bank's share of a won mission", 1, 30, 49,
         [](RangeFixture& f) {
             GC::SetintegerGameValue(GC::gameTreasureBankKey, 0);
             f.s.result->InitStatsMissionComplete(0, 0, 0);
             return GC::GetGameIntegerGameValue(GC::gameTreasureBankKey);
         }},
    };
    for (const Case& c : cases) {
        RangeFixture f(c.level);
        f.s.result->Object().SetOn(true);
        int low = INT_MAX, high = INT_MIN;
        for (int i = 0; i < 400; ++i) {
            const int v = c.draw(f);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_EQ(low, c.low) << c.what;
        EXPECT_EQ(high, c.high) << c.what;
    }
}

}  // namespace
}  // namespace game::test
