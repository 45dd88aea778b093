/*
 * Runs one NPC from set-up to death by turning the game's settings into orders for its brain.
 * SetMyReady and AssignTarget fill in the settings, and the first frame registers the NPC, rolls
 * its spawn chance and configures the brain through BuildOrders. After that each frame with time
 * in it gathers senses, lets the brain think and acts on the intent. m_started and m_dead gate
 * this loop as well as noises and move orders, so these do nothing before the start or after
 * death.
 */
#include "game/combat/AI.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/character/NpcMover.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/DeathReport.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/NPCAttack.h"
#include "game/combat/NPCRegistry.h"
#include "game/combat/WaypointGroup.h"
#include "game/core/GameConfiguration.h"

namespace game {

void AI::OnCreated() {
    if (!CharacterDamageComponent) CharacterDamageComponent.Reset(Get<CharacterDamage>());
    if (!NPCAttackComponent) NPCAttackComponent.Reset(Get<NPCAttack>());
    if (!objectWithAnims) objectWithAnims.Reset(&Object());
}

void AI::SetMyReady(WaypointGroup* wp, bool walkPatrol, bool stand, bool hunt, bool patrol, float hitP,
                    float dam, const std::string& anim, EnemyType type) {
    // The patrol and hunt settings reach the brain only when BuildOrders next runs, so they belong
    // before the first frame. A null group is allowed: a patrol without one becomes a watch.
    waypointGroup.Reset(wp);
    walkOnPatrol = walkPatrol;
    huntPlayer = hunt;
    patrolOnce = patrol;
    standWatch = stand;
    if (!anim.empty()) {
        animatorController = anim;
        if (rv::SceneObject* anims = objectWithAnims.Get())
            if (rv::Animator* animator = anims->Get<rv::Animator>()) animator->SetController(anim);
    }
    enemyType = type;
    CharacterDamage* health = CharacterDamageComponent.Get();
    NPCAttack* attack = NPCAttackComponent.Get();
    if (health) health->hitPoints = hitP;
    if (attack) attack->damage = dam;

    SetEnabled(true);
    if (health) {
        // The enable step is what copies the new hit points into the full
        // health; a component that was already on goes through it again.
        if (health->enabled()) health->SetEnabled(false);
        health->SetEnabled(true);
    }
    if (attack) attack->SetEnabled(true);
}

void AI::AssignTarget(rv::SceneObject* t) {
    target.Reset(t);
    // Null only clears the target; m_targetGiven and the brain's orders stay as they were.
    if (!t) return;
    // A snapshot of where the target stands now, which BuildOrders passes on as the ordered
    // destination; it does not follow the target.
    startPosition = t->Position();
    orderedMove = true;
    cancelRotate = true;
    m_targetGiven = true;
    TargetAIComponent.Reset(t->Get<AI>());
    if (const AI* other = TargetAIComponent.Get())
        targetEyeHeight = other->eyeHeight;
    else if (const FPSPlayer* player = t->Get<FPSPlayer>())
        targetEyeHeight = player->CapsuleHeight() * 0.25f;
    // Before the start there is nothing to do here, because BeginBehaviour builds its orders from
    // the same fields.
    if (m_started && !m_dead) m_brain.Configure(BuildOrders());
}

void AI::OrderMoveTo(const glm::vec3& spot) {
    if (!m_started || m_dead) return;
    startPosition = spot;
    orderedMove = true;
    NpcOrders orders = BuildOrders();
    // BuildOrders takes the present position as home, so it is replaced, or the NPC would keep
    // watch where it got the order and not at the spot.
    orders.home = spot;
    if (orders.mode == NpcMode::Patrol) {
        orders.mode = NpcMode::Watch;
        orders.route.clear();
    }
    m_brain.Configure(orders);
}

bool AI::IsAlive() const {
    const CharacterDamage* health = CharacterDamageComponent.Get();
    return !m_dead && (!health || health->hitPoints > 0.0f);
}

glm::vec3 AI::AimPoint() const {
    return Object().Position() + glm::vec3(0.0f, eyeHeight, 0.0f);
}

NpcMover* AI::Mover() const {
    return Get<NpcMover>();
}

void AI::OnEnabled() {
    if (NpcMover* mover = Mover()) mover->SetEnabled(true);
}

void AI::OnDisabled() {
    if (NpcMover* mover = Mover()) {
        mover->Stop();
        mover->SetEnabled(false);
    }
}

void AI::OnDestroyed() {
    if (NPCRegistry* registry = m_registry.Get()) registry->Unregister(*this);
}

void AI::OnFirstFrame() {
    BeginBehaviour();
}

void AI::BeginBehaviour() {
    rv::World& world = GetWorld();
    NPCRegistry& registry = NPCRegistry::Of(world);
    registry.Register(*this);
    // Kept before the spawn roll below, since OnDestroyed needs it to take a removed NPC off the
    // registry again.
    m_registry.Reset(&registry);
    if (FPSPlayer* player = FPSPlayer::Find(world)) {
        playerObj.Reset(&player->Object());
        PlayerWeaponsComponent = player->PlayerWeaponsComponent;
    }

    // With a chance of 0.3 a draw of 0.5 removes the NPC and a draw of 0.2 keeps it. The early
    // return leaves m_started false, so a removed NPC never begins to think.
    if (world.GetRandom().Fraction() > randomSpawnChance) {
        Object().Destroy();
        return;
    }

    // Must come before BuildOrders below, which would otherwise still see huntPlayer and choose
    // Hunt.
    if (IsTeamDeathMatch()) {
        huntPlayer = false;
        leadPlayer = false;
        if (isPlayerCampanion) {
            const NPCAttack* attack = NPCAttackComponent.Get();
            if (const TeamLedger* ledger = teamLedger.Get()) {
                const TDMMemberStats stats = ledger->GetBotStats(attack ? attack->GetID() : 0);
                if (rv::Image* flag = campanionAttributes.flag.Get()) flag->sprite = stats.flag;
                if (rv::Text* label = campanionAttributes.name.Get()) label->text = stats.name;
                if (rv::SceneObject* plate = campanionAttributes.canvas.Get()) plate->SetOn(true);
            }
        }
    }

    m_brain.Configure(BuildOrders());
    m_started = true;
    m_senseTimer = world.GetRandom().Between(0.0f, 0.2f);  // spreads the sight checks over frames
}

NpcOrders AI::BuildOrders() const {
    NpcOrders orders;
    const rv::SceneObject& self = Object();
    orders.home = self.Position();
    glm::vec3 forward = self.Forward();
    forward.y = 0.0f;
    orders.homeForward =
        glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, -1.0f);
    const bool teamMatch = IsTeamDeathMatch() || IsTeamsUp();
    // The order of the cases is their priority. A companion outside team matches follows or leads
    // even with huntPlayer set, and an NPC with both huntPlayer and walkOnPatrol hunts. In a team
    // match a companion is treated like the others and may hunt a given target.
    if (isPlayerCampanion && !teamMatch) {
        orders.mode = leadPlayer ? NpcMode::Lead : NpcMode::Follow;
    } else if (huntPlayer || m_targetGiven) {
        orders.mode = NpcMode::Hunt;
    } else if ((walkOnPatrol || patrolOnce) && waypointGroup) {
        orders.mode = NpcMode::Patrol;
        orders.route = waypointGroup->Positions();
        orders.routeOnce = patrolOnce;
    } else {
        orders.mode = NpcMode::Watch;
    }
    orders.orderedMove = orderedMove;
    orders.orderedDestination = startPosition;
    return orders;
}

