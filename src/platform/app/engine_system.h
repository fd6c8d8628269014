#pragma once

namespace rumbler {

// A subsystem that joins the frame at fixed points (physics, tweens, rendering, audio).
// Systems are created on first use through Engine::System<T>() and run in creation order.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // After input, before the physics steps.
    virtual void BeginFrame() {}
    // One physics step of `dt` seconds, after every FixedUpdate: simulate, then deliver contacts.
    virtual void PhysicsStep(double /*dt*/) {}
    // After Update, before LateUpdate, with the frame's game time (tweens).
    virtual void AfterUpdate(double /*dt*/) {}
    // After LateUpdate: draw the frame.
    virtual void Render() {}
    // After the end-of-frame routines, before deferred destruction.
    virtual void EndFrame() {}
    // Just before the objects of a scene are destroyed for a scene switch.
    virtual void BeforeSceneUnload() {}
};

}  // namespace rumbler
