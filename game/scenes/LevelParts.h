#pragma once
#include <array>

#include "engine/runtime/World.h"
#include "game/core/GameEnums.h"
#include "game/core/MapContent.h"

namespace game {

// The map's level parts, built under one holder per kind of level: the
// parts of every level stay on, the others wait, switched off, for a level
// of their type to switch their holder on as it starts (its `obj`).
struct LevelPartObjects {
    rv::SceneObject* always = nullptr;
    std::array<rv::SceneObject*, 4> byLevelType{};  // indexed by LevelType; null where none

    rv::SceneObject* For(LevelType type) const {
        const auto i = static_cast<size_t>(type);
        return i < byLevelType.size() ? byLevelType[i] : nullptr;
    }
};

LevelPartObjects BuildLevelParts(rv::World& world, const MapContent& map);

}  // namespace game
