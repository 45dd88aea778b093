/*
 * Keeps the list of canvases, lays out their widgets and flattens each root canvas into a list of
 * nodes to draw. It also holds the screen's measures, the focused text field and the text
 * measurer. In a frame's TweensAndLayout, tweens move widgets first, layout runs next, and scroll
 * views step last, against the new sizes. Layout and Resolve share one cache of widget parts and
 * take the canvases from RootCanvasesInOrder. Changes here that can move or reveal widgets set
 * m_hitsDirty, and Resolve clears it.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Pressable.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

UISystem::UISystem(World& world, ScreenInfo screen) : m_world(world), m_tweens(world.GetTime()) {
    SetScreen(screen.size, screen.dpi);
}

UISystem::~UISystem() = default;

void UISystem::SetScreen(glm::vec2 sizePixels, float dpi, bool handheld) {
    m_screen.size = glm::max(sizePixels, glm::vec2(0.0f));
    // A zero, negative or NaN density falls back to 160.
    m_screen.dpi = dpi > 0.0f ? dpi : 160.0f;
    m_screen.handheld = handheld;
    m_hitsDirty = true;
}

void UISystem::SetSafeArea(glm::vec4 insets) {
    for (int i = 0; i < 4; ++i) insets[i] = std::isfinite(insets[i]) ? std::max(insets[i], 0.0f) : 0.0f;
    m_screen.safeInsets = insets;
    m_hitsDirty = true;
}

glm::vec2 UISystem::FromTopLeft(glm::vec2 p) const {
    // On a screen 1080 pixels high, y = 100 from the top becomes 980 from the bottom.
    return {p.x, m_screen.size.y - p.y};
}

void UISystem::RegisterCanvas(Canvas& canvas) {
    // Zero means no order given yet. The number is given once, so a canvas switched off and on
    // again keeps its place among equals.
    if (canvas.m_registrationOrder == 0) canvas.m_registrationOrder = m_nextCanvasOrder++;
    for (const auto& c : m_canvases)
        if (c.Get() == &canvas) return;
    m_canvases.emplace_back(&canvas);
    m_hitsDirty = true;
}

void UISystem::UnregisterCanvas(Canvas& canvas) {
    std::erase_if(m_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
    m_hitsDirty = true;
}

void UISystem::ScanForCanvases() {
    // Canvases enabled before this system joined the world never announced themselves.
    m_scanned = true;
    for (Canvas* c : m_world.FindComponents<Canvas>(false))
        if (c->IsActive()) RegisterCanvas(*c);
}

std::vector<Canvas*> UISystem::RootCanvasesInOrder() {
    if (!m_scanned) ScanForCanvases();
    // Dead references must go first, because the loop below uses each one without a null check.
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> roots;
    for (const auto& ref : m_canvases) {
        Canvas* c = ref.Get();
        // A canvas nested under another root is left out, or its widgets would be resolved twice.
        if (c->IsActive() && RootCanvasOf(c->Object()) == c) roots.push_back(c);
    }
    // Screen-space canvases come first, by sortOrder, then world-space ones; registration order
    // settles the rest. Screen canvases with orders 5 and 0 and one world canvas come out as 0, 5,
    // world.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsScreenSpace() != b->IsScreenSpace()) return a->IsScreenSpace();
        if (a->IsScreenSpace() && a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->RegistrationOrder() < b->RegistrationOrder();
    });
    return roots;
}

const std::vector<CanvasLayer>& UISystem::Resolve() {
    const std::vector<Canvas*> roots = RootCanvasesInOrder();
    // Layers kept by the resize are refilled in place, so their node lists can reuse their memory.
    m_layers.resize(roots.size());
    for (size_t i = 0; i < roots.size(); ++i) ResolveCanvas(*roots[i], m_layers[i]);
    m_hitsDirty = false;
    return m_layers;
}

namespace {

struct Resolver {
    CanvasLayer& layer;
    WidgetPartsCache& cache;
    // Pressables tinting a visual on another object, settled at the end.
    std::vector<std::pair<const Pressable*, const Visual*>> remoteTints;

    // Walks depth first and adds a node before visiting its children, which gives the draw order.
    // The group state is passed by value, so an opacity group affects its own subtree and not its
    // siblings.
    void Visit(SceneObject& object, const WidgetParts& parts, const WidgetFrame& frame, GroupState group,
               const WidgetNode* parent, int parentIndex) {
        if (parts.group && parts.group->enabled()) group = group.Through(*parts.group);
        WidgetNode& node = layer.nodes.emplace_back();
        const int index = static_cast<int>(layer.nodes.size()) - 1;
        node.object = &object;
        node.rectTransform = parts.rect;
        node.rect = frame.ScreenRect();
        node.scale = frame.scale;
        if (parent) {
            node.clip = parent->clip;
            node.clipped = parent->clipped;
            node.depth = parent->depth + 1;
        }
        node.parent = parentIndex;
        node.opacity = group.opacity;
        node.sensitive = group.sensitive;
        node.blocksPointer = group.blocksPointer;
        if (parts.visual && parts.visual->IsActive()) {
            node.visual = parts.visual;
            node.image = parts.image;
            node.text = parts.text;
        }
        if (parts.pressable && parts.pressable->IsActive()) {
            const Visual* target = parts.pressable->TargetVisual();
            // A tint for this object's own visual can be set at once. Another object's node may
            // not exist yet, so that pair waits for Finish.
            if (target && target == node.visual)
                node.tint = parts.pressable->TintWhen(group.sensitive);
            else if (target)
                remoteTints.emplace_back(parts.pressable, target);
        }
        // A clip area limits what lies below it; its own picture is
        // clipped only by the clip areas above.
        Rect clipBelow = node.clip;
        bool clippedBelow = node.clipped;
        if (parts.clipArea && parts.clipArea->IsActive()) {
            node.drawVisual = parts.clipArea->showClipPicture;
            // Nested clip areas narrow each other: x from 0 to 100 above and 50 to 150 here leaves
            // 50 to 100 for the children.
            clipBelow = node.clipped ? node.clip.Intersect(node.rect) : node.rect;
            clippedBelow = true;
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = *object.Child(i);
            // Skipping a child that is off drops its whole subtree.
            if (!child.IsOn()) continue;
            const WidgetParts& childParts = cache.Of(child);
            // The nodes vector may grow below: pass the parent's clip by value.
            WidgetNode below;
            below.clip = clipBelow;
            below.clipped = clippedBelow;
            below.depth = layer.nodes[static_cast<size_t>(index)].depth;
            Visit(child, childParts, ChildFrame(frame, child, childParts.rect, childParts.KeepsSafe()), group,
                  &below, index);
        }
    }

    // Runs after the whole walk, when every node exists. Colours come last because a remote tint
    // may still replace a node's tint.
    void Finish() {
        for (const auto& [pressable, visual] : remoteTints)
            for (WidgetNode& n : layer.nodes)
                if (n.visual == visual) n.tint = pressable->CurrentTint();
        for (WidgetNode& n : layer.nodes)
            if (n.visual) n.color = n.visual->color * n.tint;
    }
};

}  // namespace

void UISystem::ResolveCanvas(Canvas& canvas, CanvasLayer& layer) {
    layer.canvas = &canvas;
    layer.worldSpace = !canvas.IsScreenSpace();
    layer.nodes.clear();
    Resolver resolver{layer, m_parts, {}};
    resolver.Visit(canvas.Object(), m_parts.Of(canvas.Object()), CanvasRootFrame(canvas, m_screen),
                   GroupState{}, nullptr, -1);
    resolver.Finish();
}

void UISystem::SetFocus(TextEntry* field) {
    TextEntry* old = m_focus.Get();
    // Focusing the field that already has the focus does not end its edit.
    if (old == field) return;
    m_focus.Reset(field);
    // The old field is no longer focused while its listeners run.
    if (old) {
        // A copy, so a listener may change the field's text while others still read the old one.
        const std::string text = old->GetText();
        old->editingFinished.Emit(text);
    }
    // Moving straight from one field to another emits neither signal, so text input stays on.
    if (field && !old) onTextInputWanted.Emit(true);
    if (!field && old) onTextInputWanted.Emit(false);
}

void UISystem::SetTextMeasurer(TextMeasurer measurer) {
    m_measurer = std::move(measurer);
    // The scaled measurer holds its own copy of the measurer and must be rebuilt when that
    // changes.
    SetTextScale(m_textScale);
}

void UISystem::SetTextScale(float scale) {
    // A scale of 3 is held to 2, and NaN or infinity counts as 1.
    m_textScale = std::isfinite(scale) ? std::clamp(scale, 0.5f, 2.0f) : 1.0f;
    if (m_textScale == 1.0f) {
        m_scaledMeasurer = m_measurer;
        return;
    }
    m_scaledMeasurer = [measure = m_measurer, k = m_textScale](const Text& text) {
        // Without an installed measurer the estimate is scaled instead.
        return (measure ? measure(text) : EstimateTextSize(text)) * k;
    };
    m_hitsDirty = true;
}

// Lays out without stepping tweens or scroll views, so calling it between frames advances no
// motion.
void UISystem::RunLayout() {
    for (Canvas* canvas : RootCanvasesInOrder())
        RunLayoutPass(canvas->Object(), CanvasRootFrame(*canvas, m_screen), m_scaledMeasurer, m_parts);
}

void UISystem::TweensAndLayout(World& world) {
    // Widgets that come and go (kill-feed rows, floating numbers) leave
    // entries behind; sweep them now and then.
    if (++m_framesSincePrune >= 300) {
        m_framesSincePrune = 0;
        m_parts.Prune();
    }
    m_tweens.Step();
    // Held as references and looked up again before each step, so a view destroyed in the meantime
    // is skipped.
    std::vector<Ref<ScrollView>> scrollViews;
    for (Canvas* canvas : RootCanvasesInOrder())
        RunLayoutPass(canvas->Object(), CanvasRootFrame(*canvas, m_screen), m_scaledMeasurer, m_parts,
                      &scrollViews);
    // After layout, so the views clamp against the content's new size.
    const float dt = world.GetTime().realDelta;
    for (auto& view : scrollViews)
        if (ScrollView* s = view.Get()) s->LateStep(dt);
    m_hitsDirty = true;
}

void UISystem::SceneUnloading(World&) {
    // Leaving the scene leaves the field: its listeners hear the text while
    // their objects still exist. Pointers pressed in the old scene end quietly.
    SetFocus(nullptr);
    m_pointers.clear();
    m_hitsDirty = true;
}

void UISystem::SceneLoaded(World&) {
    // Clears out entries of widgets that are gone without waiting for the sweep every 300 frames.
    m_parts.Prune();
}

}  // namespace rv
