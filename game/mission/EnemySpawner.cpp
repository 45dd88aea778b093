/*
 * Spawns an enemy from a template and its attribute record, turning the record's behaviour into
 * flags, an animation controller and, for the moving behaviours that need one, a route of
 * way-point markers. These choices gather in member fields, go to the spawned AI in one SetMyReady
 * call and are then cleared, so the next spawn starts from empty fields. A companion is placed
 * through the same navigation mesh sampling but leaves those fields alone.
 */
#include "game/mission/EnemySpawner.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/WaypointGroup.h"
#include "game/mission/GamePlayController.h"

namespace game {

// A null pointer and an empty template both return null before any working field is touched. A
// copy without an AI is logged but still returned.
rv::SceneObject* EnemySpawner::InstanitateEnemy(const rv::Template* enemy, const EnemyAttributes& a) {
    if (!enemy || !*enemy) return nullptr;
    rv::SceneObject& copy = GetWorld().Spawn(*enemy, a.spawnPoint.position);

    switch (a.behaviour) {
        case EnemyBehaviour::StandWatch:
            standWatch = true;
            animator = a.genericShooterController;
            copy.SetRotation(a.spawnPoint.rotation);
            break;
        case EnemyBehaviour::Patrol:
            walkOnPatrol = true;
            waypointsCount = a.wayPointCount;
            MakeRandomWayPoints(a.spawnPoint);
            animator = a.genericShooterController;
            break;
        case EnemyBehaviour::MoveToTarget:
            walkOnPatrol = true;
            InitMoveToTargetBehaviour(a);
            animator = a.genericShooterController;
            break;
        case EnemyBehaviour::Hunt:
            huntPlayer = true;
            animator = a.genericShooterController;
            break;
        case EnemyBehaviour::Custom:
            standWatch = true;
            animator = a.customController;
            copy.SetRotation(a.spawnPoint.rotation);
            if (CharacterDamage* health = copy.Find<CharacterDamage>())
                if (rv::SceneObject* gun = health->gunObj.Get()) gun->SetOn(false);
            break;
        case EnemyBehaviour::Runing:
            patrolOnce = true;
            InitMoveToTargetBehaviour(a);
            animator = a.genericShooterController;
            break;
        case EnemyBehaviour::none:
            break;
    }

    // Runs after the switch so that the gatling controller replaces whichever one the behaviour
    // chose, the custom one included.
    GamePlayController* controller = GamePlayController::Instance();
    if (controller && controller->CurrentMode() == GameModes::Galting)
        animator = controller->Wiring().gatlingAnimator;

    if (AI* ai = copy.Find<AI>())
        ai->SetMyReady(newWaypoints.Get(), walkOnPatrol, standWatch, huntPlayer, patrolOnce, a.hitPoints,
                       a.damage, animator, a.type);
    else
        rv::Log::Error("[EnemySpawner] The enemy template '" + enemy->name + "' carries no AI.");

    // Has to follow SetMyReady, which is given the fields cleared here. A leftover flag or point
    // would carry over into the next enemy.
    ResetAttributes();
    return &copy;
}

WaypointGroup* EnemySpawner::SpawnRoute(const glm::vec3& at) {
    if (!wayPointGroup) return nullptr;
    rv::SceneObject& route = GetWorld().Spawn(wayPointGroup, at);
    WaypointGroup* group = route.Get<WaypointGroup>();
    if (!group)
        rv::Log::Error("[EnemySpawner] The route template '" + wayPointGroup.name +
                       "' carries no WaypointGroup.");
    return group;
}

// Without a marker template a bare object serves, so the route still gets its point. The order of
// calls is the order of the route's way points.
void EnemySpawner::AddMarker(WaypointGroup& route, const glm::vec3& at, int number) {
    rv::SceneObject& marker =
        itemPoint ? GetWorld().Spawn(itemPoint, at) : GetWorld().CreateObject("WayPoint");
    marker.SetPosition(at);
    marker.name = "WayPoint" + std::to_string(number);
    marker.SetParent(&route.Object(), /*keepWorld=*/true);
    route.wayPoints.emplace_back(&marker);
}

// Chains the points: the first is drawn round the start, each later one round the point before it.
// With a count of 3, i runs 0, 1, 2, and the last two are centred on randomPoints[0] and
// randomPoints[1]. That index relies on randomPoints being empty on entry. The loop uses
// waypointsCount up.
void EnemySpawner::MakeRandomWayPoints(const Place& start) {
    WaypointGroup* route = SpawnRoute(start.position);
    if (!route) return;
    rv::Random& random = GetWorld().GetRandom();
    for (int i = 0; waypointsCount > 0; ++i) {
        --waypointsCount;
        const int r = random.Between(min_PointOffset, max_PointOffset);
        const glm::vec3 centre = i == 0 ? start.position : randomPoints[static_cast<size_t>(i - 1)];
        const glm::vec3 p = RandomNavmeshLocation(static_cast<float>(r), centre);
        randomPoints.push_back(p);
        AddMarker(*route, p, i);
    }
    newWaypoints.Reset(route);
}

void EnemySpawner::InitMoveToTargetBehaviour(const EnemyAttributes& a) {
    WaypointGroup* route = SpawnRoute(a.spawnPoint.position);
    if (!route) return;
    AddMarker(*route, a.spawnPoint.position, 0);
    AddMarker(*route, a.targetPoint.position, 1);
    newWaypoints.Reset(route);
}

glm::vec3 EnemySpawner::RandomNavmeshLocation(float radius, const glm::vec3& centre) {
    // The draw is scaled by the radius and the mesh search reaches one radius further, so with 20
    // the result can lie up to 40 from the centre.
    const glm::vec3 candidate = centre + radius * GetWorld().GetRandom().InUnitBall();
    const rv::NavigationSystem* navigation = GetWorld().GetSubsystem<rv::NavigationSystem>();
    const rv::NavMesh* mesh = navigation ? navigation->Mesh() : nullptr;
    // Area 0 only (mask 1); no mesh within reach gives the origin.
    if (mesh)
        if (auto hit = mesh->SamplePosition(candidate, radius, /*areaMask=*/1)) return *hit;
    return glm::vec3(0.0f);
}

rv::SceneObject* EnemySpawner::InstanitateCampanion(const rv::Template& companion, const Place& place) {
    if (!companion) return nullptr;
    const glm::vec3 at = RandomNavmeshLocation(20.0f, place.position);
    return &GetWorld().Spawn(companion, at);
}

void EnemySpawner::ResetAttributes() {
    newWaypoints.Reset();
    randomPoints.clear();
    animator.clear();
    waypointsCount = 0;
    walkOnPatrol = standWatch = huntPlayer = patrolOnce = false;
}

}  // namespace game
