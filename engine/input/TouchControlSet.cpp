#include "engine/input/TouchControlSet.h"

#include "engine/input/ControlNames.h"
#include "engine/input/TouchControlsAutoHide.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

namespace {

constexpr float kButtonOpacity = 0.7f;
constexpr float kStickOpacity = 0.8f;

struct ButtonDefault {
    const char* name;
    const char* sprite;
    std::string_view control;
    glm::vec2 anchor;
    // Signed, with y up: Fire's {-1.1, 1.1} from the bottom right puts its centre 1.1 inches in
    // from the right edge and 1.1 above the bottom.
    glm::vec2 offsetInches;
    float sizeInches;
};

// Distances are inches from a screen corner to the button's centre, worked
// out on a 5.5-inch phone held sideways so that no two buttons are closer
// than a thumb's width; on larger screens they keep the same reach.
constexpr glm::vec2 kBottomRight{1.0f, 0.0f}, kTopRight{1.0f, 1.0f};
const ButtonDefault kButtons[] = {
    {"TouchFire", "spr_Touch_Fire", controls::Fire, kBottomRight, {-1.1f, 1.1f}, 0.8f},
    {"TouchJump", "spr_Touch_Jump", controls::Jump, kBottomRight, {-0.45f, 1.95f}, 0.5f},
    {"TouchCrouch", "spr_Touch_Crouch", controls::Crouch, kBottomRight, {-0.45f, 0.4f}, 0.45f},
    {"TouchZoom", "spr_Touch_Zoom", controls::Zoom, kBottomRight, {-1.8f, 1.5f}, 0.5f},
    {"TouchReload", "spr_Touch_Reload", controls::Reload, kBottomRight, {-2.05f, 0.45f}, 0.45f},
    {"TouchGrenade", "spr_Touch_Grenade", controls::ThrowGrenade, kBottomRight, {-1.2f, 2.2f}, 0.45f},
    {"TouchWeaponSwitch",
     "spr_Touch_Switch",
     controls::SelectNextWeapon,
     kBottomRight,
     {-1.95f, 0.95f},  // between reload and zoom: further left it reaches the crosshair of a 20:9 phone
     0.45f},
    {"TouchPause", "spr_Touch_Pause", controls::Pause, kTopRight, {-0.4f, -0.4f}, 0.4f},
};
constexpr const char* kStickName = "TouchMoveStick";
// The look pad leaves the top strip to the buttons a screen puts there
// (pause, aids): it lies above them and would take their presses.
const ScreenFraction kLookArea{{0.45f, 0.0f}, {1.0f, 0.84f}};
const ScreenFraction kFloatZone{{0.0f, 0.0f}, {0.42f, 0.75f}};

// Flips an area about the screen's vertical centre line. The old right edge gives the new left
// one, which keeps min below max: x from 0.45 to 1 becomes 0 to 0.55.
ScreenFraction MirroredArea(const ScreenFraction& a) {
    return {{1.0f - a.max.x, a.min.y}, {1.0f - a.min.x, a.max.y}};
}

Image& AddImage(SceneObject& object, const char* sprite, bool takesTouches = true) {
    EnsureWidgetRect(object);
    auto& image = object.Add<Image>();
    image.sprite = sprite;
    image.takesPointer = takesTouches;
    return image;
}

Ref<TouchButton> AddButton(SceneObject& parent, const ButtonDefault& d) {
    SceneObject& object = parent.CreateChild(d.name);
    AddImage(object, d.sprite);
    auto& button = object.Add<TouchButton>();
    button.control = std::string(d.control);
    button.placement.anchor = d.anchor;
    button.placement.offsetInches = d.offsetInches;
    button.placement.sizeInches = d.sizeInches;
    button.idleAlpha = kButtonOpacity;
    return Ref<TouchButton>(&button);
}

}  // namespace

TouchLayout TouchControlSet::DefaultLayout() {
    TouchLayout layout;
    // A temporary stick supplies the placement, so the class's own default is not repeated here.
    layout.slots.push_back({kStickName, TouchStick{}.placement, kStickOpacity});
    for (const ButtonDefault& d : kButtons) {
        TouchPlacement p;
        p.anchor = d.anchor;
        p.offsetInches = d.offsetInches;
        p.sizeInches = d.sizeInches;
        layout.slots.push_back({d.name, p, kButtonOpacity});
    }
    return layout;
}

