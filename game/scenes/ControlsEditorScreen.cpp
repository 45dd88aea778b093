/*
 * Builds the screen on which the player arranges the touch controls: a dimmed backdrop, one
 * preview per control, a row of tools and two rows of settings. The buttons hold no state of their
 * own; each calls a method of the ControlsEditor component on the same canvas. Setting captions
 * are registered with the editor as pairs of a label and a function that reads its state, so their
 * text follows the current choices. The screen is left switched off, and the finished editor is
 * returned. A second builder first makes its own set of controls, for use where none exist.
 */
#include <cstdio>

#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "game/scenes/ControlsEditor.h"
#include "game/scenes/TouchLayoutStore.h"
#include "game/scenes/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

// Top centre of the parent, as a fraction of its size. Offsets from it go down the screen with
// negative y.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kToolSize{140.0f, 50.0f};
// Five of these with gaps of 8 span 5 * 226 + 4 * 8 = 1162 units, close to the 1176 of the eight
// tools above them, so both blocks look equally wide.
constexpr glm::vec2 kChoiceSize{226.0f, 46.0f};

// Two significant digits: 1 reads "1x", 0.75 reads "0.75x" and 1.5 reads "1.5x". A longer text
// would be cut to fit the buffer, not overrun it.
std::string Speed(const char* what, float v) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %.2gx", what, v);
    return text;
}

// A button whose caption follows the editor's state.
void Choice(ControlsEditor& editor, rv::SceneObject& parent, const std::string& name, glm::vec2 at,
            std::function<void(ControlsEditor&)> act,
            std::function<std::string(const ControlsEditor&)> caption) {
    // The caption starts empty because the text comes from the caption function registered below.
    rv::Button& button = Button(parent, name, "", kTop, at, kChoiceSize, pictures::kButtonGrey);
    // The editor is captured by reference and the action by copy, since the handler outlives this
    // call. The editor sits on the same canvas as the button.
    button.clicked.Connect([&editor, act] { act(editor); });
    if (rv::SceneObject* text = button.Object().FindChild("Text"))
        if (rv::Text* label = text->Get<rv::Text>()) {
            label->fontSize = 16;
            // Keeps the longer captions, such as the look speeds, on one line of the button.
            label->wrap = false;
            editor.captions.emplace_back(rv::Ref<rv::Text>(label), std::move(caption));
        }
}

// A button with a fixed caption, so unlike Choice it registers nothing with the editor. Only x
// varies; the row's height is set here.
void Tool(ControlsEditor& editor, rv::SceneObject& parent, const std::string& name,
          const std::string& caption, float x, std::function<void(ControlsEditor&)> act,
          const char* face = pictures::kButtonGrey) {
    Button(parent, name, caption, kTop, {x, -38.0f}, kToolSize, face).clicked.Connect([&editor, act] {
        act(editor);
    });
}

}  // namespace

