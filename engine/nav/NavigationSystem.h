#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/runtime/Subsystem.h"

class dtCrowd;

namespace rv {

class NavAgent;
class World;

// The navigation of the loaded map: its mesh and the crowd of agents walking
// on it. A scene builder hands it the map's mesh; the mesh goes when the scene
// unloads. Agents move in the physics steps, so they stand still while the game
// is paused.
class NavigationSystem : public Subsystem {
  public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // The World's navigation, added if it has none. Call it at start-up or
    // from a scene builder, never from inside a subsystem's pass of a frame.
    static NavigationSystem& Ensure(World& world);

    // Every agent is put back on the new mesh where it stands.
    void SetMesh(std::shared_ptr<const NavMesh> mesh);
    // The mesh kept for this geometry and these settings (the same map
    // played again, a team match's next round), or null. A mesh never
    // changes once built, so one serves every scene it fits.
    std::shared_ptr<const NavMesh> KeptMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    // Keeps `mesh` for KeptMesh; the last few are kept.
    void Keep(NavMeshGeometry geometry, const NavMeshSettings& settings, std::shared_ptr<const NavMesh> mesh);
    const NavMesh* Mesh() const { return m_mesh.get(); }
    std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance,
                                            NavAreaMask areaMask = kAllNavAreas) const;

    size_t AgentCount() const { return m_agents.size(); }

    void PhysicsStep(World& world, float stepSeconds) override;
    void SceneUnloading(World& world) override;

  private:
    friend class NavAgent;
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void RebuildCrowd(int capacity);
    bool PlaceInCrowd(NavAgent& agent);
    int FilterFor(NavAreaMask mask);

    struct Kept {
        NavMeshGeometry geometry;
        NavMeshSettings settings;
        std::shared_ptr<const NavMesh> mesh;
    };

    World& m_world;
    std::vector<Kept> m_kept;  // the last few built, the newest last
    std::shared_ptr<const NavMesh> m_mesh;
    std::unique_ptr<dtCrowd, CrowdDeleter> m_crowd;
    int m_capacity = 0;
    std::vector<NavAgent*> m_agents;
    std::vector<NavAreaMask> m_filterMasks;  // index = crowd query filter
};

}  // namespace rv
