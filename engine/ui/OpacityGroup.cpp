#include "engine/ui/OpacityGroup.h"

#include "engine/runtime/SceneObject.h"

namespace rv {

GroupState GroupState::Through(const OpacityGroup& group) const {
    if (group.ignoresOuterGroups) return {group.opacity, group.sensitive, group.blocksPointer};
    return {opacity * group.opacity, sensitive && group.sensitive, blocksPointer && group.blocksPointer};
}

GroupState OpacityGroup::Resolve(const SceneObject& object) {
    // Gather upwards until a group that ignores its parents, then combine
    // downwards so that group restarts the chain.
    std::vector<const OpacityGroup*> groups;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const OpacityGroup* group = o->Get<OpacityGroup>();
        if (!group || !group->enabled()) continue;
        groups.push_back(group);
        if (group->ignoresOuterGroups) break;
    }
    GroupState state;
    for (size_t i = groups.size(); i-- > 0;) state = state.Through(*groups[i]);
    return state;
}

}  // namespace rv
