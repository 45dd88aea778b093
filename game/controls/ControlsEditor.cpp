/*
 * Lets the player rearrange the touch controls on working copies of the layout and the settings.
 * Open fills the copies, the tools and pointer drags change them, and Done stores them, puts them
 * into effect and closes the screen; until then the live controls keep their old layout. Each
 * change calls Refresh for the texts, while Arrange, run after every frame the screen is open,
 * puts previews, toolbar and stick zone where the working layout says. There is no way out that
 * drops the changes: the back key goes through Done too.
 */
#include "game/controls/ControlsEditor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/input/InputRig.h"
#include "engine/input/TouchPlacement.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRect.h"
#include "game/combat/PlayerPilot.h"
#include "game/controls/HapticTicks.h"
#include "game/controls/PacingChoices.h"
#include "game/controls/TouchLayoutStore.h"

namespace game {

namespace {

// Applies to the picture only: a control faded to 0.1 is drawn at 0.2 here but keeps 0.1 in the
// layout.
constexpr float kMinShownOpacity = 0.2f;  // a faint control stays findable in the editor
// Must stay in ascending order, as NextSpeed takes the first entry above the present one.
constexpr std::array kSpeeds{0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 3.0f};

// Gives the next step up and wraps at the end: 1.0 gives 1.25, an in-between 1.1 also gives 1.25,
// and 3.0 gives 0.5. The small margin stops a value a rounding error below a step from being given
// that same step again.
float NextSpeed(float now) {
    for (float s : kSpeeds)
        if (s > now + 1e-3f) return s;
    return kSpeeds.front();
}

// Flips an area left to right. The edges trade places so that min stays below max: 0 to 0.4 across
// becomes 0.6 to 1.
rv::ScreenFraction Mirrored(const rv::ScreenFraction& a) {
    return {{1.0f - a.max.x, a.min.y}, {1.0f - a.min.x, a.max.y}};
}

// The check for an empty rect matters: two negative sides would multiply to a positive area.
float Area(const rv::Rect& r) {
    return r.IsEmpty() ? 0.0f : r.Width() * r.Height();
}

}  // namespace

void ControlPreview::OnPointerPressed(const rv::PointerEvent& e) {
    ControlsEditor* ed = editor.Get();
    if (!ed) return;
    ed->Select(slot);
    const rv::TouchSlot* s = ed->Working().Find(slot);
    // Keeping the distance to the centre stops the control from jumping under the finger. A press
    // at (210, 295) on a centre of (200, 300) stores (10, -5); a move to (260, 295) then asks for
    // a centre of (250, 300).
    m_grab = s ? e.position - s->placement.Place(rv::ScreenOf(GetWorld())).Center() : glm::vec2(0.0f);
}

void ControlPreview::OnPointerMoved(const rv::PointerEvent& e) {
    // Select ignores a slot the layout does not have, so the selection is checked before moving;
    // otherwise the drag would move another control.
    if (ControlsEditor* ed = editor.Get(); ed && ed->Selected() == slot)
        ed->MoveSelectedTo(e.position - m_grab);
}

bool ControlsEditor::IsOpen() const {
    const rv::SceneObject* s = screen.Get();
    return s && s->IsOn();
}

void ControlsEditor::Open() {
    // Both are fresh copies of what is in force, so nothing carries over from an earlier opening.
    m_layout = controls.Layout();
    m_settings = ControlSettings::Read();
    m_selected = "TouchFire";
    if (rv::SceneObject* parent = previews.Get())
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            rv::SceneObject* preview = parent->Child(i);
            const bool unused = std::find(unusedControls.begin(), unusedControls.end(), preview->name) !=
                                unusedControls.end();
            // A preview is shown only for a control that the scene has and does not list as
            // unused.
            preview->SetOn(!unused && controls.root && controls.root->FindDescendant(preview->name));
        }
    if (rv::SceneObject* s = screen.Get()) s->SetOn(true);
    // Comes last, because it also refreshes and arranges: the layout must be loaded and the
    // previews switched on by then, as Arrange passes over those that are off.
    ShowOptions(false);
}

bool ControlsEditor::OptionsShown() const {
    const rv::SceneObject* page = options.Get();
    return page && page->IsOn();
}

