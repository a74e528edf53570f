/*
 * Answers the agent's hurt and death callbacks: a hurt creates a splash at once, while a death
 * starts a coroutine that changes the object after a delay. Both paths compare the object's full
 * name, clone suffix included, so a renamed object gets a splash at its own position and no corpse
 * shape. The coroutine waits, switches the agent off, adds the body and then fits the collider and
 * mass.
 */
#include "game/destruction/HerdAnimal.h"

#include <array>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace game {

namespace {

struct CorpseRow {
    const char* name;
    eng::Vector3 center, size;
    float mass;
};

// Checked in this order; the names are those of the animal templates' copies.
constexpr std::array<CorpseRow, 5> kCorpses{{
    {"Pastura Sheep Mobile(Clone)", {0, 0.2f, 0.2f}, {1.3f, 0.7f, 1.6f}, 1},
    {"Pastura Piggy Mobile(Clone)", {-0.2f, 0.48f, 0}, {2, 1.6f, 2.8f}, 2},
    {"Pastura Chicken Mobile(Clone)", {0, 0.3f, -0.2f}, {1.2f, 1, 1}, 1.5f},
    {"Pastura Cow Mobile(Clone)", {-0.7f, 0.85f, 0.85f}, {3.3f, 1.8f, 5.8f}, 3},
    {"Pastura Rat Mobile(Clone)", {0, 0.3f, 0.1f}, {1.2f, 0.6f, 1.8f}, 1},
}};

}  // namespace

float HerdAnimal::SplashHeight(const std::string& objectName, float hp) {
    bool cow = objectName == "Pastura Cow Mobile(Clone)";
    // A cow with 5 hit points left splashes at 2.4 and a dead one at 1; for a pig the two heights
    // are 0.9 and 0.
    if (hp > 0) return cow ? 2.4f : (objectName == "Pastura Piggy Mobile(Clone)" ? 0.9f : 0.0f);
    return cow ? 1.0f : 0.0f;
}

bool HerdAnimal::CorpseShape(const std::string& objectName, eng::Vector3& center, eng::Vector3& size,
                             float& mass) {
    for (const CorpseRow& row : kCorpses) {
        if (objectName != row.name) continue;
        center = row.center, size = row.size, mass = row.mass;
        return true;
    }
    return false;
}

void HerdAnimal::OnAnimalHurt(eng::AnimalAgent& agent) {
    eng::SceneObject self = gameObject();
    eng::Vector3 at = self.position() + eng::Vector3{0, SplashHeight(self.name(), agent.hp), 0};
    engine().Instantiate(kBloodSplash, at, eng::Quaternion::Identity());
}

void HerdAnimal::OnAnimalDeath(eng::AnimalAgent& agent) {
    StartCoroutine(Corpse(eng::Ref<eng::AnimalAgent>(&agent)), "Corpse");
}

eng::Coroutine HerdAnimal::Corpse(eng::Ref<eng::AnimalAgent> agent) {
    co_await eng::WaitForSeconds{kCorpseDelay};
    // The agent can go away during the wait, so the reference is tested before it is used.
    if (agent) agent->Disable();
    eng::SceneObject self = gameObject();
    eng::Ref<eng::Rigidbody> body = self.AddComponent<eng::Rigidbody>();
    if (!body) co_return;
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    eng::Ref<eng::BoxCollider> box = self.GetComponent<eng::BoxCollider>();
    eng::Vector3 center, size;
    float mass = 1;
    // A name without a row stops here with the body already added, so the collider keeps its shape
    // and the body its mass.
    if (!CorpseShape(self.name(), center, size, mass)) co_return;
    if (box) {
        box->SetCenter(center);
        box->SetSize(size);
    }
    body->SetMass(mass);
}

}  // namespace game
