// Pointer, wheel, text and key routing of the UISystem.
#include <algorithm>

#include "engine/runtime/World.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Visual.h"

namespace rv {

namespace {

// Decides whether an object can take an event of the given kind. An inactive component does not
// count, so NearestHandler climbs past an object whose only handler is switched off.
template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (c->IsActive() && object.GetWorld().Casts().As<Handler>(*c)) return true;
    return false;
}

// The nearest object at or above `from` with an active handler of the kind.
template <class Handler>
SceneObject* NearestHandler(SceneObject* from) {
    // The walk starts with `from` itself and a null `from` ends it at once, so a missed hit test
    // can be passed in unchecked.
    for (SceneObject* o = from; o; o = o->Parent())
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Calls `fn` on every active handler of the kind on the object. Handlers
// are gathered first and checked again before each call, since one may
// switch another off or destroy it.
template <class Handler, class Fn>
void Deliver(SceneObject* target, Fn&& fn) {
    if (!target) return;
    CastCache& casts = target->GetWorld().Casts();
    // Only handlers present now get the event. One that is added during delivery waits for the
    // next event.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->Components())
        if (c->IsActive() && casts.As<Handler>(*c)) handlers.emplace_back(c.get());
    for (const auto& ref : handlers) {
        Component* c = ref.Get();
        if (c && c->IsActive()) fn(*casts.As<Handler>(*c));
    }
}

}  // namespace

namespace {
template <class Event, class Kind>
Event MakeEvent(Kind kind, int id = 0, glm::vec2 position = glm::vec2(0.0f),
                glm::vec2 steps = glm::vec2(0.0f)) {
    Event e;
    e.kind = kind;
    e.pointerId = id;
    e.position = position;
    e.steps = steps;
    return e;
}
}  // namespace

void UISystem::PointerDown(int id, glm::vec2 p) {
    m_queue.push_back(MakeEvent<QueuedEvent>(QueuedEvent::Kind::Down, id, p));
}
void UISystem::PointerMove(int id, glm::vec2 p) {
    m_queue.push_back(MakeEvent<QueuedEvent>(QueuedEvent::Kind::Move, id, p));
}
void UISystem::PointerUp(int id, glm::vec2 p) {
    m_queue.push_back(MakeEvent<QueuedEvent>(QueuedEvent::Kind::Up, id, p));
}
void UISystem::PointerCancel(int id) {
    // A cancel carries no position of its own. Route fills in the last one known for the pointer.
    m_queue.push_back(MakeEvent<QueuedEvent>(QueuedEvent::Kind::Cancel, id));
}
void UISystem::Scroll(glm::vec2 p, glm::vec2 steps) {
    m_queue.push_back(MakeEvent<QueuedEvent>(QueuedEvent::Kind::Scroll, 0, p, steps));
}
// With no move queued between the two, a tap cannot start a drag, and it is routed as a press and
// a release in the same batch.
void UISystem::Tap(glm::vec2 p, int id) {
    PointerDown(id, p);
    PointerUp(id, p);
}
void UISystem::TextInput(std::string utf8) {
    QueuedEvent e = MakeEvent<QueuedEvent>(QueuedEvent::Kind::Text);
    e.text = std::move(utf8);
    m_queue.push_back(std::move(e));
}
void UISystem::Key(UIKey key) {
    QueuedEvent e = MakeEvent<QueuedEvent>(QueuedEvent::Kind::Key);
    e.key = key;
    m_queue.push_back(std::move(e));
}

void UISystem::PointerEvents(World&) {
    ProcessEvents();
}

void UISystem::ProcessEvents() {
    // Events that handlers queue while we route wait for the next frame.
    std::vector<QueuedEvent> events;
    // The swap leaves m_queue empty, and the loop runs over a local vector that a handler's
    // push_back cannot invalidate.
    events.swap(m_queue);
    // Widgets may have changed since the last batch, so the first hit test has to resolve them
    // again.
    m_hitsDirty = true;
    for (const QueuedEvent& e : events) Route(e);
}

void UISystem::Route(const QueuedEvent& e) {
    switch (e.kind) {
        case QueuedEvent::Kind::Down:
            OnDown(e.pointerId, e.position);
            break;
        case QueuedEvent::Kind::Move:
            OnMove(e.pointerId, e.position);
            break;
        case QueuedEvent::Kind::Up:
            OnUp(e.pointerId, e.position, false);
            break;
        case QueuedEvent::Kind::Cancel:
            // A cancel for a pointer that is not down is ignored. The position is passed by value,
            // so it outlives the state that OnUp erases.
            if (const PointerState* s = FindPointer(e.pointerId)) OnUp(e.pointerId, s->position, true);
            break;
        case QueuedEvent::Kind::Scroll:
            OnWheel(e.position, e.steps);
            break;
        case QueuedEvent::Kind::Text:
            OnText(e.text);
            break;
        case QueuedEvent::Kind::Key:
            OnKey(e.key);
            break;
    }
    // Whatever the handlers did may have moved, hidden or made widgets.
    m_hitsDirty = true;
}

// Returns the topmost object that takes the point, or null. Layers and their nodes are walked
// backwards, so later entries win over earlier ones, and world-space layers are passed over.
SceneObject* UISystem::HitTest(glm::vec2 p) {
    if (m_hitsDirty) Resolve();
    for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
        if (layer->worldSpace) continue;
        for (auto n = layer->nodes.rbegin(); n != layer->nodes.rend(); ++n) {
            if (!n->visual || !n->visual->takesPointer || !n->blocksPointer) continue;
            // A clipped node must contain the point in both its rectangle and its clip. The part
            // of a row scrolled out of its viewport therefore takes no press.
            if (!n->rect.Contains(p) || (n->clipped && !n->clip.Contains(p))) continue;
            return n->object;
        }
    }
    return nullptr;
}

