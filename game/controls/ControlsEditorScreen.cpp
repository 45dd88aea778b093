/*
 * Builds the widgets of the controls editor and ties them to a ControlsEditor component on the
 * same canvas. Buttons call the editor's methods through Act, and the captions of the options page
 * are handed to the editor as functions that it runs again after each change. BuildControlsEditor
 * makes the dimmed screen, stick zone, toolbar, options page and one preview per control, and
 * leaves it all switched off until Open. BuildStandaloneControlsEditor first makes a hidden set of
 * touch controls for a scene that has none.
 */
#include <cstdio>

#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "game/controls/ControlsEditor.h"
#include "game/controls/TouchLayoutStore.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

// Every button is at least 106 canvas units on both sides: 9 mm under the
// thumb on a 6-inch phone of any shape, down to 20:9.
constexpr glm::vec2 kToolSize{104.0f, 106.0f};
constexpr float kToolGap = 4.0f;
constexpr int kToolFont = 17;
constexpr glm::vec2 kChoiceSize{300.0f, 106.0f};
constexpr glm::vec2 kChoiceGap{14.0f, 14.0f};
constexpr int kChoiceFont = 20;

std::string Speed(const char* what, float v) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %.2gx", what, v);
    return text;
}

// Depends on the button keeping its label in a child named Text, and gives null without one; the
// callers then leave the caption alone.
rv::Text* CaptionOf(rv::Button& button) {
    rv::SceneObject* text = button.Object().FindChild("Text");
    return text ? text->Get<rv::Text>() : nullptr;
}

// A button of the kit with its own font size and its caption held on one line.
rv::Button& SizedButton(rv::SceneObject& parent, const std::string& name, const std::string& caption,
                        glm::vec2 anchor, glm::vec2 at, glm::vec2 size, int font, const char* face) {
    rv::Button& button = Button(parent, name, caption, anchor, at, size, face);
    if (rv::Text* label = CaptionOf(button)) {
        label->fontSize = font;
        label->wrap = false;
    }
    return button;
}

// The options page lays its buttons out three to a row, from the top left.
glm::vec2 OptionCell(int index) {
    // Cells are measured from the page's centre, 314 apart across and 120 down. Index 0 lies at
    // (-314, 180), index 4 at (0, 60) and index 11 at (314, -180), so twelve cells in four rows
    // are centred on the page.
    const int column = index % 3, row = index / 3;
    return {(static_cast<float>(column) - 1.0f) * (kChoiceSize.x + kChoiceGap.x),
            (1.5f - static_cast<float>(row)) * (kChoiceSize.y + kChoiceGap.y)};
}

// The action is copied into the handler, as it is used long after this call returns. The editor is
// held by reference and so must live as long as the button; both belong to the same canvas.
void Act(rv::Button& button, ControlsEditor& editor, std::function<void(ControlsEditor&)> act) {
    button.clicked.Connect([&editor, act] { act(editor); });
}

// A button of the options page whose caption follows the editor's state.
void Choice(ControlsEditor& editor, rv::SceneObject& page, const std::string& name, int cell,
            std::function<void(ControlsEditor&)> act,
            std::function<std::string(const ControlsEditor&)> caption) {
    // Built without a caption: the text comes from the editor's Refresh, which Open brings about
    // before the page can be seen.
    rv::Button& button = SizedButton(page, name, "", {0.5f, 0.5f}, OptionCell(cell), kChoiceSize, kChoiceFont,
                                     pictures::kButtonGrey);
    Act(button, editor, std::move(act));
    // The function is kept, not its result, so the caption is worked out from the editor's state
    // at each refresh.
    if (rv::Text* label = CaptionOf(button))
        editor.captions.emplace_back(rv::Ref<rv::Text>(label), std::move(caption));
}

