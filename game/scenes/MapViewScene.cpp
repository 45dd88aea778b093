/*
 * Builds a lit preview of one map, viewed from a camera that circles the map's middle.
 * RegisterMapViewScenes gives the world a builder per map, and running one calls
 * BuildMapViewScene. That function sets fog, sky and sun from the map's lighting, lets
 * BuildMapObjects create the objects, then hangs meshes on them. The drawing relies on the order
 * in which BuildMapObjects made its children, because shapes are matched to objects by position
 * and not by name. Coloured markers and the OrbitCamera come last, so a failed object build ends
 * before them.
 */
#include "game/scenes/MapViewScene.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Log.h"
#include "game/core/MapGeometry.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/MapSurfaces.h"
#include "game/scenes/PropModels.h"

namespace game {
namespace {

using rv::Material;
using rv::MeshKind;
using rv::SceneObject;

// Circles the map's middle, looking down at it, a full turn a minute.
class OrbitCamera : public rv::Component {
  public:
    // The radius must be above zero: straight over the middle, the view direction would be
    // parallel to the up vector and quatLookAt would have no sideways axis.
    OrbitCamera(float radius, float height) : m_radius(radius), m_height(height) {}
    void OnFirstFrame() override { Place(); }
    void OnFrame() override {
        // Six degrees a second makes 360 degrees in 60 seconds, whatever the frame rate.
        m_angle += glm::radians(6.0f) * GetTime().realDelta;
        Place();
    }

