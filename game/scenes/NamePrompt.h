#pragma once

namespace rv {
class World;
}

namespace game {

// The first-run scene's screen: the game's title over a backdrop, and the
// panel that asks a new player for a name, wired to InitialScene.
void BuildNamePrompt(rv::World& world);

inline constexpr int kPlayerNameMaxLength = 16;

}  // namespace game
