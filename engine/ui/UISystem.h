#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Subsystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenRunner.h"
#include "engine/ui/WidgetFrame.h"
#include "engine/ui/WidgetParts.h"

namespace rv {

class Canvas;
class Visual;
class Image;
class TextEntry;
class WidgetRect;
class SceneObject;
class World;

// Keys a focused text field understands.
enum class UIKey { Backspace, Enter, Escape };

// One widget as the renderer draws it. Pointers stay valid until objects are
// destroyed or the tree changes; resolve again every frame.
struct WidgetNode {
    SceneObject* object = nullptr;
    WidgetRect* rectTransform = nullptr;  // null: the object takes its parent's rectangle
    Rect rect;                            // screen pixels (world-space canvas: canvas units)
    glm::vec2 scale{1.0f};                // pixels per canvas unit here (font sizes scale by it)
    Rect clip;                            // meaningful when clipped
    bool clipped = false;                 // a ClipArea above limits drawing and hits to `clip`
    float opacity = 1.0f;                 // opacity groups above, multiplied
    bool sensitive = true;                // opacity groups above allow pressables to respond
    bool blocksPointer = true;            // opacity groups above let the widget be hit
    Visual* visual = nullptr;             // the enabled Image or Text of the object, if any
    Image* image = nullptr;
    Text* text = nullptr;
    bool drawVisual = true;  // false for a ClipArea that hides its own picture
    glm::vec4 tint{1.0f};    // a pressable's state tint for this visual
    glm::vec4 color{1.0f};   // visual colour times tint (opacity groups not included)
    int depth = 0;           // 0 for the canvas object
    int parent = -1;         // index of the parent node in the same layer
};

// One canvas's widgets in draw order: parents before children, earlier
// siblings before later ones, so the last node is on top.
struct CanvasLayer {
    Canvas* canvas = nullptr;
    bool worldSpace = false;
    std::vector<WidgetNode> nodes;
};

// The widget layer's engine service: the screen, pointer and text routing,
// focus, layout and tweens.
//
// Input goes in through the Pointer*/Scroll/TextInput/Key calls (the input
// layer feeds them from SDL, tests call them directly). They are queued and
// routed in the World's PointerEvents phase, in arrival order. A press goes
// to the topmost visual under the pointer on the screen-space canvases
// (higher sortOrder first, then later in the hierarchy) that is switched on,
// inside its clip area, and not under an opacity group that lets hits through; the
// nearest PointerListener at or above that visual takes the press and
// captures the pointer until its release. Several pointers are routed
// independently, each to the widget it pressed.
class UISystem : public Subsystem {
  public:
    explicit UISystem(World& world, ScreenInfo screen = {});
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The screen, in pixels, and its density.
    void SetScreen(glm::vec2 sizePixels, float dpi, bool handheld = true);
    const ScreenInfo& Screen() const { return m_screen; }
    // The notch and rounded corners, in pixels from each edge (left, top,
    // right, bottom); kept across SetScreen. Negative or odd values count as 0.
    void SetSafeArea(glm::vec4 insets);
    // Turns SDL's window pixels (origin top left, y down) into widget space.
    glm::vec2 FromTopLeft(glm::vec2 topLeftPixels) const;

    // Pointer input, positions in widget space. Feed the primary mouse button
    // as pointer kMousePointerId and each finger under its own id.
    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    // The pointer went away without a release (touch cancelled, focus lost):
    // its widget gets the release but no click.
    void PointerCancel(int pointerId);
    void Scroll(glm::vec2 position, glm::vec2 wheelSteps);
    // Press and release at one point.
    void Tap(glm::vec2 position, int pointerId = kMousePointerId);
    // Text typed (UTF-8) and editing keys, for the focused field.
    void TextInput(std::string utf8);
    void Key(UIKey key);
    // Routes what is queued now; the World does it every frame.
    void ProcessEvents();
    size_t QueuedEventCount() const { return m_queue.size(); }

    // Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10.0f;

