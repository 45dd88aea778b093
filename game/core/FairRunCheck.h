#pragma once
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "game/core/MapContent.h"
#include "game/core/ModeTable.h"

namespace game {

// What makes a guarded level winnable from its perch.
struct FairRunRules {
    // An enemy's body reaches this far around its feet; a spot this close
    // is as good as entered.
    float bodyReach = 0.5f;
    // The enemies' run speed: a runner that is shot at and missed runs.
    float runSpeed = 4.2f;
    // A fair run: about 2 s to find the runner from the perch and raise the
    // scope, and 2 s to aim and land the shots before it arrives.
    float fairRunSeconds = 4.0f;
};

// Checks every guarded level of `modes` on one map and its navigation mesh.
// On such a level an enemy that enters a guarded spot fails the mission, so:
// no enemy spawns in or touching a spot; an enemy sent to a spot can walk
// there, and its shortest walk, at a run, lasts at least the fair run before
// its body touches the spot; an enemy sent to its own target point neither
// ends inside a spot nor walks through one on its shortest way there.
// On a fault `error` is "<modes path>: <what is wrong> on map <index>".
class FairRunCheck {
  public:
    FairRunCheck(const MapContent& map, const rv::NavMesh& mesh, const FairRunRules& rules = {});

    std::string Check(const std::vector<ModeEntry>& modes) const;

    // How far from the spot's edge a point lies on the ground (0 inside).
    static float DistanceToSpot(const MapGuardedSpot& spot, const glm::vec3& p);
    // The length of the path's way until it first comes within `reach` of
    // the spot; negative when it never does.
    static float RunUntilSpot(const std::vector<glm::vec3>& corners, const MapGuardedSpot& spot, float reach);

  private:
    std::string CheckEnemy(const SniperEnemyEntry& enemy, const MapSniperTarget& target) const;

    const MapContent& m_map;
    const rv::NavMesh& m_mesh;
    FairRunRules m_rules;
};

}  // namespace game
