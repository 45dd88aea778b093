/*
 * Decides whether loaded maps can be played on and describes those that pass, one line of text
 * each. For each map, CheckMaps builds the navigation mesh, runs a Checker over the map's places,
 * then hands the same mesh to FairRunCheck and keeps a summary. The Checker's steps share one
 * error text that holds the first fault found, so the order of the steps decides which fault is
 * reported. The first failing map ends the run with false and the fault in `error`.
 */
#include "game/core/MapValidation.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <optional>
#include <unordered_map>

#include "game/core/FairRunCheck.h"
#include "game/core/MapGeometry.h"

namespace game {
namespace {

// One decimal is enough to find a place: (12.34, 0, -5) gives "(12.3, 0.0, -5.0)". snprintf cuts
// the text at the buffer's size, so a huge coordinate shortens the message instead of overrunning
// the buffer.
std::string Format(const glm::vec3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

std::string Metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", m);
    return text;
}

// One named place of the map, with its JSON path for messages.
struct PlaceRef {
    std::string path;
    glm::vec3 position;
};

// Checks one map against one mesh. It keeps references to the map, mesh, file name and rules, so
// all four must outlive it; CheckMap sees to that by using it within a single expression. The
// polygons and walks it remembers belong to this mesh and would be wrong for another.
class Checker {
  public:
    Checker(const MapContent& map, const rv::NavMesh& mesh, const std::string& file, const MapRules& rules)
        : m_map(map), m_mesh(mesh), m_file(file), m_rules(rules), m_solids(map) {}

    // Some steps still run after a fault, which does not change the result, as Fail keeps the
    // first text. `error` is written only on failure.
    bool Run(std::string& error) {
        CheckCounts();
        // The first fault is the one reported; nothing after it needs checking.
        for (const PlaceRef& p : AllPlaces()) {
            if (!m_error.empty()) break;
            CheckPlace(p);
        }
        CheckGuardedSpots();
        CheckOrigin();
        CheckConnections();
        CheckSightLines();
        CheckLevelParts();
        if (m_error.empty()) return true;
        error = m_error;
        return false;
    }

  private:
    // An empty m_error means no fault so far, and other steps test it to stop early.
    void Fail(const std::string& path, const std::string& fault) {
        if (m_error.empty()) m_error = m_file + ": " + path + ": " + fault;
    }

    // `need` is compared as an int, so a rule of 0 or less switches that count off. With the
    // default of 4 player starts, 3 fail and 4 pass.
    void Count(const char* key, size_t have, int need, const char* why) {
        if (static_cast<int>(have) < need)
            Fail(std::string("$.") + key, "has " + std::to_string(have) + " places; " + why +
                                              " need at least " + std::to_string(need));
    }

    void CheckCounts() {
        const MapRules& r = m_rules;
        Count("playerStartPoints", m_map.playerStartPoints.size(), r.minPlayerStarts,
              "generic levels and TDM");
        Count("enemySpawnPoints", m_map.enemySpawnPoints.size(), r.minEnemySpawns, "waves and TDM");
        Count("rewardSpots", m_map.rewardSpots.size(), r.minRewardSpots, "reward levels");
        Count("teamAPoints", m_map.teamAPoints.size(), r.minTeamPoints, "team matches");
        Count("teamBPoints", m_map.teamBPoints.size(), r.minTeamPoints, "team matches");
        Count("sniperPlacements", m_map.sniperPlacements.size(), r.minSniperPlacements, "sniper levels");
        for (size_t i = 0; i < m_map.sniperPlacements.size(); ++i)
            Count(("sniperPlacements[" + std::to_string(i) + "].targets").c_str(),
                  m_map.sniperPlacements[i].targets.size(), r.minSniperTargets, "sniper levels");
        Count("guardedSpots", m_map.guardedSpots.size(), r.minGuardedSpots, "sniper levels");
    }

