/*
 * Turns the numbered JSON map files of the content folder into MapContent values, checking them as
 * they are read. LoadMaps finds the files and hands them one by one to LoadMap, which parses and
 * leaves the reading to ReadMapDocument; that runs ReadMap and returns a whole map or an error.
 * The helpers below it read through Object handles of one ContentReader, and a fault recorded with
 * Fail means the half-filled map is dropped at the end. Order matters in ReadMap: the width, depth
 * and materials must be known before the shapes checked against them, and the boxes before the
 * props that add to them.
 */
#include "game/core/MapContent.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <regex>
#include <set>

#include "game/core/ContentReader.h"

namespace game {
namespace {

using Object = ContentReader::Object;

// Metres, for width and depth alike. ReadMap's message spells the number out, so the two change
// together.
constexpr float kLargestMap = 2000.0f;
// Shapes may reach this far past the map's edges (a ground that runs under
// the perimeter walls), and no higher or lower than this.
constexpr float kShapeMargin = 20.0f;
constexpr float kHighest = 500.0f;
// ReadTurn's message spells this limit out, so the two change together.
constexpr float kLargestTurn = 720.0f;  // degrees, either way

// %g drops trailing zeros, so 2000.0f reads "2000 m" and 0.5f reads "0.5 m".
std::string Metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%g m", m);
    return text;
}

std::string Point(const glm::vec3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", p.x, p.y, p.z);
    return text;
}

// Refuses a list longer than its limit before a single element is read, so
// a huge one costs only its counting. `already` counts what joins the list
// from elsewhere (props join the boxes).
bool WithinLimit(Object& o, const char* key, size_t limit, size_t already = 0) {
    // After an earlier fault this says no without adding a second message, and the callers then
    // skip the whole list.
    if (!o.ok()) return false;
    const size_t count = o.CountOf(key);
    // The limit itself is still allowed. With 3900 boxes already read, 100 props pass and 101 are
    // refused, since 4001 is over 4000.
    if (count + already <= limit) return true;
    if (already == 0)
        o.Fail(key, "holds " + std::to_string(count) + " entries; a map may hold at most " +
                        std::to_string(limit));
    else
        o.Fail(key, "holds " + std::to_string(count) + " entries, which with the " + std::to_string(already) +
                        " boxes make more than the " + std::to_string(limit) + " boxes a map may hold");
    return false;
}

// The caller sets the default angle before calling. The test is written as "not within" so that a
// NaN, which fails every comparison, is refused too.
void ReadTurn(Object& o, const char* key, float& degrees) {
    o.Optional(key, degrees);
    if (o.ok() && !(std::abs(degrees) <= kLargestTurn))
        o.Fail(key, "expected an angle from -720 to 720 degrees");
}

void ReadPlace(Object& o, Place& place) {
    float facing = 0.0f;
    o.Required("position", place.position);
    ReadTurn(o, "facing", facing);
    // A facing of 0 gives no rotation, which is north (-Z). Positive angles turn counter-clockwise
    // seen from above, so 90 looks along -X, west.
    place.rotation = glm::angleAxis(glm::radians(facing), glm::vec3(0.0f, 1.0f, 0.0f));
}

void ReadPlaceObject(Object& parent, const char* key, Place& place) {
    parent.RequiredObject(key, [&](Object& o) { ReadPlace(o, place); });
}

void ReadPlaces(Object& root, const char* key, std::vector<Place>& out) {
    if (!WithinLimit(root, key, MapLimits::kPlaces)) return;
    out.reserve(root.CountOf(key));
    root.RequiredArray(key, [&](Object& o, size_t) {
        Place place;
        ReadPlace(o, place);
        out.push_back(place);
    });
}

void ReadColour(Object& o, const char* key, glm::vec3& out, bool required) {
    if (required)
        o.Required(key, out);
    else
        o.Optional(key, out);
    // Both ends are allowed: 0 and 1 pass, while a single component of 1.2 or -0.1 refuses the
    // colour.
    if (o.ok() &&
        (glm::any(glm::lessThan(out, glm::vec3(0.0f))) || glm::any(glm::greaterThan(out, glm::vec3(1.0f)))))
        o.Fail(key, "expected a colour of three fractions from 0 to 1");
}

void ReadSize(Object& o, glm::vec3& size) {
    o.Required("size", size);
    // A side of exactly 0 is refused, and so is a NaN, because the comparison is negated.
    if (o.ok() && !(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f))
        o.Fail("size", "every side must be longer than 0");
}

// Every shape stays within the map's footprint (and a margin), so nothing
// built from it later (the navigation grid, the physics) meets a number far
// out of range.
void CheckInsideMap(Object& o, const MapContent& map, const std::string& name, const glm::vec3& position,
                    const glm::vec3& size, float rotationY) {
    if (!o.ok()) return;
    const float turn = glm::radians(rotationY);
    const float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
    // Half the extents of the upright rectangle around the turned shape. A 10 x 2 block turned 90
    // degrees has c = 0 and s = 1, so it reaches 1 m along X and 5 m along Z; unturned it is the
    // other way round. The absolute values make the sign and quadrant of the turn irrelevant.
    const float reachX = c * size.x * 0.5f + s * size.z * 0.5f;
    const float reachZ = s * size.x * 0.5f + c * size.z * 0.5f;
    // The map is centred on the origin, so each edge lies half its width or depth away. On a map
    // 100 m wide the limit is 50 + 20 = 70: a block at x = 65 may reach 5 m but not 6. A NaN makes
    // the test false and is refused.
    const bool inside = std::abs(position.x) + reachX <= map.width * 0.5f + kShapeMargin &&
                        std::abs(position.z) + reachZ <= map.depth * 0.5f + kShapeMargin &&
                        std::abs(position.y) + size.y * 0.5f <= kHighest;
    if (!inside)
        o.Fail("position", "'" + name + "' at " + Point(position) + " with size " + Point(size) +
                               " reaches outside the map's " + Metres(map.width) + " x " + Metres(map.depth) +
                               " (and " + Metres(kShapeMargin) + " around it, " + Metres(kHighest) +
                               " up and down)");
}

void ReadShapes(Object& root, const char* key, const char* kind, size_t limit, const MapContent& map,
                std::vector<MapShape>& out) {
    if (!WithinLimit(root, key, limit)) return;
    out.reserve(root.CountOf(key));
    root.OptionalArray(key, [&](Object& o, size_t i) {
        MapShape shape;
        // The fallback name is the kind and the position in the list, such as "box0", so messages
        // can point at a shape the file leaves unnamed.
        shape.name = std::string(kind) + std::to_string(i);
        o.Optional("name", shape.name);
        o.Required("position", shape.position);
        ReadSize(o, shape.size);
        ReadTurn(o, "rotationY", shape.rotationY);
        CheckInsideMap(o, map, shape.name, shape.position, shape.size, shape.rotationY);
        o.Required("material", shape.material);
        // Looks only at materials already in the map, so the materials list has to be read before
        // any shape.
        if (o.ok() && !map.FindMaterial(shape.material)) {
            std::string known;
            for (const MapMaterial& m : map.materials) known += (known.empty() ? "" : ", ") + m.name;
            o.Fail("material", "unknown material '" + shape.material + "' (known: " + known + ")");
        }
        out.push_back(shape);
    });
}

// Props from the shared kit; each one's footprint joins the boxes, so it is
// solid to physics and navigation and checked like any other block.
void ReadProps(Object& root, MapContent& map) {
    // Two limits apply: the props' own, and the boxes' limit counted together with the boxes read
    // so far. The second holds only because ReadMap reads the boxes first.
    if (!WithinLimit(root, "props", MapLimits::kProps) ||
        !WithinLimit(root, "props", MapLimits::kBoxes, map.boxes.size()))
        return;
    map.boxes.reserve(map.boxes.size() + root.CountOf("props"));
    root.OptionalArray("props", [&](Object& o, size_t i) {
        MapProp prop;
        std::string kind;
        o.Required("kind", kind);
        const std::optional<PropKind> known = PropKindFromName(kind);
        if (o.ok() && !known) o.Fail("kind", "unknown prop '" + kind + "' (known: " + PropKindNames() + ")");
        if (known) prop.kind = *known;
        prop.name = std::string(PropKindName(prop.kind)) + std::to_string(i);
        o.Optional("name", prop.name);
        o.Required("position", prop.position);
        o.Optional("rotationY", prop.rotationY);
        // The footprint borrows the first material, and front() on an empty list is undefined, so
        // without materials the prop adds neither a record nor a box.
        if (!o.ok() || map.materials.empty()) return;
        const glm::vec3 size = PropFootprint(prop.kind);
        MapShape footprint;
        footprint.name = "prop_" + prop.name;
        // A prop stands on its position while a shape is centred on it, so the footprint is raised
        // by half its height: a 2 m prop at y = 0 gets its centre at y = 1.
        footprint.position = prop.position + glm::vec3(0.0f, size.y * 0.5f, 0.0f);
        footprint.size = size;
        footprint.rotationY = prop.rotationY;
        footprint.material = map.materials.front().name;
        // The size before the push is the index this prop is about to take, so this line must stay
        // ahead of props.push_back.
        footprint.prop = static_cast<int>(map.props.size());
        map.props.push_back(prop);
        map.boxes.push_back(footprint);
    });
}

void ReadLighting(Object& l, MapLighting& out) {
    l.Required("sunDirection", out.sunDirection);
    if (l.ok()) {
        // Normalizing a vector of almost no length would divide by about zero, so it is refused
        // first. Any other length will do: (0, -2, 0) is stored as (0, -1, 0).
        if (glm::length(out.sunDirection) < 1e-4f)
            l.Fail("sunDirection", "the sun needs a direction");
        else
            out.sunDirection = glm::normalize(out.sunDirection);
    }
    ReadColour(l, "sunColour", out.sunColour, true);
    ReadColour(l, "ambient", out.ambient, true);
    ReadColour(l, "sky", out.sky, true);
    ReadColour(l, "fogColour", out.fogColour, true);
    l.Required("fogStart", out.fogStart);
    l.Required("fogEnd", out.fogEnd);
    // The end must be strictly beyond the start: 60 and 300 pass, 60 and 60 do not.
    if (l.ok() && !(out.fogStart >= 0.0f && out.fogEnd > out.fogStart))
        l.Fail("fogEnd", "fog must end farther away than it starts, and start at 0 or beyond");
}

// What a part stands in before it is placed: a barrel's drum, a charge's
// blast centre; a climb says its own size.
constexpr glm::vec3 kBarrelSize{0.7f, 1.0f, 0.7f};

void ReadLevelPart(Object& o, size_t i, const MapContent& map, MapLevelPart& part) {
    o.RequiredEnum("kind", LevelPartKindNames(), part.kind);
    // The kind indexes the name list, so the list must keep the enumerators' order and the kind
    // must be read first. The third part in the file, if a climb, is called "climb2" by default.
    part.name = LevelPartKindNames()[static_cast<size_t>(part.kind)] + std::to_string(i);
    o.Optional("name", part.name);
    o.OptionalEnum("levels", LevelPartLevelsNames(), part.levels);
    o.Required("position", part.position);
    if (part.kind == LevelPartKind::Climb) {
        ReadSize(o, part.size);
        ReadTurn(o, "rotationY", part.rotationY);
        // A climb's position is the foot of the wall, but the check wants a centre, so it is
        // raised by half the height.
        CheckInsideMap(o, map, part.name, part.position + glm::vec3(0.0f, part.size.y * 0.5f, 0.0f),
                       part.size, part.rotationY);
        o.Required("top", part.top);
        // The top is a point where a person ends up, so it gets no margin past the map's edges,
        // unlike the shapes.
        if (o.ok() && !(std::abs(part.top.x) <= map.width * 0.5f &&
                        std::abs(part.top.z) <= map.depth * 0.5f && std::abs(part.top.y) <= kHighest))
            o.Fail("top", "'" + part.name + "' climbs to " + Point(part.top) + ", outside the map's " +
                              Metres(map.width) + " x " + Metres(map.depth));
        // Measured from the foot, not from the ground: a foot at y = 2 needs a top at y = 3 or
        // higher.
        if (o.ok() && part.top.y < part.position.y + 1.0f)
            o.Fail("top", "'" + part.name + "' climbs to " + Point(part.top) +
                              ", less than 1 m above its foot: there is nothing to climb");
        // A climb has no blast, so the delay below is read for barrels and charges only.
        return;
    }
    part.size = kBarrelSize;
    CheckInsideMap(o, map, part.name, part.position, part.size, 0.0f);
    o.Required("delay", part.delay);
    if (o.ok() && !(part.delay >= 0.0f && part.delay <= MapLimits::kLongestDelay))
        o.Fail("delay", "expected a delay from 0 to 600 seconds");
}

void ReadMap(Object& root, MapContent& map) {
    root.Required("index", map.index);
    if (root.ok() && map.index < 0) root.Fail("index", "a map index cannot be negative");
    root.Required("name", map.name);
    root.OptionalEnum("theme", MapThemeNames(), map.theme);
    root.Required("width", map.width);
    root.Required("depth", map.depth);
    // The pairs copy the values just read, so this loop has to follow both reads. A width or depth
    // of 0 is refused, and exactly 2000 is accepted.
    for (const auto& [key, value] : {std::pair{"width", map.width}, std::pair{"depth", map.depth}})
        if (root.ok() && !(value > 0.0f && value <= kLargestMap))
            root.Fail(key, "expected a length above 0 and at most 2000 metres");
    root.RequiredObject("lighting", [&](Object& l) { ReadLighting(l, map.lighting); });
    if (!WithinLimit(root, "materials", MapLimits::kMaterials)) return;
    root.RequiredArray("materials", [&](Object& o, size_t) {
        MapMaterial m;
        o.Required("name", m.name);
        ReadColour(o, "colour", m.colour, true);
        // The search runs before the push, so it sees only earlier materials and the second use of
        // a name is the one reported. Unique names keep FindMaterial's answer unambiguous.
        if (o.ok() && map.FindMaterial(m.name)) o.Fail("name", "material '" + m.name + "' is named twice");
        map.materials.push_back(m);
    });
    // From here on the shapes need the width, depth and materials read above, and ReadProps needs
    // the finished list of boxes.
    ReadShapes(root, "boxes", "box", MapLimits::kBoxes, map, map.boxes);
    ReadShapes(root, "ramps", "ramp", MapLimits::kRamps, map, map.ramps);
    ReadProps(root, map);
    ReadPlaces(root, "playerStartPoints", map.playerStartPoints);
    ReadPlaces(root, "enemySpawnPoints", map.enemySpawnPoints);
    ReadPlaces(root, "rewardSpots", map.rewardSpots);
    ReadPlaces(root, "teamAPoints", map.teamAPoints);
    ReadPlaces(root, "teamBPoints", map.teamBPoints);
    if (!WithinLimit(root, "sniperPlacements", MapLimits::kSniperPlacements)) return;
    root.RequiredArray("sniperPlacements", [&](Object& o, size_t i) {
        MapSniperPlacement placement;
        placement.name = "placement" + std::to_string(i);
        o.Optional("name", placement.name);
        ReadPlaceObject(o, "player", placement.player);
        // Leaves only this element's lambda; the placement is not added, and the recorded fault
        // ends the load in ReadMapDocument.
        if (!WithinLimit(o, "targets", MapLimits::kSniperTargets)) return;
        o.RequiredArray("targets", [&](Object& t, size_t) {
            MapSniperTarget target;
            ReadPlaceObject(t, "spawn", target.spawn);
            ReadPlaceObject(t, "target", target.target);
            placement.targets.push_back(target);
        });
        map.sniperPlacements.push_back(placement);
    });
    if (!WithinLimit(root, "guardedSpots", MapLimits::kGuardedSpots)) return;
    root.RequiredArray("guardedSpots", [&](Object& o, size_t i) {
        MapGuardedSpot spot;
        spot.name = "spot" + std::to_string(i);
        o.Optional("name", spot.name);
        o.Required("position", spot.position);
        ReadSize(o, spot.size);
        ReadTurn(o, "rotationY", spot.rotationY);
        CheckInsideMap(o, map, spot.name, spot.position, spot.size, spot.rotationY);
        map.guardedSpots.push_back(spot);
    });
    if (!WithinLimit(root, "levelParts", MapLimits::kLevelParts)) return;
    map.levelParts.reserve(root.CountOf("levelParts"));
    root.OptionalArray("levelParts", [&](Object& o, size_t i) {
        MapLevelPart part;
        ReadLevelPart(o, i, map, part);
        map.levelParts.push_back(part);
    });
}

}  // namespace

