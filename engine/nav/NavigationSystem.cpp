/*
 * Moves a world's agents with a Detour crowd over the current mesh. Agents stay listed in m_agents
 * whether or not a crowd exists; m_index is an agent's slot in it, or -1. A new mesh or a larger
 * capacity means a new crowd, into which the listed agents are placed again. Each physics step
 * runs BeforeStep on the agents, updates the crowd, then runs AfterStep. Apart from this, a small
 * store of built meshes is searched by geometry and settings.
 */
#include "engine/nav/NavigationSystem.h"

#include <DetourCrowd.h>

#include <algorithm>

#include "engine/nav/NavAgent.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace rv {

namespace {
constexpr int kInitialCapacity = 64;
constexpr float kMaxAgentRadius = 1.0f;
}  // namespace

void NavigationSystem::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavigationSystem::NavigationSystem(World& world) : m_world(world) {}

// Agents may outlive the system, so their pointers back to it are cleared.
NavigationSystem::~NavigationSystem() {
    for (NavAgent* agent : m_agents) {
        agent->m_nav = nullptr;
        agent->m_index = -1;
    }
}

NavigationSystem& NavigationSystem::Ensure(World& world) {
    if (auto* existing = world.GetSubsystem<NavigationSystem>()) return *existing;
    return world.AddSubsystem(std::make_unique<NavigationSystem>(world));
}

void NavigationSystem::SetMesh(std::shared_ptr<const NavMesh> mesh) {
    for (NavAgent* agent : m_agents) agent->m_index = -1;
    // The crowd goes before the mesh, since it was initialised with a pointer to that mesh's
    // Detour data.
    m_crowd.reset();
    m_mesh = std::move(mesh);
    // Room for twice the present agents, at least 64: 10 agents give 64, 100 give 200.
    if (m_mesh) RebuildCrowd(std::max(kInitialCapacity, static_cast<int>(m_agents.size()) * 2));
}

std::shared_ptr<const NavMesh> NavigationSystem::KeptMesh(const NavMeshGeometry& geometry,
                                                          const NavMeshSettings& settings) {
    for (size_t i = 0; i < m_kept.size(); ++i) {
        // Settings are compared first, being far cheaper than whole vertex and index arrays.
        if (m_kept[i].settings != settings || m_kept[i].geometry != geometry) continue;
        // The newest last: the one asked for stays longest.
        std::rotate(m_kept.begin() + static_cast<std::ptrdiff_t>(i),
                    m_kept.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_kept.end());
        return m_kept.back().mesh;
    }
    return nullptr;
}

void NavigationSystem::Keep(NavMeshGeometry geometry, const NavMeshSettings& settings,
                            std::shared_ptr<const NavMesh> mesh) {
    // A few maps' worth: a mesh is a few hundred kilobytes.
    constexpr size_t kMostKept = 4;
    // The lookup also moves a match to the newest place, so keeping a mesh again only refreshes
    // it. Otherwise, once four are held, the front one, asked for least recently, makes way.
    if (!mesh || KeptMesh(geometry, settings)) return;
    if (m_kept.size() >= kMostKept) m_kept.erase(m_kept.begin());
    m_kept.push_back({std::move(geometry), settings, std::move(mesh)});
}

std::optional<glm::vec3> NavigationSystem::SamplePosition(const glm::vec3& point, float maxDistance,
                                                          NavAreaMask areaMask) const {
    return m_mesh ? m_mesh->SamplePosition(point, maxDistance, areaMask) : std::nullopt;
}

void NavigationSystem::RebuildCrowd(int capacity) {
    // Slots belong to the crowd about to be freed. If the new one cannot be made, the agents stay
    // listed with -1 and no crowd runs.
    for (NavAgent* agent : m_agents) agent->m_index = -1;
    m_crowd.reset(dtAllocCrowd());
    m_filterMasks.clear();
    if (!m_crowd || !m_crowd->init(capacity, kMaxAgentRadius, m_mesh->Detour())) {
        Log::Error("Navigation: the crowd for " + std::to_string(capacity) + " agents could not be made");
        m_crowd.reset();
        return;
    }
    m_capacity = capacity;
    // The cheapest of Detour's avoidance settings keeps thirty agents well
    // under a millisecond a step and still steers them round each other.
    dtObstacleAvoidanceParams avoidance = *m_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    m_crowd->setObstacleAvoidanceParams(0, &avoidance);
    // Registered first so that filter 0 admits every area; FilterFor falls back on that slot when
    // the filters run out.
    FilterFor(kAllNavAreas);
    for (NavAgent* agent : m_agents) PlaceInCrowd(*agent);
}

