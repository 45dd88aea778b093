#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Template.h"
#include "game/core/MissionRecords.h"

namespace game {

class WaypointGroup;

// Turns an enemy template and its attributes into a live enemy: places the
// copy, builds its route on the navigation mesh when the behaviour needs one,
// chooses its animation controller and hands it all to the enemy's AI. It
// also places the player's companion.
class EnemySpawner : public rv::Component {
public:
    rv::Template itemPoint;      // one way-point marker
    rv::Template wayPointGroup;  // a route; carries a WaypointGroup
    int min_PointOffset = 0;
    int max_PointOffset = 0;

    // Working state of one InstanitateEnemy call, cleared right after it.
    int waypointsCount = 0;
    bool walkOnPatrol = false;
    bool standWatch = false;
    bool huntPlayer = false;
    bool patrolOnce = false;
    std::string animator;
    std::vector<glm::vec3> randomPoints;
    rv::Ref<WaypointGroup> newWaypoints;

    // A null template spawns nothing (an enemy kind without templates).
    // Virtual so a test can stand in for the spawner and record the records.
    virtual rv::SceneObject* InstanitateEnemy(const rv::Template* enemy, const EnemyAttributes& a);
    virtual rv::SceneObject* InstanitateCampanion(const rv::Template& companion, const Place& place);
    void MakeRandomWayPoints(const Place& start);
    void InitMoveToTargetBehaviour(const EnemyAttributes& a);
    glm::vec3 RandomNavmeshLocation(float radius, const glm::vec3& centre);
    void ResetAttributes();

private:
    WaypointGroup* SpawnRoute(const glm::vec3& at);
    void AddMarker(WaypointGroup& route, const glm::vec3& at, int number);
};

}  // namespace game