    // The object of the topmost visual that takes hits at a point, or null.
    SceneObject* WidgetAt(glm::vec2 position);
    bool IsOverWidget(glm::vec2 position) { return WidgetAt(position) != nullptr; }
    bool IsPointerDown(int pointerId) const;
    // Pressed on a widget that handles presses, and not yet released.
    bool IsPointerCaptured(int pointerId) const { return PressTarget(pointerId) != nullptr; }
    SceneObject* PressTarget(int pointerId) const;

    // The one text field with the keyboard focus. Changing it ends the edit
    // of the field that had it (its editingFinished runs).
    TextEntry* FocusedField() const { return m_focus.Get(); }
    void SetFocus(TextEntry* field);
    // Tells the platform to show or hide the on-screen keyboard / start SDL
    // text input: true when a field gains the focus, false when editing ends.
    Event<bool> onTextInputWanted;

    // Runs the layout groups and fitters of every canvas now; the World does
    // it every frame after the tweens.
    void RunLayout();
    TweenRunner& Tweens() { return m_tweens; }
    void SetTextMeasurer(TextMeasurer measurer);
    // Measures at the text scale, as the text is drawn.
    const TextMeasurer& GetTextMeasurer() const { return m_scaledMeasurer; }
    // Every text is drawn and measured this many times its font size (the
    // player's text size); held to 0.5-2.
    void SetTextScale(float scale);
    float TextScale() const { return m_textScale; }

    // Every enabled root canvas with its widgets, in draw order: screen-space
    // canvases by sortOrder (then the order they were first enabled), then
    // world-space ones. Rebuilt on each call.
    const std::vector<CanvasLayer>& Resolve();
    // What the last Resolve gave.
    const std::vector<CanvasLayer>& Layers() const { return m_layers; }

    void PointerEvents(World&) override;
    void TweensAndLayout(World&) override;
    bool HasWorkUnderWay() const override { return m_tweens.Count() > 0; }
    void SceneUnloading(World&) override;
    void SceneLoaded(World&) override;

    // Canvases announce themselves while enabled.
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);

  private:
    struct QueuedEvent {
        enum class Kind { Down, Move, Up, Cancel, Scroll, Text, Key };
        Kind kind = Kind::Down;
        int pointerId = 0;
        glm::vec2 position{0.0f};
        glm::vec2 steps{0.0f};
        std::string text;
        UIKey key = UIKey::Enter;
    };
    struct PointerState {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        glm::vec2 delta{0.0f};
        Ref<SceneObject> pressTarget;  // has PointerListeners
        Ref<SceneObject> dragTarget;   // has DragListeners
        bool dragging = false;
        bool eligibleForClick = true;
    };

    std::vector<Canvas*> RootCanvasesInOrder();
    void ResolveCanvas(Canvas& canvas, CanvasLayer& layer);
    SceneObject* HitTest(glm::vec2 position);
    void Route(const QueuedEvent& event);
    void OnDown(int id, glm::vec2 position);
    void OnMove(int id, glm::vec2 position);
    void OnUp(int id, glm::vec2 position, bool cancelled);
    void OnWheel(glm::vec2 position, glm::vec2 steps);
    void OnText(const std::string& utf8);
    void OnKey(UIKey key);
    PointerState* FindPointer(int id);
    const PointerState* FindPointer(int id) const;
    PointerEvent MakeData(const PointerState& state, SceneObject* hit);
    void ScanForCanvases();

    World& m_world;
    ScreenInfo m_screen;
    std::vector<QueuedEvent> m_queue;
    std::vector<PointerState> m_pointers;
    std::vector<Ref<Canvas>> m_canvases;
    uint64_t m_nextCanvasOrder = 1;
    bool m_scanned = false;
    bool m_hitsDirty = true;
    Ref<TextEntry> m_focus;
    std::vector<CanvasLayer> m_layers;
    TweenRunner m_tweens;
    TextMeasurer m_measurer;
    TextMeasurer m_scaledMeasurer;
    float m_textScale = 1.0f;
    WidgetPartsCache m_parts;
    int m_framesSincePrune = 0;
};

}  // namespace rv
