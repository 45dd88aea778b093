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
    // The application went to the background, was minimised or lost the
    // focus (true), or came back (false); heard before the components.
    virtual void ApplicationPaused(World&, bool /*paused*/) {}
    // Work that moves on by itself whatever the clock says (a tween under
    // way), so the next frame must not wait for a timer or an event.
    virtual bool HasWorkUnderWay() const { return false; }
};

}  // namespace rv