SceneObject* UISystem::WidgetAt(glm::vec2 p) {
    // Callers may ask at any time, not just during routing, so the layout is taken as stale.
    m_hitsDirty = true;
    return HitTest(p);
}

// The result points into m_pointers and holds only until that vector changes. Look the pointer up
// again after any handler has run.
UISystem::PointerState* UISystem::FindPointer(int id) {
    for (auto& s : m_pointers)
        if (s.id == id) return &s;
    return nullptr;
}

const UISystem::PointerState* UISystem::FindPointer(int id) const {
    for (const auto& s : m_pointers)
        if (s.id == id) return &s;
    return nullptr;
}

bool UISystem::IsPointerDown(int id) const {
    return FindPointer(id) != nullptr;
}

// Null when the pointer is up, when the target has been destroyed, and also after a drag on
// another widget has ended the press.
SceneObject* UISystem::PressTarget(int id) const {
    const PointerState* s = FindPointer(id);
    return s ? s->pressTarget.Get() : nullptr;
}

PointerEvent UISystem::MakeData(const PointerState& s, SceneObject* hit) {
    // The event is a snapshot. Changes made to the PointerState afterwards do not show in it.
    PointerEvent d;
    d.pointerId = s.id;
    d.position = s.position;
    d.pressPosition = s.pressPosition;
    d.delta = s.delta;
    d.hit = hit;
    d.dragging = s.dragging;
    d.system = this;
    return d;
}

void UISystem::OnDown(int id, glm::vec2 p) {
    // A press on a pointer that never released (a lost event) ends the old press first.
    if (const PointerState* old = FindPointer(id)) OnUp(id, old->position, true);
    SceneObject* hit = HitTest(p);
    PointerState state;
    state.id = id;
    state.position = p;
    state.pressPosition = p;
    // The two targets are searched for separately and may differ: a press on a button inside a
    // list can give the button as press target and the list as drag target.
    SceneObject* press = NearestHandler<PointerListener>(hit);
    SceneObject* drag = NearestHandler<DragListener>(hit);
    state.pressTarget.Reset(press);
    state.dragTarget.Reset(drag);
    // A press anywhere but on the focused field leaves that field.
    if (TextEntry* focused = m_focus.Get(); focused && &focused->Object() != press) SetFocus(nullptr);
    // Recorded before any handler runs, so IsPointerDown and PressTarget already answer for this
    // press. The code below uses the local copy, because a handler may change m_pointers.
    m_pointers.push_back(state);
    const PointerEvent data = MakeData(state, hit);
    Deliver<DragListener>(drag, [&](DragListener& h) { h.OnPressBeforeDrag(data); });
    // The target is read back through its reference, since the delivery above may have destroyed
    // it.
    Deliver<PointerListener>(state.pressTarget.Get(), [&](PointerListener& h) { h.OnPointerPressed(data); });
}

