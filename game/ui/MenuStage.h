#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/runtime/SceneObject.h"

namespace rv {
class Image;
class World;
}  // namespace rv

namespace game {

class UIScreen;

// A lit stage in the menu scene on which a store shows one model: a round
// floor, a key light and its own camera drawing over the screen's widgets
// into `viewport` (x, y, width, height as fractions of the screen, y from
// the top). Models go under `turntable`.
struct MenuStage {
    rv::SceneObject* root = nullptr;
    rv::SceneObject* turntable = nullptr;
    rv::SceneObject* camera = nullptr;
};

// `eye` is the camera's place relative to the stage's floor centre; it looks
// at `lookAt`, relative to the same centre.
MenuStage BuildMenuStage(rv::World& world, const std::string& name, glm::vec3 at, glm::vec3 eye,
                         glm::vec3 lookAt, glm::vec4 viewport);

// The stage is seen only while its screen is: a popup over the screen (which
// raises the screen's hide) or another screen takes it away, so the model
// never covers them.
void ShowStageWithScreen(MenuStage& stage, UIScreen& screen);

// One stat of a store's viewed item: a caption and a bar filled in `colour`,
// its fill set by the store.
rv::Image& StoreStatBar(rv::SceneObject& panel, const std::string& name, const std::string& caption, float y,
                        glm::vec4 colour);

}  // namespace game
