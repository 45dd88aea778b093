/*
 * Holds one list of references to NPCs and answers queries from it. Register appends, so the list
 * keeps registration order; entries that have gone empty are skipped by readers and dropped by the
 * next Unregister. Find may return null, while Of creates whatever is absent.
 */
#include "game/combat/NPCRegistry.h"

#include <algorithm>

#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/combat/CombatLayers.h"

namespace game {

void NPCRegistry::Register(AI& ai) {
    // Registering the same AI twice leaves one entry, so a noise is not told to it twice.
    for (const auto& m : m_members)
        if (m.Get() == &ai) return;
    m_members.emplace_back(&ai);
}

void NPCRegistry::Unregister(AI& ai) {
    std::erase_if(m_members, [&](const rv::Ref<AI>& m) { return !m || m.Get() == &ai; });
}

std::vector<AI*> NPCRegistry::Members() const {
    std::vector<AI*> out;
    out.reserve(m_members.size());
    for (const auto& m : m_members)
        if (AI* ai = m.Get()) out.push_back(ai);
    return out;
}

size_t NPCRegistry::Count() const {
    // Counts live entries, since m_members.size() can include empty references.
    return static_cast<size_t>(
        std::count_if(m_members.begin(), m_members.end(), [](const auto& m) { return bool(m); }));
}

void NPCRegistry::ReportNoise(const glm::vec3& position, float radius, int sourceFaction, bool byPlayer) {
    // Hearing changes only what an NPC has heard, never who is registered.
    ForEachMember([&](AI& ai) {
        if (ai.IsActive()) ai.HearNoise(position, radius, sourceFaction, byPlayer);
    });
}

NPCRegistry* NPCRegistry::Find(const rv::World& world) {
    // Asked for every frame: the type's list, not a search by name.
    return world.FindComponent<NPCRegistry>(/*includeOff=*/true);
}

NPCRegistry& NPCRegistry::Of(rv::World& world) {
    if (NPCRegistry* registry = Find(world)) return *registry;
    // The manager object may exist without this component, so it is reused before a new one is
    // created.
    rv::SceneObject* manager = world.FindObject(kNpcManagerName, true);
    if (!manager) manager = &world.CreateObject(kNpcManagerName);
    return manager->Add<NPCRegistry>();
}

}  // namespace game