// Returns the first match, or null if there is none. The pointer goes into `materials`, so it is
// good only until that list changes or the map is destroyed.
const MapMaterial* MapContent::FindMaterial(const std::string& materialName) const {
    for (const MapMaterial& m : materials)
        if (m.name == materialName) return &m;
    return nullptr;
}

// The number is written without leading zeros, in the same form that LoadMaps' pattern accepts.
std::string MapFilePath(const std::string& contentDir, int index) {
    return (std::filesystem::path(contentDir) / "maps" / ("map" + std::to_string(index) + ".json")).string();
}

std::optional<MapContent> LoadMap(const std::string& path, std::string& error) {
    auto json = ContentReader::ParseFile(path, error);
    if (!json) return std::nullopt;
    return ReadMapDocument(*json, path, error);
}

std::optional<MapContent> ReadMapDocument(const ContentDocument& document, const std::string& path,
                                          std::string& error) {
    ContentReader reader(path, document);
    auto root = reader.Root();
    MapContent map;
    ReadMap(root, map);
    // Finish comes before the ok() test, so a fault it records still refuses the map.
    root.Finish();
    if (!reader.ok()) {
        error = reader.Error();
        return std::nullopt;
    }
    return map;
}

bool LoadMaps(const std::string& contentDir, std::vector<MapContent>& maps, std::string& error,
              int expectedMaps) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(contentDir) / "maps";
    std::set<int> found;
    std::error_code ec;
    // The error_code overload reports failure without throwing, so a missing folder leaves `found`
    // empty and ends in a message below.
    if (fs::is_directory(folder, ec)) {
        // Takes map0.json and map12.json but not map01.json, so no two names give the same number.
        // At most four digits also keeps stoi within range.
        const std::regex mapFile(R"(map(0|[1-9][0-9]{0,3})\.json)");
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            std::smatch m;
            const std::string name = entry.path().filename().string();
            if (std::regex_match(name, m, mapFile)) found.insert(std::stoi(m[1].str()));
        }
    }
    // A negative expectedMaps means as many as were found; an expected count of 0 ends in the
    // error below, like an empty folder.
    const int count = expectedMaps >= 0 ? expectedMaps : static_cast<int>(found.size());
    if (count == 0) {
        error = folder.string() + ": no map files (map0.json, map1.json, ...)";
        return false;
    }
    // Finds gaps even when the count came from the files: with map0 and map2 the count is 2, and
    // map 1 is reported missing.
    for (int i = 0; i < count; ++i) {
        if (!found.count(i)) {
            error = MapFilePath(contentDir, i) + ": is missing; maps are numbered from 0 without gaps";
            return false;
        }
    }
    // The loop above proved 0 to count - 1 present, so extra entries must be numbered higher, and
    // the largest is named. With 3 expected and map0 to map3 found, that is map3.json.
    if (static_cast<int>(found.size()) > count) {
        error = MapFilePath(contentDir, *found.rbegin()) + ": there are only " + std::to_string(count) +
                " episodes to play it in";
        return false;
    }
    std::vector<MapContent> loaded;
    for (int i = 0; i < count; ++i) {
        const std::string file = MapFilePath(contentDir, i);
        std::optional<MapContent> map = LoadMap(file, error);
        if (!map) return false;
        // Position in the result stands for the map's index, so a file copied under a new number
        // with its old index inside is refused.
        if (map->index != i) {
            error = file + ": $.index: is " + std::to_string(map->index) + " but the file is map" +
                    std::to_string(i) + ".json";
            return false;
        }
        loaded.push_back(std::move(*map));
    }
    // Replaces the caller's list only once every map has loaded; the returns above leave it
    // untouched.
    maps = std::move(loaded);
    return true;
}

// The position in this list is the enumerator's value, so a new theme goes at the same place in
// both. The two lists below follow the same rule.
const std::vector<std::string>& MapThemeNames() {
    static const std::vector<std::string> names{"compound", "village", "yard"};
    return names;
}

const std::vector<std::string>& LevelPartKindNames() {
    static const std::vector<std::string> names{"fuseBarrel", "charge", "climb"};
    return names;
}

const std::vector<std::string>& LevelPartLevelsNames() {
    static const std::vector<std::string> names{"all", "shooting", "reward", "boss"};
    return names;
}

// Compound leaves the switch and shares the final return, which also answers for a value outside
// the enumeration.
std::string MapThemePicture(MapTheme theme) {
    switch (theme) {
        case MapTheme::Village:
            return "Village";
        case MapTheme::Yard:
            return "Yard";
        case MapTheme::Compound:
            break;
    }
    return "Compound";
}

}  // namespace game
