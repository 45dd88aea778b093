/*
 * Flattens the switched-on tree into one array and runs two sweeps over it per axis. Going
 * backwards, each enabled group measures its children and stores its own sizes, which its parent
 * then reads through LayoutSizesOf. Going forwards, each node is fitted and resolved before its
 * group arranges the children, whose rectangles are resolved in turn. The nodes are shared by both
 * axes, so the vertical sweeps start from the widths the horizontal ones left.
 */
#include "engine/ui/LayoutPass.h"

#include <algorithm>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeHints.h"
#include "engine/ui/WidgetFrame.h"
#include "engine/ui/WidgetParts.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

namespace {

template <class T>
T* Enabled(T* c) {
    return c && c->enabled() ? c : nullptr;
}

// The switched-on tree below a canvas, flattened in pre-order once per run:
// node i's subtree is [i + 1, end), so its children are found by hopping
// from one subtree's end to the next.
struct FlatNode {
    SceneObject* object;
    const WidgetParts* parts;
    int parent;
    int end;
    Rect rect;
    Rect safe;  // the screen's safe area, in this node's units
};

// Nodes keep the address of what the cache returns, so its entries must stay in place during the
// run. A switched-off child is left out with its whole subtree.
void Flatten(SceneObject& object, int parent, WidgetPartsCache& cache, std::vector<FlatNode>& out) {
    const int index = static_cast<int>(out.size());
    out.push_back({&object, &cache.Of(object), parent, 0, {}, {}});
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        if (child.IsOn()) Flatten(child, index, cache, out);
    }
    // Goes by index because the recursion may have reallocated the vector. A root with children A
    // and C, and B below A, is stored as root, A, B, C with ends 4, 3, 3, 4.
    out[static_cast<size_t>(index)].end = static_cast<int>(out.size());
}

struct Pass {
    Axis axis;
    const TextMeasurer& measurer;
    std::vector<FlatNode>& nodes;
    std::vector<LayoutChild> children;  // scratch, reused

    void GatherChildren(int index) {
        children.clear();
        const FlatNode& self = nodes[static_cast<size_t>(index)];
        // Starting at index + 1 and jumping to each end visits direct children only; a leaf's end
        // is the next index.
        for (int c = index + 1; c < self.end; c = nodes[static_cast<size_t>(c)].end) {
            const WidgetParts& parts = *nodes[static_cast<size_t>(c)].parts;
            if (!parts.rect) continue;
            if (const SizeHints* e = Enabled(parts.layoutElement); e && e->outsideLayout) continue;
            LayoutChild entry;
            entry.rect = parts.rect;
            // Groups read the sizes of the axis being laid out only.
            entry.sizes[static_cast<int>(axis)] = LayoutSizesOf(parts, axis, measurer);
            entry.size = parts.rect->RectIn(self.rect).Size();
            children.push_back(entry);
        }
    }

    // Sets the node's rectangle and its safe area from its parent's.
    void Resolve(size_t i) {
        FlatNode& n = nodes[i];
        // The root's parent is -1, so this must not be called for node 0. The parent must be
        // resolved already.
        const FlatNode& parent = nodes[static_cast<size_t>(n.parent)];
        n.rect = ChildRect(parent.rect, parent.safe, n.parts->rect, n.parts->KeepsSafe());
        const glm::vec2 scale(n.object->localScale.x, n.object->localScale.y);
        n.safe = SafeBelow(parent.safe, n.rect, n.parts->rect, scale);
    }

    // Sizes from the leaves up: reversed pre-order visits children first.
    void Inputs() {
        // Forward order resolves parents before children, and picks up what the previous axis
        // changed.
        for (size_t i = 1; i < nodes.size(); ++i) Resolve(i);
        for (size_t i = nodes.size(); i-- > 0;) {
            if (ContainerLayout* group = Enabled(nodes[i].parts->layoutGroup)) {
                GatherChildren(static_cast<int>(i));
                group->MeasureChildren(axis, children, nodes[i].rect);
            }
        }
    }