    // Guarded spots and level parts are left out because they have checks of their own: a guarded
    // spot's position, for one, is the middle of a box and not a point to stand on.
    std::vector<PlaceRef> AllPlaces() const {
        std::vector<PlaceRef> all;
        auto list = [&](const char* key, const std::vector<Place>& places) {
            for (size_t i = 0; i < places.size(); ++i)
                all.push_back({std::string("$.") + key + "[" + std::to_string(i) + "]", places[i].position});
        };
        list("playerStartPoints", m_map.playerStartPoints);
        list("enemySpawnPoints", m_map.enemySpawnPoints);
        list("rewardSpots", m_map.rewardSpots);
        list("teamAPoints", m_map.teamAPoints);
        list("teamBPoints", m_map.teamBPoints);
        for (size_t i = 0; i < m_map.sniperPlacements.size(); ++i) {
            const MapSniperPlacement& s = m_map.sniperPlacements[i];
            const std::string base = "$.sniperPlacements[" + std::to_string(i) + "]";
            all.push_back({base + ".player", s.player.position});
            for (size_t t = 0; t < s.targets.size(); ++t) {
                const std::string target = base + ".targets[" + std::to_string(t) + "]";
                all.push_back({target + ".spawn", s.targets[t].spawn.position});
                all.push_back({target + ".target", s.targets[t].target.position});
            }
        }
        return all;
    }

    // The second search, up to 1000 m, does not affect the verdict; it only finds the distance to
    // print. A place 2.3 m from the mesh fails the default limit of 1.5 m, and the message then
    // tells how far it has to move.
    void CheckOnMesh(const std::string& path, const glm::vec3& p) {
        if (m_mesh.SamplePosition(p, m_rules.maxDistanceFromMesh, 1)) return;
        const auto nearest = m_mesh.SamplePosition(p, 1000.0f, 1);
        Fail(path, Format(p) + " has no navigation mesh within " + Metres(m_rules.maxDistanceFromMesh) +
                       (nearest ? " (the nearest is " + Metres(glm::distance(*nearest, p)) + " away)"
                                : " (there is none anywhere near)"));
    }

    void CheckPlace(const PlaceRef& place) {
        const glm::vec3& p = place.position;
        // The map is centred on the origin, so a width of 60 allows x from -30 to 30, edges
        // included. Height is not limited here.
        if (std::abs(p.x) > m_map.width * 0.5f || std::abs(p.z) > m_map.depth * 0.5f) {
            Fail(place.path,
                 Format(p) + " lies outside the map's " + Metres(m_map.width) + " x " + Metres(m_map.depth));
            return;
        }
        CheckOnMesh(place.path, p);
        // A person standing there: three spheres from the shins to the head.
        for (float height : {0.5f, 1.0f, 1.5f}) {
            if (const std::string* wall =
                    m_solids.Overlapping(p + glm::vec3(0, height, 0), m_rules.personRadius)) {
                Fail(place.path, Format(p) + " is inside '" + *wall + "'");
                return;
            }
        }
    }

    void CheckGuardedSpots() {
        for (size_t i = 0; i < m_map.guardedSpots.size(); ++i) {
            const MapGuardedSpot& g = m_map.guardedSpots[i];
            // Half the height is taken off the centre to reach the floor of the spot: a centre at
            // y 1.5 with a height of 3 gives 0.
            const glm::vec3 floor = g.position - glm::vec3(0, g.size.y * 0.5f, 0);
            CheckOnMesh("$.guardedSpots[" + std::to_string(i) + "]", floor);
        }
    }

    // An enemy's random way point falls back to the origin when no mesh is
    // near the point drawn; it must be a place an enemy can stand, and not one
    // that ends the mission.
    void CheckOrigin() {
        const glm::vec3 origin(0.0f);
        if (!m_mesh.SamplePosition(origin, m_rules.maxDistanceFromMesh, 1))
            Fail("$",
                 "the origin (0.0, 0.0, 0.0), where random way points fall back, has no navigation mesh "
                 "within " +
                     Metres(m_rules.maxDistanceFromMesh));
        for (size_t i = 0; i < m_map.guardedSpots.size(); ++i) {
            const MapGuardedSpot& g = m_map.guardedSpots[i];
            // Undoes the spot's yaw, so that each axis can be compared with half the size. An
            // unturned spot at (3, 1, 0) of size (8, 2, 4) gives (-3, -1, 0) against (4, 1, 2), so
            // it holds the origin; a point on the border counts as inside.
            const glm::vec3 local = glm::inverse(YawRotation(g.rotationY)) * (origin - g.position);
            if (glm::all(glm::lessThanEqual(glm::abs(local), g.size * 0.5f)))
                Fail("$.guardedSpots[" + std::to_string(i) + "]",
                     "holds the origin, where random way points fall back: an enemy sent there would end the "
                     "mission");
        }
    }

