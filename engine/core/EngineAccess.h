#pragma once
// The engine's one door to the bookkeeping it keeps on the public types: the object store and the
// subsystems of an Engine, the slot and calling-moment flags of a Component, and the ids that tie
// rigid bodies, colliders, springs and audio sources to their physics and sound records. Those stay
// private on the public types, so game code cannot see or change them; engine modules and engine
// tests go through here.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace eng {

class EngineAccess {
  public:
    // --- Engine ---
    static ObjectStore& Store(Engine& e) { return *e.store_; }
    static const ObjectStore& Store(const Engine& e) { return *e.store_; }
    /// Plugs a subsystem into the frame loop; the engine owns it from now on.
    static void AddSystem(Engine& e, std::unique_ptr<EngineSystem> s) { e.systems_.push_back(std::move(s)); }
    /// The plugged-in subsystems in order of addition. Valid until the next AddSystem.
    static std::vector<EngineSystem*> Systems(const Engine& e) {
        std::vector<EngineSystem*> out;
        for (auto& s : e.systems_) out.push_back(s.get());
        return out;
    }
    /// The first subsystem of type T, or nullptr.
    template <class T>
    static T* FindSystem(const Engine& e) {
        for (auto& s : e.systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    /// The game-facing interfaces of the subsystems (nullptr restores the silent stand-in).
    static void SetPhysics(Engine& e, Physics* p) { e.physics_ = p; }
    static void SetInput(Engine& e, Input* p) { e.input_ = p; }
    static void SetAudio(Engine& e, Audio* p) { e.audio_ = p; }
    static void SetGraphics(Engine& e, Graphics* p) { e.graphics_ = p; }
    static void SetGui(Engine& e, Gui* p) { e.gui_ = p; }
    static void SetUi(Engine& e, Ui* p) { e.ui_ = p; }

    // --- Component ---
    /// Ties a component to its engine, object and slot (index, generation).
    static void Attach(Component& c, Engine* e, SceneObject o, uint32_t index, uint32_t generation) {
        c.engine_ = e, c.object_ = o, c.index_ = index, c.generation_ = generation;
    }
    static uint32_t Index(const Component& c) { return c.index_; }
    static uint32_t Generation(const Component& c) { return c.generation_; }
    static bool ReceivesUpdates(const Component& c) { return c.receivesUpdates_; }
    /// Which calling moments have run: Awake, OnEnable (without its OnDisable) and Start.
    static bool& AwakeCalled(Component& c) { return c.awakeCalled_; }
    static bool& EnableCalled(Component& c) { return c.enableCalled_; }
    static bool& StartCalled(Component& c) { return c.startCalled_; }
    static bool AwakeCalled(const Component& c) { return c.awakeCalled_; }
    static bool EnableCalled(const Component& c) { return c.enableCalled_; }
    static bool StartCalled(const Component& c) { return c.startCalled_; }

    // --- physics and sound records (index << 32 | generation; 0 = none) ---
    static uint64_t& BodyId(Rigidbody& rb) { return rb.bodyId_; }
    static uint64_t BodyId(const Rigidbody& rb) { return rb.bodyId_; }
    /// The body whose compound holds the collider.
    static uint64_t& BodyId(Collider& c) { return c.bodyId_; }
    static uint64_t BodyId(const Collider& c) { return c.bodyId_; }
    static uint64_t& JointId(SpringJoint& j) { return j.jointId_; }
    static uint64_t JointId(const SpringJoint& j) { return j.jointId_; }
    static uint64_t& VoiceId(AudioSource& s) { return s.voiceId_; }
    static uint64_t VoiceId(const AudioSource& s) { return s.voiceId_; }
};

}  // namespace eng
