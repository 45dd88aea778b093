#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace rv {
class Random;
}

namespace game {

// What an NPC was told to do when nothing is going on.
enum class NpcMode { Watch, Patrol, Hunt, Follow, Lead };

struct NpcOrders {
    NpcMode mode = NpcMode::Watch;
    std::vector<glm::vec3> route;  // patrol way points in order
    bool routeOnce = false;        // walk the route once, then watch
    glm::vec3 home{0.0f};          // where a watcher stands
    glm::vec3 homeForward{0.0f, 0.0f, -1.0f};
    bool orderedMove = false;  // go to orderedDestination at once
    glm::vec3 orderedDestination{0.0f};
    bool fights = true;  // a companion that only follows does not
};

// What the NPC's body knows this frame.
struct NpcSenses {
    double now = 0.0;
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, -1.0f};
    bool hasTarget = false;      // a live opponent is chosen
    bool targetVisible = false;  // in sight right now
    bool targetKnown = false;    // its place is known without sight (hunting)
    glm::vec3 targetPosition{0.0f};
    float targetDistance = 0.0f;
    bool heardNoise = false;  // a new noise this frame
    glm::vec3 noisePosition{0.0f};
    bool hurtRecently = false;
    float healthRatio = 1.0f;
    bool hasLeader = false;  // the player, for a companion
    glm::vec3 leaderPosition{0.0f};
    glm::vec3 leaderForward{0.0f, 0.0f, -1.0f};
    bool arrived = false;      // the mover reached its destination
    bool inCoverSpot = false;  // standing on the chosen cover spot
};

enum class NpcGait { Stop, Walk, Run };

// What the brain wants the body to do this frame.
struct NpcIntent {
    NpcGait gait = NpcGait::Stop;
    glm::vec3 destination{0.0f};
    bool crouch = false;
    bool aim = false;
    bool fire = false;
    bool hasLook = false;
    glm::vec3 lookAt{0.0f};
    bool wantCover = false;  // asks the body for a cover spot (SetCoverSpot)
};

enum class NpcState {
    Watch,
    Patrol,
    Investigate,
    Hunt,
    Engage,
    TakeCover,
    InCover,
    Follow,
    Lead,
    OrderedMove,
    Dead
};
std::string_view NpcStateName(NpcState state);

// The decisions of one NPC, free of physics and scenes so they can be tested
// on their own: patrol and watch until something is seen or heard, then
// hunt, fight from cover in bursts, and fall back to the orders when the
// threat is gone.
class NpcBrain {
  public:
    // Tuning.
    float patrolPauseMin = 1.0f, patrolPauseMax = 2.5f;
    float investigateTime = 4.0f;            // looking around where a noise came from
    float searchTime = 6.0f;                 // looking for a target that was lost
    float loseSightAfter = 1.2f;             // unseen this long: go after it
    float coverChance = 0.6f;                // chance to seek cover when hurt while fighting
    float coverMin = 1.2f, coverMax = 2.6f;  // time crouched behind cover
    float peekMin = 1.4f, peekMax = 3.0f;    // time up and shooting from cover
    float preferredRangeMax = 30.0f;         // closer than this, a fighter stops to shoot
    float followDistance = 4.0f;             // a companion keeps this close to the player
    float leadDistance = 6.0f;
    float leashDistance = 18.0f;  // a companion never fights farther from the player

    void Configure(const NpcOrders& orders);
    const NpcOrders& Orders() const { return m_orders; }

    NpcIntent Think(const NpcSenses& senses, float dt, rv::Random& random);

    // The body's answer to wantCover: a spot, or none when there is no cover.
    void SetCoverSpot(std::optional<glm::vec3> spot);
    void Die() { m_state = NpcState::Dead; }

    NpcState State() const { return m_state; }
    int RouteIndex() const { return m_routeIndex; }
    bool Alerted() const { return m_alerted; }

  private:
    NpcState Resting() const;
    void Enter(NpcState state, double now);
    NpcIntent Rest(const NpcSenses& s, rv::Random& random);
    NpcIntent Fight(const NpcSenses& s, rv::Random& random);
    NpcIntent Companion(const NpcSenses& s);

    NpcOrders m_orders;
    NpcState m_state = NpcState::Watch;
    double m_stateSince = 0.0;
    double m_waitUntil = -1.0;
    int m_routeIndex = 0;
    bool m_routeDone = false;
    bool m_alerted = false;
    bool m_coverAsked = false;
    std::optional<glm::vec3> m_coverSpot;
    glm::vec3 m_searchPoint{0.0f};
    double m_lastSeen = -100.0;
    glm::vec3 m_lookAround{0.0f};
    double m_nextGlance = 0.0;
};

}  // namespace game
