#pragma once
#include <functional>
#include <string>

namespace rv {

class SceneObject;

// A named factory for a fresh object tree: every "copy of X" in the game is
// World::Spawn(template, ...). The builder fills the root it is given.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace rv
