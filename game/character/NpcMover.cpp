/*
 * Takes an NPC to one destination by either of two means. While its NavAgent is active and on the
 * mesh, MoveTo passes the destination and speed to the agent; otherwise OnFrame slides the object
 * there in a straight line. Reaching the place does not end the move: m_moving holds until Stop or
 * disabling, and Arrived only reports.
 */
#include "game/character/NpcMover.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace game {

namespace {
float Flat(const glm::vec3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}
}  // namespace

void NpcMover::OnCreated() {
    // Without this the first velocity would be measured from the world origin.
    m_lastPosition = Object().Position();
}

rv::NavAgent* NpcMover::Agent() const {
    return Get<rv::NavAgent>();
}

bool NpcMover::OnNavMesh() const {
    const rv::NavAgent* agent = Agent();
    return agent && agent->IsActive() && agent->IsOnNavMesh();
}

void NpcMover::MoveTo(const glm::vec3& destination, float speed) {
    m_destination = destination;
    m_speed = speed;
    m_moving = true;
    if (rv::NavAgent* agent = Agent(); agent && OnNavMesh()) {
        agent->speed = speed;
        const double now = GetTime().time();
        const bool moved = Flat(destination - m_sentDestination) > repathDistance;
        // Callers may repeat MoveTo every frame: with the defaults a shift of 0.5 is not sent, and
        // one of 0.7 goes out once 0.4 s have passed since the last send. An agent that is stopped
        // or has no destination skips both limits.
        if (!agent->HasDestination() || (moved && now - m_lastSend >= repathInterval) || agent->IsStopped()) {
            agent->updateRotation = false;
            if (agent->SetDestination(destination)) {
                m_sentDestination = destination;
                m_lastSend = now;
            }
            agent->Resume();
        }
    }
}

void NpcMover::Stop() {
    m_moving = false;
    if (rv::NavAgent* agent = Agent(); agent && OnNavMesh()) {
        agent->ResetPath();
        m_sentDestination = glm::vec3(1e9f);
    }
}

void NpcMover::OnDisabled() {
    m_moving = false;
    m_velocity = glm::vec3(0.0f);
}

bool NpcMover::Arrived() const {
    if (!m_moving) return true;
    if (const rv::NavAgent* agent = Agent();
        agent && OnNavMesh() && agent->HasDestination() && !agent->PathPending())
        return agent->RemainingAtMost(arriveDistance);
    // Also used while a path is pending. Height is ignored, so a point straight overhead counts as
    // reached.
    return Flat(m_destination - Object().Position()) <= arriveDistance;
}

glm::vec3 NpcMover::Velocity() const {
    // The agent moves in physics steps, so its own velocity is steadier than
    // the frame-to-frame change of position.
    if (const rv::NavAgent* agent = Agent(); agent && OnNavMesh()) return agent->Velocity();
    return m_velocity;
}

float NpcMover::Speed() const {
    return Flat(Velocity());
}

void NpcMover::OnFrame() {
    const float dt = GetTime().delta;
    rv::SceneObject& o = Object();
    if (dt > 0.0f && m_moving && !OnNavMesh()) {
        glm::vec3 to = m_destination - o.Position();
        to.y = 0.0f;
        const float distance = glm::length(to);
        if (distance > arriveDistance) {
            // Capped at the distance left so a long frame cannot overshoot: speed 4.2 over 0.2 s
            // is 0.84, but with 0.6 to go the step is 0.6.
            const float step = std::min(distance, m_speed * dt);
            o.SetPosition(o.Position() + to / distance * step);
        }
    }
    if (dt > 0.0f) {
        const glm::vec3 p = o.Position();
        m_velocity = (p - m_lastPosition) / dt;
        m_lastPosition = p;
    }
    m_groundTimer -= dt;
    if (m_groundTimer <= 0.0f) {
        m_groundTimer = 0.25f;
        if (rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>()) {
            const glm::vec3 p = o.Position();
            // The ray runs from 0.6 above the object's position to 0.8 below it. Ground 0.1 lower
            // gives -0.1, ground 0.7 lower is held to -0.5, and no hit gives 0.
            const auto hit = physics->RayTest(p + glm::vec3(0.0f, 0.6f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f),
                                              1.4f, groundMask);
            m_groundOffset = hit ? std::clamp(hit->point.y - p.y, -0.5f, 0.5f) : 0.0f;
        }
    }
}

}  // namespace game
