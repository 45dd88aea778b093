/*
 * Ties a component to one slot of a Detour crowd owned by the NavigationSystem. Requests such as
 * SetDestination and Stop change flags here and, where a slot exists, the crowd's move target.
 * Around a crowd step, BeforeStep hands over changed settings and notices an object moved from
 * outside, and AfterStep copies position and facing back and decides on arrival. A slot index of
 * -1 means the agent is in no crowd, and the queries then give neutral answers instead of touching
 * Detour.
 */
#include "engine/nav/NavAgent.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/nav/NavigationSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace rv {

namespace {

constexpr float kTeleportDistance = 1e-3f;
constexpr int kMaxCorners = 256;
const glm::vec3 kDestinationReach(5.0f, 5.0f, 5.0f);
const glm::vec3 kPlacementReach(2.0f, 4.0f, 2.0f);

// A target has been asked for but there is no path to follow yet. No target, a failed request and
// a valid path all count as not pending.
bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

glm::vec3 Vec(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

// Covers an agent destroyed while still registered, so the system is told before the object is
// gone.
NavAgent::~NavAgent() {
    if (m_nav) m_nav->Remove(*this);
}

void NavAgent::OnEnabled() {
    NavigationSystem* nav = GetWorld().GetSubsystem<NavigationSystem>();
    if (!nav) {
        if (!m_warned)
            Log::Warning(
                "NavAgent on '" + Object().name +
                "' cannot walk: this World has no NavigationSystem (add one with NavigationSystem::Ensure)");
        m_warned = true;
        return;
    }
    nav->Add(*this);
}

void NavAgent::OnDisabled() {
    if (m_nav) m_nav->Remove(*this);
}

// A failed call leaves the earlier destination in force. While stopped, the new one is only stored
// and the call still returns true; Resume sends it.
bool NavAgent::SetDestination(const glm::vec3& target) {
    // Also guarantees the system, crowd and slot that the lines below use unchecked.
    if (!IsOnNavMesh()) return false;
    unsigned int polygon = 0;
    glm::vec3 nearest;
    if (!m_nav->Mesh()->NearestPolygon(target, kDestinationReach, areaMask, polygon, nearest)) return false;
    m_destination = nearest;
    m_hasDestination = true;
    m_arrived = false;
    if (!m_stopped) RequestMove();
    return true;
}

// Looks the polygon up afresh, since only the point is kept. The narrower reach is enough because
// the stored point was already on the mesh.
void NavAgent::RequestMove() {
    if (!m_nav || !m_nav->m_crowd || m_index < 0) return;
    unsigned int polygon = 0;
    glm::vec3 nearest;
    if (!m_nav->Mesh()->NearestPolygon(m_destination, kPlacementReach, areaMask, polygon, nearest)) return;
    m_nav->m_crowd->requestMoveTarget(m_index, polygon, &nearest.x);
}

// Forgets the destination but leaves a Stop in force, so a later SetDestination still waits for
// Resume.
void NavAgent::ResetPath() {
    m_hasDestination = false;
    m_arrived = false;
    if (m_nav && m_nav->m_crowd && m_index >= 0) m_nav->m_crowd->resetMoveTarget(m_index);
}

void NavAgent::Stop() {
    m_stopped = true;
    if (m_nav && m_nav->m_crowd && m_index >= 0) m_nav->m_crowd->resetMoveTarget(m_index);
}

void NavAgent::Resume() {
    if (!m_stopped) return;
    m_stopped = false;
    // An agent already held within its stopping distance does not set off again.
    if (m_hasDestination && !m_arrived) RequestMove();
}

bool NavAgent::PathPending() const {
    if (!m_nav || !m_nav->m_crowd || m_index < 0) return false;
    return Pending(m_nav->m_crowd->getAgent(m_index)->targetState);
}

bool NavAgent::HasPath() const {
    if (!m_nav || !m_nav->m_crowd || m_index < 0) return false;
    const dtCrowdAgent* agent = m_nav->m_crowd->getAgent(m_index);
    return agent->targetState == DT_CROWDAGENT_TARGET_VALID && agent->corridor.getPathCount() > 0;
}

// Detour uses another state while an agent crosses an off-mesh link, so this is false there and
// SetDestination refuses.
bool NavAgent::IsOnNavMesh() const {
    if (!m_nav || !m_nav->m_crowd || m_index < 0) return false;
    return m_nav->m_crowd->getAgent(m_index)->state == DT_CROWDAGENT_STATE_WALKING;
}

glm::vec3 NavAgent::Velocity() const {
    if (!m_nav || !m_nav->m_crowd || m_index < 0) return glm::vec3(0.0f);
    return Vec(m_nav->m_crowd->getAgent(m_index)->vel);
}

// Uses the cheapest measure that will do: the corners Detour already holds if they reach the end,
// otherwise the whole corridor straightened. Unknown lengths are infinite, so a test for being
// close enough fails rather than passes.
float NavAgent::RemainingDistance() const {
    if (!m_hasDestination) return 0.0f;
    constexpr float kUnknown = std::numeric_limits<float>::infinity();
    if (!m_nav || !m_nav->m_crowd || m_index < 0) return kUnknown;
    const dtCrowdAgent* agent = m_nav->m_crowd->getAgent(m_index);
    if (Pending(agent->targetState)) return kUnknown;
    const glm::vec3 position = Vec(agent->npos);
    if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) {
        // Stopped or held short of the destination: measure a fresh path.
        const NavPath path = m_nav->Mesh()->FindPath(position, m_destination, areaMask);
        return path.status == NavPathStatus::Invalid ? kUnknown : path.Length();
    }
    // Visible corners first: when the end is among them, that is the whole path.
    float total = 0.0f;
    glm::vec3 from = position;
    // Adds up the legs: from (0, 0, 0) by (3, 0, 0) to (3, 0, 4) is 3 + 4 = 7.
    for (int i = 0; i < agent->ncorners; ++i) {
        const glm::vec3 corner = Vec(&agent->cornerVerts[i * 3]);
        total += glm::distance(from, corner);
        from = corner;
    }
    // Detour keeps just the next few corners, so without the end flag on the last one the sum
    // would be too short.
    if (agent->ncorners > 0 && (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END)) return total;
    float corners[kMaxCorners * 3];
    int count = 0;
    if (dtStatusFailed(m_nav->Mesh()->Query()->findStraightPath(
            agent->npos, agent->corridor.getTarget(), agent->corridor.getPath(),
            agent->corridor.getPathCount(), corners, nullptr, nullptr, &count, kMaxCorners)))
        return kUnknown;
    // Starts again from zero, because the straightened path begins at the agent and would count
    // the visible corners twice.
    total = 0.0f;
    from = position;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 corner = Vec(&corners[i * 3]);
        total += glm::distance(from, corner);
        from = corner;
    }
    return total;
}

