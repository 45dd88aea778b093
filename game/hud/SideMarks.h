#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class BillboardSet;
class World;
}  // namespace rv

namespace game {

// Marks over the head of every living NPC while the player has asked for
// them (AccessibilitySettings::sideMarks): a blue ring over a friend (the
// player's side: a companion, a team mate), an orange triangle pointing down
// over a foe. Shape and colour both differ, so a player who cannot tell the
// colours apart still tells the sides.
class SideMarks : public rv::Component {
  public:
    rv::Ref<rv::BillboardSet> friends;
    rv::Ref<rv::BillboardSet> foes;
    float heightAboveEyes = 0.75f;  // metres
    float size = 0.45f;             // metres, near by
    float sizePerMetre = 0.05f;     // of the distance from the camera, far off

    // How many marks each side showed this frame.
    size_t FriendsMarked() const;
    size_t FoesMarked() const;

    void OnAfterFrame() override;

  private:
    // The player's choice, read again whenever the store has been written
    // (the pause screen's switch takes hold in the frame it is flipped).
    bool Wanted();

    const void* m_readFrom = nullptr;
    uint64_t m_readAtWrite = 0;
    bool m_wanted = false;
};

// An object with the two sets of marks, in the world being built.
SideMarks& BuildSideMarks(rv::World& world);

}  // namespace game
