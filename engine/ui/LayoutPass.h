#pragma once
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/ui/ContainerLayout.h"
#include "engine/ui/Text.h"

namespace rv {

class SceneObject;
class ScrollView;
class WidgetPartsCache;
struct WidgetFrame;
struct WidgetParts;

// The layout sizes of an object along an axis: its own layout group's, else
// its text's, with a SizeHints's values taking precedence where set.
LayoutSizes LayoutSizesOf(const SceneObject& object, Axis axis, const TextMeasurer& measurer);
LayoutSizes LayoutSizesOf(const WidgetParts& parts, Axis axis, const TextMeasurer& measurer);

// Runs every layout group and FitToContent in the switched-on tree below
// `root`, whose rectangle and safe area are `rootFrame`'s: widths first, then heights; for each,
// sizes from the leaves up, then placement from the root down. Appends the
// active scroll views it passes to `scrollViews`, when given.
void RunLayoutPass(SceneObject& root, const WidgetFrame& rootFrame, const TextMeasurer& measurer,
                   WidgetPartsCache& parts, std::vector<Ref<ScrollView>>* scrollViews = nullptr);

}  // namespace rv