// The row of layout tools, kept in a top corner clear of the controls.
void BuildToolbar(ControlsEditor& editor, rv::SceneObject& screen) {
    // Has to match the number of tool calls below. It sets the starting width of the bar, 9 * 104
    // + 8 * 4 = 968 units, and the width of the status text, which stays as set here.
    const int count = 9;
    const float width = count * kToolSize.x + (count - 1) * kToolGap;
    // Out of a notch and rounded corners, wherever the bar moves.
    rv::SceneObject& area = Filling(screen, "ToolArea").Object();
    area.Add<rv::SafeArea>();
    rv::WidgetRect& bar = Widget(area, "pnl_Tools", {0.0f, 1.0f}, {0.0f, 0.0f}, {width, kToolSize.y});
    editor.toolbar.Reset(&bar);
    // The editor lays the tools out again to suit the screen, so it needs the same gap as used
    // here in place of its own default.
    editor.toolGap = kToolGap;
    rv::SceneObject& row = bar.Object();
    // Positions along the row are button centres, so the first is half a tool in, at 52, and the
    // second at 160.
    float x = kToolSize.x * 0.5f;
    // Each call moves x on by one tool and a gap, so the order of the calls is the order on the
    // bar. It stays so when the editor breaks the bar into rows, since it goes through the
    // children in turn.
    auto tool = [&](const std::string& name, const std::string& caption,
                    std::function<void(ControlsEditor&)> act, const char* face = pictures::kButtonGrey) {
        Act(SizedButton(row, name, caption, {0.0f, 0.5f}, {x, 0.0f}, kToolSize, kToolFont, face), editor,
            std::move(act));
        x += kToolSize.x + kToolGap;
    };
    // The step is read from the editor at each press, so a value set after building still counts.
    tool("btn_Smaller", "SMALLER", [](ControlsEditor& e) { e.ResizeSelected(-e.sizeStep); });
    tool("btn_Bigger", "BIGGER", [](ControlsEditor& e) { e.ResizeSelected(e.sizeStep); });
    tool("btn_Fainter", "FAINTER", [](ControlsEditor& e) { e.FadeSelected(-e.opacityStep); });
    tool("btn_Bolder", "BOLDER", [](ControlsEditor& e) { e.FadeSelected(e.opacityStep); });
    tool("btn_Mirror", "MIRROR", [](ControlsEditor& e) { e.Mirror(); });
    tool("btn_Reset", "RESET", [](ControlsEditor& e) { e.Reset(); });
    tool("btn_Grid", "GRID", [](ControlsEditor& e) { e.ToggleGrid(); });
    tool("btn_Options", "OPTIONS", [](ControlsEditor& e) { e.ShowOptions(true); });
    tool(
        "btn_Done", "DONE", [](ControlsEditor& e) { e.Done(); }, pictures::kButton);

    // Hangs below the bar's bottom edge, so it moves down with it when the tools take more rows.
    rv::Text& selected =
        Label(Widget(row, "txt_Selected", {0.5f, 0.0f}, {0.0f, -26.0f}, {width, 30.0f}).Object(), "", 20,
              rv::Align::Center, palette::kText, true);
    editor.txt_Selected.Reset(&selected);
}

void BuildOptions(ControlsEditor& editor, rv::SceneObject& screen) {
    rv::SceneObject& page = Filling(screen, "pnl_Options").Object();
    Paint(page, {0.0f, 0.0f, 0.0f, 0.5f});  // what lies below is no part of this page
    editor.options.Reset(&page);
    // Placed 80 above the centre of the top row of buttons, at 260, and moves along if the cells
    // change.
    Label(Widget(page, "txt_OptionsTitle", {0.5f, 0.5f}, {0.0f, OptionCell(0).y + 80.0f}, {900.0f, 44.0f})
              .Object(),
          "CONTROL OPTIONS", 32, rv::Align::Center, palette::kText, true);
    // Returns a std::string so that a plain literal can be joined to it with a plus. The captions
    // below capture it by value, because they outlive this function.
    auto onOff = [](bool on) { return std::string(on ? "ON" : "OFF"); };
    // The number is the button's cell. Keep each in use once, here and for the two buttons at the
    // end, or they will lie on top of each other.
    Choice(
        editor, page, "btn_Stick", 0, [](ControlsEditor& e) { e.ToggleStick(); },
        [](const ControlsEditor& e) {
            // The stick's kind is part of the layout, so it is read from Working; the other
            // captions read Choices.
            return std::string("STICK: ") + (e.Working().floatingStick ? "FLOATING" : "FIXED");
        });
    Choice(
        editor, page, "btn_Curve", 1, [](ControlsEditor& e) { e.CycleCurve(); },
        [](const ControlsEditor& e) {
            return std::string("CURVE: ") +
                   (e.Choices().curve == LookCurve::Linear ? "LINEAR" : "ACCELERATED");
        });
    Choice(
        editor, page, "btn_Gyro", 2, [](ControlsEditor& e) { e.CycleGyro(); },
        [](const ControlsEditor& e) {
            const GyroMode g = e.Choices().gyro;
            return std::string("GYRO: ") + (g == GyroMode::Off      ? "OFF"
                                            : g == GyroMode::Always ? "ALWAYS"
                                                                    : "WHILE ZOOMED");
        });
    Choice(
        editor, page, "btn_FireLook", 3, [](ControlsEditor& e) { e.ToggleFireDragLook(); },
        [onOff](const ControlsEditor& e) { return "FIRE TURNS VIEW: " + onOff(e.Choices().fireDragLook); });
    Choice(
        editor, page, "btn_Haptics", 4, [](ControlsEditor& e) { e.ToggleHaptics(); },
        [onOff](const ControlsEditor& e) { return "VIBRATION: " + onOff(e.Choices().haptics); });
    Choice(
        editor, page, "btn_LookX", 5,
        [](ControlsEditor& e) { e.CycleSpeed(ControlsEditor::Speed::Horizontal); },
        [](const ControlsEditor& e) { return Speed("LOOK LEFT/RIGHT", e.Choices().horizontal); });
    Choice(
        editor, page, "btn_LookY", 6,
        [](ControlsEditor& e) { e.CycleSpeed(ControlsEditor::Speed::Vertical); },
        [](const ControlsEditor& e) { return Speed("LOOK UP/DOWN", e.Choices().vertical); });
    Choice(
        editor, page, "btn_Scope", 7, [](ControlsEditor& e) { e.CycleSpeed(ControlsEditor::Speed::Scope); },
        [](const ControlsEditor& e) { return Speed("SCOPE", e.Choices().scope); });
    Choice(
        editor, page, "btn_FrameCap", 8, [](ControlsEditor& e) { e.CycleFrameCap(); },
        [](const ControlsEditor& e) {
            const int cap = e.Choices().frameCap;
            // The display's rate is a special value and not a number to show, so it is told apart
            // before the cap is turned into text.
            return cap == ControlSettings::kDisplayRate ? std::string("FRAME RATE: DISPLAY")
                                                        : "FRAME RATE: " + std::to_string(cap);
        });
    Choice(
        editor, page, "btn_BatterySaver", 9, [](ControlsEditor& e) { e.ToggleBatterySaver(); },
        [onOff](const ControlsEditor& e) { return "BATTERY SAVER: " + onOff(e.Choices().batterySaver); });
    // These last two have fixed captions, so they go through Act alone and add nothing to the list
    // the editor refreshes.
    Act(SizedButton(page, "btn_Layout", "BACK TO LAYOUT", {0.5f, 0.5f}, OptionCell(10), kChoiceSize,
                    kChoiceFont, pictures::kButtonGrey),
        editor, [](ControlsEditor& e) { e.ShowOptions(false); });
    Act(SizedButton(page, "btn_OptionsDone", "DONE", {0.5f, 0.5f}, OptionCell(11), kChoiceSize, kChoiceFont,
                    pictures::kButton),
        editor, [](ControlsEditor& e) { e.Done(); });
    // Starts hidden; the editor's ShowOptions switches it against the layout and the toolbar.
    page.SetOn(false);
}

}  // namespace

