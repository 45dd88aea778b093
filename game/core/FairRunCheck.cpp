/*
 * Decides whether guarded levels can be won, by measuring spawns and walks against the guarded
 * spots of one map. The check goes through modes, levels and enemies, skips entries whose indices
 * do not fit the map, and stops at the first fault, which it prefixes with the entry's JSON path.
 * Each enemy is first tested where it spawns; one that moves then has its path taken from the
 * navigation mesh and sampled until it touches a spot. An empty string means no fault throughout.
 */
#include "game/core/FairRunCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "game/core/MapGeometry.h"

namespace game {
namespace {

std::string Format(const glm::vec3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

std::string Figure(float value, const char* unit) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, unit);
    return text;
}

// A spot's position is the centre of its box, so half the height is taken off to get a path goal
// on the ground: a box 2 high centred at y 1 gives y 0.
glm::vec3 SpotFloor(const MapGuardedSpot& spot) {
    return spot.position - glm::vec3(0.0f, spot.size.y * 0.5f, 0.0f);
}

}  // namespace

// The map and the mesh are held by reference and must outlive the checker; the rules are copied.
FairRunCheck::FairRunCheck(const MapContent& map, const rv::NavMesh& mesh, const FairRunRules& rules)
    : m_map(map), m_mesh(mesh), m_rules(rules) {}

float FairRunCheck::DistanceToSpot(const MapGuardedSpot& spot, const glm::vec3& p) {
    // Turning the offset back by the spot's yaw lines the box up with the axes, so its half sizes
    // can be subtracted directly. Height is left out. For a 4 by 2 spot, a local point at x 5, z 5
    // is 3 and 4 past the edges, so 5 away; inside, both clamp to 0.
    const glm::vec3 local = glm::inverse(YawRotation(spot.rotationY)) * (p - spot.position);
    const float dx = std::max(std::abs(local.x) - spot.size.x * 0.5f, 0.0f);
    const float dz = std::max(std::abs(local.z) - spot.size.z * 0.5f, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

float FairRunCheck::RunUntilSpot(const std::vector<glm::vec3>& corners, const MapGuardedSpot& spot,
                                 float reach) {
    if (corners.empty()) return -1.0f;
    if (DistanceToSpot(spot, corners[0]) <= reach) return 0.0f;
    // The path is sampled at this spacing or finer, so the length returned can exceed the true
    // point of contact by up to one step.
    constexpr float kStep = 0.1f;
    float run = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) {
        const glm::vec3 from = corners[i - 1];
        const float length = glm::distance(from, corners[i]);
        // A path's corners are at most a few hundred; its steps a few thousand.
        const int steps = std::clamp(static_cast<int>(std::ceil(length / kStep)), 1, 100000);
        // Starts at 1 because the segment's first corner was already tested, and ends on its last
        // corner, so a path that stops inside a spot is caught too.
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            if (DistanceToSpot(spot, from + (corners[i] - from) * t) <= reach) return run + length * t;
        }
        run += length;
    }
    return -1.0f;
}

std::string FairRunCheck::Check(const std::vector<ModeEntry>& modes) const {
    for (size_t m = 0; m < modes.size(); ++m)
        for (size_t l = 0; l < modes[m].levels.size(); ++l) {
            const LevelEntry& level = modes[m].levels[l];
            // Skipping maps without guarded spots also protects CheckEnemy, which takes a
            // remainder by their number.
            if (!level.guarded || m_map.guardedSpots.empty()) continue;
            if (level.placement < 0 || level.placement >= static_cast<int>(m_map.sniperPlacements.size()))
                continue;  // the table's own check names this fault
            const MapSniperPlacement& placement =
                m_map.sniperPlacements[static_cast<size_t>(level.placement)];
            for (size_t e = 0; e < level.enemies.size(); ++e) {
                const SniperEnemyEntry& enemy = level.enemies[e];
                if (enemy.target < 0 || enemy.target >= static_cast<int>(placement.targets.size())) continue;
                const std::string fault =
                    CheckEnemy(enemy, placement.targets[static_cast<size_t>(enemy.target)]);
                if (fault.empty()) continue;
                return "$.modes[" + std::to_string(m) + "].levels[" + std::to_string(l) + "].enemies[" +
                       std::to_string(e) + "]: target " + std::to_string(enemy.target) + " of '" +
                       placement.name + "' on map " + std::to_string(m_map.index) + " '" + m_map.name + "' " +
                       fault;
            }
        }
    return {};
}

std::string FairRunCheck::CheckEnemy(const SniperEnemyEntry& enemy, const MapSniperTarget& target) const {
    const glm::vec3 spawn = target.spawn.position;
    // This comes before the behaviour is looked at, so it holds for enemies that stand still as
    // well.
    for (const MapGuardedSpot& spot : m_map.guardedSpots)
        if (DistanceToSpot(spot, spawn) <= m_rules.bodyReach)
            return "spawns at " + Format(spawn) + ", in guarded spot '" + spot.name +
                   "': the mission would fail as it starts";

    const bool mover =
        enemy.behaviour == EnemyBehaviour::MoveToTarget || enemy.behaviour == EnemyBehaviour::Runing;
    if (!mover) return {};
    // A negative index means the enemy heads for its own target point. Other indices wrap round
    // the map's spots: with 3 spots, index 4 picks spot 1.
    if (enemy.guardedSpot >= 0) {
        const MapGuardedSpot& spot =
            m_map.guardedSpots[static_cast<size_t>(enemy.guardedSpot) % m_map.guardedSpots.size()];
        const rv::NavPath path = m_mesh.FindPath(spawn, SpotFloor(spot), 1);
        // A path that is not complete counts as no way there, even if its corners happen to pass
        // near the spot.
        const float run = path.status == rv::NavPathStatus::Complete
                              ? RunUntilSpot(path.corners, spot, m_rules.bodyReach)
                              : -1.0f;
        if (run < 0.0f)
            return "cannot walk from " + Format(spawn) + " to guarded spot '" + spot.name +
                   "', the spot it is sent to";
        // With the default rules this is 4.2 * 4 = 16.8 m. A run of 10.5 m takes 2.5 s and is
        // refused; one of exactly the fair length passes.
        const float fair = m_rules.runSpeed * m_rules.fairRunSeconds;
        if (run < fair)
            return "runs from " + Format(spawn) + " to guarded spot '" + spot.name + "' in " +
                   Figure(run, "m") + ", " + Figure(run / m_rules.runSpeed, "s") +
                   " at a run; a fair run is " + Figure(m_rules.fairRunSeconds, "s") + " (" +
                   Figure(fair, "m") + ")";
        return {};
    }
    const rv::NavPath path = m_mesh.FindPath(spawn, target.target.position, 1);
    // Zero counts as a hit, since it means the path's first corner already touches the spot.
    for (const MapGuardedSpot& spot : m_map.guardedSpots)
        if (RunUntilSpot(path.corners, spot, m_rules.bodyReach) >= 0.0f)
            return "walks to its target point " + Format(target.target.position) + " through guarded spot '" +
                   spot.name + "'";
    return {};
}

}  // namespace game