void ControlsEditor::ShowOptions(bool shown) {
    if (rv::SceneObject* page = options.Get()) page->SetOn(shown);
    // The choices cover the screen: the layout goes while they are up.
    if (rv::SceneObject* parent = previews.Get()) parent->SetOn(!shown);
    if (rv::WidgetRect* bar = toolbar.Get()) bar->Object().SetOn(!shown);
    Refresh();
    Arrange();
}

// Layout and settings are stored first, since the player and the haptics are told to read again
// without being handed any values. Each of them may be absent, as in a menu, and is then skipped.
// The closed event goes out last, when IsOpen is already false.
void ControlsEditor::Done() {
    touch_layout::Save(m_layout);
    m_settings.Write();
    controls.ApplyLayout(m_layout);
    if (rv::TouchButton* fire = controls.fire.Get()) fire->dragLooks = m_settings.fireDragLook;
    if (PlayerPilot* player = PlayerPilot::Find(GetWorld()).Get()) player->ReadLookSensitivity();
    if (HapticTicks* ticks = GetWorld().FindComponent<HapticTicks>()) ticks->ReadSetting();
    ApplyPacingChoices(GetWorld(), m_settings);
    if (rv::SceneObject* s = screen.Get()) s->SetOn(false);
    closed.Emit();
}

// Null when the layout has no slot of that name. The pointer leads into m_layout, so don't keep it
// across Mirror, Reset or Open, which replace the whole layout.
rv::TouchSlot* ControlsEditor::SelectedSlot() {
    return m_layout.Find(m_selected);
}

void ControlsEditor::Select(const std::string& slot) {
    if (m_layout.Find(slot)) m_selected = slot;
    Refresh();
}

void ControlsEditor::MoveSelectedTo(glm::vec2 centre) {
    rv::TouchSlot* s = SelectedSlot();
    if (!s) return;
    // With snapping off the grid is passed as 0.
    s->placement = rv::PlacedAt(s->placement, centre, rv::ScreenOf(GetWorld()), m_snap ? gridInches : 0.0f);
    Refresh();
}

void ControlsEditor::ResizeSelected(float deltaInches) {
    rv::TouchSlot* s = SelectedSlot();
    if (!s) return;
    // The size is limited first, because how far the control must move in depends on its final
    // size.
    s->placement.sizeInches = std::clamp(s->placement.sizeInches + deltaInches,
                                         rv::TouchLayout::kMinSizeInches, rv::TouchLayout::kMaxSizeInches);
    // A bigger control near an edge is moved in so all of it stays on the screen.
    rv::TouchLayout::ClampToScreen(*s, rv::ScreenOf(GetWorld()));
    Refresh();
}

void ControlsEditor::FadeSelected(float deltaOpacity) {
    rv::TouchSlot* s = SelectedSlot();
    if (!s) return;
    s->opacity = std::clamp(s->opacity + deltaOpacity, 0.1f, 1.0f);
    Refresh();
}

void ControlsEditor::ToggleGrid() {
    m_snap = !m_snap;
    Refresh();
}

void ControlsEditor::Mirror() {
    m_layout = m_layout.Mirrored();
    Refresh();
}

// Keeps the hand the player has chosen: the default is mirrored again for a left-handed layout.
// The stick's floating choice is part of the layout and goes back as well; the choices in
// m_settings stay.
void ControlsEditor::Reset() {
    rv::TouchLayout fresh = touch_layout::Default();
    m_layout = m_layout.leftHanded ? fresh.Mirrored() : fresh;
    Refresh();
}

void ControlsEditor::ToggleStick() {
    m_layout.floatingStick = !m_layout.floatingStick;
    Refresh();
}

void ControlsEditor::CycleCurve() {
    m_settings.curve = m_settings.curve == LookCurve::Linear ? LookCurve::Accelerated : LookCurve::Linear;
    Refresh();
}

void ControlsEditor::CycleGyro() {
    m_settings.gyro = m_settings.gyro == GyroMode::Off      ? GyroMode::Always
                      : m_settings.gyro == GyroMode::Always ? GyroMode::WhileZoomed
                                                            : GyroMode::Off;
    Refresh();
}

void ControlsEditor::ToggleFireDragLook() {
    m_settings.fireDragLook = !m_settings.fireDragLook;
    Refresh();
}

