#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/runtime/World.h"
#include "game/core/MapContent.h"

namespace game {

// What BuildMapObjects put in the scene.
struct MapObjects {
    rv::SceneObject* root = nullptr;             // "Map", parent of every shape
    std::vector<rv::SceneObject*> boxes;         // the objects of map.boxes, in the map's order
    std::vector<rv::SceneObject*> ramps;         // and of map.ramps
    std::vector<rv::SceneObject*> guardedSpots;  // trigger volumes, in the map's order
    std::shared_ptr<const rv::NavMesh> navMesh;  // also handed to the NavigationSystem
};

// Builds a map into the active scene: every box and ramp as a static collider
// on layer 0 (boxes as boxes, ramps as triangle meshes), every guarded spot as
// a trigger box named after it, and the navigation mesh of the map's geometry,
// which becomes the World's NavigationSystem mesh. Adds the physics and
// navigation subsystems if the World has none, so call it from a scene builder.
// Nothing is built when the navigation mesh cannot be made; `error` says why.
std::optional<MapObjects> BuildMapObjects(rv::World& world, const MapContent& map, std::string& error);

}  // namespace game
