/*
 * Builds the worlds, characters and player that the combat tests act on, and logs what the combat
 * code reports to its mission controller. The fixture sets up audio and physics before it adds the
 * recording controller, and the Make functions then place objects in that world and pass them the
 * controller's handles. Reporting hooks append text to one shared list that tests compare
 * literally and in order, so changing the spelling of an entry breaks those tests.
 */
#include "CombatTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/SceneObject.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/PlayerRig.h"
#include "game/core/GameConfiguration.h"

namespace game::test {

int RecordingHooks::Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls)
        if (c == call) ++n;
    return n;
}

int RecordingHooks::IndexOf(const std::string& prefix) const {
    // A backward search from position 0 can match only at the start, so a name found later in the
    // text does not count.
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

void RecordingHooks::SetWeapons(const std::vector<WeaponBehavior*>& set) {
    weapons = set;
    calls.push_back("SetWeapons(" + std::to_string(set.size()) + ")");
}

void RecordingHooks::SetCurrentWeapon(WeaponBehavior* weapon) {
    current = weapon;
    calls.push_back("SetCurrentWeapon(" + (weapon ? std::string(EnumName(weapon->weaponKey)) : "none") + ")");
}

void RecordingHooks::ZoomToggle() {
    calls.push_back("ZoomToggle");
    // The call is logged with any weapon, but the scope flips only when a sniper weapon was set as
    // current beforehand.
    if (current && current->IsSniper()) scopeShown = !scopeShown;
}

void RecordingHooks::TriggerFloatingDamage(rv::SceneObject& hit, int id) {
    calls.push_back("TriggerFloatingDamage(" + hit.name + "," + std::to_string(id) + ")");
}

void RecordingHooks::Note(const char* name, int a, int b) {
    calls.push_back(std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
}

// A negative or too large index gives default stats, so a test that leaves teamA empty can still
// be asked for them.
TDMMemberStats RecordingHooks::GetBotStats(int i) const {
    if (i >= 0 && i < static_cast<int>(teamA.size())) return teamA[static_cast<size_t>(i)];
    return {};
}

// The seed is fixed so that runs repeat. Carried values are static and outlive a world, so they
// are cleared before anything is built.
CombatFixture::CombatFixture(bool withHooks) : HeadlessWorld({.seed = 7}) {
    GameConfiguration::ClearCarriedValues();
    audio = &world.AddSubsystem(std::make_unique<rv::NullAudioBackend>(&world));
    physics = &rv::PhysicsWorld::Ensure(world);
    physics->SetGravity({0.0f, -9.81f, 0.0f});
    if (withHooks) hooks = &world.CreateObject("GamePlayController").Add<RecordingHooks>();
}

CombatFixture::~CombatFixture() {
    // The world ends before the statics are cleared, so nothing its objects leave there on the way
    // out reaches the next test.
    EndWorld();
    GameConfiguration::ClearCarriedValues();
}

void CombatFixture::MakeFloor() {
    rv::SceneObject& floor = world.CreateObject("Floor");
    // The box is 1 high and centred at -0.5, which puts its top face at y = 0.
    floor.SetPosition({0.0f, -0.5f, 0.0f});
    floor.Add<rv::BoxCollider>(glm::vec3(200.0f, 1.0f, 200.0f));
}

rv::SceneObject& CombatFixture::MakeWall(const glm::vec3& centre, const glm::vec3& size) {
    rv::SceneObject& wall = world.CreateObject("Wall");
    wall.SetPosition(centre);
    wall.Add<rv::BoxCollider>(size);
    return wall;
}

TestNpc CombatFixture::MakeNpc(const NpcOptions& o) {
    TestNpc npc;
    // All wiring down to EndBatch belongs to one batch; keep new references inside it.
    world.BeginBatch();
    rv::SceneObject& root = world.CreateObject("Npc");
    root.SetPosition(o.position);
    npc.root = &root;
    npc.ai = &root.Add<AI>();
    npc.health = &root.Add<CharacterDamage>();
    npc.attack = &root.Add<NPCAttack>();
    npc.ai->isPlayerCampanion = o.teamA;
    npc.ai->factionNum = o.faction;
    npc.health->hitPoints = o.hitPoints;
    npc.ai->teamLedger = Links().teams;
    npc.health->killAccounting = Links().kills;
    npc.health->teamLedger = Links().teams;
    npc.health->AIComponent.Reset(npc.ai);
    npc.ai->CharacterDamageComponent.Reset(npc.health);
    npc.ai->NPCAttackComponent.Reset(npc.attack);
    // Both parts lead to the same AI, so head and torso hits drain one shared health. The head
    // sphere spans y 1.5 to 1.8 and the torso box 0.9 to 1.5, so they meet without a gap.
    auto part = [&](const char* name, glm::vec3 at, float multiplier, bool head) {
        rv::SceneObject& o2 = root.CreateChild(name);
        o2.localPosition = at;
        o2.layer = combat_layers::kNpc;
        o2.tag = kFleshTag;
        if (head)
            o2.Add<rv::SphereCollider>(0.15f);
        else
            o2.Add<rv::BoxCollider>(glm::vec3(0.45f, 0.6f, 0.3f));
        LocationDamage& l = o2.Add<LocationDamage>();
        l.AIComponent.Reset(npc.ai);
        l.killAccounting = Links().kills;
        l.damageMultiplier = multiplier;
        l.isHeadShot = head;
        if (head) l.headShot = "sfx_HeadShot";
        if (o.withBodies) {
            rv::RigidBody& body = o2.Add<rv::RigidBody>();
            // Kinematic bodies do not fall under gravity, so the parts keep their places while the
            // character lives.
            body.kinematic = true;
        }
        return &l;
    };
    npc.head = part("Head", {0.0f, 1.65f, 0.0f}, 2.0f, true);
    npc.torso = part("Torso", {0.0f, 1.2f, 0.0f}, 1.0f, false);
    if (o.coins) {
        rv::SceneObject& coins = root.CreateChild("Coins");
        // The coins start switched off so that a test can tell whether the death turned them on.
        coins.SetOn(false);
        npc.health->coinsExplosion.Reset(&coins);
    }
    world.EndBatch();
    return npc;
}

FPSPlayer& CombatFixture::MakePlayer(const std::vector<GameWeapons>& weapons, const glm::vec3& position) {
    PlayerRigOptions options;
    options.position = position;
    options.weapons = weapons;
    // Every listed weapon is held from the start, and index 0 makes the first one the starting
    // weapon.
    options.held = weapons;
    options.firstWeapon = 0;
    options.hud = true;
    options.mission = Links();
    return *BuildPlayer(world, options).player;
}

}  // namespace game::test