// Parts created later lie over earlier ones, so the order here matters: shade, stick zone, tools,
// options page, then previews. The result is closed, and a caller that needs unusedControls sets
// it on the returned editor before Open.
ControlsEditor& BuildControlsEditor(rv::World& world, const rv::TouchControlSet& controls, int sortOrder) {
    rv::SceneObject& canvas = Canvas(world, "ControlsEditor", sortOrder);
    rv::SceneObject& screen = Filling(canvas, "scrnControls").Object();
    Paint(screen, {0.0f, 0.0f, 0.0f, 0.55f});  // the paused game shows through, dimmed
    auto& editor = canvas.Add<ControlsEditor>();
    editor.controls = controls;
    editor.screen.Reset(&screen);

    rv::Image& zone = Paint(Filling(screen, "StickZone").Object(), {0.5f, 0.8f, 1.0f, 0.10f});
    // The zone is only a picture; taking no pointer, it cannot catch a press meant for a control
    // or tool in the same place.
    zone.takesPointer = false;
    editor.img_StickZone.Reset(&zone);

    BuildToolbar(editor, screen);
    BuildOptions(editor, screen);

    // One preview per control, in the scene's own pictures, drawn over the
    // tools: a control dragged onto them stays in sight and in reach.
    rv::SceneObject& previews = screen.CreateChild("Previews");
    previews.Add<rv::WidgetRect>().Stretch();
    editor.previews.Reset(&previews);
    // Goes through the default layout, so the slots do not depend on what is stored. Each preview
    // bears its slot's name, by which Open finds the live control and Arrange finds the placement.
    for (const rv::TouchSlot& slot : touch_layout::Default().slots) {
        const rv::SceneObject* live = controls.root ? controls.root->FindDescendant(slot.name) : nullptr;
        const rv::Image* liveImage = live ? live->Get<rv::Image>() : nullptr;
        std::string sprite = liveImage ? liveImage->sprite : "";
        // Stands in for a live control without a picture of its own. A control missing from the
        // scene gets it too, but Open keeps that preview switched off.
        if (sprite.empty()) sprite = "spr_Touch_StickBase";
        rv::SceneObject& preview = previews.CreateChild(slot.name);
        Paint(preview, palette::kWhite, sprite);
        auto& handle = preview.Add<ControlPreview>();
        // The preview needs both: the editor to report to, and the slot to select when it is
        // pressed.
        handle.editor.Reset(&editor);
        handle.slot = slot.name;
    }

    screen.SetOn(false);
    return editor;
}

// The hidden set gives the editor the names, pictures and layout it needs, though nobody can touch
// it.
ControlsEditor& BuildStandaloneControlsEditor(rv::World& world, int sortOrder) {
    rv::TouchControlSet set = rv::TouchControlSet::BuildOnCanvas(world, "TouchControlsLayout", 0);
    // Must be done before the editor is opened, as Open copies its working layout from these
    // controls; without it the player would start from the arrangement the set was built with.
    touch_layout::ApplyStored(world, set);
    if (rv::SceneObject* root = set.root.Get()) root->SetOn(false);
    ControlsEditor& editor = BuildControlsEditor(world, set, sortOrder);
    // No game to see through it here: the screens below are only dimly there.
    if (rv::SceneObject* screen = editor.screen.Get())
        if (rv::Image* shade = screen->Get<rv::Image>()) shade->color.a = 0.8f;
    return editor;
}

}  // namespace game
