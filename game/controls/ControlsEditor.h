#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/TouchControlSet.h"
#include "engine/input/TouchLayout.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/ControlSettings.h"

namespace rv {
class Image;
class Text;
class WidgetRect;
class World;
}  // namespace rv

namespace game {

class ControlsEditor;

// One control as the editor shows it: its picture where the working layout
// puts it. A finger (or the mouse) picks it up and moves it.
class ControlPreview : public rv::Component, public rv::PointerListener {
  public:
    rv::Ref<ControlsEditor> editor;
    std::string slot;

    void OnPointerPressed(const rv::PointerEvent& e) override;
    void OnPointerMoved(const rv::PointerEvent& e) override;

  private:
    glm::vec2 m_grab{0.0f};  // finger minus the control's centre
};

// The controls screen: every on-screen control shown where it sits, to be
// dragged, resized, made fainter or bolder, snapped to a grid, mirrored for
// the left hand or reset; and, on a page of their own, the look, gyro,
// haptics and frame-rate choices. Done stores it all and puts it into effect
// at once; the scene's touch controls read the same store when a scene is
// built.
class ControlsEditor : public rv::Component {
  public:
    rv::TouchControlSet controls;       // the live controls it arranges
    rv::Ref<rv::SceneObject> screen;    // shown while the editor is open
    rv::Ref<rv::SceneObject> previews;  // parent of the ControlPreviews
    rv::Ref<rv::WidgetRect> toolbar;    // the layout tools, in a top corner
    rv::Ref<rv::SceneObject> options;   // the page of choices, in place of the layout
    rv::Ref<rv::Image> img_StickZone;   // the floating stick's zone, faintly
    rv::Ref<rv::Text> txt_Selected;
    float gridInches = 0.25f;
    float sizeStep = 0.1f;
    float opacityStep = 0.1f;
    float toolbarMargin = 12.0f;  // canvas units from the screen's edges
    float toolGap = 6.0f;         // canvas units between two tools
    // Controls the scene has no use for (a mission's own pause button stands
    // in for the rig's): left out of the editor. Every other control is
    // shown, also one that play hides for now (fire under auto-shoot).
    std::vector<std::string> unusedControls;
    rv::Event<> closed;

    void Open();
    // Stores the working layout and choices and puts them into effect.
    void Done();
    bool IsOpen() const;

    const rv::TouchLayout& Working() const { return m_layout; }
    const ControlSettings& Choices() const { return m_settings; }
    const std::string& Selected() const { return m_selected; }
    bool SnapToGrid() const { return m_snap; }
    bool OptionsShown() const;
    // The toolbar sits in the top corner that covers less of the controls;
    // where both cover as much, the one over the move stick's side.
    bool ToolbarOnRight() const { return m_toolbarRight; }

    // The choices' page instead of the layout, or back.
    void ShowOptions(bool shown);
    void Select(const std::string& slot);
    // Moves the selected control so its centre is at `centre` (widget space).
    void MoveSelectedTo(glm::vec2 centre);
    void ResizeSelected(float deltaInches);
    void FadeSelected(float deltaOpacity);
    void ToggleGrid();
    void Mirror();
    void Reset();
    void ToggleStick();
    void CycleCurve();
    void CycleGyro();
    void ToggleFireDragLook();
    void ToggleHaptics();
    void CycleFrameCap();
    void ToggleBatterySaver();
    enum class Speed { Horizontal, Vertical, Scope };
    void CycleSpeed(Speed which);

    // Captions of the choice buttons, refreshed after each change.
    std::vector<std::pair<rv::Ref<rv::Text>, std::function<std::string(const ControlsEditor&)>>> captions;

    // The back key closes the editor as Done does; after every OnFrame, so
    // the screen below does not take the same press as its own.
    void OnAfterFrame() override;

  private:
    void Arrange();
    void PlaceToolbar(const rv::ScreenInfo& screen);
    void FlowTools(float unitsWide);
    void Refresh();
    rv::TouchSlot* SelectedSlot();

    rv::TouchLayout m_layout;
    ControlSettings m_settings;
    std::string m_selected;
    bool m_snap = true;
    bool m_toolbarRight = false;
};

// The editor's screen on a canvas above the mission's screens, closed.
ControlsEditor& BuildControlsEditor(rv::World& world, const rv::TouchControlSet& controls, int sortOrder);
// For a scene without touch controls of its own (the menu): the editor over
// a switched-off set of them, arranged as stored.
ControlsEditor& BuildStandaloneControlsEditor(rv::World& world, int sortOrder);

}  // namespace game
