/*
 * The destructor is defined here because deleting the roots needs the complete SceneObject.
 */
#include "engine/runtime/Scene.h"

#include "engine/runtime/SceneObject.h"

namespace rv {

Scene::~Scene() = default;

}  // namespace rv
