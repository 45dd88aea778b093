/*
 * Ties an outline's visibility to whether this component is enabled, so marking a choice means
 * enabling its highlight. ChoiceOutline makes such a frame from four thin bars stretched along the
 * parent's edges, which therefore follow its size.
 */
#include "game/menus/ChoiceHighlight.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/WidgetRect.h"
#include "game/ui/WidgetKit.h"

namespace game {

void ChoiceHighlight::OnEnabled() {
    if (rv::SceneObject* r = ring.Get()) r->SetOn(true);
}

void ChoiceHighlight::OnDisabled() {
    if (rv::SceneObject* r = ring.Get()) r->SetOn(false);
}

rv::SceneObject& ChoiceOutline(rv::SceneObject& parent, const std::string& name, float thickness) {
    rv::SceneObject& outline = kit::Filling(parent, name).Object();
    struct Edge {
        const char* name;
        glm::vec2 from, to;  // anchors
        glm::vec2 size;      // added to the anchored span
    };
    // Each bar spans its edge through the anchors and adds nothing along it; only across it is
    // `thickness` added. The top bar is thus as wide as the widget and `thickness` high.
    const Edge edges[] = {{"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, thickness}},
                          {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, thickness}},
                          {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {thickness, 0.0f}},
                          {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {thickness, 0.0f}}};
    for (const Edge& edge : edges) {
        rv::SceneObject& bar = outline.CreateChild(edge.name);
        auto& rect = bar.Add<rv::WidgetRect>();
        rect.anchorBottomLeft = edge.from;
        rect.anchorTopRight = edge.to;
        // Inside the widget's edge, so the mark never reaches a neighbour.
        rect.placementPoint = edge.from;
        rect.anchoredPosition = {0.0f, 0.0f};
        rect.sizeOffset = edge.size;
        kit::Paint(bar, kit::palette::kAccent);
    }
    // The outline starts hidden, and whoever holds it decides when it shows.
    outline.SetOn(false);
    return outline;
}

}  // namespace game
