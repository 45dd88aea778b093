#pragma once

namespace rv {

class World;

// An engine service the World drives at its places in the frame order
// (physics, input, pointer routing, tweens and layout, rendering).
class Subsystem {
  public:
    virtual ~Subsystem() = default;
    virtual void PollInput(World&) {}
    virtual void PhysicsStep(World&, float /*stepSeconds*/) {}
    virtual void PointerEvents(World&) {}
    virtual void TweensAndLayout(World&) {}
    virtual void Render(World&) {}
    virtual void SceneUnloading(World&) {}
    virtual void SceneLoaded(World&) {}
};

}  // namespace rv
