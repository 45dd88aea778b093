/*
 * Registers one scene per map and, when such a scene is built, assembles a playable mission from
 * the map and the game content. The map's objects come first, and a failure there ends the build
 * with only a MissionAbandon to report it. The player rig, the controller, the spawner, the
 * templates and the HUD follow, each feeding the controller's MissionWiring. The mode table is
 * made last, because its entries point at objects the earlier steps created. The selected mode and
 * level are read from GameConfiguration to place the player and to choose team bots.
 */
#include "game/scenes/GameplayScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/StockSounds.h"
#include "engine/render/Light.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Log.h"
#include "game/character/FPSWalker.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/NPCRegistry.h"
#include "game/combat/NpcPlates.h"
#include "game/combat/NpcTemplates.h"
#include "game/combat/PlayerHud.h"
#include "game/combat/PlayerRig.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/core/MapGeometry.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/GameplayHud.h"
#include "game/mission/MissionAbandon.h"
#include "game/mission/MovementLock.h"
#include "game/mission/PerchSightKeeper.h"
#include "game/mission/ShatterRig.h"
#include "game/mission/ShotStager.h"
#include "game/mission/SuperPowerEffects.h"
#include "game/mission/TeamHud.h"
#include "game/mission/TriggerPoint.h"
#include "game/scenes/GameplayTemplates.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/MapSurfaces.h"
#include "game/scenes/PropModels.h"
#include "game/teams/StoredLineUp.h"
#include "game/ui/FadeOverlayTemplate.h"
#include "game/ui/SceneMusic.h"

