#pragma once
#include "engine/runtime/Component.h"

namespace rv {
class World;
}

namespace game {

// Breaks a reward box apart: the box's model is hidden and a few fragments
// of its look fly off with physics, then fade out of the scene. The rig is
// switched on for Reward levels.
class ShatterRig : public rv::Component {
public:
    int piecesPerSide = 2;       // 2 gives eight fragments
    float blastSpeed = 4.5f;     // metres per second, outward
    float fragmentLifetime = 2.5f;

    // The rig of the scene while it is on, or null.
    static ShatterRig* Find(const rv::World& world);
    // Returns the number of fragments thrown.
    int Shatter(rv::SceneObject& model);
};

}  // namespace game