// The quick test can only say no: an end 10 m away in a straight line cannot be within 2 m along
// the path. Anything else gets the full measurement. With no destination the remaining distance is
// 0, so any distance from 0 up gives true.
bool NavAgent::RemainingAtMost(float distance) const {
    if (m_hasDestination && m_nav && m_nav->m_crowd && m_index >= 0) {
        // A path is never shorter than the straight line to where it ends.
        const dtCrowdAgent* agent = m_nav->m_crowd->getAgent(m_index);
        if (agent->targetState == DT_CROWDAGENT_TARGET_VALID &&
            glm::distance(Vec(agent->npos), Vec(agent->corridor.getTarget())) > distance)
            return false;
    }
    return RemainingDistance() <= distance;
}

// Also works for an agent that has no slot yet. Nothing is moved when no mesh is near enough.
bool NavAgent::Warp(const glm::vec3& position) {
    if (!m_nav || !m_nav->m_crowd) return false;
    unsigned int polygon = 0;
    glm::vec3 nearest;
    if (!m_nav->Mesh()->NearestPolygon(position, kPlacementReach, areaMask, polygon, nearest)) return false;
    // The object moves first, since PlaceInCrowd is given only the agent and no position.
    Object().SetPosition(nearest);
    if (m_index >= 0) m_nav->m_crowd->removeAgent(m_index);
    // The old slot is free for others once removed, so the index must not outlive it. If no place
    // is found, the crowd is rebuilt at twice the capacity.
    m_index = -1;
    if (!m_nav->PlaceInCrowd(*this)) m_nav->RebuildCrowd(m_nav->m_capacity * 2);
    return true;
}

unsigned char NavAgent::UpdateFlags(bool walking) {
    // Avoidance samples velocities round every neighbour, the dearest part of
    // a crowd step; one that stands still has no way to plan. Collisions still
    // push it aside.
    const int always =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    return static_cast<unsigned char>(walking ? always | DT_CROWD_OBSTACLE_AVOIDANCE : always);
}

// With the default radius of 0.4 that is 4.8 m walking and 1.6 m standing.
float NavAgent::NeighbourReach(float radius, bool walking) {
    // A walking agent plans round whoever is within twelve radii (eight left
    // the bot's sniper level one run unfinished). One standing still only
    // needs the ones that touch it, to be pushed aside, and in a crowd the
    // look-up over the wide reach is the step's dearest part.
    return radius * (walking ? 12.0f : 4.0f);
}