namespace game {

namespace {

using GC = GameConfiguration;

// Map places stand on the ground; the player's place is the middle of its
// standing capsule.
constexpr float kCapsuleMiddle = 0.9f;
// Tops at or under this height are floors, for shadows.
constexpr float kFloorHeight = 0.25f;

// Turns a place on the ground into one for the player's capsule: y = 0 becomes 0.9, and the
// rotation is kept. Apply it once per place, since a second call would lift the player another
// 0.9.
Place Raised(const Place& p) {
    return {p.position + glm::vec3(0.0f, kCapsuleMiddle, 0.0f), p.rotation};
}

std::vector<Place> RaisedAll(const std::vector<Place>& places) {
    std::vector<Place> out;
    for (const Place& p : places) out.push_back(Raised(p));
    return out;
}

// Turns the forward axis -Z by the rotation and reads its heading, so pitch does not enter the
// result. No rotation gives atan2(0, 1) = 0; a quarter turn about +Y points forward along -X and
// gives atan2(1, 0) = 90. The range is -180 to 180 degrees.
float YawOf(const glm::quat& q) {
    const glm::vec3 f = q * glm::vec3(0.0f, 0.0f, -1.0f);
    return glm::degrees(std::atan2(-f.x, -f.z));
}

// Floors (the ground, pads, the lowest steps) have nothing under them to
// shade; leaving them out of the sun's map spares drawing most of it.
bool CastsShadow(const MapShape& box) {
    // Position is the box's centre, so half the height is added to find the top. A box 0.5 high
    // centred at y = 0 has its top at exactly 0.25 and still counts as a floor.
    return box.position.y + box.size.y * 0.5f > kFloorHeight;
}

// The map's shapes to the eye. Ramps are drawn as their sloped top. Shapes
// are taken by their place in the map, not found by name: names need not be
// unique, and a search per shape made the build grow with its square.
void DrawMap(const MapContent& map, const MapObjects& objects) {
    auto material = [&](const std::string& name) { return MapSurfaceMaterial(map, name); };
    // Shape i and object i belong together, so both lists must keep the map's order. The loop
    // stops at the end of the shorter one.
    for (size_t i = 0; i < map.boxes.size() && i < objects.boxes.size(); ++i) {
        const MapShape& box = map.boxes[i];
        rv::SceneObject* o = objects.boxes[i];
        // A prop number outside the table, such as a negative one, falls through to the plain box.
        if (box.prop >= 0 && box.prop < static_cast<int>(map.props.size())) {
            BuildPropModel(*o, map.props[static_cast<size_t>(box.prop)], map);
        } else {
            o->Add<rv::MeshInstance>(rv::MeshKind::Box, box.size, material(box.material)).castShadows =
                CastsShadow(box);
        }
        // The map never moves: its shapes and props may be drawn merged.
        for (rv::MeshInstance* mesh : o->FindAll<rv::MeshInstance>()) mesh->stationary = true;
    }
    for (size_t i = 0; i < map.ramps.size() && i < objects.ramps.size(); ++i) {
        const MapShape& ramp = map.ramps[i];
        rv::SceneObject* o = objects.ramps[i];
        // The slope is the long side of a right triangle made of the ramp's height and depth. A
        // height of 3 and a depth of 4 give a pitch of about 36.9 degrees and a length of 5.
        const float pitch = std::atan2(ramp.size.y, ramp.size.z);
        const float length = std::sqrt(ramp.size.y * ramp.size.y + ramp.size.z * ramp.size.z);
        rv::SceneObject& top = o->CreateChild("Slope");
        // Turning about -X lifts the slab's +Z end and lowers its -Z end, so the ramp climbs
        // toward its own +Z. Flipping the sign of the axis would draw it sloping the other way.
        top.localRotation = glm::angleAxis(pitch, glm::vec3(-1.0f, 0.0f, 0.0f));
        top.Add<rv::MeshInstance>(rv::MeshKind::Box, glm::vec3(ramp.size.x, 0.12f, length),
                                  material(ramp.material))
            .stationary = true;
    }
}

void Light(rv::World& world, const MapContent& map) {
    rv::SceneObject& sun = world.CreateObject("Sun");
    const glm::vec3 d = glm::normalize(map.lighting.sunDirection);
    // A look rotation needs an up vector that is not parallel to the direction. Within about 8
    // degrees of vertical (|y| above 0.99) Z takes the place of Y as up, so a sun straight
    // overhead still gives a valid rotation.
    sun.localRotation = glm::quatLookAt(d, std::fabs(d.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    sun.Add<rv::Light>().colour = map.lighting.sunColour;
    auto& env = world.CreateObject("RenderSettings").Add<rv::RenderSettings>().environment;
    env.ambientSky = map.lighting.ambient;
    env.ambientGround = map.lighting.ambient * 0.6f;
    env.fogColour = map.lighting.fogColour;
    env.fogStart = map.lighting.fogStart;
    env.fogEnd = map.lighting.fogEnd;
    env.skyHorizon = map.lighting.sky;
    env.skyZenith = map.lighting.sky * 0.6f;
}

// A companion's template: the companion soldier with the stats its store
// bars promise.
rv::Template CompanionTemplate(const Campanion& c, const MissionLinks& mission) {
    rv::Template base = MakeNpcTemplate(NpcKind::Companion, mission);
    // The function is stored and runs at spawn time, after this call has returned, so base and c
    // are captured by value. base.build has to run first: it adds the components that the lookups
    // below adjust.
    return {c.name, [base, c](rv::SceneObject& root) {
                base.build(root);
                root.name = c.name;
                if (auto* ai = root.Get<AI>()) ShowNamePlate(*ai, c.name, {0.55f, 0.85f, 1.0f, 1.0f});
                // Each stat runs in a straight line between two ends. A health bar of 0 gives 80
                // hit points, 0.5 gives 190 and 1 gives 300.
                if (auto* health = root.Get<CharacterDamage>())
                    health->hitPoints = 80.0f + 220.0f * c.campanionHealth;
                if (auto* attack = root.Get<NPCAttack>()) {
                    attack->damage = 3.0f + 9.0f * c.campanionDamage;
                    // A fuller bar shortens the wait between shots, from 0.24 at 0 to 0.10 at 1.
                    // The spread shrinks in the same way, from 2.6 to 0.7 degrees, while damage
                    // grows from 3 to 12.
                    attack->fireInterval = 0.24f - 0.14f * c.campanionFireRate;
                    attack->baseSpreadDegrees = 2.6f - 1.9f * c.campanionAccuracy;
                }
            }};
}

// Borrowed pointers gathered by BuildGameplayScene for BuildModes. A null entry means the scene
// has no such object, and the modes then leave it out of their lists.
struct ModeObjects {
    rv::SceneObject* freeMovement = nullptr;
    rv::SceneObject* superPowerOffer = nullptr;
    rv::SceneObject* guardedSpots = nullptr;
    LevelPartObjects levelParts;
    TeamHudParts teamHud;
    std::vector<rv::SceneObject*> missionCounters;  // the kill counter and level number
};

// Skips null pointers, so callers can pass optional HUD pieces without checking them.
void AddAll(std::vector<rv::Ref<rv::SceneObject>>& to, std::initializer_list<rv::SceneObject*> objects) {
    for (rv::SceneObject* o : objects)
        if (o) to.emplace_back(o);
}

// Joins an enemy entry from the level table with a place on this map. The target number wraps
// round the places available: number 5 with 3 targets uses target 2. Without targets both points
// keep their defaults.
EnemyAttributes SniperEnemy(const SniperEnemyEntry& e, const MapSniperPlacement& placement,
                            const MapContent& map) {
    EnemyAttributes a;
    a.type = e.type;
    a.behaviour = e.behaviour;
    a.hitPoints = e.hitPoints;
    a.damage = e.damage;
    a.wayPointCount = e.wayPointCount;
    a.genericShooterController = "genericShooter";
    a.customController = "customIdle";
    if (!placement.targets.empty()) {
        const MapSniperTarget& t =
            placement.targets[static_cast<size_t>(e.target) % placement.targets.size()];
        a.spawnPoint = t.spawn;
        a.targetPoint = t.target;
    }
    // Has to follow the block above, which sets the whole target point. Here only the position is
    // replaced, and the rotation stays that of the sniper target.
    if (e.guardedSpot >= 0 && !map.guardedSpots.empty())
        a.targetPoint.position =
            map.guardedSpots[static_cast<size_t>(e.guardedSpot) % map.guardedSpots.size()].position;
    return a;
}

// Modes and levels keep the order of the content, and their indices are also what the briefing
// lookup is given.
std::vector<Mode> BuildModes(const GameContent& content, const MapContent& map, const ModeObjects& objects) {
    std::vector<Mode> modes;
    for (size_t m = 0; m < content.modes.size(); ++m) {
        const ModeEntry& entry = content.modes[m];
        Mode mode;
        mode.name = entry.name;
        mode.mode = entry.mode;
        if (entry.mode == GameModes::Sniper && objects.freeMovement)
            mode.objectsToUnactive.emplace_back(objects.freeMovement);
        if (ModeHasSuperPower(entry.mode) && objects.superPowerOffer)
            mode.objectsToActive.emplace_back(objects.superPowerOffer);
        // A team match shows its own bar instead of the kill counter. TeamsUp
        // keeps the player still through the start countdown: the round's
        // start shows its first hidden object, the move stick, again.
        if (entry.mode == GameModes::TDM) {
            AddAll(mode.objectsToActive, {objects.teamHud.tdmBar, objects.teamHud.killFeed});
            for (rv::SceneObject* o : objects.missionCounters) AddAll(mode.objectsToUnactive, {o});
        } else if (entry.mode == GameModes::TeamsUp) {
            AddAll(mode.objectsToActive, {objects.teamHud.teamsUpBar, objects.teamHud.scoreboard});
            // Must be added before the counters below, since the round's start shows the first
            // object in this list.
            AddAll(mode.objectsToUnactive, {objects.freeMovement});
            for (rv::SceneObject* o : objects.missionCounters) AddAll(mode.objectsToUnactive, {o});
        }
        for (size_t i = 0; i < entry.levels.size(); ++i) {
            const LevelEntry& l = entry.levels[i];
            Level level;
            level.name = l.name;
            level.type = l.type;
            level.levelShortDescription = content.briefings.For(content.modes, static_cast<int>(m), i, map);
            level.enemiesCount = l.enemiesCount;
            level.rewards = l.rewards;
            // A level has one obj slot, and guarded spots take it first. The level's own parts are
            // used when the slot is still empty.
            if (l.guarded && objects.guardedSpots) level.obj.Reset(objects.guardedSpots);
            // A level's own parts (a boss level's barrels) come on as it starts.
            if (!level.obj.Get())
                if (rv::SceneObject* parts = objects.levelParts.For(l.type)) level.obj.Reset(parts);
            // The default for each level; a sniper level on a map with placements overwrites it
            // below.
            if (!map.playerStartPoints.empty()) level.startPosition = Raised(map.playerStartPoints.front());
            if (entry.mode == GameModes::Sniper && !map.sniperPlacements.empty()) {
                const auto& placement =
                    map.sniperPlacements[static_cast<size_t>(l.placement) % map.sniperPlacements.size()];
                level.startPosition = Raised(placement.player);
                for (const SniperEnemyEntry& e : l.enemies)
                    level.enemies.push_back(SniperEnemy(e, placement, map));
            }
            mode.levels.push_back(std::move(level));
        }
        modes.push_back(std::move(mode));
    }
    return modes;
}

// Makes one object per table entry and returns the attributes that refer to it. An entry whose
// effect is not Airstrike gets the adrenaline effect.
std::vector<SuperPowerAttributes> BuildSuperPowers(rv::World& world, const MissionTable& tuning,
                                                   FPSPlayer* player) {
    std::vector<SuperPowerAttributes> powers;
    for (const SuperPowerEntry& entry : tuning.superPowers) {
        rv::SceneObject& o = world.CreateObject("SuperPower " + entry.name);
        if (entry.effect == SuperPowerEffect::Airstrike) {
            auto& strike = o.Add<AirstrikeEffect>();
            strike.damage = entry.damage;
            strike.radius = entry.radius;
        } else {
            o.Add<AdrenalineEffect>().player = player;
        }
        // Switched off once its effect is attached, so the power starts out inactive.
        o.SetOn(false);
        SuperPowerAttributes a;
        a.name = entry.name;
        a.superPower.Reset(&o);
        a.timeStay = entry.timeStay;
        a.timeRefill = entry.timeRefill;
        a.freezeRotation = entry.freezeRotation;
        powers.push_back(a);
    }
    return powers;
}

}  // namespace

std::string GameplaySceneName(int mapIndex) {
    return "Gameplay" + std::to_string(mapIndex);
}

void RegisterGameplayScenes(rv::World& world, const GameContent& content) {
    for (size_t i = 0; i < content.maps.size(); ++i) {
        const int map = static_cast<int>(i);
        // The builder runs later, when the scene is opened: content is held by reference and must
        // still exist then, while the loop's map number is copied. Map 3 becomes "Gameplay3" at
        // build position 5.
        world.RegisterScene(GameplaySceneName(map), kFirstGameplayBuildIndex + map,
                            [&content, map](rv::World& w) { BuildGameplayScene(w, content, map); });
    }
}

// The map index is used without a range check, so it must be that of an existing map, as it is for
// the registered scenes.
void BuildGameplayScene(rv::World& world, const GameContent& content, int mapIndex) {
    const MapContent& map = content.maps[static_cast<size_t>(mapIndex)];
    SetUpCombatLayers(world);
    std::string error;
    auto mapObjects = BuildMapObjects(world, map, error);
    if (!mapObjects) {
        // Without map objects there is nothing to stand on, so the scene gets this object with the
        // reason, and no player or controller is made.
        world.CreateObject("MissionAbandon").Add<MissionAbandon>().reason =
            "map " + std::to_string(mapIndex) + " '" + map.name + "' cannot be built: " + error;
        return;
    }
    DrawMap(map, *mapObjects);
    Light(world, map);
    NPCRegistry::Of(world);

    // The player starts where the chosen level puts it, facing its way.
    PlayerRigOptions options;
    options.levelLoadFadeObj = MakeFadeOverlayTemplate();
    Place start = map.playerStartPoints.empty() ? Place{} : map.playerStartPoints.front();
    const int modeIndex = GC::GetGameIntegerGameValue(GC::gameModeKey);
    const int levelNumber = GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey);
    if (modeIndex == 0 && !content.modes.empty() && !map.sniperPlacements.empty()) {
        const auto& levels = content.modes.front().levels;
        // Level numbers count from 1 and are clamped before becoming an index: with 10 levels, 0
        // gives index 0 and 12 gives index 9. The test above takes mode 0 for the sniper mode, so
        // that mode has to stay first in the content.
        const size_t l = static_cast<size_t>(std::clamp(levelNumber, 1, static_cast<int>(levels.size())) - 1);
        // Wraps the placement number as BuildModes does, so the rig starts at the same place as
        // the level's startPosition.
        start = map.sniperPlacements[static_cast<size_t>(levels[l].placement) % map.sniperPlacements.size()]
                    .player;
    }
    options.position = Raised(start).position;
    options.yawDegrees = YawOf(start.rotation);
    PlayerRig rig = BuildPlayer(world, options);
    SceneMusic::Add(world, std::string(rv::clips::MusicGameplay)).volume = 0.3f;
    ShotStager::AttachIfAsked(world);
    // Maps a weapon's enum value to its position in the rig's weapon list, with -1 for weapons the
    // rig lacks. If the weapon with value 7 is third in the list, entry 7 holds 2.
    std::vector<int> weaponSlots(EnumNames<GameWeapons>().size(), -1);
    for (size_t i = 0; i < options.weapons.size(); ++i)
        weaponSlots[static_cast<size_t>(options.weapons[i])] = static_cast<int>(i);

    rv::SceneObject& controllerObject = world.CreateObject("GamePlayController");
    controllerObject.Add<rv::AudioSource>();
    auto& c = controllerObject.Add<GamePlayController>();
    // A reference into the controller, not a copy: the assignments below fill the controller
    // directly.
    MissionWiring& w = c.Wiring();
    w.player.Reset(rig.root.Get());
    // Made before the templates, because the NPC templates below take these links to the
    // controller.
    const MissionLinks mission = MissionLinks::To(c);
    WireMission(rig, mission);

    rv::SceneObject& spawnerObject = world.CreateObject("EnemySpawner");
    auto& spawner = spawnerObject.Add<EnemySpawner>();
    WireSpawner(spawner, content.mission);
    w.enemySpawner.Reset(&spawner);

    const GameplayTemplates templates = MakeGameplayTemplates(content.mission, weaponSlots);
    w.deathReward = templates.drop;
    w.itemLevelReward = templates.rewardBox;
    w.lootBox = templates.lootBox;
    w.itemWeapon = templates.weaponTile;
    w.enemies = {MakeNpcTemplate(NpcKind::Enemy, mission)};
    w.bosses = {MakeNpcTemplate(NpcKind::Boss, mission)};
    w.gatlingEnemies = {MakeNpcTemplate(NpcKind::Gunner, mission)};
    for (const Campanion& companion : content.companions)
        w.playerCompanions.push_back(CompanionTemplate(companion, mission));
    w.shooterController = "genericShooter";
    w.gatlingAnimator = "gatlingShooter";

    w.availablePointsForRewards = map.rewardSpots;
    // Raised because the player starts here; the enemy and team points below are passed on at
    // ground height.
    w.genericLevelStartPoints = RaisedAll(map.playerStartPoints);
    w.genericEnemySpawnPoints = map.enemySpawnPoints;
    w.teamsAPoints = map.teamAPoints;
    w.teamsBpoints = map.teamBPoints;

    w.sfx_Coins = "sfx_Coins";
    w.sfx_Pickup = "sfx_Pickup";
    w.enemyDeathSound = {"sfx_EnemyDeath1", "sfx_EnemyDeath2", "sfx_EnemyDeath3", "sfx_EnemyDeath4"};
    w.enemyDown = {"sfx_EnemyDown1", "sfx_EnemyDown2", "sfx_EnemyDown3"};
    w.boostUpSounds = {"sfx_BoostUp1", "sfx_BoostUp2"};

    rv::SceneObject& shatter = world.CreateObject("ShatterRig");
    shatter.Add<ShatterRig>();
    // Starts switched off; the wiring keeps a reference through which it can be reached.
    shatter.SetOn(false);
    w.shatterRig.Reset(&shatter);

    w.superPowers = BuildSuperPowers(world, content.mission, rig.player.Get());

    const GameplayHudParts hud = BuildGameplayHud(world, c, content);
    const TeamHudParts teamHud = BuildTeamHud(world, c);
    // The team matches: five a side, in the two teams' colours.
    if (modeIndex == 2 || modeIndex == 5) {
        LineUpTeamsIfMissing(GC::isTDM, content, world.GetRandom());
        // Assignment replaces the lists set earlier, so the store's companions and the usual
        // enemies take no part in a team match. This has to stay below those defaults, or they
        // would overwrite the bots.
        w.playerCompanions = {MakeNpcTemplate(NpcKind::TeamABot, mission)};
        w.enemies = {MakeNpcTemplate(NpcKind::TeamBBot, mission)};
    }
    w.tdm_MatchTime = content.teams.matchSeconds;
    w.teams_RoundTime = content.teams.roundSeconds;
    w.waitTime = content.teams.startCountdown;
    w.totalTeamsRound = content.teams.rounds;
    if (rv::SceneObject* hudRoot = rig.hud.Get())
        if (rv::SceneObject* crosshair = hudRoot->FindDescendant("Crosshair"))
            w.zoomScrnObjects.emplace_back(crosshair);
    for (rv::SceneObject* o : hud.hiddenWhileScoped) w.zoomScrnObjects.emplace_back(o);

    ModeObjects modeObjects;
    modeObjects.teamHud = teamHud;
    modeObjects.levelParts = BuildLevelParts(world, map);
    // Looked up by name once the HUDs are built, including objects that are switched off. A name
    // that is not found is left out.
    for (const char* name : {"Counter", "txt_levelIndex"})
        if (rv::SceneObject* o = world.FindObject(name, /*includeOff=*/true))
            modeObjects.missionCounters.push_back(o);
    if (hud.freeMovement) {
        // The lock sits on the move stick's object and gets the rig's walker. With no stick,
        // neither the lock nor its PerchSightKeeper is made, and BuildModes has no stick to hide.
        auto& lock = hud.freeMovement->Add<MovementLock>();
        lock.walker = rig.walker;
        modeObjects.freeMovement = hud.freeMovement;
        world.CreateObject("PerchSightKeeper").Add<PerchSightKeeper>().lock.Reset(&lock);
    }
    rv::SceneObject& offer = world.CreateObject("SuperPowerOffer");
    offer.Add<SuperPowerOffer>().controller.Reset(&c);
    offer.SetOn(false);
    modeObjects.superPowerOffer = &offer;
    // The guarded spots fire only in the levels that guard them.
    rv::SceneObject& guarded = world.CreateObject("GuardedSpots");
    for (rv::SceneObject* spot : mapObjects->guardedSpots) {
        // Keeping the world transform leaves each spot where the map put it. Under one parent, the
        // spots can be switched on and off together through a level's obj.
        spot->SetParent(&guarded, /*keepWorld=*/true);
        spot->Add<TriggerPoint>();
    }
    guarded.SetOn(false);
    modeObjects.guardedSpots = &guarded;
    // Stays last: BuildModes copies the pointers out of modeObjects, so a field filled after this
    // call would not reach any mode.
    w.gameModes = BuildModes(content, map, modeObjects);
}

}  // namespace game
