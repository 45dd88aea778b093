#pragma once
#include "engine/runtime/World.h"

namespace game {

// The first scene (build position 0): it places the objects that live for
// the whole run, GameConfiguration first, whose creation writes the first-run
// values into a new store.
void BuildInitialScene(rv::World& world);

}  // namespace game
