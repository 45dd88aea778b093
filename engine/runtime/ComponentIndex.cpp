/*
 * Keeps lists of live components by looked-for type, filled at the first search and kept up to
 * date by Add and Remove. Both go through ListsFor, which remembers the lists each concrete type
 * belongs to. Members forgets those answers whenever it makes a list, since they would lack the
 * new one.
 */
#include "engine/runtime/ComponentIndex.h"

#include <algorithm>
#include <typeinfo>

#include "engine/runtime/Component.h"

namespace rv {

const std::vector<ComponentIndex::Member>& ComponentIndex::Members(const std::type_info& type, Cast cast,
                                                                   const std::vector<Component*>& alive) {
    auto it = m_lists.find(&type);
    if (it != m_lists.end()) return it->second->members;
    // Held by pointer, so the List* kept in m_memberships stay valid when m_lists rehashes.
    auto list = std::make_unique<List>();
    list->cast = cast;
    for (Component* c : alive)
        if (c)
            if (void* asType = cast(*c)) list->members.push_back({c, asType});
    m_memberships.clear();
    return m_lists.emplace(&type, std::move(list)).first->second->members;
}

const std::vector<ComponentIndex::List*>& ComponentIndex::ListsFor(Component& component) {
    const std::type_info* concrete = &typeid(component);
    auto it = m_memberships.find(concrete);
    if (it != m_memberships.end()) return it->second;
    std::vector<List*> lists;
    for (auto& [type, list] : m_lists)
        if (list->cast(component)) lists.push_back(list.get());
    return m_memberships.emplace(concrete, std::move(lists)).first->second;
}

void ComponentIndex::Add(Component& component) {
    for (List* list : ListsFor(component)) list->members.push_back({&component, list->cast(component)});
}

void ComponentIndex::Remove(Component& component) {
    for (List* list : ListsFor(component)) {
        auto& members = list->members;
        // Recent components die most often (shots, effects): look from the back.
        auto it = std::find_if(members.rbegin(), members.rend(),
                               [&](const Member& m) { return m.component == &component; });
        // A reverse iterator's base() lies one past its element, so std::next(it).base() points at
        // the member itself. Erasing keeps the rest in creation order.
        if (it != members.rend()) members.erase(std::next(it).base());
    }
}

}  // namespace rv