void AI::NoticePlayer() {
    const FPSPlayer* player = playerObj ? playerObj->Get<FPSPlayer>() : nullptr;
    if (!player || factionNum == 0) return;
    // Refreshed even when the player is already the target, so aiming keeps up with the capsule
    // height: 1.8 gives 0.45 above the player's origin.
    targetEyeHeight = player->CapsuleHeight() * 0.25f;
    if (IsTeamDeathMatch()) return;
    if (target.Get() != playerObj.Get()) {
        target = playerObj;
        // The old target may have been an NPC, and its AI must not stay paired with the player.
        TargetAIComponent.Reset();
    }
}

void AI::HearNoise(const glm::vec3& position, float radius, int sourceFaction, bool byPlayer) {
    if (!m_started || m_dead) return;
    if (sourceFaction >= 0 && sourceFaction == factionNum) return;
    const float reach = std::min(radius, hearingRange);
    // The smaller of the two ranges decides: with hearingRange 35, a noise of radius 60 is heard
    // at 30 but not at 40. A radius of 1e5 or more skips the test and carries to any distance.
    if (radius < 1e5f && glm::distance(position, Object().Position()) > reach) return;
    // One noise is held at a time, so a later one in the same frame replaces it; Sense hands it to
    // the brain once and clears the flag.
    m_noisePos = position;
    m_noiseFresh = true;
    if (byPlayer) NoticePlayer();
}

void AI::OnDeath() {
    m_dead = true;
    m_brain.Die();
    m_firing = false;
    if (NpcMover* mover = Mover()) mover->Stop();
}

void AI::OnFrame() {
    if (!m_started || m_dead) return;
    const float dt = GetTime().delta;
    // Leaving before Sense keeps a fresh noise waiting for the next frame in which time passes.
    if (dt <= 0.0f) return;
    // Reads the state left by the last Think or Configure. If the flag stayed set, a later
    // BuildOrders would send the NPC to the old startPosition again.
    if (orderedMove && m_brain.State() != NpcState::OrderedMove) {
        orderedMove = false;  // the ordered move is over (arrived, or a fight on the way)
        cancelRotate = false;
    }
    // Done before Sense, so that a hunter's target is the player by the time targetKnown is worked
    // out.
    if (huntPlayer) NoticePlayer();
    const NpcSenses senses = Sense(dt);
    const NpcIntent intent = m_brain.Think(senses, dt, GetWorld().GetRandom());
    Act(intent, dt);
}

}  // namespace game
