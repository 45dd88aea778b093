#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ContentDocument.h"
#include "game/core/Place.h"
#include "game/core/PropKit.h"

namespace game {

// The kind of place a map is: it picks the surfaces its shapes are drawn
// with and the picture of it on the map screen. Written in the map file as
// "compound", "village" or "yard".
enum class MapTheme { Compound, Village, Yard };
const std::vector<std::string>& MapThemeNames();
// "Compound", "Village", "Yard": the end of the map screen's picture name.
std::string MapThemePicture(MapTheme theme);

// A colour the map's shapes are drawn with.
struct MapMaterial {
    std::string name;
    glm::vec3 colour{1.0f};
};

// A solid block of the map: a box, or a ramp whose sloped top rises from its
// low edge at local z = -size.z / 2 to its full height at z = +size.z / 2.
// `position` is the centre of the shape's bounds; it turns `rotationY`
// degrees about the vertical axis (counter-clockwise seen from above).
struct MapShape {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float rotationY = 0.0f;
    std::string material;
    int prop = -1;  // the index in `props` of the prop this is the footprint of, else -1
};

// A piece of the prop kit standing on the map: `position` is the point on the
// ground under its centre. Loading adds its footprint to `boxes`.
struct MapProp {
    std::string name;
    PropKind kind = PropKind::Crate;
    glm::vec3 position{0.0f};
    float rotationY = 0.0f;
};

// One enemy of a sniper level: where it appears (its facing is used by the
// StandWatch and Custom behaviours) and where MoveToTarget and Runing take it.
struct MapSniperTarget {
    Place spawn;
    Place target;
};

// Where the player lies in wait in a sniper level, and the enemies' places.
struct MapSniperPlacement {
    std::string name;
    Place player;
    std::vector<MapSniperTarget> targets;
};

// A trigger volume enemies must not reach (TriggerPoint).
struct MapGuardedSpot {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float rotationY = 0.0f;
};

// The small set pieces a map's levels play with: an explosive barrel whose
// fuse burns down once the level starts, a charge that goes off unseen after
// a delay, and a climb up a wall with no stairs onto the ledge above it.
enum class LevelPartKind { FuseBarrel, Charge, Climb };
// Written "fuseBarrel", "charge", "climb".
const std::vector<std::string>& LevelPartKindNames();
// The levels a part is in play on: every level (and team match), or only
// the levels of one type. Written "all", "shooting", "reward", "boss".
enum class LevelPartLevels { All, Shooting, Reward, Boss };
const std::vector<std::string>& LevelPartLevelsNames();

struct MapLevelPart {
    std::string name;
    LevelPartKind kind = LevelPartKind::FuseBarrel;
    LevelPartLevels levels = LevelPartLevels::All;
    glm::vec3 position{0.0f};  // on the ground; for a climb, the middle of the wall's foot
    float delay = 0.0f;        // seconds from the level's start to the blast (barrel, charge)
    glm::vec3 size{1.0f};      // a climb's volume at the foot of the wall
    float rotationY = 0.0f;    // a climb's turn
    glm::vec3 top{0.0f};       // where a climb puts the climber, on the ledge
};

struct MapLighting {
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
    glm::vec3 sunColour{1.0f};
    glm::vec3 ambient{0.3f};
    glm::vec3 sky{0.5f, 0.7f, 0.9f};
    glm::vec3 fogColour{0.7f, 0.75f, 0.8f};
    float fogStart = 60.0f;
    float fogEnd = 300.0f;
};

// One map (episode): its geometry, light and every list of places the
// gameplay reads. North is -Z; a place facing 0 degrees looks north.
struct MapContent {
    int index = 0;
    std::string name;
    MapTheme theme = MapTheme::Compound;
    float width = 0.0f;  // along X, centred on the origin
    float depth = 0.0f;  // along Z
    MapLighting lighting;
    std::vector<MapMaterial> materials;
    std::vector<MapShape> boxes;
    std::vector<MapShape> ramps;
    std::vector<MapProp> props;
    std::vector<Place> playerStartPoints;  // genericLevelStartPoints
    std::vector<Place> enemySpawnPoints;   // genericEnemySpawnPoints
    std::vector<Place> rewardSpots;        // availablePointsForRewards
    std::vector<Place> teamAPoints;        // teamsAPoints
    std::vector<Place> teamBPoints;        // teamsBpoints
    std::vector<MapSniperPlacement> sniperPlacements;
    std::vector<MapGuardedSpot> guardedSpots;
    std::vector<MapLevelPart> levelParts;

    const MapMaterial* FindMaterial(const std::string& materialName) const;
};

// The most a map may hold of each list. The shipped maps hold about a tenth
// of these numbers at most (under 200 boxes with their props, 30 props, 12
// ramps, 20 places in a list, 6 sniper placements of 6 targets), and a map
// at the limits still loads, builds and checks in well under a second; the
// limits keep a mistaken or hostile file from taking the start with it.
struct MapLimits {
    static constexpr size_t kMaterials = 64;
    static constexpr size_t kBoxes = 4000;  // with the props' footprints
    static constexpr size_t kRamps = 1000;
    static constexpr size_t kProps = 1000;
    static constexpr size_t kPlaces = 500;  // in each list of places
    static constexpr size_t kSniperPlacements = 50;
    static constexpr size_t kSniperTargets = 100;  // of each placement
    static constexpr size_t kGuardedSpots = 50;
    static constexpr size_t kLevelParts = 200;
    static constexpr float kLongestDelay = 600.0f;  // seconds
};

// content/maps/map<index>.json under the content folder.
std::string MapFilePath(const std::string& contentDir, int index);

// Reads one map file field by field. On a fault `error` names the file, the
// JSON path and the fault, and nothing is returned.
std::optional<MapContent> LoadMap(const std::string& path, std::string& error);
// The same for a document already parsed; `path` names it in messages.
std::optional<MapContent> ReadMapDocument(const ContentDocument& document, const std::string& path,
                                          std::string& error);

// Reads every content/maps/map<N>.json, N counting from 0 without gaps (each
// file's index must be its N). With expectedMaps >= 0 exactly that many must
// be there. On a fault `maps` is left as it was.
bool LoadMaps(const std::string& contentDir, std::vector<MapContent>& maps, std::string& error,
              int expectedMaps = -1);

}  // namespace game
