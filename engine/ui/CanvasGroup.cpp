#include "engine/ui/CanvasGroup.h"

#include "engine/runtime/SceneObject.h"

namespace rv {

GroupState GroupState::Through(const CanvasGroup& group) const {
    if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
    return {alpha * group.alpha, interactable && group.interactable, blocksRaycasts && group.blocksRaycasts};
}

GroupState CanvasGroup::Resolve(const SceneObject& object) {
    // Gather upwards until a group that ignores its parents, then combine
    // downwards so that group restarts the chain.
    std::vector<const CanvasGroup*> groups;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const CanvasGroup* group = o->Get<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        groups.push_back(group);
        if (group->ignoreParentGroups) break;
    }
    GroupState state;
    for (size_t i = groups.size(); i-- > 0;) state = state.Through(*groups[i]);
    return state;
}

}  // namespace rv
