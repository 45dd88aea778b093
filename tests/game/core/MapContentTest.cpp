/*
 * Checks map files from reading to geometry: the shipped maps must load and validate, and a map
 * spoiled in one place must be refused with a message that starts with the file and the JSON path
 * of the fault. The fault tests edit a shipped map as JSON, write it to a temporary folder and run
 * the validator over that folder. The limit tests skip the disk and hand the edited document
 * straight to the reader. The geometry tests build small maps in code, then query the navigation
 * mesh and the solid shapes with points and lines whose answers follow from the sizes given.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/geometric.hpp>
#include <set>
#include <sstream>

#include "engine/platform/ProcessInfo.h"
#include "game/core/ContentReader.h"
#include "game/core/GameContent.h"
#include "game/core/MapContent.h"
#include "game/core/MapGeometry.h"
#include "game/core/MapValidation.h"
#include "tests/game/core/ShippedJson.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Returned by value, so a test can edit its document without touching the shipped file or the map
// another test works on.
nlohmann::json ShippedMap(int index) {
    return ShippedJson(MapFilePath(rv::test::HeadlessWorld::ContentDir(), index));
}

// A content folder of its own for a test, holding copies of the shipped maps.
struct MapFolder : ::testing::Test {
    // The process id keeps test programs running side by side apart, and the test name does the
    // same for the tests of this fixture. GoogleTest builds the fixture while its test is the
    // current one, so current_test_info() is set by the time this initializer runs.
    fs::path dir =
        fs::temp_directory_path() / ("ravelin-maps-" + std::to_string(rv::ProcessId()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    MapFolder() {
        // An output stream does not create folders, so this has to come before the first Write,
        // which does not check whether its file opened.
        fs::create_directories(dir / "maps");
        // The validator goes over the whole folder, so the maps a test leaves alone must be good
        // ones; otherwise their faults could be reported in place of the one under test.
        for (int i = 0; i < 3; ++i) Write(i, ShippedMap(i));
    }
    // Runs after a failed ASSERT as well, since that merely returns from the test body.
    ~MapFolder() override { fs::remove_all(dir); }
    void Write(int index, const nlohmann::json& map) {
        // Opening truncates, so an edited map replaces the copy made by the constructor. The
        // stream is a temporary and closes at the end of the statement, which puts the full text
        // in the file before Validate reads it.
        std::ofstream(MapFilePath(dir.string(), index)) << map.dump(1);
    }
    std::string File(int index) const { return MapFilePath(dir.string(), index); }
    // Returns the message, empty when the folder passes. On the way it holds the validator to its
    // contract that success and an empty message go together. The argument is the number of maps
    // that must be there; -1 is handed on when a test names no number.
    std::string Validate(int expected = -1) {
        std::ostringstream out;
        std::string error;
        const bool ok = ValidateMaps(dir.string(), out, error, expected);
        EXPECT_EQ(ok, error.empty());
        return error;
    }
};

// The report has one line per map in index order. Searching with rfind from position 0 can match
// only at the start, so it works as a prefix test, and the last getline must fail because a fourth
// line would mean a map too many.
TEST(Maps, EveryShippedMapValidates) {
    std::ostringstream out;
    std::string error;
    ASSERT_TRUE(ValidateMaps(rv::test::HeadlessWorld::ContentDir(), out, error, 3)) << error;
    std::istringstream lines(out.str());
    std::string line;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line.rfind("map " + std::to_string(i) + " ", 0), 0u) << line;
        EXPECT_NE(line.find("120 x 120 m"), std::string::npos) << line;
        EXPECT_NE(line.find("navigation polygons"), std::string::npos) << line;
    }
    EXPECT_FALSE(std::getline(lines, line));
}

// The sets drop duplicates, so three entries in each prove that no two maps share a name or a
// theme.
TEST(Maps, LoadWithTheRestOfTheContentEachOfItsOwnCharacter) {
    GameContent content;
    std::string error;
    ASSERT_TRUE(LoadGameContent(rv::test::HeadlessWorld::ContentDir(), content, error)) << error;
    ASSERT_EQ(content.maps.size(), 3u);
    std::set<std::string> names;
    std::set<MapTheme> themes;
    for (size_t i = 0; i < content.maps.size(); ++i) {
        // The facing check below turns the forward vector (0, 0, -1) by the place's rotation. A z
        // near +1 means about half a turn; a rotation lost in reading would leave the vector as it
        // was, with z at -1.
        const MapContent& map = content.maps[i];
        EXPECT_EQ(map.index, static_cast<int>(i));
        names.insert(map.name);
        themes.insert(map.theme);
        EXPECT_GE(map.boxes.size(), 60u) << map.name;
        EXPECT_FALSE(map.ramps.empty()) << map.name;
        // Places keep their facing: team B looks south, towards team A.
        EXPECT_NEAR((map.teamBPoints[0].rotation * glm::vec3(0, 0, -1)).z, 1.0f, 1e-4f) << map.name;
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(themes.size(), 3u) << "each map is a place of its own kind";
}

// Spoils map 1 instead of map 0, so the message must name the file that holds the fault and not
// just the first one.
TEST_F(MapFolder, ASpawnPointFarOffTheMeshFailsNamingTheFileAndThePoint) {
    nlohmann::json map = ShippedMap(1);
    map["enemySpawnPoints"][3]["position"] = {-42, 30, -40};
    Write(1, map);
    const std::string error = Validate();
    const std::string expected =
        File(1) +
        ": $.enemySpawnPoints[3]: (-42.0, 30.0, -40.0) has no navigation mesh within 1.5 m (the nearest is ";
    // The distance depends on the mesh that was built, so it is not pinned: the text before it is
    // compared here and the eight characters of " m away)" after it below.
    EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
    EXPECT_EQ(error.substr(error.size() - 8), " m away)") << error;
}

// Each case breaks shipped map 0 in one way and pins the start of the resulting message.
TEST_F(MapFolder, FaultsOfAMapAreNamedWithTheirPlace) {
    struct Case {
        const char* what;
        // The lambdas below take auto&, which becomes nlohmann::json& when they are stored here.
        std::function<void(nlohmann::json&)> edit;
        std::string expected;  // after the file name
    };
    // The edits reach into map 0 by position, so they rely on the order and contents of its lists:
    // levelParts[0] must stay the climb 'headquarters wall' and levelParts[1] the barrel 'fuse
    // barrel 1'. Reordering or moving things in the shipped map can mean changing the cases here.
    const std::vector<Case> cases{
        {"too few team spots",
         [](auto& j) {
             // After the first erase the next place moves into slot 0, so the same call drops it
             // too. The 4 left over means the shipped list holds 6, and one erase would leave 5,
             // which is still enough.
             j["teamBPoints"].erase(0);
             j["teamBPoints"].erase(0);
         },
         ": $.teamBPoints: has 4 places; team matches need at least 5"},
        {"a start inside a wall",
         [](auto& j) {
             j["playerStartPoints"][2]["position"] = {-14, 0, -25};
         },  // in the north wall
         ": $.playerStartPoints[2]: (-14.0, 0.0, -25.0) is inside 'inner_wall_north'"},
        {"outside the map",
         [](auto& j) {
             j["rewardSpots"][0]["position"] = {70, 0, 0};
         },
         ": $.rewardSpots[0]: (70.0, 0.0, 0.0) lies outside the map's 120.0 m x 120.0 m"},
        {"a sniper target behind a wall",
         [](auto& j) {
             j["sniperPlacements"][0]["targets"][0]["spawn"]["position"] = {10, 0, 30};
         },
         ": $.sniperPlacements[0].targets[0].spawn: (10.0, 0.0, 30.0) cannot be seen from 'headquarters "
         "roof' "
         "(behind 'inner_wall_south_2')"},
        {"an unknown material", [](auto& j) { j["boxes"][4]["material"] = "marble"; },
         ": $.boxes[4].material: unknown material 'marble' (known: sand, concrete"},
        {"a flat box",
         [](auto& j) {
             j["boxes"][1]["size"] = {4, 0, 1};
         },
         ": $.boxes[1].size: every side must be longer than 0"},
        {"a typo",
         [](auto& j) {
             // Assigning to a missing key adds it, so the document gains a stray field and loses
             // nothing; the unknown-field check is what has to catch it.
             j["guardedSpots"][0]["sise"] = {1, 1, 1};
         },
         ": $.guardedSpots[0].sise: unknown field"},
        {"the wrong index", [](auto& j) { j["index"] = 2; }, ": $.index: is 2 but the file is map0.json"},
        {"an unknown theme", [](auto& j) { j["theme"] = "castle"; },
         ": $.theme: unknown value 'castle' (one of: compound, village, yard)"},
        {"a theme that is not a name", [](auto& j) { j["theme"] = 3; }, ": $.theme: expected a name, found"},
        {"an unknown prop", [](auto& j) { j["props"][0]["kind"] = "piano"; },
         ": $.props[0].kind: unknown prop 'piano' (known: crate, barrel, brickWall"},
        {"a truck parked on a start",
         [](auto& j) {
             j["props"].push_back({{"kind", "vehicle"}, {"name", "truck"}, {"position", {-12, 0, 50}}});
         },
         ": $.playerStartPoints[0]: (-12.0, 0.0, 50.0) has no navigation mesh within 1.5 m"},  // the truck is
                                                                                               // solid
        {"a guarded spot nobody can reach",
         [](auto& j) {
             // The message gives a height of 4.0 for a position of 5.5: the point tested for a
             // path lies 1.5 m below the position written in the file.
             j["guardedSpots"][1]["position"] = {-15, 5.5, 8};
         },  // on a roof without stairs
         ": $.guardedSpots[1]: (-15.0, 4.0, 8.0) cannot be walked to from the first enemy spawn point"},
        {"a guarded spot round the origin",
         [](auto& j) {
             // One metre off the origin is close enough for the spot's volume to contain it. The
             // height of 1.5 brings the tested point down to the ground, as in the case above.
             j["guardedSpots"][2]["position"] = {0, 1.5, 1};
         },
         ": $.guardedSpots[2]: holds the origin, where random way points fall back"},
        {"a level part of no known kind", [](auto& j) { j["levelParts"][1]["kind"] = "mine"; },
         ": $.levelParts[1].kind: unknown value 'mine' (one of: fuseBarrel, charge, climb)"},
        {"a fuse that never burns down", [](auto& j) { j["levelParts"][1]["delay"] = 1e6; },
         ": $.levelParts[1].delay: expected a delay from 0 to 600 seconds"},
        {"a fuse that burnt out before it was lit", [](auto& j) { j["levelParts"][1]["delay"] = -1; },
         ": $.levelParts[1].delay: expected a delay from 0 to 600 seconds"},
        {"a barrel given a ledge",
         [](auto& j) {
             // The fields allowed depend on the kind: "top" is accepted on the climb in
             // levelParts[0] but unknown on a barrel.
             j["levelParts"][1]["top"] = {0, 4, 0};
         },
         ": $.levelParts[1].top: unknown field"},
        {"a barrel beside a start",
         [](auto& j) {
             // The first player start is at (-12, 0, 50), so z 46 puts the barrel 50 - 46 = 4 m
             // away, inside the 10 m that must stay clear.
             j["levelParts"][1]["position"] = {-12, 0, 46};
         },
         ": $.levelParts[1].position: 'fuse barrel 1' at (-12.0, 0.0, 46.0) lies 4.0 m from "
         "$.playerStartPoints[0]; a blast must be at least 10.0 m from where the player starts"},
        {"a barrel off the map",
         [](auto& j) {
             j["levelParts"][1]["position"] = {0, 0, 90};
         },
         ": $.levelParts[1].position: 'fuse barrel 1' at (0, 0, 90) with size (0.7, 1, 0.7) reaches outside"},
        {"a climb onto nothing",
         [](auto& j) {
             j["levelParts"][0]["top"] = {-7.5, 0.5, -8};
         },
         ": $.levelParts[0].top: 'headquarters wall' climbs to (-7.5, 0.5, -8), less than 1 m above its "
         "foot"},
        {"a climb into the sky",
         [](auto& j) {
             j["levelParts"][0]["top"] = {-7.5, 30, -8};
         },
         ": $.levelParts[0].top: (-7.5, 30.0, -8.0) has no navigation mesh within 1.5 m"},
        {"a climb without its volume", [](auto& j) { j["levelParts"][0].erase("size"); },
         ": $.levelParts[0].size: required field is missing"},
        {"no mesh at the origin",
         [](auto& j) {
             // The plug reaches 3 m from the origin on each side and from y 0 to y 2. Its top is 2
             // m up and its sides are 3 m away, so any mesh left is farther than the 1.5 m
             // searched.
             j["boxes"].push_back(
                 {{"name", "plug"}, {"position", {0, 1, 0}}, {"size", {6, 2, 6}}, {"material", "concrete"}});
         },
         ": $: the origin (0.0, 0.0, 0.0), where random way points fall back, has no navigation mesh within "
         "1.5 m"},
    };
    // Every case starts from a fresh shipped map and overwrites the file of the case before, so
    // edits do not pile up. The trace adds the case's name to failures raised inside Validate as
    // well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json map = ShippedMap(0);
        c.edit(map);
        Write(0, map);
        const std::string error = Validate();
        const std::string expected = File(0) + c.expected;
        EXPECT_EQ(error.substr(0, expected.size()), expected) << "got: " << error;
    }
}

// Map 2 is still there when map 1 goes, which leaves a hole in the numbering, and the message
// names the absent file. With all three gone there is no file to name, so the folder is named
// instead.
TEST_F(MapFolder, MapsAreNumberedWithoutGaps) {
    fs::remove(File(1));
    EXPECT_EQ(Validate(), File(1) + ": is missing; maps are numbered from 0 without gaps");
    fs::remove(File(0));
    fs::remove(File(2));
    EXPECT_EQ(Validate(), (dir / "maps").string() + ": no map files (map0.json, map1.json, ...)");
}

// The folder holds maps 0 to 2. Asking for 4 names the first absent file, map 3, and asking for 2
// names the first one too many, map 2.
TEST_F(MapFolder, TheEpisodeCountDecidesHowManyMapsThereMustBe) {
    EXPECT_EQ(Validate(3), "");
    EXPECT_EQ(Validate(4), File(3) + ": is missing; maps are numbered from 0 without gaps");
    EXPECT_EQ(Validate(2), File(2) + ": there are only 2 episodes to play it in");
}

TEST(MapGeometry, RampsAreWalkableSlopesAndSolidsBlockWhatTheyShould) {
    MapContent map;
    map.materials.push_back({"grey", glm::vec3(0.5f)});
    // Positions are centres: a floor 1 m thick at y -0.5 has its top at 0, and the wall spans x -5
    // to 5, y 0 to 3 and z -10.5 to -9.5.
    map.boxes.push_back({"floor", {0, -0.5f, 0}, {40, 1, 40}, 0, "grey"});
    map.boxes.push_back({"wall", {0, 1.5f, -10}, {10, 3, 1}, 0, "grey"});
    // A ramp 2 m high over 6 m, rising towards the east (turned 90 degrees).
    map.ramps.push_back({"ramp", {8, 1, 0}, {3, 2, 6}, 90, "grey"});
    std::string error;
    auto mesh = rv::NavMesh::Build(NavGeometryOf(map), MapNavMeshSettings(), error);
    ASSERT_TRUE(mesh) << error;
    // The ramp runs from x 5 to x 11, so at 9.5 it has risen 4.5 / 6 of 2 m, which is 1.5 m. The
    // floor lies 3 m below the sample point, beyond the reach of 1.5 m, so a hit has to be the
    // slope.
    auto onRamp = mesh->SamplePosition({9.5f, 3, 0}, 1.5f, 1);  // three quarters up: 1.5 m high
    ASSERT_TRUE(onRamp);
    EXPECT_NEAR(onRamp->y, 1.5f, 0.25f);

    const MapSolids solids(map);
    EXPECT_EQ(*solids.Blocking({0, 1, 0}, {0, 1, -20}), "wall");
    EXPECT_EQ(solids.Blocking({0, 4, 0}, {0, 4, -20}), nullptr);       // over the wall
    // Both lines run at z 1, within the ramp's width of 3 m. This one starts 1.2 m above the foot
    // and ends 0.5 m above the top, yet passes through the ramp's bounding box, so it fails if the
    // ramp is treated as a box. The level one below meets the slope at x 6.5, where the ramp is
    // 0.5 m high.
    EXPECT_EQ(solids.Blocking({5, 1.2f, 1}, {11, 2.5f, 1}), nullptr);  // over the slope
    EXPECT_EQ(*solids.Blocking({5, 0.5f, 1}, {11, 0.5f, 1}), "ramp");  // into its high end
    // The wall's near face is at z -9.5, so this spot is 0.2 m away, less than the radius of 0.3;
    // the next one is a full metre away.
    EXPECT_EQ(*solids.Overlapping({0, 1, -9.3f}, 0.3f), "wall");
    EXPECT_EQ(solids.Overlapping({0, 1, -8.5f}, 0.3f), nullptr);
}

// Spots are checked against only the shapes near them; the answer must be
// the one a look at every shape gives: the first shape in map order.
TEST(MapGeometry, AnOverlapNamesTheFirstShapeInMapOrderWhereverTheSpotIs) {
    MapContent map;
    // A row of posts a metre wide every 4 m, turned, so the shapes spread over many cells.
    for (int i = 0; i < 40; ++i)
        map.boxes.push_back({"post" + std::to_string(i), {-80.0f + 4.0f * i, 1, 0}, {1, 2, 1}, 45, "grey"});
    // A slab over posts 17 to 22, listed after them, and a beam over 27 to 32, listed first.
    map.boxes.push_back({"slab", {0, 1, 0}, {20, 2, 2}, 0, "grey"});
    // The list is now beam, posts, slab. At x 40 the beam therefore wins over post 30, while at x
    // 0 post 20 wins over the slab.
    map.boxes.insert(map.boxes.begin(), {"beam", {40, 1, 0}, {20, 2, 2}, 0, "grey"});
    map.ramps.push_back({"ramp", {0, 1, 20}, {4, 2, 6}, 0, "grey"});
    const MapSolids solids(map);
    struct Case {
        glm::vec3 spot;
        const char* expected;  // null: nothing
    };
    // With the radius of 0.3, a spot 0.9 m out is 0.19 m from the turned corner and touches, while
    // 1.2 m out leaves 0.49 m. The ramp covers z 17 to 23, so at z 22 it is 5/6 of 2 m, about 1.67
    // m, high: 1.5 is inside it and 2.5 is clear of it.
    const Case cases[] = {
        {{-80, 1, 0}, "post0"},    {{-80, 1, 0.9f}, "post0"},  // the turned post's corner is 0.71 m out
        {{-80, 1, 1.2f}, nullptr}, {{-78, 1, 0}, nullptr},     // between two posts
        {{0, 1, 0}, "post20"},                                // inside the slab too, but the post comes first
        {{1.5f, 1, 0}, "slab"},    {{40, 1, 0}, "beam"},      // inside post 30 as well
        {{0, 1.5f, 22}, "ramp"},   {{0, 2.5f, 22}, nullptr},  // above its slope
        {{-200, 1, 0}, nullptr},   {{0, 1, 500}, nullptr},    {{0, 5, 0}, nullptr},  // above them all
    };
    for (const Case& c : cases) {
        // A null result means nothing overlaps. Turning null into a word on both sides compares
        // texts instead of pointers and makes a failure readable.
        const std::string* found = solids.Overlapping(c.spot, 0.3f);
        EXPECT_EQ(found ? *found : "nothing", c.expected ? c.expected : "nothing")
            << c.spot.x << ", " << c.spot.y << ", " << c.spot.z;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Each list grown one past its limit by copies of its own first element;
// the shipped maps stay far inside every limit.
TEST(MapLimits, AListPastItsLimitIsRefusedNamingTheFilePathAndLimit) {
    const struct {
        std::string list;
        size_t limit;
        std::string path;
    } cases[] = {
        {"materials", MapLimits::kMaterials, "$.materials"},
        {"boxes", MapLimits::kBoxes, "$.boxes"},
        {"ramps", MapLimits::kRamps, "$.ramps"},
        {"props", MapLimits::kProps, "$.props"},
        {"rewardSpots", MapLimits::kPlaces, "$.rewardSpots"},
        {"enemySpawnPoints", MapLimits::kPlaces, "$.enemySpawnPoints"},
        {"sniperPlacements", MapLimits::kSniperPlacements, "$.sniperPlacements"},
        {"targets", MapLimits::kSniperTargets, "$.sniperPlacements[0].targets"},
        {"guardedSpots", MapLimits::kGuardedSpots, "$.guardedSpots"},
        {"levelParts", MapLimits::kLevelParts, "$.levelParts"},
    };
    for (const auto& c : cases) {
        nlohmann::json map = ShippedMap(0);
        // The targets sit inside a sniper placement and not at the top of the document, which is
        // why each case carries its path separately.
        nlohmann::json& list = c.list == "targets" ? map["sniperPlacements"][0]["targets"] : map[c.list];
        // Keeps the limits roomy: a shipped list must use less than a quarter of what is allowed.
        ASSERT_LT(list.size() * 4, c.limit) << c.list << ": a shipped map stays far inside";
        const nlohmann::json first = list[0];
        while (list.size() <= c.limit) list.push_back(first);
        std::string error;
        EXPECT_FALSE(
            ReadMapDocument(*ContentReader::ParseText(map.dump(), "map0.json", error), "map0.json", error));
        // The loop above stops at limit + 1 entries, the smallest size that must be refused. The
        // whole message is compared, so the limit has to be the fault reported, whatever else the
        // repeated entries might break.
        EXPECT_EQ(error, "map0.json: " + c.path + ": holds " + std::to_string(c.limit + 1) +
                             " entries; a map may hold at most " + std::to_string(c.limit))
            << c.list;
    }
}

// Boxes are added until boxes and props together make kBoxes + 1. As the map has props, the boxes
// alone are still within their own limit, so the refusal can come only from the sum and is
// reported at $.props.
TEST(MapLimits, PropsCountWithTheBoxesTheyBecome) {
    nlohmann::json map = ShippedMap(0);
    const size_t props = map["props"].size();
    while (map["boxes"].size() + props <= MapLimits::kBoxes) map["boxes"].push_back(map["boxes"][0]);
    std::string error;
    EXPECT_FALSE(
        ReadMapDocument(*ContentReader::ParseText(map.dump(), "map0.json", error), "map0.json", error));
    EXPECT_NE(error.find("map0.json: $.props: holds " + std::to_string(props) + " entries, which with the "),
              std::string::npos)
        << error;
    // One box fewer brings the sum to exactly kBoxes, which must be accepted.
    map["boxes"].erase(map["boxes"].size() - 1);
    error.clear();
    EXPECT_TRUE(
        ReadMapDocument(*ContentReader::ParseText(map.dump(), "map0.json", error), "map0.json", error))
        << "exactly at the limit: " << error;
}

}  // namespace
}  // namespace game