void ControlsEditor::ToggleHaptics() {
    m_settings.haptics = !m_settings.haptics;
    Refresh();
}

void ControlsEditor::CycleFrameCap() {
    // Goes from 30 to 60 to the display's rate and back; any other stored value leads to 30.
    m_settings.frameCap = m_settings.frameCap == 30   ? 60
                          : m_settings.frameCap == 60 ? ControlSettings::kDisplayRate
                                                      : 30;
    Refresh();
}

void ControlsEditor::ToggleBatterySaver() {
    m_settings.batterySaver = !m_settings.batterySaver;
    Refresh();
}

void ControlsEditor::CycleSpeed(Speed which) {
    // A reference to the chosen field, so the assignment below changes the setting itself.
    float& speed = which == Speed::Horizontal ? m_settings.horizontal
                   : which == Speed::Vertical ? m_settings.vertical
                                              : m_settings.scope;
    speed = NextSpeed(speed);
    Refresh();
}

// Changes texts only. Captions are worked out anew from the editor's state each time, so a method
// that changes something needs no more than this call at its end.
void ControlsEditor::Refresh() {
    for (auto& [text, caption] : captions)
        if (rv::Text* t = text.Get()) t->text = caption(*this);
    if (rv::Text* t = txt_Selected.Get()) {
        const rv::TouchSlot* s = m_layout.Find(m_selected);
        // Drops the prefix for display, so TouchFire reads Fire; a name without it is shown whole.
        std::string name = m_selected.rfind("Touch", 0) == 0 ? m_selected.substr(5) : m_selected;
        char line[160];
        if (s)
            std::snprintf(line, sizeof line, "%s   size %.2f in   opacity %d %%   grid %s", name.c_str(),
                          s->placement.sizeInches, static_cast<int>(std::lround(s->opacity * 100.0f)),
                          m_snap ? "on" : "off");
        else
            std::snprintf(line, sizeof line, "Drag a control to move it");
        t->text = line;
    }
}

void ControlsEditor::OnAfterFrame() {
    if (!IsOpen()) return;
    if (const rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>(); rig && rig->BackKeyReleased()) {
        Done();
        return;
    }
    // Done every frame, so the screen follows a turned device or a resized window as well as a
    // drag.
    Arrange();
}

void ControlsEditor::Arrange() {
    const rv::ScreenInfo screenInfo = rv::ScreenOf(GetWorld());
    if (rv::SceneObject* parent = previews.Get())
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            rv::SceneObject* preview = parent->Child(i);
            const rv::TouchSlot* s = m_layout.Find(preview->name);
            if (!s || !preview->IsOn()) continue;
            rv::PlaceWidget(*preview, s->placement.Place(screenInfo), screenInfo);
            if (rv::Image* image = preview->Get<rv::Image>()) {
                const bool selected = preview->name == m_selected;
                // The selected control is drawn at full strength, so it stays visible while being
                // faded; the status line gives its true opacity.
                image->color = selected ? glm::vec4(1.0f, 0.85f, 0.35f, 1.0f)
                                        : glm::vec4(1.0f, 1.0f, 1.0f, std::max(s->opacity, kMinShownOpacity));
            }
        }
    PlaceToolbar(screenInfo);
    if (rv::Image* zone = img_StickZone.Get()) {
        zone->Object().SetOn(m_layout.floatingStick && !OptionsShown());
        if (const rv::TouchStick* stick = controls.move.Get()) {
            // The live stick's zone fits the live layout, which does not change before Done. When
            // the working layout is for the other hand, the zone is mirrored to show where it will
            // be.
            const bool liveLeft = controls.Layout().leftHanded;
            const rv::ScreenFraction area =
                liveLeft == m_layout.leftHanded ? stick->floatZone : Mirrored(stick->floatZone);
            rv::PlaceWidget(zone->Object(), area.Place(screenInfo), screenInfo);
        }
    }
}