void UISystem::OnMove(int id, glm::vec2 p) {
    PointerState* s = FindPointer(id);
    if (!s) return;  // a hovering mouse: nothing is pressed
    // The delta needs the old position, so it is taken before the overwrite: a move from (100, 50)
    // to (103, 54) gives (3, 4).
    s->delta = p - s->position;
    s->position = p;
    // No hit test is run for moves, so `hit` is null in move and drag events.
    PointerEvent data = MakeData(*s, nullptr);
    Deliver<PointerListener>(s->pressTarget.Get(), [&](PointerListener& h) { h.OnPointerMoved(data); });

    // Handlers only queue input, but they may load a scene that drops every pointer.
    s = FindPointer(id);
    if (!s) return;
    SceneObject* drag = s->dragTarget.Get();
    if (!drag) return;
    // The distance is measured from the press point, not from the last move, so slow moves add up.
    // With a threshold of 10, moves to 4, 8 and 12 units away start the drag on the third.
    if (!s->dragging && glm::length(p - s->pressPosition) >= dragThreshold) {
        s->dragging = true;
        // `data` was made before the drag began, so its flag has to be set as well.
        data.dragging = true;
        Deliver<DragListener>(drag, [&](DragListener& h) { h.OnDragStarted(data); });
        s = FindPointer(id);
        if (!s) return;
        // A drag taken over by another widget (a list under a button) ends the press there.
        if (SceneObject* press = s->pressTarget.Get(); press && press != drag) {
            // Cleared before the release is delivered, so the later OnUp sends this widget neither
            // a second release nor a click.
            s->pressTarget.Reset();
            s->eligibleForClick = false;
            Deliver<PointerListener>(press, [&](PointerListener& h) { h.OnPointerReleased(data); });
            s = FindPointer(id);
            if (!s) return;
        }
    }
    // The move that starts a drag also reports it as dragged, right after OnDragStarted. The
    // target is read again because the handlers above may have destroyed it.
    if (s->dragging) Deliver<DragListener>(s->dragTarget.Get(), [&](DragListener& h) { h.OnDragged(data); });
}

void UISystem::OnUp(int id, glm::vec2 p, bool cancelled) {
    auto it = std::find_if(m_pointers.begin(), m_pointers.end(),
                           [id](const PointerState& s) { return s.id == id; });
    if (it == m_pointers.end()) return;
    // The state is copied and erased before any handler runs. Inside the handlers the pointer
    // already counts as up, and they may change m_pointers freely.
    PointerState state = *it;
    m_pointers.erase(it);
    state.delta = p - state.position;
    state.position = p;
    // The hit object may be a child of the pressed widget, such as its label. The click test below
    // climbs from it to the nearest listener, as OnDown did, so such a release still clicks.
    SceneObject* hit = cancelled ? nullptr : HitTest(p);
    const PointerEvent data = MakeData(state, hit);
    // A click needs the release on the very widget that took the press.
    // Decided before any handler runs: one may load a scene at once.
    const bool clicks = !cancelled && state.eligibleForClick && state.pressTarget.Get() &&
                        NearestHandler<PointerListener>(hit) == state.pressTarget.Get();
    // The order is release, click, drag end. Each delivery reads its target anew and does nothing
    // when an earlier one destroyed it.
    Deliver<PointerListener>(state.pressTarget.Get(), [&](PointerListener& h) { h.OnPointerReleased(data); });
    if (clicks)
        Deliver<PointerListener>(state.pressTarget.Get(),
                                 [&](PointerListener& h) { h.OnPointerClicked(data); });
    // A cancelled pointer ends its drag here too, so the listener can leave its dragging state
    // either way.
    if (state.dragging)
        Deliver<DragListener>(state.dragTarget.Get(), [&](DragListener& h) { h.OnDragEnded(data); });
}

// The wheel goes to whatever lies under the point and needs no pressed pointer. Only the nearest
// object with a listener gets it, not those further up.
void UISystem::OnWheel(glm::vec2 p, glm::vec2 steps) {
    SceneObject* hit = HitTest(p);
    PointerEvent data;
    data.position = p;
    data.pressPosition = p;
    data.scrollDelta = steps;
    data.hit = hit;
    data.system = this;
    Deliver<WheelListener>(NearestHandler<WheelListener>(hit), [&](WheelListener& h) { h.OnWheel(data); });
}

void UISystem::OnText(const std::string& utf8) {
    TextEntry* field = m_focus.Get();
    if (!field) return;
    // A field that stopped being sensitive while focused loses the focus here, and this text is
    // dropped.
    if (!field->IsSensitive()) {
        SetFocus(nullptr);
        return;
    }
    field->TypeText(utf8);
}

// Without a focused field keys are ignored. Enter and Escape both just leave the field.
void UISystem::OnKey(UIKey key) {
    TextEntry* field = m_focus.Get();
    if (!field) return;
    switch (key) {
        case UIKey::Backspace:
            if (field->IsSensitive())
                field->Backspace();
            else
                SetFocus(nullptr);
            break;
        case UIKey::Enter:
        case UIKey::Escape:
            SetFocus(nullptr);
            break;
    }
}

}  // namespace rv
