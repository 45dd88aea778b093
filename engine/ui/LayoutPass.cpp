#include "engine/ui/LayoutPass.h"

#include <algorithm>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace rv {

namespace {

template <class T>
T* ActiveOn(const SceneObject& object) {
    T* c = object.Get<T>();
    return c && c->enabled() ? c : nullptr;
}

Rect RectOf(const SceneObject& object, const Rect& parentRect) {
    const RectTransform* rect = object.Get<RectTransform>();
    return rect ? rect->RectIn(parentRect) : parentRect;
}

struct Pass {
    Axis axis;
    const TextMeasurer& measurer;
    std::vector<Ref<ScrollRect>>* scrollViews;
    std::vector<LayoutChild> children;  // scratch, reused

    void GatherChildren(const SceneObject& object, const Rect& ownRect) {
        children.clear();
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = *object.Child(i);
            RectTransform* rect = child.Get<RectTransform>();
            if (!child.IsOn() || !rect) continue;
            if (const LayoutElement* e = ActiveOn<LayoutElement>(child); e && e->ignoreLayout) continue;
            LayoutChild entry;
            entry.rect = rect;
            entry.sizes[0] = LayoutSizesOf(child, Axis::Horizontal, measurer);
            entry.sizes[1] = LayoutSizesOf(child, Axis::Vertical, measurer);
            entry.size = rect->RectIn(ownRect).Size();
            children.push_back(entry);
        }
    }

    void Inputs(SceneObject& object, const Rect& ownRect) {
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = *object.Child(i);
            if (child.IsOn()) Inputs(child, RectOf(child, ownRect));
        }
        if (LayoutGroup* group = ActiveOn<LayoutGroup>(object)) {
            GatherChildren(object, ownRect);
            group->CalculateLayoutInput(axis, children, ownRect);
        }
    }

    void Fit(SceneObject& object, const Rect& parentRect) {
        const ContentSizeFitter* fitter = ActiveOn<ContentSizeFitter>(object);
        RectTransform* rect = object.Get<RectTransform>();
        if (!fitter || !rect) return;
        const FitMode mode = axis == Axis::Horizontal ? fitter->horizontalFit : fitter->verticalFit;
        if (mode == FitMode::Unconstrained) return;
        const LayoutSizes sizes = LayoutSizesOf(object, axis, measurer);
        const int a = static_cast<int>(axis);
        const float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
        rect->sizeDelta[a] = size - parentRect.Size()[a] * (rect->anchorMax[a] - rect->anchorMin[a]);
    }

    void Place(SceneObject& object, const Rect& parentRect, const Rect* fixedRect) {
        if (!fixedRect) Fit(object, parentRect);
        const Rect ownRect = fixedRect ? *fixedRect : RectOf(object, parentRect);
        if (LayoutGroup* group = ActiveOn<LayoutGroup>(object)) {
            GatherChildren(object, ownRect);
            group->SetLayout(axis, children, ownRect);
        }
        if (scrollViews && axis == Axis::Vertical)
            if (ScrollRect* scroll = ActiveOn<ScrollRect>(object)) scrollViews->emplace_back(scroll);
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = *object.Child(i);
            if (child.IsOn()) Place(child, ownRect, nullptr);
        }
    }
};

}  // namespace

LayoutSizes LayoutSizesOf(const SceneObject& object, Axis axis, const TextMeasurer& measurer) {
    const int a = static_cast<int>(axis);
    LayoutSizes s;
    if (const LayoutGroup* group = ActiveOn<LayoutGroup>(object)) {
        s = group->Sizes(axis);
    } else if (const Text* text = ActiveOn<Text>(object)) {
        s.preferred = (measurer ? measurer(*text) : EstimateTextSize(*text))[a];
    }
    if (const LayoutElement* e = ActiveOn<LayoutElement>(object)) {
        const float min = a == 0 ? e->minWidth : e->minHeight;
        const float preferred = a == 0 ? e->preferredWidth : e->preferredHeight;
        const float flexible = a == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0.0f) s.min = min;
        if (preferred >= 0.0f) s.preferred = preferred;
        if (flexible >= 0.0f) s.flexible = flexible;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void RunLayoutPass(SceneObject& root, const Rect& rootRect, const TextMeasurer& measurer,
                   std::vector<Ref<ScrollRect>>* scrollViews) {
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Pass pass{axis, measurer, scrollViews, {}};
        pass.Inputs(root, rootRect);
        pass.Place(root, rootRect, &rootRect);
    }
}

}  // namespace rv
