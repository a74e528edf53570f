#pragma once
// Shared fixture for physics world tests: a world, a floor, boxes, and an event recorder.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace eng::phys::test {

/// Records the phase sequence of every contact and trigger pair, keyed by collider user values.
struct EventRecorder {
    using Key = std::pair<uint64_t, uint64_t>;
    std::map<Key, std::vector<ContactPhase>> contacts;
    std::map<Key, std::vector<ContactPhase>> triggers;
    bool duplicateInOneStep = false;

    /// Phases seen for the contact pair of these collider user values (any order).
    std::vector<ContactPhase>& Contact(uint64_t a, uint64_t b) {
        return contacts[a < b ? Key{a, b} : Key{b, a}];
    }
    /// Phases seen for this trigger / other pair.
    std::vector<ContactPhase>& Trigger(uint64_t trigger, uint64_t other) {
        return triggers[Key{trigger, other}];
    }

    void Record(const PhysicsWorld& world) {
        std::map<Key, int> seen;
        for (const ContactEvent& e : world.ContactEvents()) {
            Key k{e.colliderUserA, e.colliderUserB};
            if (k.first > k.second) std::swap(k.first, k.second);
            if (++seen[k] > 1) duplicateInOneStep = true;
            contacts[k].push_back(e.phase);
        }
        seen.clear();
        for (const TriggerEvent& e : world.TriggerEvents()) {
            Key k{e.triggerUser, e.otherUser};
            if (++seen[k] > 1) duplicateInOneStep = true;
            triggers[k].push_back(e.phase);
        }
    }
};

/// True if the phases read Begin, Stay..., End (End optional when `closed` is false).
inline bool WellOrdered(const std::vector<ContactPhase>& phases, bool closed) {
    if (phases.empty() || phases.front() != ContactPhase::Begin) return false;
    for (size_t i = 1; i < phases.size(); ++i) {
        bool last = i + 1 == phases.size();
        if (phases[i] == ContactPhase::Begin) return false;
        if (phases[i] == ContactPhase::End && !last) return false;
    }
    return !closed || phases.back() == ContactPhase::End;
}

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsWorld world;
    EventRecorder events;

    /// Steps the world for `seconds` at its fixed step, recording events after each step.
    void SimulateSeconds(float seconds) {
        int steps = static_cast<int>(std::lround(seconds / world.GetFixedStep()));
        for (int i = 0; i < steps; ++i) {
            world.Step();
            events.Record(world);
        }
    }

    /// A static 100 x 1 x 100 slab whose top face is at y = 0.
    BodyId MakeFloor(int layer = 0, uint64_t user = 1000) {
        BodyDesc d;
        d.type = BodyType::Static;
        d.position = {0, -0.5f, 0};
        ColliderDesc c;
        c.shape = ShapeDesc::Box({50, 0.5f, 50});
        c.layer = layer;
        c.userValue = user;
        d.colliders.push_back(c);
        return world.CreateBody(d);
    }

    /// A box body (unit cube by default).
    BodyId MakeBox(Vector3 position, uint64_t user = 1, float mass = 1, BodyType type = BodyType::Dynamic,
                   int layer = 0, Vector3 half = {0.5f, 0.5f, 0.5f}, bool trigger = false) {
        BodyDesc d;
        d.type = type;
        d.position = position;
        d.mass = mass;
        d.userValue = user;
        ColliderDesc c;
        c.shape = ShapeDesc::Box(half);
        c.layer = layer;
        c.userValue = user;
        c.isTrigger = trigger;
        d.colliders.push_back(c);
        return world.CreateBody(d);
    }
};

}  // namespace eng::phys::test
