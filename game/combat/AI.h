#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/character/NpcBrain.h"
#include "game/combat/MissionRoles.h"
#include "game/combat/PlayerCampanionAttributes.h"
#include "game/core/GameEnums.h"

namespace rv {
class AudioSource;
}

namespace game {

class CharacterDamage;
class NPCAttack;
class NPCRegistry;
class NpcMover;
class NpcBody;
class PlayerWeapons;
class WaypointGroup;

// The behaviour of one NPC: an enemy, a boss, a team bot or the companion.
// The game configures it with SetMyReady and AssignTarget; from there it
// patrols, watches, notices, hunts, takes cover and shoots on its own, or
// follows and leads the player when it is the companion.
class AI : public rv::Component {
  public:
    // Set-up by the game.
    rv::Ref<WaypointGroup> waypointGroup;
    bool walkOnPatrol = false;
    bool standWatch = false;
    bool huntPlayer = false;
    bool patrolOnce = false;
    bool leadPlayer = false;
    EnemyType enemyType = EnemyType::Simple;
    rv::Ref<rv::SceneObject> objectWithAnims;
    bool isPlayerCampanion = false;
    PlayerCampanionAttributes campanionAttributes;
    rv::Ref<rv::SceneObject> target;
    glm::vec3 startPosition{0.0f};
    bool orderedMove = false;
    bool cancelRotate = false;
    float randomSpawnChance = 1.0f;

    // Read and written by the damage code.
    int factionNum = 1;  // the player's side is 0
    bool ignoreFriendlyFire = false;
    bool damaged = false;
    bool playerIsBehind = false;
    rv::Ref<rv::SceneObject> playerObj;
    rv::Ref<PlayerWeapons> PlayerWeaponsComponent;
    float eyeHeight = 1.25f;  // above the feet: where others aim at this NPC
    rv::Ref<rv::SceneObject> assistPoint;
    double attackedTime = -1.0;
    bool playerAttacked = false;
    rv::Ref<AI> TargetAIComponent;
    float targetEyeHeight = 1.25f;  // above the target's origin: where this NPC aims
    rv::Ref<rv::AudioSource> vocalFx;
    rv::Ref<CharacterDamage> CharacterDamageComponent;
    rv::Ref<NPCAttack> NPCAttackComponent;
    RoleHandle<TeamLedger> teamLedger;  // a team bot's name and flag come from here

    // The layer's own tuning.
    float sightRange = 45.0f;
    float fieldOfViewDegrees = 120.0f;
    float hearingRange = 35.0f;
    float lookHeight = 1.6f;  // eyes above the feet, for seeing
    float walkSpeed = 1.7f;
    float runSpeed = 4.2f;
    float turnSpeedDegrees = 300.0f;
    std::string animatorController;  // what SetMyReady gave, for the record

    void SetMyReady(WaypointGroup* wp, bool walkPatrol, bool stand, bool hunt, bool patrol, float hitP,
                    float dam, const std::string& anim, EnemyType type);
    void AssignTarget(rv::SceneObject* t);
    // Runs to `spot` and keeps watch there: a patrol or a run along a route
    // ends, a hunt goes on from there.
    void OrderMoveTo(const glm::vec3& spot);

    // Someone fired or something exploded at `position`, heard within
    // `radius` (and the NPC's own hearing range). Noises of the NPC's own
    // faction are ignored; a source faction of -1 is heard by everyone.
    void HearNoise(const glm::vec3& position, float radius, int sourceFaction, bool byPlayer = false);
    // The character died: the brain stops for good.
    void OnDeath();

    bool IsAlive() const;
    bool Started() const { return m_started; }
    glm::vec3 AimPoint() const;  // where others aim at this NPC
    const NpcBrain& Brain() const { return m_brain; }
    NpcBrain& Brain() { return m_brain; }
    NpcMover* Mover() const;
    NPCRegistry* Registry() const { return m_registry.Get(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    // Behaviour start (first frame after the NPC is switched on).
    void BeginBehaviour();
    void NoticePlayer();
    NpcOrders BuildOrders() const;

    // Senses (AISenses.cpp).
    NpcSenses Sense(float dt);
    void ChooseTarget();
    struct SeenOpponent {
        rv::SceneObject* object = nullptr;
        AI* ai = nullptr;  // none for the player
    };
    SeenOpponent NearestVisibleOpponent() const;
    void TakeTarget(const SeenOpponent& seen);
    bool CanSee(const glm::vec3& point, rv::SceneObject* ignore) const;
    bool TargetAlive() const;
    glm::vec3 TargetAimPoint() const;
    void UpdatePlayerIsBehind();

    // Acting on the brain's intent (AIActions.cpp).
    void Act(const NpcIntent& intent, float dt);
    void FaceTowards(const glm::vec3& point, float dt);
    void FindCover();
    void UpdateAnimation(const NpcIntent& intent);
    void UpdatePlate();

    NpcBrain m_brain;
    rv::Ref<NPCRegistry> m_registry;
    bool m_started = false;
    bool m_dead = false;
    float m_senseTimer = 0.0f;
    NpcSenses m_lastSenses;
    glm::vec3 m_noisePos{0.0f};
    bool m_noiseFresh = false;
    bool m_targetGiven = false;  // the game chose the target (AssignTarget)
    glm::vec3 m_lastSeenPos{0.0f};
    double m_lastSeenTime = -100.0;
    bool m_firing = false;
    mutable std::vector<std::pair<float, AI*>> m_sightCandidates;  // reused by each look round
};

}  // namespace game