    void Reachable(const std::string& path, const glm::vec3& from, const glm::vec3& to,
                   const std::string& what) {
        // Saves the path searches for the rest of the lists once a fault is known.
        if (!m_error.empty()) return;
        if (!WalkableBetween(from, to)) Fail(path, Format(to) + " cannot be walked to from " + what);
    }

    // Whether a path joins the two points depends only on the polygons they
    // lie on, so a map with many places asks the mesh once per pair of
    // polygons rather than once per place.
    bool WalkableBetween(const glm::vec3& from, const glm::vec3& to) {
        const glm::vec3 extents(2.0f, 4.0f, 2.0f);  // as the path search looks
        unsigned int toPolygon = 0;
        glm::vec3 nearest;
        // A whole list walks from one place: its polygon is looked up once.
        if (!m_from || m_from->first != from) {
            unsigned int polygon = 0;
            // A failed lookup is remembered as polygon 0, so a start off the mesh is not searched
            // for again either.
            m_from = {from, m_mesh.NearestPolygon(from, extents, 1, polygon, nearest) ? polygon : 0u};
        }
        const unsigned int fromPolygon = m_from->second;
        if (fromPolygon == 0 || !m_mesh.NearestPolygon(to, extents, 1, toPolygon, nearest)) return false;
        // The start's polygon takes the upper 32 bits and the goal's the lower, so 5 and 9 give
        // 21474836489. Direction is part of the key: a walk from 9 to 5 has its own entry.
        const auto key = (static_cast<uint64_t>(fromPolygon) << 32) | toPolygon;
        auto it = m_walkable.find(key);
        // Any status but Complete is stored as false, so a path that ends short of the goal counts
        // as no path.
        if (it == m_walkable.end())
            it = m_walkable.emplace(key, m_mesh.FindPath(from, to, 1).status == rv::NavPathStatus::Complete)
                     .first;
        return it->second;
    }

    // The places each mode walks between must be joined by the mesh, or an
    // enemy, a bot or the player would be stuck on an island.
    void CheckConnections() {
        // The lists can be empty without a fault when the rules ask for 0 places, and the lines
        // below read element 0.
        if (!m_error.empty() || m_map.playerStartPoints.empty() || m_map.enemySpawnPoints.empty()) return;
        const glm::vec3 player = m_map.playerStartPoints[0].position;
        const glm::vec3 enemy = m_map.enemySpawnPoints[0].position;
        auto all = [&](const char* key, const std::vector<Place>& places, const glm::vec3& from,
                       const std::string& what) {
            for (size_t i = 0; i < places.size(); ++i)
                Reachable(std::string("$.") + key + "[" + std::to_string(i) + "]", from, places[i].position,
                          what);
        };
        // Between them, these two lists test the first player start and the first enemy spawn in
        // both directions. The other lists are then walked to from one of those two places.
        all("playerStartPoints", m_map.playerStartPoints, enemy, "the first enemy spawn point");
        all("enemySpawnPoints", m_map.enemySpawnPoints, player, "the first player start point");
        all("rewardSpots", m_map.rewardSpots, player, "the first player start point");
        all("teamAPoints", m_map.teamAPoints, enemy, "the first enemy spawn point");
        all("teamBPoints", m_map.teamBPoints, player, "the first player start point");
        for (size_t i = 0; i < m_map.guardedSpots.size(); ++i) {
            const MapGuardedSpot& g = m_map.guardedSpots[i];
            Reachable("$.guardedSpots[" + std::to_string(i) + "]", enemy,
                      g.position - glm::vec3(0, g.size.y * 0.5f, 0), "the first enemy spawn point");
        }
        // A target only has to get from its own spawn to its own target point, so no walk from the
        // sniper or from an enemy spawn is asked for.
        for (size_t i = 0; i < m_map.sniperPlacements.size(); ++i) {
            const auto& targets = m_map.sniperPlacements[i].targets;
            for (size_t t = 0; t < targets.size(); ++t)
                Reachable(
                    "$.sniperPlacements[" + std::to_string(i) + "].targets[" + std::to_string(t) + "].target",
                    targets[t].spawn.position, targets[t].target.position, "its spawn");
        }
    }

