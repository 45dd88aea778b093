#include "engine/input/TouchControlSet.h"

#include "engine/input/ControlNames.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

namespace {

Image& AddImage(SceneObject& object, const char* sprite, bool takesTouches = true) {
    EnsureWidgetRect(object);
    auto& image = object.Add<Image>();
    image.sprite = sprite;
    image.takesPointer = takesTouches;
    return image;
}

// Distances are inches from a screen corner to the button's centre, worked
// out on a 5.5-inch phone held sideways so that no two buttons are closer
// than a thumb's width; on larger screens they keep the same reach.
Ref<TouchButton> AddButton(SceneObject& parent, const char* name, const char* sprite,
                           std::string_view control, glm::vec2 anchor, glm::vec2 offsetInches,
                           float sizeInches) {
    SceneObject& object = parent.CreateChild(name);
    AddImage(object, sprite);
    auto& button = object.Add<TouchButton>();
    button.control = std::string(control);
    button.placement.anchor = anchor;
    button.placement.offsetInches = offsetInches;
    button.placement.sizeInches = sizeInches;
    return Ref<TouchButton>(&button);
}

}  // namespace

TouchControlSet TouchControlSet::Build(World& world, SceneObject& parent) {
    world.BeginBatch();
    TouchControlSet set;
    set.root.Reset(&parent);

    SceneObject& pad = parent.CreateChild("TouchLookPad");
    AddImage(pad, "spr_Touch_LookPad").type = ImageType::Sliced;
    auto& look = pad.Add<TouchLookPad>();
    look.area = {{0.45f, 0.0f}, {1.0f, 1.0f}};
    set.look.Reset(&look);

    SceneObject& stickObject = parent.CreateChild("TouchMoveStick");
    AddImage(stickObject, "").color.a = 0.0f;  // the zone: takes the thumb, draws nothing
    AddImage(stickObject.CreateChild("Base"), "spr_Touch_StickBase", false);
    AddImage(stickObject.CreateChild("Knob"), "spr_Touch_StickKnob", false);
    set.move.Reset(&stickObject.Add<TouchStick>());

    const glm::vec2 bottomRight{1.0f, 0.0f}, topRight{1.0f, 1.0f};
    set.fire =
        AddButton(parent, "TouchFire", "spr_Touch_Fire", controls::Fire, bottomRight, {-1.1f, 1.1f}, 0.8f);
    set.fire->dragLooks = true;
    set.jump =
        AddButton(parent, "TouchJump", "spr_Touch_Jump", controls::Jump, bottomRight, {-0.45f, 1.95f}, 0.5f);
    set.crouch = AddButton(parent, "TouchCrouch", "spr_Touch_Crouch", controls::Crouch, bottomRight,
                           {-0.45f, 0.4f}, 0.45f);
    set.zoom =
        AddButton(parent, "TouchZoom", "spr_Touch_Zoom", controls::Zoom, bottomRight, {-2.0f, 1.5f}, 0.5f);
    set.reload = AddButton(parent, "TouchReload", "spr_Touch_Reload", controls::Reload, bottomRight,
                           {-2.05f, 0.45f}, 0.45f);
    set.grenade = AddButton(parent, "TouchGrenade", "spr_Touch_Grenade", controls::ThrowGrenade, bottomRight,
                            {-1.2f, 2.2f}, 0.45f);
    set.weaponSwitch = AddButton(parent, "TouchWeaponSwitch", "spr_Touch_Switch", controls::SelectNextWeapon,
                                 bottomRight, {-2.85f, 1.0f}, 0.45f);
    set.pause =
        AddButton(parent, "TouchPause", "spr_Touch_Pause", controls::Pause, topRight, {-0.4f, -0.4f}, 0.4f);
    world.EndBatch();
    return set;
}

TouchControlSet TouchControlSet::BuildOnCanvas(World& world, std::string name, int sortOrder) {
    Canvas& canvas = CreateCanvas(world, std::move(name), {1280.0f, 720.0f}, sortOrder);
    return Build(world, canvas.Object());
}

}  // namespace rv
