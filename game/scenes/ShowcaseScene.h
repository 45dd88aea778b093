#pragma once
#include "engine/runtime/World.h"

namespace game {

inline constexpr const char* kShowcaseSceneName = "Showcase";
// Outside the game's build order: it is opened by name only.
inline constexpr int kShowcaseBuildIndex = 1000;

// The drawing check: lit primitives and models on a floor, a first-person
// weapon, particles, generated flags and avatars, text in several sizes, a
// filled bar, a floating number, a name plate and the touch controls.
void BuildShowcaseScene(rv::World& world);

}  // namespace game
