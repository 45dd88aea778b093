#pragma once
#include "engine/runtime/Ref.h"
#include "engine/runtime/World.h"

namespace rv {
class Image;
class Text;
}  // namespace rv

namespace game {

// The widgets of the Showcase the director moves.
struct ShowcaseHud {
    rv::Ref<rv::Image> healthFill;
    rv::Ref<rv::Text> healthText;
    rv::Ref<rv::Image> powerFill;
    rv::Ref<rv::Image> plateFill;
};

// The Showcase's widgets, all engine/ui: a title panel with text at several
// sizes, the HUD (a filled health bar, coins, a radial power gauge), a
// kill feed in a clipped scroll view under an opacity group, rows of
// avatars and flags in layout groups, the crosshair, and a world-space
// name plate over `plateOwner`.
ShowcaseHud BuildShowcaseHud(rv::World& world, rv::SceneObject& plateOwner);

}  // namespace game
