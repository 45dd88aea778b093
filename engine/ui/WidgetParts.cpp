/*
 * Sorts an object's components into typed slots and remembers the result per object.
 * WidgetPartsCache::Of runs the dynamic casts in Sort only for components it has not seen yet, so
 * repeated calls cost a map lookup.
 */
#include "engine/ui/WidgetParts.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/ContainerLayout.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Pressable.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeHints.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

namespace {

// Fills the slot of each kind the component is, when still empty.
void Sort(Component* c, WidgetParts& p) {
    const auto take = [c]<class T>(T*& slot) {
        if (!slot) slot = dynamic_cast<T*>(c);
    };
    take(p.rect);
    take(p.canvas);
    take(p.group);
    if (!p.visual)
        if (auto* g = dynamic_cast<Visual*>(c)) {
            // Image and text describe this same component. Later visuals on the object are
            // ignored.
            p.visual = g;
            p.image = dynamic_cast<Image*>(g);
            p.text = dynamic_cast<Text*>(g);
        }
    take(p.clipArea);
    take(p.layoutGroup);
    take(p.layoutElement);
    take(p.fitter);
    take(p.scroll);
    take(p.pressable);
    take(p.safeArea);
}

}  // namespace

bool WidgetParts::KeepsSafe() const {
    return safeArea && safeArea->enabled();
}

const WidgetParts& WidgetPartsCache::Of(const SceneObject& object) {
    const auto& components = object.Components();
    // A new entry has no owner, so the check below also sets up first-time objects.
    Entry& e = m_entries[&object];
    if (e.owner.Get() != &object || e.componentCount > components.size()) {
        e = Entry{};
        e.owner.Reset(const_cast<SceneObject*>(&object));
    }
    // Only additions are sorted: with 3 components known and 5 present, just indices 3 and 4.
    for (size_t i = e.componentCount; i < components.size(); ++i) Sort(components[i].get(), e.parts);
    e.componentCount = components.size();
    // Inserting other objects does not move map entries, so the reference holds until this entry
    // is pruned or cleared.
    return e.parts;
}

void WidgetPartsCache::Prune() {
    std::erase_if(m_entries, [](const auto& kv) { return !kv.second.owner; });
}

}  // namespace rv