// Does not look for an earlier set: a second call on the same parent would add a second one. Only
// the opacity group is reused when the parent already has it.
TouchControlSet TouchControlSet::Build(World& world, SceneObject& parent) {
    world.BeginBatch();
    TouchControlSet set;
    set.root.Reset(&parent);
    if (!parent.Get<OpacityGroup>()) parent.Add<OpacityGroup>();
    parent.Add<TouchControlsAutoHide>();

    // The look pad takes the drags over its part of the screen and draws
    // nothing: a grey slab over half the view only hides the game.
    SceneObject& pad = parent.CreateChild("TouchLookPad");
    AddImage(pad, "").color.a = 0.0f;
    auto& look = pad.Add<TouchLookPad>();
    look.area = kLookArea;
    set.look.Reset(&look);

    SceneObject& stickObject = parent.CreateChild(kStickName);
    AddImage(stickObject, "").color.a = 0.0f;  // the zone: takes the thumb, draws nothing
    // The base and knob take no touches, so a thumb landing on either picture still reaches the
    // zone on the parent object.
    AddImage(stickObject.CreateChild("Base"), "spr_Touch_StickBase", false);
    AddImage(stickObject.CreateChild("Knob"), "spr_Touch_StickKnob", false);
    auto& stick = stickObject.Add<TouchStick>();
    stick.floatZone = kFloatZone;
    stick.opacity = kStickOpacity;
    set.move.Reset(&stick);

    // Follows the order of kButtons, not of the struct's fields: entry 1 is jump, although zoom
    // comes after fire in the struct.
    Ref<TouchButton>* const buttons[] = {&set.fire,   &set.jump,    &set.crouch,       &set.zoom,
                                         &set.reload, &set.grenade, &set.weaponSwitch, &set.pause};
    for (size_t i = 0; i < std::size(kButtons); ++i) *buttons[i] = AddButton(parent, kButtons[i]);
    set.fire->dragLooks = true;
    world.EndBatch();
    return set;
}

TouchControlSet TouchControlSet::BuildOnCanvas(World& world, std::string name, int sortOrder) {
    Canvas& canvas = CreateCanvas(world, std::move(name), {1280.0f, 720.0f}, sortOrder);
    return Build(world, canvas.Object());
}

TouchLayout TouchControlSet::Layout() const {
    TouchLayout layout = DefaultLayout();
    if (const TouchStick* stick = move.Get()) {
        layout.floatingStick = stick->floating;
        if (TouchSlot* s = layout.Find(kStickName)) {
            s->placement = stick->placement;
            s->opacity = stick->opacity;
        }
    }
    // A look pad on the left half is a left-handed layout.
    if (const TouchLookPad* pad = look.Get()) layout.leftHanded = pad->area.min.x + pad->area.max.x < 1.0f;
    // A button whose reference is empty leaves its slot at the default. The slot's opacity is the
    // idle alpha; the pressed alpha is not part of a layout.
    for (const Ref<TouchButton>* b : {&fire, &zoom, &reload, &jump, &crouch, &grenade, &weaponSwitch, &pause})
        if (const TouchButton* button = b->Get())
            if (TouchSlot* s = layout.Find(button->Object().name)) {
                s->placement = button->placement;
                s->opacity = button->idleAlpha;
            }
    return layout;
}

void TouchControlSet::ApplyLayout(const TouchLayout& layout) {
    if (TouchStick* stick = move.Get()) {
        stick->floating = layout.floatingStick;
        // Mirrors the constant rather than the present zone, so applying a left-handed layout
        // twice does not flip it back.
        stick->floatZone = layout.leftHanded ? MirroredArea(kFloatZone) : kFloatZone;
        if (const TouchSlot* s = layout.Find(kStickName)) {
            stick->placement = s->placement;
            stick->opacity = s->opacity;
        }
    }
    if (TouchLookPad* pad = look.Get()) pad->area = layout.leftHanded ? MirroredArea(kLookArea) : kLookArea;
    // Placements are taken from the slots as they stand; the left-handed flag moves only the float
    // zone and the look area.
    for (const Ref<TouchButton>* b : {&fire, &zoom, &reload, &jump, &crouch, &grenade, &weaponSwitch, &pause})
        if (TouchButton* button = b->Get())
            if (const TouchSlot* s = layout.Find(button->Object().name)) {
                button->placement = s->placement;
                button->idleAlpha = s->opacity;
            }
}

}  // namespace rv
