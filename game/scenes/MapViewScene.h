#pragma once
#include <string>

#include "engine/runtime/World.h"
#include "game/core/GameContent.h"
#include "game/core/MapContent.h"

namespace game {

// "MapView0", "MapView1", ...: a map's shapes drawn lit under its own sun and
// fog, its places marked, seen from a camera circling above. Outside the
// game's build order: opened by name (--scene MapView1).
inline constexpr const char* kMapViewScenePrefix = "MapView";
inline constexpr int kMapViewBuildIndex = 1100;  // + the map index

std::string MapViewSceneName(int mapIndex);
// Registers one map view per map of the content; the builders keep a
// reference to `content`, which must outlive the world.
void RegisterMapViewScenes(rv::World& world, const GameContent& content);
void BuildMapViewScene(rv::World& world, const MapContent& map);

}  // namespace game
