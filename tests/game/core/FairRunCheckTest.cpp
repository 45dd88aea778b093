/*
 * Tests the rule that a guarded level must not let an enemy start in a guarded spot or reach it
 * too soon. Yard is a small map built in code: a case edits it, Check builds a navigation mesh
 * from the result and passes mesh and modes to FairRunCheck. ContentCopy does the same to the
 * shipped content, in a temporary folder that Start loads and checks as a whole. In both, an empty
 * string means fair and a fault names the level, the enemy and the target it takes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/ProcessInfo.h"
#include "game/core/FairRunCheck.h"
#include "game/core/GameContent.h"
#include "game/core/MapValidation.h"
#include "tests/game/core/ShippedJson.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Position is the middle of the box and size its full extent: the ground at y -0.5 with height 1
// has its top at y 0, where At puts people.
MapShape Box(const char* name, glm::vec3 position, glm::vec3 size) {
    MapShape s;
    s.name = name;
    s.position = position;
    s.size = size;
    return s;
}

Place At(float x, float z) {
    Place p;
    p.position = {x, 0.0f, z};
    return p;
}

// A flat yard 60 m square with one guarded spot, 4 x 4 m at (0, 20), and a
// guarded level whose one enemy takes target 0 of the one placement.
struct Yard {
    MapContent map;
    // One default mode, which the constructor fills and Enemy() indexes.
    std::vector<ModeEntry> modes{1};

    Yard() {
        map.index = 7;
        map.name = "Yard";
        map.width = map.depth = 60.0f;
        map.boxes.push_back(Box("ground", {0, -0.5f, 0}, {60, 1, 60}));
        // The spot covers x -2 to 2 and z 18 to 22. The distances in the cases below are measured
        // against those edges.
        map.guardedSpots.push_back({"gate", {0, 1.5f, 20}, {4, 3, 4}, 0.0f});
        map.sniperPlacements.push_back({"tower", At(0, -25), {{At(0, 0), At(10, 0)}}});
        LevelEntry level;
        level.guarded = true;
        level.enemies.push_back({EnemyType::Simple, EnemyBehaviour::Runing, 0, 100, 2, 0, 0});
        modes[0].levels.push_back(level);
    }
    SniperEnemyEntry& Enemy() { return modes[0].levels[0].enemies[0]; }
    MapSniperTarget& Target() { return map.sniperPlacements[0].targets[0]; }
    // The mesh is built here and not in the constructor, so boxes that a case adds or moves count.
    // Without a mesh there is nothing to check, and the build error is returned in place of a
    // fault.
    std::string Check() {
        std::string error;
        const auto mesh = BuildMapNavMesh(map, error);
        EXPECT_TRUE(mesh) << error;
        return mesh ? FairRunCheck(map, *mesh).Check(modes) : error;
    }
};

TEST(FairRunCheck, GuardedLevelsKeepTheirEnemiesAFairRunAway) {
    struct Case {
        const char* what;
        std::function<void(Yard&)> edit;
        const char* fault;  // empty: the level is fair
    };
    // The spot's near edge is at z 18, so a spawn at z 9 is 9 m away, and the expected run of 8.5
    // m is half a metre shorter. In the same way a spawn at z 17.7 is outside the edge but counts
    // as in the spot, because the body reaches over it.
    const Case cases[] = {
        {"a runner 18 m from the spot", [](Yard&) {}, ""},
        {"a runner 9 m from the spot", [](Yard& y) { y.Target().spawn = At(0, 9); },
         "runs from (0.0, 0.0, 9.0) to guarded spot 'gate' in 8.5 m, 2.0 s at a run"},
        {"a wall makes 9 m straight a long way round",
         [](Yard& y) {
             // The wall spans x -20 to 20 between the spawn and the spot, while the ground goes on
             // to 30 at both sides. The way round an end is about 20 m out and 18 m back.
             y.Target().spawn = At(0, 9);
             y.map.boxes.push_back(Box("wall", {0, 1.5f, 13}, {40, 3, 1}));
         },
         ""},
        {"an enemy spawned inside the spot",
         [](Yard& y) {
             y.Target().spawn = At(1, 21);
             y.Enemy().behaviour = EnemyBehaviour::StandWatch;
             y.Enemy().guardedSpot = -1;
         },
         "spawns at (1.0, 0.0, 21.0), in guarded spot 'gate'"},
        {"an enemy whose body touches the spot", [](Yard& y) { y.Target().spawn = At(0, 17.7f); },
         "in guarded spot 'gate'"},
        {"a runner sent to a spot on an island",
         [](Yard& y) {
             // The ground now ends at z 10 and the island starts at z 17, which leaves a gap of 7
             // m with the spot on the far side.
             y.map.boxes[0] = Box("ground", {0, -0.5f, -10}, {60, 1, 40});
             y.map.boxes.push_back(Box("island", {0, -0.5f, 22}, {10, 1, 10}));
         },
         "cannot walk from (0.0, 0.0, 0.0) to guarded spot 'gate'"},
        {"a mover whose own target lies beyond the spot",
         [](Yard& y) {
             // The straight way from z 0 to z 26 crosses the spot at z 18 to 22, though the enemy
             // is not sent to it.
             y.Enemy().behaviour = EnemyBehaviour::MoveToTarget;
             y.Enemy().guardedSpot = -1;
             y.Target().target = At(0, 26);
         },
         "walks to its target point (0.0, 0.0, 26.0) through guarded spot 'gate'"},
        {"a level whose spots are off",
         [](Yard& y) {
             // The middle of the spot is the worst spawn there is, so a pass can come only from
             // the level's flag.
             y.Target().spawn = At(0, 20);
             y.modes[0].levels[0].guarded = false;
         },
         ""},
    };
    for (const Case& c : cases) {
        Yard yard;
        c.edit(yard);
        const std::string fault = yard.Check();
        // Fair cases need their own comparison, since find with an empty text matches any fault.
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "") << c.what;
            continue;
        }
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        // rfind with position 0 tests for a prefix: it gives 0 only if the message starts with
        // this text.
        EXPECT_EQ(fault.rfind("$.modes[0].levels[0].enemies[0]: target 0 of 'tower' on map 7 'Yard'", 0), 0u)
            << c.what << ": " << fault;
    }
}

// A copy of the shipped content, to break one map of it.
struct ContentCopy : ::testing::Test {
    // Process id and test name keep apart the folders of tests that run at the same time. The
    // member is set before the constructor body copies into it.
    fs::path dir =
        fs::temp_directory_path() / ("ravelin-fair-" + std::to_string(rv::ProcessId()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ContentCopy() { fs::copy(rv::test::HeadlessWorld::ContentDir(), dir, fs::copy_options::recursive); }
    ~ContentCopy() override { fs::remove_all(dir); }
    void EditMap(int index, const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json map = ShippedJson(MapFilePath(dir.string(), index));
        edit(map);
        std::ofstream(MapFilePath(dir.string(), index)) << map.dump(1);
    }
    // What a start finds: the content, then the maps on their meshes.
    std::string Start() {
        // CheckMaps runs only if the content loaded, so the error comes from the first of the two
        // steps to fail.
        GameContent content;
        std::string error;
        std::vector<std::string> lines;
        if (LoadGameContent(dir.string(), content, error) &&
            CheckMaps(dir.string(), content.maps, content.modes, lines, error))
            return "";
        return error;
    }
};

// Also the baseline for the next test: the unedited copy has no fault, so what is reported there
// comes from the edit.
TEST_F(ContentCopy, TheShippedGuardedLevelsAreFair) {
    EXPECT_EQ(Start(), "");
}

TEST_F(ContentCopy, AStartStopsOnTheSpawnsMapTwoOnceHad) {
    struct Case {
        int target;
        nlohmann::json spawn;
        const char* fault;
    };
    const Case cases[] = {
        {1,
         {-14, 0, -22},
         "levels[8].enemies[4]: target 1 of 'container stack' on map 2 'Industrial Yard' "
         "spawns at (-14.0, 0.0, -22.0), in guarded spot 'loading bay'"},
        {4,
         {-24, 0, -30},
         "levels[8].enemies[1]: target 4 of 'container stack' on map 2 'Industrial Yard' "
         "runs from (-24.0, 0.0, -30.0) to guarded spot 'loading bay' in 10."},
    };
    for (const Case& c : cases) {
        EditMap(2, [&](nlohmann::json& map) {
            map["sniperPlacements"][2]["targets"][c.target]["spawn"]["position"] = c.spawn;
        });
        const std::string error = Start();
        // The edit is made in the map's file, but the fault is reported against modes.json, where
        // the level that uses the target is listed.
        EXPECT_EQ(error.rfind((dir / "modes.json").string() + ": $.modes[0].", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        // Puts the shipped map back, so that the next case does not carry this spawn along.
        EditMap(2, [](nlohmann::json& map) {
            map = ShippedJson(MapFilePath(rv::test::HeadlessWorld::ContentDir(), 2));
        });
    }
}

}  // namespace
}  // namespace game