ControlsEditor& BuildControlsEditor(rv::World& world, const rv::TouchControlSet& controls, int sortOrder) {
    rv::SceneObject& canvas = Canvas(world, "ControlsEditor", sortOrder);
    rv::SceneObject& screen = Filling(canvas, "scrnControls").Object();
    Paint(screen, {0.0f, 0.0f, 0.0f, 0.55f});  // the paused game shows through, dimmed
    auto& editor = canvas.Add<ControlsEditor>();
    editor.controls = controls;
    editor.screen.Reset(&screen);

    rv::Image& zone = Paint(Filling(screen, "StickZone").Object(), {0.5f, 0.8f, 1.0f, 0.10f});
    // The zone only shows where the stick may be placed, so it must not take touches.
    zone.takesPointer = false;
    editor.img_StickZone.Reset(&zone);

    // One preview per control, in the scene's own pictures.
    rv::SceneObject& previews = screen.CreateChild("Previews");
    previews.Add<rv::WidgetRect>().Stretch();
    editor.previews.Reset(&previews);
    // Goes by the default layout's slots rather than by the live controls, so a control missing
    // from the scene still gets a preview, with the stick's base as its picture.
    for (const rv::TouchSlot& slot : touch_layout::Default().slots) {
        const rv::SceneObject* live = controls.root ? controls.root->FindDescendant(slot.name) : nullptr;
        const rv::Image* liveImage = live ? live->Get<rv::Image>() : nullptr;
        std::string sprite = liveImage ? liveImage->sprite : "";
        if (sprite.empty()) sprite = "spr_Touch_StickBase";
        rv::SceneObject& preview = previews.CreateChild(slot.name);
        Paint(preview, palette::kWhite, sprite);
        auto& handle = preview.Add<ControlPreview>();
        // The preview knows its editor and the name of its slot, which ties it to one control.
        handle.editor.Reset(&editor);
        handle.slot = slot.name;
    }

    const float step = kToolSize.x + 8.0f;
    // Centres eight buttons: the step is 148, so they run from -518 to +518. A ninth tool would
    // need -4 here to stay centred.
    float x = -3.5f * step;
    Tool(editor, screen, "btn_Smaller", "SMALLER", x,
         [](ControlsEditor& e) { e.ResizeSelected(-e.sizeStep); });
    // The sum is stored back into x as it is passed, so the order of these calls is the order on
    // screen.
    Tool(editor, screen, "btn_Bigger", "BIGGER", x += step,
         [](ControlsEditor& e) { e.ResizeSelected(e.sizeStep); });
    Tool(editor, screen, "btn_Fainter", "FAINTER", x += step,
         [](ControlsEditor& e) { e.FadeSelected(-e.opacityStep); });
    Tool(editor, screen, "btn_Bolder", "BOLDER", x += step,
         [](ControlsEditor& e) { e.FadeSelected(e.opacityStep); });
    Tool(editor, screen, "btn_Mirror", "MIRROR", x += step, [](ControlsEditor& e) { e.Mirror(); });
    Tool(editor, screen, "btn_Reset", "RESET", x += step, [](ControlsEditor& e) { e.Reset(); });
    Tool(editor, screen, "btn_Grid", "GRID", x += step, [](ControlsEditor& e) { e.ToggleGrid(); });
    Tool(
        editor, screen, "btn_Done", "DONE", x += step, [](ControlsEditor& e) { e.Done(); },
        pictures::kButton);

    rv::Text& selected = Label(Widget(screen, "txt_Selected", kTop, {0.0f, -88.0f}, {900.0f, 30.0f}).Object(),
                               "", 20, rv::Align::Center, palette::kText, true);
    editor.txt_Selected.Reset(&selected);

    // Columns are 234 apart and counted from the middle one, from -2 to 2, so the outer ones stand
    // at -468 and 468.
    const float col = kChoiceSize.x + 8.0f;
    const float row1 = -130.0f, row2 = -182.0f;
    // Captured by copy in the captions below, because they are called long after this function has
    // returned.
    auto onOff = [](bool on) { return std::string(on ? "ON" : "OFF"); };
    Choice(
        editor, screen, "btn_Stick", {-2.0f * col, row1}, [](ControlsEditor& e) { e.ToggleStick(); },
        [](const ControlsEditor& e) {
            return std::string("STICK: ") + (e.Working().floatingStick ? "FLOATING" : "FIXED");
        });
    Choice(
        editor, screen, "btn_Curve", {-col, row1}, [](ControlsEditor& e) { e.CycleCurve(); },
        [](const ControlsEditor& e) {
            return std::string("CURVE: ") +
                   (e.Choices().curve == LookCurve::Linear ? "LINEAR" : "ACCELERATED");
        });
    Choice(
        editor, screen, "btn_Gyro", {0.0f, row1}, [](ControlsEditor& e) { e.CycleGyro(); },
        [](const ControlsEditor& e) {
            const GyroMode g = e.Choices().gyro;
            return std::string("GYRO: ") + (g == GyroMode::Off      ? "OFF"
                                            : g == GyroMode::Always ? "ALWAYS"
                                                                    : "WHILE ZOOMED");
        });
    Choice(
        editor, screen, "btn_FireLook", {col, row1}, [](ControlsEditor& e) { e.ToggleFireDragLook(); },
        [onOff](const ControlsEditor& e) { return "FIRE TURNS VIEW: " + onOff(e.Choices().fireDragLook); });
    Choice(
        editor, screen, "btn_Haptics", {2.0f * col, row1}, [](ControlsEditor& e) { e.ToggleHaptics(); },
        [onOff](const ControlsEditor& e) { return "VIBRATION: " + onOff(e.Choices().haptics); });
    Choice(
        editor, screen, "btn_LookX", {-2.0f * col, row2},
        [](ControlsEditor& e) { e.CycleSpeed(ControlsEditor::Speed::Horizontal); },
        [](const ControlsEditor& e) { return Speed("LOOK LEFT/RIGHT", e.Choices().horizontal); });
    Choice(
        editor, screen, "btn_LookY", {-col, row2},
        [](ControlsEditor& e) { e.CycleSpeed(ControlsEditor::Speed::Vertical); },
        [](const ControlsEditor& e) { return Speed("LOOK UP/DOWN", e.Choices().vertical); });
    Choice(
        editor, screen, "btn_Scope", {0.0f, row2},
        [](ControlsEditor& e) { e.CycleSpeed(ControlsEditor::Speed::Scope); },
        [](const ControlsEditor& e) { return Speed("SCOPE", e.Choices().scope); });
    Choice(
        editor, screen, "btn_FrameCap", {col, row2}, [](ControlsEditor& e) { e.CycleFrameCap(); },
        [](const ControlsEditor& e) {
            const int cap = e.Choices().frameCap;
            // One setting value stands for the display's own rate and is shown as a word; others
            // are shown as numbers.
            return cap == ControlSettings::kDisplayRate ? std::string("FRAME RATE: DISPLAY")
                                                        : "FRAME RATE: " + std::to_string(cap);
        });
    Choice(
        editor, screen, "btn_BatterySaver", {2.0f * col, row2},
        [](ControlsEditor& e) { e.ToggleBatterySaver(); },
        [onOff](const ControlsEditor& e) { return "BATTERY SAVER: " + onOff(e.Choices().batterySaver); });

    screen.SetOn(false);
    return editor;
}

// Stored positions are applied before the editor is built, and the set's root is switched off so
// that the real controls do not show behind their previews.
ControlsEditor& BuildStandaloneControlsEditor(rv::World& world, int sortOrder) {
    rv::TouchControlSet set = rv::TouchControlSet::BuildOnCanvas(world, "TouchControlsLayout", 0);
    touch_layout::ApplyStored(world, set);
    if (rv::SceneObject* root = set.root.Get()) root->SetOn(false);
    return BuildControlsEditor(world, set, sortOrder);
}

}  // namespace game
