#pragma once

namespace engine {

class World;

/// A per-world engine module (physics, input, animation, rendering, audio, services) that
/// takes part in the frame loop at its fixed points. Systems are called in the order they
/// were created within each phase.
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    /// After FixedUpdate and the routines waiting for a fixed step.
    virtual void FixedStep(float dt) {}
    /// Before Update: device input is read here.
    virtual void Input() {}
    /// After routines, before LateUpdate: animators and tweens.
    virtual void Animate() {}
    /// After LateUpdate.
    virtual void Render() {}
    /// Last in the frame, after end-of-frame routines and deferred destroys.
    virtual void EndOfFrame() {}
};

}  // namespace engine