void NavAgent::BeforeStep() {
    if (m_index < 0) return;
    dtCrowd& crowd = *m_nav->m_crowd;
    const Sent wanted = Wanted();
    if (wanted != m_sent) {
        // Starts from the agent's present parameters so that those not set here keep their values.
        dtCrowdAgentParams params = crowd.getAgent(m_index)->params;
        params.radius = std::clamp(wanted.radius, 0.0f, 1.0f);
        params.height = std::max(wanted.height, 0.1f);
        params.maxAcceleration = std::max(wanted.acceleration, 0.0f);
        params.maxSpeed = std::max(wanted.speed, 0.0f);
        params.queryFilterType = static_cast<unsigned char>(m_nav->FilterFor(wanted.areaMask));
        params.updateFlags = UpdateFlags(wanted.walking);
        const float reach = NeighbourReach(params.radius, wanted.walking);
        // Detour gathers nearby walls again only after an agent has moved some way, so one
        // standing still would otherwise keep a stale set.
        if (reach != params.collisionQueryRange) {
            params.collisionQueryRange = reach;
            // The walls it knows were gathered over the old reach.
            crowd.getEditableAgent(m_index)->boundary.reset();
        }
        crowd.updateAgentParameters(m_index, &params);
        // Stores the values as asked for, not as clamped, so a speed of -1 is sent once as 0 and
        // not again at every step.
        m_sent = wanted;
    }
    // Moved by someone else since the last step: the agent goes where its object is.
    if (updatePosition && glm::distance(Object().Position(), m_written) > kTeleportDistance) {
        // A Detour crowd sets an agent's position when it is added, so a teleport is a removal
        // followed by a new placement.
        crowd.removeAgent(m_index);
        m_index = -1;
        if (!m_nav->PlaceInCrowd(*this)) m_nav->RebuildCrowd(m_nav->m_capacity * 2);
    }
}

void NavAgent::AfterStep(float stepSeconds) {
    if (m_index < 0) return;
    dtCrowd& crowd = *m_nav->m_crowd;
    const dtCrowdAgent* agent = crowd.getAgent(m_index);
    // In other states, such as crossing an off-mesh link, the object is left where it is.
    if (agent->state != DT_CROWDAGENT_STATE_WALKING) return;
    const glm::vec3 position = Vec(agent->npos);
    const glm::vec3 velocity = Vec(agent->vel);
    if (updatePosition) Object().SetPosition(position);
    // With updatePosition off, the object's own place is noted, so switching it on later is not in
    // itself taken for a teleport.
    m_written = updatePosition ? position : Object().Position();

    // Height is ignored, and below 0.05 the direction is too unsteady to turn towards.
    const float flatSpeed = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    if (updateRotation && flatSpeed > 0.05f) {
        // Objects look along -Z: facing (x, z) is a turn of atan2(-x, -z) about Y.
        const float wanted = std::atan2(-velocity.x, -velocity.z);
        const glm::vec3 forward = Object().Forward();
        const float current = std::atan2(-forward.x, -forward.z);
        // Brings the difference into half a turn either way, so the agent takes the short way
        // round: from -170 to 170 degrees is -20, not 340.
        float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
        // At 360 degrees per second, a step of 0.02 seconds allows 7.2 degrees.
        const float limit = glm::radians(std::max(angularSpeed, 0.0f)) * stepSeconds;
        turn = std::clamp(turn, -limit, limit);
        // Built from the heading alone, so any pitch or roll on the object is dropped.
        Object().SetRotation(glm::angleAxis(current + turn, glm::vec3(0.0f, 1.0f, 0.0f)));
    }

    // Braking starts early enough to come to rest at the stopping distance.
    if (m_hasDestination && !m_stopped && !m_arrived && stoppingDistance > 0.0f &&
        agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // Braking distance is v² / 2a: at 3.5 m/s and 8 m/s² about 0.77 m, so with a stopping
        // distance of 1 m the target is dropped at about 1.77 m. Zero acceleration would divide by
        // zero and counts as no braking distance.
        const float braking =
            acceleration > 0.0f ? glm::dot(velocity, velocity) / (2.0f * acceleration) : 0.0f;
        if (RemainingAtMost(stoppingDistance + braking)) {
            // The destination is kept, but Wanted() no longer reports walking, so the next
            // BeforeStep switches avoidance off and shortens the neighbour reach. Clearing the
            // crowd's target makes the agent slow down.
            m_arrived = true;
            crowd.resetMoveTarget(m_index);
        }
    }
}

}  // namespace rv
