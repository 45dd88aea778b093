#include "engine/ui/UISystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace rv {

UISystem::UISystem(World& world, ScreenInfo screen) : m_world(world), m_tweens(world.GetTime()) {
    SetScreen(screen.size, screen.dpi);
}

UISystem::~UISystem() = default;

void UISystem::SetScreen(glm::vec2 sizePixels, float dpi) {
    m_screen.size = glm::max(sizePixels, glm::vec2(0.0f));
    m_screen.dpi = dpi > 0.0f ? dpi : 160.0f;
    m_hitsDirty = true;
}

glm::vec2 UISystem::FromTopLeft(glm::vec2 p) const { return {p.x, m_screen.size.y - p.y}; }

void UISystem::RegisterCanvas(Canvas& canvas) {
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
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> roots;
    for (const auto& ref : m_canvases) {
        Canvas* c = ref.Get();
        if (c->IsActive() && RootCanvasOf(c->Object()) == c) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsScreenSpace() != b->IsScreenSpace()) return a->IsScreenSpace();
        if (a->IsScreenSpace() && a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->RegistrationOrder() < b->RegistrationOrder();
    });
    return roots;
}

const std::vector<CanvasLayer>& UISystem::Resolve() {
    const std::vector<Canvas*> roots = RootCanvasesInOrder();
    m_layers.resize(roots.size());
    for (size_t i = 0; i < roots.size(); ++i) ResolveCanvas(*roots[i], m_layers[i]);
    m_hitsDirty = false;
    return m_layers;
}

namespace {

struct Resolver {
    CanvasLayer& layer;
    std::vector<std::pair<const Selectable*, Graphic*>> selectables;

    void Visit(SceneObject& object, const WidgetFrame& frame, GroupState group, const WidgetNode* parent,
               int parentIndex) {
        if (const CanvasGroup* g = object.Get<CanvasGroup>(); g && g->enabled()) group = group.Through(*g);
        WidgetNode node;
        node.object = &object;
        node.rectTransform = object.Get<RectTransform>();
        node.rect = frame.ScreenRect();
        node.scale = frame.scale;
        if (parent) {
            node.clip = parent->clip;
            node.clipped = parent->clipped;
            node.depth = parent->depth + 1;
        }
        node.parent = parentIndex;
        node.alpha = group.alpha;
        node.interactable = group.interactable;
        node.blocksRaycasts = group.blocksRaycasts;
        for (const auto& c : object.Components()) {
            if (!c->IsActive()) continue;
            if (!node.graphic)
                if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                    node.graphic = g;
                    node.image = dynamic_cast<Image*>(g);
                    node.text = dynamic_cast<Text*>(g);
                }
            if (auto* s = dynamic_cast<Selectable*>(c.get())) selectables.emplace_back(s, s->TargetGraphic());
        }
        // The clip a mask sets applies below it; the mask's own picture is
        // clipped only by the masks above.
        WidgetNode below = node;
        if (const Mask* mask = object.Get<Mask>(); mask && mask->IsActive()) {
            node.drawGraphic = mask->showMaskGraphic;
            below.clip = node.clipped ? node.clip.Intersect(node.rect) : node.rect;
            below.clipped = true;
        }
        const int index = static_cast<int>(layer.nodes.size());
        layer.nodes.push_back(node);
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = *object.Child(i);
            if (child.IsOn()) Visit(child, ChildFrame(frame, child), group, &below, index);
        }
    }

    void ApplyTints() {
        std::unordered_map<const Graphic*, WidgetNode*> byGraphic;
        for (WidgetNode& n : layer.nodes)
            if (n.graphic) byGraphic.emplace(n.graphic, &n);
        for (const auto& [selectable, graphic] : selectables)
            if (auto it = byGraphic.find(graphic); it != byGraphic.end()) it->second->tint = selectable->CurrentTint();
        for (WidgetNode& n : layer.nodes)
            if (n.graphic) n.color = n.graphic->color * n.tint;
    }
};

}  // namespace

void UISystem::ResolveCanvas(Canvas& canvas, CanvasLayer& layer) {
    layer.canvas = &canvas;
    layer.worldSpace = !canvas.IsScreenSpace();
    layer.nodes.clear();
    Resolver resolver{layer, {}};
    resolver.Visit(canvas.Object(), CanvasRootFrame(canvas, m_screen), GroupState{}, nullptr, -1);
    resolver.ApplyTints();
}

void UISystem::SetFocus(InputField* field) {
    InputField* old = m_focus.Get();
    if (old == field) return;
    m_focus.Reset(field);
    // The old field is no longer focused while its listeners run.
    if (old) {
        const std::string text = old->GetText();
        old->onEndEdit.Invoke(text);
    }
    if (field && !old) onTextInputWanted.Invoke(true);
    if (!field && old) onTextInputWanted.Invoke(false);
}

void UISystem::SetTextMeasurer(TextMeasurer measurer) { m_measurer = std::move(measurer); }

void UISystem::RunLayout() {
    for (Canvas* canvas : RootCanvasesInOrder())
        RunLayoutPass(canvas->Object(), CanvasRootFrame(*canvas, m_screen).local, m_measurer);
}

void UISystem::TweensAndLayout(World& world) {
    m_tweens.Step();
    std::vector<Ref<ScrollRect>> scrollViews;
    for (Canvas* canvas : RootCanvasesInOrder())
        RunLayoutPass(canvas->Object(), CanvasRootFrame(*canvas, m_screen).local, m_measurer, &scrollViews);
    // After layout, so the views clamp against the content's new size.
    const float dt = world.GetTime().realDelta;
    for (auto& view : scrollViews)
        if (ScrollRect* s = view.Get()) s->LateStep(dt);
    m_hitsDirty = true;
}

void UISystem::SceneUnloading(World&) {
    // Leaving the scene leaves the field: its listeners hear the text while
    // their objects still exist. Pointers pressed in the old scene end quietly.
    SetFocus(nullptr);
    m_pointers.clear();
    m_hitsDirty = true;
}

}  // namespace rv
