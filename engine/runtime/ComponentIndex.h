#pragma once
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace rv {

class Component;

// The alive components of every type someone has looked for, in creation
// order. A component joins the lists of its type (and of the bases that are
// looked for) when it is added and leaves them when it is destroyed, so a
// search costs the count of that type: no walk over the tree, no casts. The
// one cast per (concrete type, looked-for type) pair is made once and kept.
class ComponentIndex {
  public:
    // The component seen as the looked-for type (as void*), or null when it
    // is not one.
    using Cast = void* (*)(Component&);
    struct Member {
        Component* component;
        void* asType;  // cast once, when it joined
    };

    // The members of `type`; the first call for a type fills its list from
    // `alive` (the world's components in creation order, null slots skipped).
    const std::vector<Member>& Members(const std::type_info& type, Cast cast,
                                       const std::vector<Component*>& alive);
    void Add(Component& component);
    void Remove(Component& component);

  private:
    struct List {
        Cast cast;
        std::vector<Member> members;
    };
    const std::vector<List*>& ListsFor(Component& component);

    // Types are told apart by where their type_info lies, not by name: a
    // name compares (and hashes) character by character, and a type seen
    // under two addresses only gets two lists that hold the same members.
    std::unordered_map<const std::type_info*, std::unique_ptr<List>> m_lists;  // by looked-for type
    // Concrete type -> the lists its components belong to; forgotten when a
    // new type is looked for, and worked out again on the next add or remove.
    std::unordered_map<const std::type_info*, std::vector<List*>> m_memberships;
};

}  // namespace rv