int NavigationSystem::FilterFor(NavAreaMask mask) {
    for (size_t i = 0; i < m_filterMasks.size(); ++i)
        if (m_filterMasks[i] == mask) return static_cast<int>(i);
    if (m_filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warning("Navigation: more than 16 different area masks among agents; this one walks every area");
        return 0;
    }
    dtQueryFilter* filter = m_crowd->getEditableFilter(static_cast<int>(m_filterMasks.size()));
    // Detour's polygon flags are 16 bits wide, so only the low half of the mask counts. A polygon
    // passes when it shares a bit with the include flags: mask 5 admits areas 0 and 2.
    filter->setIncludeFlags(static_cast<unsigned short>(mask & 0xFFFFu));
    filter->setExcludeFlags(0);
    m_filterMasks.push_back(mask);
    return static_cast<int>(m_filterMasks.size() - 1);
}

bool NavigationSystem::PlaceInCrowd(NavAgent& agent) {
    if (!m_crowd) return false;
    const NavAgent::Sent wanted = agent.Wanted();
    dtCrowdAgentParams params{};
    // The crowd was initialised for agents up to this radius, so a larger one is cut down to it.
    params.radius = std::clamp(wanted.radius, 0.0f, kMaxAgentRadius);
    params.height = std::max(wanted.height, 0.1f);
    params.maxAcceleration = std::max(wanted.acceleration, 0.0f);
    params.maxSpeed = std::max(wanted.speed, 0.0f);
    params.collisionQueryRange = NavAgent::NeighbourReach(params.radius, wanted.walking);
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = NavAgent::UpdateFlags(wanted.walking);
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(FilterFor(wanted.areaMask));
    params.userData = &agent;
    const glm::vec3 position = agent.Object().Position();
    // Gives a negative index when there is no free slot, which Add answers with a bigger crowd.
    const int index = m_crowd->addAgent(&position.x, &params);
    if (index < 0) return false;
    agent.m_index = index;
    // Recording what the crowd was given and where the object stood makes this the state that
    // later changes are measured against.
    agent.m_sent = wanted;
    agent.m_written = position;
    // A new slot knows no target, so an agent that was on its way has to ask for its path again
    // after a rebuild.
    if (agent.m_hasDestination && !agent.m_stopped && !agent.m_arrived) agent.RequestMove();
    return true;
}

void NavigationSystem::Add(NavAgent& agent) {
    m_agents.push_back(&agent);
    agent.m_nav = this;
    // The agent is already listed, so the rebuild places it along with the others.
    if (m_crowd && !PlaceInCrowd(agent)) RebuildCrowd(m_capacity * 2);
}

void NavigationSystem::Remove(NavAgent& agent) {
    if (m_crowd && agent.m_index >= 0) m_crowd->removeAgent(agent.m_index);
    agent.m_index = -1;
    agent.m_nav = nullptr;
    std::erase(m_agents, &agent);
}

void NavigationSystem::PhysicsStep(World&, float stepSeconds) {
    // The negated comparison turns away a NaN step as well as zero and negative ones.
    if (!m_crowd || m_agents.empty() || !(stepSeconds > 0.0f)) return;
    for (size_t i = 0; i < m_agents.size(); ++i) m_agents[i]->BeforeStep();
    m_crowd->update(stepSeconds, nullptr);
    for (size_t i = 0; i < m_agents.size(); ++i) m_agents[i]->AfterStep(stepSeconds);
}

// Agents still registered keep their place in the list without a slot, and the next SetMesh with a
// mesh puts them in its crowd. Kept meshes are not dropped here.
void NavigationSystem::SceneUnloading(World&) {
    SetMesh(nullptr);
}

}  // namespace rv
