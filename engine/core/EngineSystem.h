#pragma once
// A subsystem plugged into the frame loop (input, interface, physics, rendering, audio). The engine
// calls these hooks at fixed points of every frame; see docs/architecture.md for the order.

namespace eng {

class Engine;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    /// Start of the frame: read devices or the script, fill the input state.
    virtual void BeginFrame(Engine&) {}
    /// After a scene load and before per-frame steps: interface pointer events.
    virtual void PreUpdate(Engine&) {}
    /// One fixed physics step of `dt` game seconds, after every FixedUpdate; dispatches contacts.
    virtual void PhysicsStep(Engine&, float dt) {}
    /// After all physics steps of the frame; `alpha` is the fraction of a step left over.
    virtual void AfterPhysics(Engine&, float alpha) {}
    /// After every LateUpdate.
    virtual void PostLateUpdate(Engine&) {}
    /// Around the immediate-mode pass: the engine calls every OnGUI between these two.
    virtual void BeginInterfacePass(Engine&) {}
    virtual void EndInterfacePass(Engine&) {}
    virtual void Render(Engine&) {}
    /// After end-of-frame sequences (screenshots are taken here).
    virtual void EndFrame(Engine&) {}
    /// The current scene's objects are about to be destroyed by a scene load.
    virtual void SceneUnloading(Engine&) {}
};

}  // namespace eng
