#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class World;
}

namespace game {

class AI;

// The scene's NPC registry, on the object named "NPC Manager": every NPC
// registers when it starts. Noises (shots, blasts) are told to every NPC in
// earshot through it, and the NPCs look for opponents among each other here.
class NPCRegistry : public rv::Component {
  public:
    void Register(AI& ai);
    void Unregister(AI& ai);
    // Live, registered NPCs.
    std::vector<AI*> Members() const;
    // Calls f(AI&) for every live member, in registration order, without a
    // copy of the list: asked per shot and per sight check, so it must not
    // allocate. f must not register or unregister NPCs.
    template <class F>
    void ForEachMember(F&& f) const {
        for (const rv::Ref<AI>& m : m_members)
            if (AI* ai = m.Get()) f(*ai);
    }
    size_t Count() const;

    // A noise at `position`, heard within `radius` by every NPC but those of `sourceFaction`.
    void ReportNoise(const glm::vec3& position, float radius, int sourceFaction, bool byPlayer = false);

    // The registry of the world's active scene, made on first use when the
    // scene has none.
    static NPCRegistry& Of(rv::World& world);
    static NPCRegistry* Find(const rv::World& world);

  private:
    std::vector<rv::Ref<AI>> m_members;
};

}  // namespace game