    // Placement from the root down: a parent places its children before they
    // place theirs.
    void Place() {
        for (size_t i = 0; i < nodes.size(); ++i) {
            FlatNode& n = nodes[i];
            if (i > 0) {
                // Must come before Resolve, which builds the rectangle the group below arranges
                // in. The parent has already placed this node, so a fitted size replaces the
                // sizeOffset it had along this axis.
                Fit(*n.parts, nodes[static_cast<size_t>(n.parent)].rect);
                Resolve(i);
            }
            if (ContainerLayout* group = Enabled(n.parts->layoutGroup)) {
                GatherChildren(static_cast<int>(i));
                group->ArrangeChildren(axis, children, n.rect);
            }
        }
    }

    void Fit(const WidgetParts& parts, const Rect& parentRect) {
        const FitToContent* fitter = Enabled(parts.fitter);
        WidgetRect* rect = parts.rect;
        if (!fitter || !rect) return;
        const FitMode mode = axis == Axis::Horizontal ? fitter->horizontalFit : fitter->verticalFit;
        if (mode == FitMode::Unconstrained) return;
        const LayoutSizes sizes = LayoutSizesOf(parts, axis, measurer);
        const int a = static_cast<int>(axis);
        const float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
        // The anchors already span part of the parent, so only the difference is stored: a size of
        // 300 in a parent 400 wide gives -100 with anchors at 0 and 1, and 300 with both anchors
        // at one point.
        rect->sizeOffset[a] =
            size - parentRect.Size()[a] * (rect->anchorTopRight[a] - rect->anchorBottomLeft[a]);
    }
};

}  // namespace

LayoutSizes LayoutSizesOf(const WidgetParts& parts, Axis axis, const TextMeasurer& measurer) {
    const int a = static_cast<int>(axis);
    // A negative value means unset, as does a missing or disabled component. An enabled group wins
    // over text, and text is measured only when no preferred hint would replace the result.
    const SizeHints* e = Enabled(parts.layoutElement);
    const float min = e ? (a == 0 ? e->minimumWidth : e->minimumHeight) : -1.0f;
    const float preferred = e ? (a == 0 ? e->widthHint : e->heightHint) : -1.0f;
    const float flexible = e ? (a == 0 ? e->widthStretch : e->heightStretch) : -1.0f;
    LayoutSizes s;
    if (const ContainerLayout* group = Enabled(parts.layoutGroup)) {
        s = group->Sizes(axis);
    } else if (const Text* text = Enabled(parts.text); text && preferred < 0.0f) {
        s.preferred = (measurer ? measurer(*text) : EstimateTextSize(*text))[a];
    }
    if (min >= 0.0f) s.min = min;
    if (preferred >= 0.0f) s.preferred = preferred;
    if (flexible >= 0.0f) s.flexible = flexible;
    // Runs after the hints are applied, so a minimum of 120 lifts a text's preferred 80 to 120.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

LayoutSizes LayoutSizesOf(const SceneObject& object, Axis axis, const TextMeasurer& measurer) {
    WidgetPartsCache once;
    return LayoutSizesOf(once.Of(object), axis, measurer);
}

void RunLayoutPass(SceneObject& root, const WidgetFrame& rootFrame, const TextMeasurer& measurer,
                   WidgetPartsCache& cache, std::vector<Ref<ScrollView>>* scrollViews) {
    std::vector<FlatNode> nodes;
    Flatten(root, -1, cache, nodes);
    // Flatten adds the root unconditionally, so node 0 exists; its rectangles come from the frame
    // because it has no parent node to resolve from.
    nodes[0].rect = rootFrame.local;
    nodes[0].safe = rootFrame.safe;
    // Widths must be finished first because heights can depend on them, as a flexible grid's row
    // count does.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Pass pass{axis, measurer, nodes, {}};
        pass.Inputs();
        pass.Place();
    }
    // Appends in pre-order without clearing, so an outer scroll view comes before those inside it.
    if (scrollViews)
        for (const FlatNode& n : nodes)
            if (ScrollView* scroll = Enabled(n.parts->scroll)) scrollViews->emplace_back(scroll);
}

}  // namespace rv
