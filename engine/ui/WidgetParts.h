#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/runtime/Ref.h"

namespace rv {

class Canvas;
class OpacityGroup;
class FitToContent;
class Visual;
class Image;
class SizeHints;
class ContainerLayout;
class ClipArea;
class WidgetRect;
class SceneObject;
class ScrollView;
class Pressable;
class SafeArea;
class Text;

// The widget components of one object (the first of each kind), whether
// enabled or not; users check enabled() themselves.
struct WidgetParts {
    WidgetRect* rect = nullptr;
    Canvas* canvas = nullptr;
    OpacityGroup* group = nullptr;
    Visual* visual = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    ClipArea* clipArea = nullptr;
    ContainerLayout* layoutGroup = nullptr;
    SizeHints* layoutElement = nullptr;
    FitToContent* fitter = nullptr;
    ScrollView* scroll = nullptr;
    Pressable* pressable = nullptr;
    SafeArea* safeArea = nullptr;

    bool KeepsSafe() const;
};

// Remembers each object's widget components, so the per-frame walks (layout,
// drawing, hit tests) need no dynamic_cast: with a few thousand components
// the failed casts alone cost milliseconds. Components are only ever added
// to an object, never taken away, so an entry stays right while the object
// lives and has as many components as when it was made.
class WidgetPartsCache {
  public:
    const WidgetParts& Of(const SceneObject& object);
    // Forgets objects that are gone.
    void Prune();
    void Clear() { m_entries.clear(); }
    size_t Size() const { return m_entries.size(); }

  private:
    struct Entry {
        Ref<SceneObject> owner;  // tells a dead object from a new one at the same address
        size_t componentCount = 0;
        WidgetParts parts;
    };
    std::unordered_map<const SceneObject*, Entry> m_entries;
};

}  // namespace rv
