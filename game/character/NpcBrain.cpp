/*
 * Turns one frame of senses into one frame of intent by running a state machine. Think first
 * updates what is remembered about the target, then makes the state changes in order of priority,
 * and last hands over to Fight, Companion or Rest, or handles Hunt and Investigate itself.
 * Configure supplies the orders from which Resting derives the state to fall back to. One timer,
 * m_waitUntil, serves patrol pauses, searches, cover and peeks, with a negative value meaning that
 * none is running.
 */
#include "game/character/NpcBrain.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "engine/runtime/Random.h"

namespace game {

std::string_view NpcStateName(NpcState state) {
    switch (state) {
        case NpcState::Watch:
            return "Watch";
        case NpcState::Patrol:
            return "Patrol";
        case NpcState::Investigate:
            return "Investigate";
        case NpcState::Hunt:
            return "Hunt";
        case NpcState::Engage:
            return "Engage";
        case NpcState::TakeCover:
            return "TakeCover";
        case NpcState::InCover:
            return "InCover";
        case NpcState::Follow:
            return "Follow";
        case NpcState::Lead:
            return "Lead";
        case NpcState::OrderedMove:
            return "OrderedMove";
        case NpcState::Dead:
            return "Dead";
    }
    return "?";
}

namespace {

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 d(a.x - b.x, a.z - b.z);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// Turns about the vertical and drops the height: (0, 0, -1) by 90 degrees gives (1, 0, 0), so
// positive angles go from -Z toward +X.
glm::vec3 Rotated(const glm::vec3& forward, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {forward.x * c - forward.z * s, 0.0f, forward.x * s + forward.z * c};
}

bool IsFighting(NpcState s) {
    return s == NpcState::Engage || s == NpcState::TakeCover || s == NpcState::InCover;
}

}  // namespace

void NpcBrain::Configure(const NpcOrders& orders) {
    m_orders = orders;
    m_routeIndex = 0;
    m_routeDone = false;
    m_coverAsked = false;
    m_coverSpot.reset();
    // A dead brain takes the new orders but stays dead. Otherwise the state is set without Enter,
    // as no time is passed in, so m_stateSince keeps its old value and the timer has to be cleared
    // by hand.
    if (m_state == NpcState::Dead) return;
    m_state = orders.orderedMove ? NpcState::OrderedMove : Resting();
    m_waitUntil = -1.0;
}

NpcState NpcBrain::Resting() const {
    switch (m_orders.mode) {
        case NpcMode::Patrol:
            return (m_orders.route.empty() || m_routeDone) ? NpcState::Watch : NpcState::Patrol;
        case NpcMode::Hunt:
            return NpcState::Hunt;
        case NpcMode::Follow:
            return NpcState::Follow;
        case NpcMode::Lead:
            return NpcState::Lead;
        case NpcMode::Watch:
            break;
    }
    return NpcState::Watch;
}

void NpcBrain::Enter(NpcState state, double now) {
    // Entering the current state again changes nothing, so its start time and timer go on. A real
    // change clears the timer, so a caller that wants a wait in the new state must set m_waitUntil
    // after this call.
    if (m_state == state) return;
    m_state = state;
    m_stateSince = now;
    m_waitUntil = -1.0;
}

void NpcBrain::SetCoverSpot(std::optional<glm::vec3> spot) {
    m_coverSpot = spot;
    // Only a fighter starts for the spot. An empty answer leaves the state alone, and Fight turns
    // TakeCover without a spot back into Engage.
    if (spot && IsFighting(m_state)) m_state = NpcState::TakeCover;
}

NpcIntent NpcBrain::Think(const NpcSenses& s, float /*dt*/, rv::Random& random) {
    NpcIntent intent;
    if (m_state == NpcState::Dead) return intent;
    const double now = s.now;

    // Sight refreshes both time and place; a target known without sight moves only the search
    // point, so the lose-sight clock keeps running.
    if (s.hasTarget && s.targetVisible) {
        m_lastSeen = now;
        m_searchPoint = s.targetPosition;
        m_alerted = true;
    } else if (s.hasTarget && s.targetKnown) {
        m_searchPoint = s.targetPosition;
    }
    const bool companion = m_orders.mode == NpcMode::Follow || m_orders.mode == NpcMode::Lead;
    const bool canFight = m_orders.fights && s.hasTarget;

    // An order to move overrides everything until the spot is reached or a
    // target shows up on the way.
    if (m_state == NpcState::OrderedMove) {
        if (canFight && s.targetVisible && s.targetDistance < preferredRangeMax) {
            m_orders.orderedMove = false;
            Enter(NpcState::Engage, now);
        } else if (s.arrived || FlatDistance(s.position, m_orders.orderedDestination) < 1.0f) {
            m_orders.orderedMove = false;
            Enter(s.hasTarget ? NpcState::Hunt : Resting(), now);
        } else {
            intent.gait = NpcGait::Run;
            intent.destination = m_orders.orderedDestination;
            return intent;
        }
    }

    if (canFight && s.targetVisible && !IsFighting(m_state)) {
        // A companion does not chase enemies past its leash.
        if (!(companion && s.hasLeader && FlatDistance(s.position, s.leaderPosition) > leashDistance)) {
            Enter(NpcState::Engage, now);
            m_waitUntil = -1.0;
        }
    }
    // A fighter whose target is gone goes back to its orders; a target unseen for more than
    // loseSightAfter is hunted. InCover is spared the second case, because crouching behind cover
    // can hide the target as a matter of course and the timed peek has to get its chance.
    if (IsFighting(m_state) && (!s.hasTarget || (!s.targetVisible && now - m_lastSeen > loseSightAfter))) {
        if (m_state != NpcState::InCover || !s.hasTarget) {
            m_coverSpot.reset();
            Enter(s.hasTarget ? NpcState::Hunt : Resting(), now);
        }
    }
    if (s.heardNoise && !companion &&
        (m_state == NpcState::Watch || m_state == NpcState::Patrol || m_state == NpcState::Investigate ||
         (m_state == NpcState::Hunt && !s.hasTarget))) {
        m_searchPoint = s.noisePosition;
        Enter(NpcState::Investigate, now);
        // Enter does nothing when already investigating, so the timer is cleared here to give a
        // second noise its full search time.
        m_waitUntil = -1.0;
        m_alerted = true;
    }
    if (m_state == NpcState::Hunt && !s.hasTarget && m_orders.mode != NpcMode::Hunt) Enter(Resting(), now);

    if (IsFighting(m_state)) return Fight(s, random);
    if (companion || m_state == NpcState::Follow || m_state == NpcState::Lead) {
        // A companion may still finish a hunt or an investigation in the switch below; from any
        // other state it returns to following or leading.
        if (m_state != NpcState::Follow && m_state != NpcState::Lead && m_state != NpcState::Hunt &&
            m_state != NpcState::Investigate)
            Enter(Resting(), now);
        if (m_state == NpcState::Follow || m_state == NpcState::Lead) return Companion(s);
    }

    switch (m_state) {
        case NpcState::Hunt: {
            const glm::vec3 goal = s.hasTarget && s.targetKnown ? s.targetPosition : m_searchPoint;
            intent.gait = NpcGait::Run;
            intent.destination = goal;
            intent.aim = s.hasTarget;
            if (s.hasTarget && !s.targetKnown && (s.arrived || FlatDistance(s.position, goal) < 1.5f)) {
                // At the last place the target was seen: look around, then give up.
                intent.gait = NpcGait::Stop;
                if (now >= m_nextGlance) {
                    m_lookAround = s.position + Rotated(s.forward, random.Between(-120.0f, 120.0f)) * 5.0f;
                    m_nextGlance = now + random.Between(0.8f, 1.6f);
                }
                intent.hasLook = true;
                intent.lookAt = m_lookAround;
            }
            // With the defaults this gives up 7.2 s after the last sighting (6.0 + 1.2). Hunt
            // orders would lead straight back into Hunt, so Watch stands in, and home moves here
            // so that Rest does not walk the NPC back to its old post.
            if (s.hasTarget && !s.targetKnown && now - m_lastSeen > searchTime + loseSightAfter) {
                Enter(Resting() == NpcState::Hunt ? NpcState::Watch : Resting(), now);
                m_orders.home = s.position;
            }
            if (!s.hasTarget) intent.gait = NpcGait::Stop;
            return intent;
        }
        case NpcState::Investigate: {
            intent.gait = m_alerted ? NpcGait::Run : NpcGait::Walk;
            intent.destination = m_searchPoint;
            intent.aim = true;
            const bool there = s.arrived || FlatDistance(s.position, m_searchPoint) < 2.0f;
            if (there) {
                intent.gait = NpcGait::Stop;
                // The search time counts from arrival, not from the noise, so a long way there
                // does not eat into it.
                if (m_waitUntil < 0.0) m_waitUntil = now + investigateTime;
                if (now >= m_nextGlance) {
                    m_lookAround = s.position + Rotated(s.forward, random.Between(-150.0f, 150.0f)) * 5.0f;
                    m_nextGlance = now + random.Between(0.7f, 1.5f);
                }
                intent.hasLook = true;
                intent.lookAt = m_lookAround;
                if (now >= m_waitUntil) Enter(Resting(), now);
            } else {
                intent.hasLook = true;
                intent.lookAt = m_searchPoint;
            }
            return intent;
        }
        default:
            return Rest(s, random);
    }
}

NpcIntent NpcBrain::Rest(const NpcSenses& s, rv::Random& random) {
    NpcIntent intent;
    const double now = s.now;
    if (m_state == NpcState::Patrol) {
        if (m_orders.route.empty()) {
            Enter(NpcState::Watch, now);
        } else {
            if (m_routeIndex >= static_cast<int>(m_orders.route.size())) m_routeIndex = 0;
            const glm::vec3 goal = m_orders.route[static_cast<size_t>(m_routeIndex)];
            const bool there = s.arrived || FlatDistance(s.position, goal) < 0.8f;
            if (!there) {
                intent.gait = NpcGait::Walk;
                intent.destination = goal;
                intent.aim = m_alerted;
                return intent;
            }
            // A negative timer marks the first frame at the way point, so the pause and the look
            // direction are drawn once. It is cleared by hand after the pause, because the state
            // stays Patrol on the way to the next point and Enter would not do it.
            if (m_waitUntil < 0.0) {
                m_waitUntil = now + random.Between(patrolPauseMin, patrolPauseMax);
                m_lookAround = s.position + Rotated(s.forward, random.Between(-60.0f, 60.0f)) * 5.0f;
            }
            intent.hasLook = true;
            intent.lookAt = m_lookAround;
            intent.aim = m_alerted;
            if (now < m_waitUntil) return intent;
            m_waitUntil = -1.0;
            ++m_routeIndex;
            if (m_routeIndex >= static_cast<int>(m_orders.route.size())) {
                // With three points the index goes 0, 1, 2 and then 3, which ends a single walk:
                // m_routeDone makes Resting answer Watch for these orders from now on, and the
                // last point becomes the post to return to after a disturbance.
                if (m_orders.routeOnce) {
                    m_routeDone = true;
                    m_orders.home = goal;
                    m_orders.homeForward = s.forward;
                    Enter(NpcState::Watch, now);
                } else {
                    m_routeIndex = 0;
                }
            }
            return intent;
        }
    }
    // Watch: back to the post if pushed off it, then face the watch direction
    // with a glance to either side now and then.
    if (FlatDistance(s.position, m_orders.home) > 1.2f) {
        intent.gait = NpcGait::Walk;
        intent.destination = m_orders.home;
        intent.aim = m_alerted;
        return intent;
    }
    if (now >= m_nextGlance) {
        // Half of the glances go straight along the watch direction, the rest up to 45 degrees to
        // either side.
        const float angle = random.Between(0.0f, 1.0f) < 0.5f ? 0.0f : random.Between(-45.0f, 45.0f);
        m_lookAround = s.position + Rotated(m_orders.homeForward, angle) * 5.0f;
        m_nextGlance = now + random.Between(2.5f, 5.0f);
    }
    intent.hasLook = true;
    intent.lookAt = m_lookAround;
    intent.aim = m_alerted;
    return intent;
}

NpcIntent NpcBrain::Fight(const NpcSenses& s, rv::Random& random) {
    NpcIntent intent;
    const double now = s.now;
    const glm::vec3 targetAt = s.targetVisible || s.targetKnown ? s.targetPosition : m_searchPoint;
    intent.hasLook = true;
    intent.lookAt = targetAt;

    if (m_state == NpcState::TakeCover) {
        if (!m_coverSpot) {
            Enter(NpcState::Engage, now);
        } else if (s.inCoverSpot || FlatDistance(s.position, *m_coverSpot) < 0.6f) {
            Enter(NpcState::InCover, now);
            m_waitUntil = now + random.Between(coverMin, coverMax);
        } else {
            intent.gait = NpcGait::Run;
            intent.destination = *m_coverSpot;
            intent.aim = true;
            return intent;
        }
    }
    if (m_state == NpcState::InCover) {
        // Crouched behind cover; a target that closes in flushes it out.
        if (s.targetVisible && s.targetDistance < 6.0f) {
            m_coverSpot.reset();
            Enter(NpcState::Engage, now);
        } else if (now < m_waitUntil) {
            intent.crouch = true;
            return intent;
        } else {
            Enter(NpcState::Engage, now);
            m_waitUntil = now + random.Between(peekMin, peekMax);  // the peek
        }
    }

    // Engage: shoot in the open or peeking from cover.
    intent.aim = true;
    intent.fire = s.targetVisible;
    if (m_coverSpot) {
        // The spot is kept while peeking, so Engage and InCover alternate: up to shoot for 1.4 to
        // 3.0 s, then down for 1.2 to 2.6 s, until a visible target is within 6 units of the
        // crouched NPC or the fight ends.
        if (m_waitUntil >= 0.0 && now >= m_waitUntil) {
            Enter(NpcState::InCover, now);
            m_waitUntil = now + random.Between(coverMin, coverMax);
            intent.crouch = true;
            intent.fire = false;
            return intent;
        }
        if (FlatDistance(s.position, *m_coverSpot) > 0.8f) {
            intent.gait = NpcGait::Run;
            intent.destination = *m_coverSpot;
        }
        return intent;
    }
    if (!s.targetVisible || s.targetDistance > preferredRangeMax) {
        intent.gait = NpcGait::Run;
        intent.destination = targetAt;
        intent.fire = s.targetVisible;
    }
    const bool companion = m_orders.mode == NpcMode::Follow || m_orders.mode == NpcMode::Lead;
    // Comes after the chase above so that its destination wins: past the leash a companion runs
    // back to the leader, still shooting at what it sees.
    if (companion && s.hasLeader && FlatDistance(s.position, s.leaderPosition) > leashDistance) {
        intent.gait = NpcGait::Run;
        intent.destination = s.leaderPosition;
    }
    // Hurt in the open, or restless after a while: ask for cover.
    const bool restless = now - m_stateSince > 5.0;
    // The flag goes up before the roll, so a failed roll is not repeated on the next frame. With
    // the defaults the chance is 0.6 when hurt and 0.3 when merely restless.
    if (!m_coverAsked && (s.hurtRecently || restless)) {
        m_coverAsked = true;
        if (random.Fraction() <= (s.hurtRecently ? coverChance : coverChance * 0.5f)) intent.wantCover = true;
    }
    // For an unhurt fighter in the open that engaged at 0 s, the roll comes just after 5 s, this
    // reset after 9 s, and the next restless roll after 14 s.
    if (!s.hurtRecently && restless && m_coverAsked && now - m_stateSince > 9.0) {
        m_coverAsked = false;  // allow another try later
        m_stateSince = now;
    }
    return intent;
}

NpcIntent NpcBrain::Companion(const NpcSenses& s) {
    NpcIntent intent;
    if (!s.hasLeader) return intent;
    glm::vec3 goal;
    if (m_state == NpcState::Lead) {
        goal = s.leaderPosition + s.leaderForward * leadDistance;
    } else {
        // A little behind and to the right of the player, out of the line of fire.
        const glm::vec3 right(-s.leaderForward.z, 0.0f, s.leaderForward.x);
        goal = s.leaderPosition - s.leaderForward * 2.0f + right * 1.5f;
    }
    const float distance = FlatDistance(s.position, goal);
    // A follower with the default distance rests within 2 units of its place, walks up to 8 and
    // runs beyond; the slack keeps it from fidgeting at each small step of the leader.
    const float slack = m_state == NpcState::Lead ? 1.5f : followDistance * 0.5f;
    if (distance > slack) {
        intent.gait = distance > 8.0f ? NpcGait::Run : NpcGait::Walk;
        intent.destination = goal;
    }
    intent.hasLook = true;
    intent.lookAt = s.position + s.leaderForward * 5.0f;
    intent.aim = m_alerted;
    return intent;
}

}  // namespace game
