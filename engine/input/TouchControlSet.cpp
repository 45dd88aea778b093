#include "engine/input/TouchControlSet.h"

#include "engine/input/ControlNames.h"
#include "engine/runtime/World.h"

namespace rv {

namespace {

// Distances are inches from the screen corner to the button's centre, worked
// out on a 5.5-inch phone held sideways so no two buttons are closer than a
// thumb's width; on larger screens they stay in the same reach of the thumb.
Ref<TouchButton> AddButton(SceneObject& parent, const char* name, std::string_view control, glm::vec2 anchor,
                           glm::vec2 offsetInches, float sizeInches) {
    SceneObject& object = parent.CreateChild(name);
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
    auto& stick = parent.CreateChild("TouchMoveStick").Add<TouchStick>();
    set.move.Reset(&stick);
    auto& pad = parent.CreateChild("TouchLookPad").Add<TouchLookPad>();
    pad.area = {{0.45f, 0.0f}, {1.0f, 1.0f}};
    set.look.Reset(&pad);

    const glm::vec2 bottomRight{1.0f, 1.0f}, topRight{1.0f, 0.0f};
    set.fire = AddButton(parent, "TouchFire", controls::Fire, bottomRight, {-1.1f, -1.1f}, 0.8f);
    set.fire->dragLooks = true;
    set.jump = AddButton(parent, "TouchJump", controls::Jump, bottomRight, {-0.45f, -1.95f}, 0.5f);
    set.crouch = AddButton(parent, "TouchCrouch", controls::Crouch, bottomRight, {-0.45f, -0.4f}, 0.45f);
    set.zoom = AddButton(parent, "TouchZoom", controls::Zoom, bottomRight, {-2.0f, -1.5f}, 0.5f);
    set.reload = AddButton(parent, "TouchReload", controls::Reload, bottomRight, {-2.05f, -0.45f}, 0.45f);
    set.grenade = AddButton(parent, "TouchGrenade", controls::ThrowGrenade, bottomRight, {-1.2f, -2.2f}, 0.45f);
    set.weaponSwitch = AddButton(parent, "TouchWeaponSwitch", controls::SelectNextWeapon, bottomRight, {-2.85f, -1.0f}, 0.45f);
    set.pause = AddButton(parent, "TouchPause", controls::Pause, topRight, {-0.4f, 0.4f}, 0.4f);
    world.EndBatch();
    return set;
}

}  // namespace rv