    // Tests the line from the sniper's eye to the target's chest at its spawn. With the default
    // heights and both on a floor at 0, it runs from 1.6 down to 1.2. The point the target walks
    // to is not tested for sight.
    void CheckSightLines() {
        for (size_t i = 0; i < m_map.sniperPlacements.size() && m_error.empty(); ++i) {
            const MapSniperPlacement& s = m_map.sniperPlacements[i];
            const glm::vec3 eye = s.player.position + glm::vec3(0, m_rules.eyeHeight, 0);
            for (size_t t = 0; t < s.targets.size(); ++t) {
                const glm::vec3 chest = s.targets[t].spawn.position + glm::vec3(0, m_rules.chestHeight, 0);
                if (const std::string* wall = m_solids.Blocking(eye, chest))
                    Fail("$.sniperPlacements[" + std::to_string(i) + "].targets[" + std::to_string(t) +
                             "].spawn",
                         Format(s.targets[t].spawn.position) + " cannot be seen from '" + s.name +
                             "' (behind '" + *wall + "')");
            }
        }
    }

    void CheckLevelParts() {
        for (size_t i = 0; i < m_map.levelParts.size() && m_error.empty(); ++i) {
            const MapLevelPart& part = m_map.levelParts[i];
            const std::string path = "$.levelParts[" + std::to_string(i) + "]";
            // Every kind other than Climb goes on to the clearance test, so a kind added to
            // LevelPartKind is treated as a blast unless it gets a branch here.
            if (part.kind == LevelPartKind::Climb) {
                CheckOnMesh(path + ".position", part.position);
                CheckOnMesh(path + ".top", part.top);
                continue;
            }
            auto nearStart = [&](const std::vector<Place>& places, const char* key) {
                for (size_t s = 0; s < places.size() && m_error.empty(); ++s) {
                    const float d = glm::distance(places[s].position, part.position);
                    // With the default, 10.0 m passes and 9.9 m fails. Height counts in the
                    // distance, so a part high above a start is further away than it looks on a
                    // plan.
                    if (d < m_rules.blastClearance)
                        Fail(path + ".position",
                             "'" + part.name + "' at " + Format(part.position) + " lies " + Metres(d) +
                                 " from $." + key + "[" + std::to_string(s) + "]; a blast must be at least " +
                                 Metres(m_rules.blastClearance) + " from where the player starts");
                }
            };
            nearStart(m_map.playerStartPoints, "playerStartPoints");
            nearStart(m_map.teamAPoints, "teamAPoints");
            for (size_t s = 0; s < m_map.sniperPlacements.size(); ++s)
                nearStart({m_map.sniperPlacements[s].player},
                          ("sniperPlacements[" + std::to_string(s) + "].player").c_str());
        }
    }