void ControlsEditor::PlaceToolbar(const rv::ScreenInfo& screenInfo) {
    rv::WidgetRect* bar = toolbar.Get();
    const rv::Canvas* canvas = Get<rv::Canvas>();
    const rv::SceneObject* parent = previews.Get();
    if (!bar || !canvas || !parent) return;
    // Both top corners are tried against the controls as they now lie; the
    // bar moves only to a corner strictly clearer than its own.
    const float scale = canvas->ScaleFactorFor(screenInfo.size, screenInfo.dpi);
    // Must run before the size is read, as it may change the number of rows. It works in canvas
    // units, so the pixel width is divided by the scale: 1600 pixels at a scale of 2 are 800
    // units.
    FlowTools(screenInfo.size.x / scale);
    const glm::vec2 size = bar->sizeOffset * scale;
    const float margin = toolbarMargin * scale;
    const float top = screenInfo.size.y - margin;
    const rv::Rect left{{margin, top - size.y}, {margin + size.x, top}};
    const rv::Rect right{{screenInfo.size.x - margin - size.x, top - size.y},
                         {screenInfo.size.x - margin, top}};
    // Adds up how much of each corner the shown controls would cover; where two controls overlap,
    // both count.
    float coverLeft = 0.0f, coverRight = 0.0f;
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        const rv::SceneObject* preview = parent->Child(i);
        const rv::TouchSlot* s = m_layout.Find(preview->name);
        if (!s || !preview->IsOn()) continue;
        const rv::Rect placed = s->placement.Place(screenInfo);
        coverLeft += Area(placed.Intersect(left));
        coverRight += Area(placed.Intersect(right));
    }
    if (coverLeft == coverRight) {
        // Nothing to choose between them (a mission's top corners hold no
        // control): over the stick's side, away from the thumb's buttons.
        m_toolbarRight = m_layout.leftHanded;
    } else if (m_toolbarRight ? coverLeft < coverRight : coverRight < coverLeft) {
        // For example, a bar on the right with 500 covered there and 300 on the left moves to the
        // left.
        m_toolbarRight = !m_toolbarRight;
    }
    const float side = m_toolbarRight ? 1.0f : 0.0f;
    // Anchor and placement point are the same corner, so the position is just the margin inwards:
    // negative across on the right, and downwards on both sides.
    bar->anchorBottomLeft = bar->anchorTopRight = {side, 1.0f};
    bar->placementPoint = {side, 1.0f};
    bar->anchoredPosition = {m_toolbarRight ? -toolbarMargin : toolbarMargin, -toolbarMargin};
}

void ControlsEditor::FlowTools(float unitsWide) {
    rv::WidgetRect* bar = toolbar.Get();
    if (!bar) return;
    std::vector<rv::WidgetRect*> tools;
    rv::SceneObject& row = bar->Object();
    // Only buttons are laid out; the status text is also a child of the bar but keeps its own
    // place.
    for (size_t i = 0; i < row.ChildCount(); ++i)
        if (rv::SceneObject* child = row.Child(i); child->Get<rv::Button>())
            if (rv::WidgetRect* rect = child->Get<rv::WidgetRect>()) tools.push_back(rect);
    // The first tool gives the cell size, and the clamp below needs a count of at least one.
    if (tools.empty()) return;
    // As many to a row as the screen is wide for; a narrow window gets more
    // rows, never smaller tools.
    const glm::vec2 cell = tools.front()->sizeOffset;
    const int count = static_cast<int>(tools.size());
    // One gap is added because the last tool in a row needs none after it. At 800 units, with a
    // margin of 12, a gap of 4 and nine tools of 104, room is 780 and 780 / 108 gives 7 columns,
    // hence 2 rows and a bar 752 wide. At least one column is kept, however narrow the window.
    const float room = unitsWide - 2.0f * toolbarMargin + toolGap;
    const int columns = std::clamp(static_cast<int>(room / (cell.x + toolGap)), 1, count);
    const int rows = (count + columns - 1) / columns;
    bar->sizeOffset = {columns * cell.x + (columns - 1) * toolGap, rows * cell.y + (rows - 1) * toolGap};
    for (int i = 0; i < count; ++i) {
        rv::WidgetRect& tool = *tools[static_cast<size_t>(i)];
        tool.anchorBottomLeft = tool.anchorTopRight = tool.placementPoint = {0.0f, 1.0f};
        // Filled from the top left, row by row, with y going down. In that example the ninth tool
        // lands in column 1 of row 1.
        tool.anchoredPosition = {static_cast<float>(i % columns) * (cell.x + toolGap),
                                 -static_cast<float>(i / columns) * (cell.y + toolGap)};
    }
}

}  // namespace game
