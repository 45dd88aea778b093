#pragma once
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"

namespace rv {
class Image;
class Text;
}  // namespace rv

namespace game {

// The name plate above a team A bot or the companion: the plate object, its
// flag picture and its name text. Widgets are held by the objects carrying them.
struct PlayerCampanionAttributes {
    rv::Ref<rv::Image> flag;
    rv::Ref<rv::Text> name;
    rv::Ref<rv::SceneObject> canvas;
};

}  // namespace game