    const MapContent& m_map;
    const rv::NavMesh& m_mesh;
    const std::string& m_file;
    const MapRules& m_rules;
    MapSolids m_solids;
    std::unordered_map<uint64_t, bool> m_walkable;
    std::optional<std::pair<glm::vec3, unsigned int>> m_from;  // the last start of a walk and its polygon
    std::string m_error;
};

}  // namespace

rv::NavMeshSettings MapNavMeshSettings() {
    rv::NavMeshSettings s;
    // An agent 1.8 high spans nine cells of 0.2 and a climb of 0.4 spans two, so a new cellHeight
    // changes both ratios. CheckMap measures against the mesh built from these values: a change
    // here can make a passing map fail.
    s.cellSize = 0.3f;
    s.cellHeight = 0.2f;
    s.agentHeight = 1.8f;
    s.agentRadius = 0.4f;
    s.agentMaxClimb = 0.4f;
    s.agentMaxSlope = 45.0f;
    // Half the build time of watershed regions, which keeps a map's mesh
    // under a tenth of a second as its scene loads.
    s.partition = rv::NavPartition::Monotone;
    return s;
}

// A null result means the build failed, with the reason in `error`; CheckMaps tests for it before
// using the mesh.
std::unique_ptr<rv::NavMesh> BuildMapNavMesh(const MapContent& map, std::string& error) {
    return rv::NavMesh::Build(NavGeometryOf(map), MapNavMeshSettings(), error);
}

bool CheckMap(const MapContent& map, const rv::NavMesh& mesh, const std::string& file, std::string& error,
              const MapRules& rules) {
    return Checker(map, mesh, file, rules).Run(error);
}

std::string MapSummary(const MapContent& map, const rv::NavMesh& mesh) {
    size_t targets = 0;
    for (const MapSniperPlacement& s : map.sniperPlacements) targets += s.targets.size();
    char size[64];
    // %g drops trailing zeros, so 60 by 62.5 prints as "60 x 62.5 m".
    std::snprintf(size, sizeof size, "%g x %g m", map.width, map.depth);
    auto n = [](size_t v) { return std::to_string(v); };
    return "map " + std::to_string(map.index) + " " + map.name + ": " + size + ", " + n(map.boxes.size()) +
           " boxes, " + n(map.ramps.size()) + " ramps, " + std::to_string(mesh.PolygonCount()) +
           " navigation polygons; places: " + n(map.playerStartPoints.size()) + " player starts, " +
           n(map.enemySpawnPoints.size()) + " enemy spawns, " + n(map.rewardSpots.size()) +
           " reward spots, " + n(map.teamAPoints.size()) + " + " + n(map.teamBPoints.size()) +
           " team points, " + n(map.sniperPlacements.size()) + " sniper placements with " + n(targets) +
           " targets, " + n(map.guardedSpots.size()) + " guarded spots, " + n(map.levelParts.size()) +
           " level parts";
}

bool ValidateMaps(const std::string& contentDir, std::vector<std::string>& lines, std::string& error,
                  int expectedMaps) {
    std::vector<MapContent> maps;
    if (!LoadMaps(contentDir, maps, error, expectedMaps)) return false;
    return CheckMaps(contentDir, maps, lines, error);
}

bool CheckMaps(const std::string& contentDir, const std::vector<MapContent>& maps,
               std::vector<std::string>& lines, std::string& error) {
    // The extra empty list selects the overload below; FairRunCheck still runs there, with no
    // modes given.
    return CheckMaps(contentDir, maps, {}, lines, error);
}

bool CheckMaps(const std::string& contentDir, const std::vector<MapContent>& maps,
               const std::vector<ModeEntry>& modes, std::vector<std::string>& lines, std::string& error) {
    // Summaries wait here until the last map has passed, so a failure leaves `lines` as it was. On
    // success they go after whatever `lines` already holds.
    std::vector<std::string> summaries;
    for (const MapContent& map : maps) {
        const std::string file = MapFilePath(contentDir, map.index);
        std::string buildError;
        const std::unique_ptr<rv::NavMesh> mesh = BuildMapNavMesh(map, buildError);
        if (!mesh) {
            error = file + ": $.boxes: " + buildError;
            return false;
        }
        if (!CheckMap(map, *mesh, file, error)) return false;
        // Runs after CheckMap, so it sees only a map whose places have passed. Its fault is filed
        // under modes.json rather than the map's file.
        if (std::string fault = FairRunCheck(map, *mesh).Check(modes); !fault.empty()) {
            error = (std::filesystem::path(contentDir) / "modes.json").string() + ": " + fault;
            return false;
        }
        summaries.push_back(MapSummary(map, *mesh));
    }
    lines.insert(lines.end(), summaries.begin(), summaries.end());
    return true;
}

bool ValidateMaps(const std::string& contentDir, std::ostream& out, std::string& error, int expectedMaps) {
    std::vector<std::string> lines;
    if (!ValidateMaps(contentDir, lines, error, expectedMaps)) return false;
    for (const std::string& line : lines) out << line << '\n';
    return true;
}

}  // namespace game
