#include "game/combat/NpcTemplates.h"

#include <glm/vec4.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Billboard.h"
#include "engine/runtime/SceneObject.h"
#include "game/character/CharacterPose.h"
#include "game/character/HumanoidModel.h"
#include "game/character/NpcMover.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/NpcPlates.h"

namespace game {

namespace {

struct KindSpec {
    const char* name;
    HumanoidLook look;
    bool setUpByGame;
    bool teamA;
    float hitPoints;
    float damage;
    const char* shotClip;
    float fireInterval;
    float spread;
    float spreadPerMetre = 0.06f;
    float fightingRange = 30.0f;  // closer than this it stops to shoot
    // The name plate shown from the start with this text; none keeps it for
    // a team match to label. An empty text is filled in by the template that
    // names the character (a companion).
    const char* plate = nullptr;
};

// Every kind gets a light of its own (`fill`) so it still reads as a figure
// in shade and at the far end of a map; hostiles wear red on the arm and
// neck, friends blue and a chevron over the head.
constexpr glm::vec4 kHostileRed{0.86f, 0.14f, 0.09f, 1.0f};
constexpr glm::vec4 kFriendBlue{0.25f, 0.8f, 1.0f, 1.0f};

KindSpec SpecFor(NpcKind kind) {
    KindSpec s{"Enemy", {}, true, false, 100.0f, 2.0f, "sfx_Shot_Assault", 0.14f, 1.3f};
    s.look.fill = 0.22f;
    switch (kind) {
        case NpcKind::Enemy:
            // The rifleman: olive shirt, wide hat, light chest rig, long rifle.
            s.look.uniform = {0.4f, 0.44f, 0.25f, 1.0f};
            s.look.vest = {0.3f, 0.26f, 0.17f, 1.0f};
            s.look.helmet = {0.52f, 0.46f, 0.3f, 1.0f};
            s.look.accent = kHostileRed;
            s.look.mask = true;
            s.look.headgear = Headgear::Boonie;
            s.look.kit = BodyKit::ChestRig;
            s.look.gun = CarriedGun::Rifle;
            break;
        case NpcKind::Boss:
            // Black and crimson armour, a glowing visor, a head taller than
            // the rest, and a plate that names it.
            s.name = "Boss";
            s.plate = "BOSS";
            s.look.uniform = {0.13f, 0.13f, 0.14f, 1.0f};
            s.look.vest = {0.42f, 0.09f, 0.07f, 1.0f};
            s.look.helmet = {0.2f, 0.2f, 0.22f, 1.0f};
            s.look.accent = {1.0f, 0.25f, 0.1f, 1.0f};
            s.look.mask = true;
            s.look.scale = 1.25f;
            s.look.bulk = 1.12f;
            s.look.headgear = Headgear::HeavyHelmet;
            s.look.kit = BodyKit::HeavyArmour;
            s.look.gun = CarriedGun::Rifle;
            s.hitPoints = 300.0f;
            s.damage = 10.0f;
            s.fireInterval = 0.1f;
            s.spread = 1.0f;
            break;
        case NpcKind::Gunner:
            // Broad, in slate grey and a brown armour vest, with the rotary
            // gun and its ammunition pack.
            s.name = "Gunner";
            s.look.uniform = {0.3f, 0.33f, 0.37f, 1.0f};
            s.look.vest = {0.44f, 0.33f, 0.2f, 1.0f};
            s.look.helmet = {0.24f, 0.26f, 0.28f, 1.0f};
            s.look.accent = {0.98f, 0.52f, 0.1f, 1.0f};
            s.look.heavyGun = true;
            s.look.mask = true;
            s.look.bulk = 1.22f;
            s.look.backpack = true;
            s.look.headgear = Headgear::Helmet;
            s.look.kit = BodyKit::PlateCarrier;
            s.shotClip = "sfx_Shot_Heavy";
            s.fireInterval = 0.07f;
            s.spread = 2.2f;
            break;
        case NpcKind::Companion:
            // Bare-faced in blue with a beret, a carbine, the chevron and its
            // own name over it.
            s.name = "Companion";
            s.plate = "";
            s.look.uniform = {0.24f, 0.36f, 0.56f, 1.0f};
            s.look.vest = {0.16f, 0.21f, 0.3f, 1.0f};
            s.look.helmet = {0.1f, 0.28f, 0.62f, 1.0f};
            s.look.accent = kFriendBlue;
            s.look.marker = true;
            s.look.headgear = Headgear::Beret;
            s.look.kit = BodyKit::PlateCarrier;
            s.look.gun = CarriedGun::Carbine;
            s.setUpByGame = false;
            s.teamA = true;
            s.damage = 6.0f;
            break;
        case NpcKind::TeamABot:
            s.name = "TeamA";
            s.look.uniform = {0.2f, 0.32f, 0.55f, 1.0f};
            s.look.vest = {0.12f, 0.16f, 0.25f, 1.0f};
            s.look.helmet = {0.15f, 0.24f, 0.4f, 1.0f};
            s.look.accent = kFriendBlue;
            s.look.marker = true;
            s.look.kit = BodyKit::PlateCarrier;
            s.look.gun = CarriedGun::Carbine;
            s.setUpByGame = false;
            s.teamA = true;
            s.damage = 5.0f;
            s.spread = 0.9f;
            s.spreadPerMetre = 0.03f;
            s.fightingRange = 20.0f;
            break;
        case NpcKind::TeamBBot:
            s.name = "TeamB";
            s.look.uniform = {0.55f, 0.2f, 0.16f, 1.0f};
            s.look.vest = {0.25f, 0.1f, 0.09f, 1.0f};
            s.look.helmet = {0.32f, 0.12f, 0.1f, 1.0f};
            s.look.accent = {0.95f, 0.8f, 0.2f, 1.0f};
            s.look.mask = true;
            s.look.headgear = Headgear::Cap;
            s.damage = 5.0f;
            // Bots of both teams shoot straighter than the missions' enemies
            // and close in: a team match is a fight between them too.
            s.spread = 0.9f;
            s.spreadPerMetre = 0.03f;
            s.fightingRange = 20.0f;
            break;
    }
    return s;
}

// Makes one body part count as a hit zone that leads back to its owner's AI. The caller adds the
// collider, because the shape differs by part.
void AddPart(rv::SceneObject& part, AI& ai, float multiplier, bool head, float force) {
    part.layer = combat_layers::kNpc;
    part.tag = kFleshTag;
    LocationDamage& location = part.Add<LocationDamage>();
    location.AIComponent.Reset(&ai);
    location.damageMultiplier = multiplier;
    location.isHeadShot = head;
    location.damageForce = force;
    // The other parts keep LocationDamage's own defaults for these three fields.
    if (head) {
        location.headShot = "sfx_HeadShot";
        location.sloMoKillChance = 0.2f;
        location.sloMoTime = 0.8f;
    }
}

// The ragdoll: every body part gets a body that follows the pose while the
// character lives (kinematic) and a joint to the part it hangs from; death
// lets them go limp (CharacterDamage::RagDollDie). While it lives only the
// hips take part in the simulation (enough for guarded spots to notice the
// character); the other parts only stop shots and capsules.
rv::RigidBody& Limp(rv::SceneObject& part, float mass, bool touches = false) {
    rv::RigidBody& body = part.Add<rv::RigidBody>();
    body.kinematic = true;
    body.touchesWhileKinematic = touches;
    body.mass = mass;
    body.angularDrag = 0.6f;
    body.drag = 0.05f;
    return body;
}

// Ties a part to the body it hangs from. Call Limp for both ends first: `on` is the body Limp
// returned for the parent, and the part needs a body of its own for the joint to hold.
void Hang(rv::SceneObject& part, rv::RigidBody& on, glm::vec3 anchor, float swing, float twist) {
    rv::Joint& joint = part.Add<rv::Joint>();
    joint.connectedBody.Reset(&on);
    joint.anchor = anchor;
    joint.swingLimit = swing;
    joint.twistLimit = twist;
}

void Build(rv::SceneObject& root, const KindSpec& recipe, const MissionLinks& mission) {
    rv::NavAgent& agent = root.Add<rv::NavAgent>();
    agent.radius = 0.35f * recipe.look.scale;
    agent.height = 1.8f * recipe.look.scale;
    agent.acceleration = 14.0f;
    agent.updateRotation = false;
    root.Add<NpcMover>();
    AI& ai = root.Add<AI>();
    CharacterDamage& health = root.Add<CharacterDamage>();
    NPCAttack& attack = root.Add<NPCAttack>();
    rv::AudioSource& shots = root.Add<rv::AudioSource>();
    shots.spatialMix = 1.0f;
    shots.minDistance = 3.0f;
    shots.maxDistance = 120.0f;

    const HumanoidParts parts = BuildHumanoid(root, recipe.look);
    rv::SceneObject& model = *parts.model;
    rv::Animator& animator = model.Add<rv::Animator>();
    animator.SetController(recipe.look.heavyGun ? "gatlingShooter" : "genericShooter");
    CharacterPose& pose = model.Add<CharacterPose>();
    pose.parts = parts;

    ai.objectWithAnims.Reset(&model);
    ai.assistPoint = parts.assistPoint;
    ai.isPlayerCampanion = recipe.teamA;
    ai.factionNum = recipe.teamA ? 0 : 1;
    ai.eyeHeight = 1.25f * recipe.look.scale;
    ai.lookHeight = 1.6f * recipe.look.scale;
    ai.CharacterDamageComponent.Reset(&health);
    ai.NPCAttackComponent.Reset(&attack);
    if (recipe.teamA) ai.ignoreFriendlyFire = true;
    health.AIComponent.Reset(&ai);
    health.hitPoints = recipe.hitPoints;
    health.gunObj = parts.gun;
    health.sloMoDeathChance = recipe.teamA ? 0.0f : 0.08f;
    attack.damage = recipe.damage;
    attack.shotClip = recipe.shotClip;
    attack.fireInterval = recipe.fireInterval;
    attack.baseSpreadDegrees = recipe.spread;
    attack.spreadPerMetre = recipe.spreadPerMetre;
    ai.Brain().preferredRangeMax = recipe.fightingRange;
    attack.muzzle = parts.muzzle;
    if (rv::SceneObject* muzzle = parts.muzzle.Get()) {
        rv::SceneObject& flash = muzzle->CreateChild("MuzzleFlash");
        rv::Billboard& glow = flash.Add<rv::Billboard>();
        glow.picture = "spr_MuzzleFlash";
        glow.blend = rv::BillboardBlend::Additive;
        glow.size = glm::vec2(0.45f);
        glow.colour = {1.0f, 0.85f, 0.55f, 1.0f};
        flash.SetOn(false);
        attack.muzzleFlash.Reset(&flash);
    }
    rv::SceneObject& voice = root.CreateChild("Voice");
    voice.localPosition = {0.0f, 1.6f, 0.0f};
    rv::AudioSource& vocal = voice.Add<rv::AudioSource>();
    vocal.spatialMix = 1.0f;
    ai.vocalFx.Reset(&vocal);

    AddPart(*parts.head, ai, 3.0f, true, 12.0f);
    parts.head->Add<rv::SphereCollider>(0.15f);
    AddPart(*parts.torso, ai, 1.0f, false, 45.0f);
    parts.torso->Add<rv::BoxCollider>(glm::vec3(0.46f, 0.56f, 0.3f));
    AddPart(*parts.hips, ai, 0.9f, false, 35.0f);
    parts.hips->Add<rv::BoxCollider>(glm::vec3(0.38f, 0.22f, 0.24f));
    for (rv::SceneObject* leg : {parts.legL.Get(), parts.legR.Get()}) {
        AddPart(*leg, ai, 0.6f, false, 15.0f);
        rv::CapsuleCollider& c = leg->Add<rv::CapsuleCollider>(0.09f, 0.5f);
        c.center = {0.0f, -0.22f, 0.0f};
    }
    for (rv::SceneObject* shin : {parts.shinL.Get(), parts.shinR.Get()}) {
        AddPart(*shin, ai, 0.5f, false, 10.0f);
        rv::CapsuleCollider& c = shin->Add<rv::CapsuleCollider>(0.08f, 0.46f);
        c.center = {0.0f, -0.22f, 0.0f};
    }
    const float s = recipe.look.scale;
    rv::RigidBody& hips = Limp(*parts.hips, 14.0f * s, /*touches=*/true);
    rv::RigidBody& torso = Limp(*parts.torso, 20.0f * s);
    Hang(*parts.torso, hips, {0.0f, -0.3f, 0.0f}, 35.0f, 25.0f);
    Limp(*parts.head, 5.0f * s);
    Hang(*parts.head, torso, {0.0f, -0.16f, 0.0f}, 40.0f, 40.0f);
    for (int side = 0; side < 2; ++side) {
        rv::SceneObject& leg = *(side == 0 ? parts.legL : parts.legR);
        rv::SceneObject& shin = *(side == 0 ? parts.shinL : parts.shinR);
        rv::RigidBody& thigh = Limp(leg, 8.0f * s);
        Hang(leg, hips, {0.0f, 0.0f, 0.0f}, 70.0f, 20.0f);
        Limp(shin, 5.0f * s);
        Hang(shin, thigh, {0.0f, 0.0f, 0.0f}, 80.0f, 10.0f);
    }

    const float top = 2.05f * recipe.look.scale;
    if (!recipe.teamA) BuildHealthBar(root, health, top + 0.1f);
    BuildNamePlate(root, ai, top + 0.3f);
    if (recipe.plate) ShowNamePlate(ai, recipe.plate, recipe.look.accent);

    ai.teamLedger = mission.teams;
    health.killAccounting = mission.kills;
    health.teamLedger = mission.teams;
    for (LocationDamage* part : root.FindAll<LocationDamage>(true)) part->killAccounting = mission.kills;

    if (recipe.setUpByGame) {
        ai.SetEnabled(false);
        health.SetEnabled(false);
        attack.SetEnabled(false);
    }
}

}  // namespace

// Recipe and links are captured by value, so each NPC built from the template reports to the
// mission given here. A different mission needs a new template.
rv::Template MakeNpcTemplate(NpcKind kind, const MissionLinks& mission) {
    const KindSpec recipe = SpecFor(kind);
    return rv::Template{recipe.name,
                        [recipe, mission](rv::SceneObject& root) { Build(root, recipe, mission); }};
}

}  // namespace game
