/*
 * Lays out a practice level in code, then adds navigation, the player, a companion and the master
 * object that receives the routes and posts. Builder holds the world and a growing list of
 * navigation boxes: pieces placed through Block are drawn, collide and enter that list, while
 * barrels and plates stay out of it. BuildFiringRange places the solid pieces first and then makes
 * the navigation mesh from the list. Routes and posts are fixed coordinates chosen to fit the
 * cover, so moving a piece means checking them too.
 */
#include "game/scenes/FiringRangeScene.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Log.h"
#include "game/combat/AI.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/ExplosiveObject.h"
#include "game/combat/NPCRegistry.h"
#include "game/combat/NpcTemplates.h"
#include "game/combat/PlayerRig.h"
#include "game/combat/WaypointGroup.h"
#include "game/core/GameConfiguration.h"
#include "game/firingrange/FiringRangeHud.h"
#include "game/firingrange/FiringRangeMaster.h"
#include "game/ui/FadeOverlayTemplate.h"

namespace game {

namespace {

// The range's geometry: every solid piece is drawn, collides and is part of
// the navigation mesh.
struct Builder {
    rv::World& world;
    rv::NavMeshGeometry nav;

    // Takes the centre and the full size in metres. Mesh, collider and navigation box share the
    // same size and rotation, so what is seen, what is solid and what paths go round agree. The
    // yaw turns the piece about the vertical axis.
    rv::SceneObject& Block(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                           const rv::Material& material, float yawDegrees = 0.0f) {
        rv::SceneObject& o = world.CreateObject(name);
        const glm::quat rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
        o.SetPosition(centre);
        o.SetRotation(rotation);
        o.Add<rv::MeshInstance>(rv::MeshKind::Box, size, material);
        o.Add<rv::BoxCollider>(size);
        nav.AddBox(centre, size, rotation);
        return o;
    }
    static rv::Material Surface(const char* texture, glm::vec4 tint = glm::vec4(1.0f),
                                float perMetre = 0.5f) {
        rv::Material m = rv::Material::Textured(texture, glm::vec2(1.0f), tint);
        m.tilesPerMetre = perMetre;
        m.specular = 0.05f;
        return m;
    }
    // The given point is on the floor under the crate, so the centre goes up by half the size. A
    // texture scale of 1 / size fits one repeat to a face: a 1.25 m crate gets 0.8 repeats per
    // metre, and 1.25 * 0.8 is 1.
    void Crate(const glm::vec3& at, float size = 1.2f, float yaw = 0.0f) {
        Block("Crate", at + glm::vec3(0.0f, size * 0.5f, 0.0f), glm::vec3(size),
              Surface("tex_Crate", glm::vec4(1.0f), 1.0f / size), yaw);
    }
    // The point is on the floor here too: 0.55 is half of the 1.1 m height, and the two must
    // change together.
    void Barrier(const glm::vec3& at, float length, float yaw) {
        Block("Barrier", at + glm::vec3(0.0f, 0.55f, 0.0f), {length, 1.1f, 0.5f}, Surface("tex_Concrete"),
              yaw);
    }
    void Sandbags(const glm::vec3& at, float length, float yaw) {
        rv::Material m = rv::Material::Coloured({0.55f, 0.5f, 0.36f, 1.0f}, 0.03f);
        Block("Sandbags", at + glm::vec3(0.0f, 0.45f, 0.0f), {length, 0.9f, 0.8f}, m, yaw);
    }
    // Assembled without Block, which keeps the barrel out of the navigation boxes. It can blow up,
    // and a mesh built once would go on treating its place as filled.
    void Barrel(const glm::vec3& at) {
        rv::SceneObject& o = world.CreateObject("Barrel");
        o.SetPosition(at + glm::vec3(0.0f, 0.5f, 0.0f));
        rv::MeshInstance& drum =
            o.Add<rv::MeshInstance>(rv::MeshKind::Cylinder, glm::vec3(0.6f, 1.0f, 0.6f),
                                    rv::Material::Coloured({0.7f, 0.12f, 0.08f, 1.0f}, 0.5f));
        (void)drum;
        // The child shares the drum's origin, so the band sits at mid height; being 0.02 m wider
        // than the drum keeps it visible.
        rv::SceneObject& band = o.CreateChild("Band");
        band.Add<rv::MeshInstance>(rv::MeshKind::Cylinder, glm::vec3(0.62f, 0.08f, 0.62f),
                                   rv::Material::Coloured({0.9f, 0.85f, 0.2f, 1.0f}, 0.4f));
        o.Add<rv::BoxCollider>(glm::vec3(0.6f, 1.0f, 0.6f));
        ExplosiveObject& e = o.Add<ExplosiveObject>();
        e.hitPoints = 30.0f;
        e.blastRadius = 6.5f;
        e.blastDamage = 260.0f;
        e.detonationDelay = 0.15f;
    }
    void SteelPlate(const glm::vec3& at) {
        // A plate on a post that falls over when shot.
        Block("Post", at + glm::vec3(0.0f, 0.4f, 0.0f), {0.12f, 0.8f, 0.12f},
              rv::Material::Metal({0.3f, 0.3f, 0.3f, 1.0f}));
        // Unlike its post, the plate has a rigid body and can move, so it is not given a
        // navigation box.
        rv::SceneObject& plate = world.CreateObject("Plate");
        plate.SetPosition(at + glm::vec3(0.0f, 1.15f, 0.1f));
        plate.Add<rv::MeshInstance>(rv::MeshKind::Box, glm::vec3(0.5f, 0.7f, 0.05f),
                                    rv::Material::Metal({0.85f, 0.82f, 0.75f, 1.0f}));
        plate.Add<rv::BoxCollider>(glm::vec3(0.5f, 0.7f, 0.05f));
        rv::RigidBody& body = plate.Add<rv::RigidBody>();
        body.mass = 3.0f;
    }
    // Creates one child marker per point and stores them in the order given: three points make
    // WayPoint0, WayPoint1 and WayPoint2. The returned component belongs to the new object in the
    // world, not to the Builder, so its address can be kept after the Builder is gone.
    WaypointGroup& Route(const std::string& name, std::initializer_list<glm::vec3> points) {
        rv::SceneObject& o = world.CreateObject(name);
        WaypointGroup& group = o.Add<WaypointGroup>();
        int i = 0;
        for (const glm::vec3& p : points) {
            rv::SceneObject& marker = o.CreateChild("WayPoint" + std::to_string(i++));
            marker.SetPosition(p);
            group.wayPoints.emplace_back(&marker);
        }
        return group;
    }
};

void Lighting(rv::World& world) {
    rv::SceneObject& sun = world.CreateObject("Sun");
    // The right-hand factor applies first: the light is tipped 48 degrees downward, then swung 35
    // degrees about the vertical. Swapping the factors gives another direction.
    sun.SetRotation(glm::angleAxis(glm::radians(35.0f), glm::vec3(0, 1, 0)) *
                    glm::angleAxis(glm::radians(-48.0f), glm::vec3(1, 0, 0)));
    rv::Light& light = sun.Add<rv::Light>();
    light.intensity = 1.05f;
    rv::RenderSettings& settings = world.CreateObject("Environment").Add<rv::RenderSettings>();
    settings.environment.fogStart = 45.0f;
    settings.environment.fogEnd = 260.0f;
    // Counted from the player's start at z = 7, 60 m reaches past the shoot house, whose back wall
    // is at z = -40.
    settings.environment.shadowDistance = 60.0f;
}

}  // namespace

void BuildFiringRange(rv::World& world) {
    // Opened straight from the command line, the range comes before the first
    // scene: saved state then starts the way the first scene starts it (the
    // first-run values), with the same configuration object.
    if (!world.FindComponent<GameConfiguration>(true)) {
        rv::SceneObject& config = world.CreateObject("GameConfiguration");
        config.CreateChild("ButtonClick").Add<rv::AudioSource>().clip = "sfx_ButtonClick";
        config.Add<GameConfiguration>();
    }
    rv::PhysicsWorld::Ensure(world).SetGravity({0.0f, -9.81f, 0.0f});
    Lighting(world);
    // Each Builder has its own navigation list, so the whole range has to go through this one.
    Builder b{world, {}};

    // Ground, the firing line and the walls round the range.
    b.Block("Ground", {0.0f, -0.5f, -33.0f}, {64.0f, 1.0f, 96.0f},
            Builder::Surface("tex_Sand", {0.82f, 0.76f, 0.66f, 1.0f}, 0.25f));
    // The ground's centre at y = -0.5 and height of 1 put its top at 0, the level the other
    // heights count from. This slab rises 0.1 above it.
    b.Block("FiringLine", {0.0f, 0.05f, 6.0f}, {20.0f, 0.1f, 8.0f}, Builder::Surface("tex_Concrete"));
    const rv::Material wall = Builder::Surface("tex_Concrete", {0.85f, 0.85f, 0.82f, 1.0f}, 0.3f);
    // The walls are centred on the edges of the ground: -33 - 48 = -81 and -33 + 48 = 15 along z,
    // and -32 and 32 along x.
    b.Block("WallNorth", {0.0f, 2.0f, -81.0f}, {64.0f, 4.0f, 1.0f}, wall);
    b.Block("WallSouth", {0.0f, 2.0f, 15.0f}, {64.0f, 4.0f, 1.0f}, wall);
    b.Block("WallWest", {-32.0f, 2.0f, -33.0f}, {1.0f, 4.0f, 96.0f}, wall);
    b.Block("WallEast", {32.0f, 2.0f, -33.0f}, {1.0f, 4.0f, 96.0f}, wall);
    b.Block("Bench", {-6.0f, 0.5f, 2.6f}, {5.0f, 1.0f, 0.8f},
            Builder::Surface("tex_Crate", {0.8f, 0.7f, 0.6f, 1.0f}));
    b.Block("Bench", {6.0f, 0.5f, 2.6f}, {5.0f, 1.0f, 0.8f},
            Builder::Surface("tex_Crate", {0.8f, 0.7f, 0.6f, 1.0f}));

    // Near: plates to ring, crates and barriers to hide behind, barrels.
    for (float x : {-7.5f, -4.5f, -1.5f, 1.5f, 4.5f, 7.5f}) b.SteelPlate({x, 0.0f, -9.0f});
    b.Crate({-10.0f, 0.0f, -14.0f});
    // Stacked: its base height of 1.2 is the size of the crate below, so the two change together.
    b.Crate({-10.0f, 1.2f, -14.0f}, 1.0f, 20.0f);
    b.Crate({-8.7f, 0.0f, -14.3f}, 1.2f, 10.0f);
    b.Crate({11.0f, 0.0f, -17.0f}, 1.4f, 5.0f);
    b.Barrier({-2.0f, 0.0f, -18.0f}, 4.0f, 0.0f);
    b.Barrier({5.0f, 0.0f, -22.0f}, 4.0f, 30.0f);
    b.Barrel({2.5f, 0.0f, -16.0f});
    b.Barrel({-12.0f, 0.0f, -20.0f});
    b.Barrel({12.5f, 0.0f, -28.0f});

    // Middle: a shoot house of three walls and sandbag posts.
    const rv::Material brick = Builder::Surface("tex_Brick", glm::vec4(1.0f), 0.5f);
    b.Block("HouseBack", {0.0f, 1.5f, -40.0f}, {12.0f, 3.0f, 0.4f}, brick);
    b.Block("HouseLeft", {-6.0f, 1.5f, -37.0f}, {0.4f, 3.0f, 6.0f}, brick);
    b.Block("HouseRight", {6.0f, 1.5f, -37.0f}, {0.4f, 3.0f, 6.0f}, brick);
    // The front pieces cover x from -6 to -2 and from 2 to 6, which leaves a 4 m doorway between
    // them.
    b.Block("HouseFrontL", {-4.0f, 1.5f, -34.0f}, {4.0f, 3.0f, 0.4f}, brick);
    b.Block("HouseFrontR", {4.0f, 1.5f, -34.0f}, {4.0f, 3.0f, 0.4f}, brick);
    b.Sandbags({-16.0f, 0.0f, -33.0f}, 4.0f, 15.0f);
    b.Sandbags({17.0f, 0.0f, -36.0f}, 4.0f, -20.0f);
    b.Crate({-20.0f, 0.0f, -45.0f});
    b.Crate({21.0f, 0.0f, -44.0f}, 1.3f, 35.0f);

    // Far: long walls and posts for watchers.
    b.Barrier({-12.0f, 0.0f, -56.0f}, 6.0f, 0.0f);
    // A watch post stands behind this barrier. Its back face is at z = -58.25 and the post at z =
    // -59.2, which leaves 0.95 m, more than the agent radius of 0.4.
    b.Barrier({10.0f, 0.0f, -58.0f}, 6.0f, 0.0f);
    b.Block("FarWall", {0.0f, 1.25f, -66.0f}, {10.0f, 2.5f, 0.5f}, wall);
    b.Sandbags({-22.0f, 0.0f, -66.0f}, 5.0f, 0.0f);
    b.Sandbags({22.0f, 0.0f, -68.0f}, 5.0f, 0.0f);
    b.Crate({0.0f, 0.0f, -72.0f}, 1.5f, 12.0f);

    // The navigation mesh of all of it.
    rv::NavMeshSettings settings;
    settings.agentRadius = 0.4f;
    std::string error;
    // Runs after the last Block call, because a piece added later would be solid but absent from
    // the mesh. A null result is not fatal: the reason is logged and the rest of the range is
    // still built.
    std::shared_ptr<rv::NavMesh> mesh = rv::NavMesh::Build(b.nav, settings, error);
    if (mesh)
        rv::NavigationSystem::Ensure(world).SetMesh(mesh);
    else
        rv::Log::Warning("[FiringRange] no navigation mesh (" + error + "); NPCs walk straight lines.");

    rv::SceneObject& manager = world.CreateObject(kNpcManagerName);
    manager.Add<NPCRegistry>();

    PlayerRigOptions options;
    options.position = {0.0f, 1.0f, 7.0f};
    options.weapons = {GameWeapons::pistol_M1911,      GameWeapons::assault_MP5,
                       GameWeapons::assault_AK47,      GameWeapons::assault_M4,
                       GameWeapons::sniper_Blaser_R93, GameWeapons::sniper_Barrett_M82,
                       GameWeapons::heavy_M134_GAU_17, GameWeapons::assault_Benelli_Nova,
                       GameWeapons::heavy_IMI_Negev,   GameWeapons::misc_Grenades};
    options.held = options.weapons;
    options.firstWeapon = 2;
    options.levelLoadFadeObj = MakeFadeOverlayTemplate();
    const PlayerRig rig = BuildPlayer(world, options);

    // A companion at the player's side.
    world.Spawn(MakeNpcTemplate(NpcKind::Companion), {2.5f, 0.0f, 8.0f});

    rv::SceneObject& masterObject = world.CreateObject("FiringRange Master");
    FiringRangeMaster& master = masterObject.Add<FiringRangeMaster>();
    master.player = rig.player;
    master.playerStart = options.position;
    master.routes.emplace_back(
        &b.Route("RouteNear", {{-14, 0, -24}, {-3, 0, -26}, {9, 0, -25}, {14, 0, -31}}));
    // Goes round the shoot house: along x = -9, across the front at z = -31, then along x = 9,
    // nearly 3 m clear of the side walls.
    master.routes.emplace_back(
        &b.Route("RouteHouse", {{-9, 0, -44}, {-9, 0, -31}, {9, 0, -31}, {9, 0, -44}}));
    master.routes.emplace_back(&b.Route("RouteFar", {{-24, 0, -60}, {0, 0, -61}, {24, 0, -62}}));
    // Watch posts behind cover, facing the firing line (yaw 180 looks toward +Z).
    master.watchPosts = {{{-12.0f, 0.0f, -57.2f}, 180.0f}, {{10.0f, 0.0f, -59.2f}, 180.0f},
                         {{0.0f, 0.0f, -38.5f}, 180.0f},   {{-16.5f, 0.0f, -34.3f}, 165.0f},
                         {{17.5f, 0.0f, -37.3f}, 200.0f},  {{0.0f, 0.0f, -67.5f}, 180.0f}};
    // These lie between the back of the far wall at z = -66.25 and the inner face of the north
    // wall at z = -80.5.
    master.huntStarts = {{-24.0f, 0.0f, -74.0f}, {24.0f, 0.0f, -74.0f}, {0.0f, 0.0f, -77.0f}};
    BuildFiringRangeHud(world, master);
}

}  // namespace game
