/*
 * Turns map data into scene objects with colliders and gives the world a navigation mesh to match.
 * The mesh comes first, reused if the navigation system still holds one for the same geometry and
 * settings, otherwise built. Only then are the subsystems ensured and the boxes, ramps and guarded
 * spots created under one root.
 */
#include "game/scenes/MapScene.h"

#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/MapGeometry.h"
#include "game/core/MapValidation.h"

namespace game {

namespace {

// One mesh serves every ramp of a size; ramps are few, but maps repeat them.
std::shared_ptr<const rv::TriangleMesh> RampMesh(const glm::vec3& size) {
    auto mesh = std::make_shared<rv::TriangleMesh>();
    // The index list takes no size, so it fits every ramp only as long as RampCorners keeps its
    // corner order.
    mesh->vertices = RampCorners(size);
    mesh->indices = RampTriangles();
    return mesh;
}

}  // namespace

std::optional<MapObjects> BuildMapObjects(rv::World& world, const MapContent& map, std::string& error) {
    rv::NavMeshGeometry geometry = NavGeometryOf(map);
    const rv::NavMeshSettings settings = MapNavMeshSettings();
    // The map played again (a team match's next round) walks the mesh it had.
    rv::NavigationSystem* kept = world.GetSubsystem<rv::NavigationSystem>();
    std::shared_ptr<const rv::NavMesh> navMesh = kept ? kept->KeptMesh(geometry, settings) : nullptr;
    if (!navMesh) navMesh = rv::NavMesh::Build(geometry, settings, error);
    // Leaving before anything is added to the world means a failed build has no half-made map to
    // clean up.
    if (!navMesh) return std::nullopt;
    rv::PhysicsWorld::Ensure(world);
    rv::NavigationSystem& navigation = rv::NavigationSystem::Ensure(world);
    // The geometry is moved away here, so this must stay after KeptMesh and Build, which both read
    // it.
    navigation.Keep(std::move(geometry), settings, navMesh);
    navigation.SetMesh(navMesh);

    MapObjects objects;
    objects.navMesh = navMesh;
    objects.root = &world.CreateObject("Map");
    objects.boxes.reserve(map.boxes.size());
    objects.ramps.reserve(map.ramps.size());
    for (const MapShape& box : map.boxes) {
        rv::SceneObject& o = objects.root->CreateChild(box.name);
        objects.boxes.push_back(&o);
        o.localPosition = box.position;
        o.localRotation = YawRotation(box.rotationY);
        // The size is unrotated; the yaw set on the object turns the collider.
        o.Add<rv::BoxCollider>(box.size);
    }
    for (const MapShape& ramp : map.ramps) {
        rv::SceneObject& o = objects.root->CreateChild(ramp.name);
        objects.ramps.push_back(&o);
        o.localPosition = ramp.position;
        o.localRotation = YawRotation(ramp.rotationY);
        o.Add<rv::MeshCollider>(RampMesh(ramp.size));
    }
    for (const MapGuardedSpot& spot : map.guardedSpots) {
        rv::SceneObject& o = objects.root->CreateChild(spot.name);
        o.localPosition = spot.position;
        o.localRotation = YawRotation(spot.rotationY);
        // A trigger reports overlap without blocking, unlike the solid shapes above.
        o.Add<rv::BoxCollider>(spot.size).isTrigger = true;
        objects.guardedSpots.push_back(&o);
    }
    return objects;
}

}  // namespace game