  private:
    void Place() {
        // The orbit is centred on the origin, so the negated eye position is also the direction to
        // look in. The object has no parent, which lets local coordinates serve as world ones.
        const glm::vec3 eye(std::sin(m_angle) * m_radius, m_height, std::cos(m_angle) * m_radius);
        Object().localPosition = eye;
        Object().localRotation = glm::quatLookAt(glm::normalize(-eye), glm::vec3(0, 1, 0));
    }
    float m_radius, m_height;
    float m_angle = glm::radians(35.0f);
};

Material Surface(const MapContent& map, const std::string& name) {
    return MapSurfaceMaterial(map, name);
}

// Stands a glowing cylinder on a point. The mesh is centred on its object, so it is raised by half
// its height: the default 1.8 puts the centre 0.9 above the point and the foot on it.
void Marker(SceneObject& parent, const char* name, const glm::vec3& at, const glm::vec4& colour,
            float height = 1.8f) {
    SceneObject& o = parent.CreateChild(name);
    o.localPosition = at + glm::vec3(0, height * 0.5f, 0);
    Material m = Material::Coloured(colour, 0.0f);
    // Some emission keeps the marker's colour readable on the side turned away from the sun.
    m.emission = glm::vec3(colour) * 0.35f;
    o.Add<rv::MeshInstance>(MeshKind::Cylinder, glm::vec3(0.6f, height, 0.6f), m).castShadows = false;
}

void Markers(SceneObject& parent, const char* name, const std::vector<Place>& places,
             const glm::vec4& colour) {
    for (const Place& p : places) Marker(parent, name, p.position, colour);
}

}  // namespace

std::string MapViewSceneName(int mapIndex) {
    return kMapViewScenePrefix + std::to_string(mapIndex);
}

// Name and build index both come from map.index, not from the position in the list, so indices
// must be unique: index 1 gives "MapView1" and 1101. The builder captures a reference to the
// list's element, so the list must not be moved or resized afterwards.
void RegisterMapViewScenes(rv::World& world, const GameContent& content) {
    for (const MapContent& map : content.maps)
        world.RegisterScene(MapViewSceneName(map.index), kMapViewBuildIndex + map.index,
                            [&map](rv::World& w) { BuildMapViewScene(w, map); });
}

void BuildMapViewScene(rv::World& world, const MapContent& map) {
    const MapLighting& light = map.lighting;
    auto& environment = world.CreateObject("RenderSettings").Add<rv::RenderSettings>().environment;
    environment.ambientSky = light.ambient;
    environment.ambientGround = light.ambient * 0.6f;
    environment.fog = true;
    environment.fogColour = light.fogColour;
    environment.fogStart = light.fogStart;
    environment.fogEnd = light.fogEnd;
    environment.skyHorizon = light.sky;
    environment.skyZenith = light.sky * 0.65f;
    environment.shadowDistance = 150.0f;

    SceneObject& sun = world.CreateObject("Sun");
    // Within about eight degrees of vertical the usual up vector is nearly parallel to the sun's
    // direction, so the Z axis replaces it to keep the rotation defined. The direction is expected
    // to have unit length.
    sun.localRotation = glm::quatLookAt(
        light.sunDirection, std::abs(light.sunDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    sun.Add<rv::Light>().colour = light.sunColour;

    std::string error;
    std::optional<MapObjects> objects = BuildMapObjects(world, map, error);
    if (!objects) {
        rv::Log::Error("MapView: " + map.name + ": " + error);
        return;
    }
    // Land beyond the fence, so the map does not float in the sky.
    if (!map.boxes.empty()) {
        // The land borrows the first box's material, darkened to 85 percent, and lies slightly
        // below zero so that it does not coincide with surfaces at ground height.
        SceneObject& land = world.CreateObject("Land");
        land.localPosition = {0, -0.3f, 0};
        Material m = Surface(map, map.boxes.front().material);
        m.colour = glm::vec4(glm::vec3(m.colour) * 0.85f, 1.0f);
        land.Add<rv::MeshInstance>(MeshKind::Plane, glm::vec3(2000, 1, 2000), m).castShadows = false;
    }
    // The shapes BuildMapObjects made, in the map's order: boxes, then ramps.
    size_t child = 0;
    // The counter runs on from boxes into ramps: with five boxes the first ramp is child 5. Models
    // and slabs are added below these children, never to the root, so the numbering holds while
    // drawing.
    for (const MapShape& box : map.boxes) {
        SceneObject& o = *objects->root->Child(child++);
        // A box whose prop index is negative or past the end of the list is drawn as a plain box.
        if (box.prop >= 0 && box.prop < static_cast<int>(map.props.size()))
            BuildPropModel(o, map.props[static_cast<size_t>(box.prop)], map);
        else
            o.Add<rv::MeshInstance>(MeshKind::Box, box.size, Surface(map, box.material));
    }
    for (const MapShape& ramp : map.ramps) {
        SceneObject& o = *objects->root->Child(child++);
        // For a ramp 3 high and 4 deep the slope is about 36.9 degrees and the slab's length 5,
        // the hypotenuse.
        const float slope = std::atan2(ramp.size.y, ramp.size.z);
        const float length = std::hypot(ramp.size.y, ramp.size.z);
        const float thickness = 0.12f;
        // The slope as a tilted slab just under the surface, and the high end as a wall.
        SceneObject& top = o.CreateChild(ramp.name + "_slope");
        // A negative turn about X lifts the +Z end, the same end that gets the wall below.
        top.localRotation = glm::angleAxis(-slope, glm::vec3(1, 0, 0));
        // The offset is turned with the slab, so it sinks at right angles to the slope and the
        // upper face passes through the shape's centre.
        top.localPosition = top.localRotation * glm::vec3(0, -thickness * 0.5f, 0);
        top.Add<rv::MeshInstance>(MeshKind::Box, glm::vec3(ramp.size.x, thickness, length),
                                  Surface(map, ramp.material));
        SceneObject& end = o.CreateChild(ramp.name + "_end");
        // Moving in by half the thickness keeps the wall's outer face flush with the ramp's end:
        // at depth 4 the centre is at 1.94 and the face at 2.
        end.localPosition = {0, 0, ramp.size.z * 0.5f - thickness * 0.5f};
        end.Add<rv::MeshInstance>(MeshKind::Box, glm::vec3(ramp.size.x, ramp.size.y, thickness),
                                  Surface(map, ramp.material));
    }
    // The spot's object supplies the place and the map record the size, joined by name. If names
    // repeat, the last record wins; an object without a record stays undrawn.
    for (SceneObject* spot : objects->guardedSpots) {
        const MapGuardedSpot* g = nullptr;
        for (const MapGuardedSpot& s : map.guardedSpots)
            if (s.name == spot->name) g = &s;
        if (!g) continue;
        Material m = Material::Coloured({0.2f, 0.9f, 0.3f, 0.3f}, 0.0f);
        m.transparent = true;
        spot->Add<rv::MeshInstance>(MeshKind::Box, g->size, m).castShadows = false;
    }

    SceneObject& places = world.CreateObject("Places");
    Markers(places, "PlayerStart", map.playerStartPoints, {0.1f, 0.45f, 1.0f, 1});
    Markers(places, "EnemySpawn", map.enemySpawnPoints, {1.0f, 0.15f, 0.1f, 1});
    Markers(places, "RewardSpot", map.rewardSpots, {1.0f, 0.85f, 0.1f, 1});
    Markers(places, "TeamA", map.teamAPoints, {0.1f, 0.9f, 0.95f, 1});
    Markers(places, "TeamB", map.teamBPoints, {0.95f, 0.2f, 0.9f, 1});
    for (const MapSniperPlacement& s : map.sniperPlacements) {
        Marker(places, "SniperPlacement", s.player.position, {1, 1, 1, 1}, 2.4f);
        for (const MapSniperTarget& t : s.targets)
            Marker(places, "SniperTarget", t.spawn.position, {1, 0.5f, 0, 1});
    }

    SceneObject& camera = world.CreateObject("MainCamera");
    camera.tag = "MainCamera";
    auto& lens = camera.Add<rv::Camera>();
    lens.fieldOfView = 55.0f;
    lens.farClip = 800.0f;
    // The orbit scales with the longer side: a map 100 by 60 gets radius 80 and height 45.
    const float extent = std::max(map.width, map.depth);
    camera.Add<OrbitCamera>(extent * 0.8f, extent * 0.45f);
}

}  // namespace game
