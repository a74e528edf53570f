#pragma once
// A food prop: looks for animals, calls the nearby ones over, and is eaten with a short shrink when an
// animal's mouth (its child named "Collider") touches it. Food that finds no animal at all rots away
// after maxCount searches. Every way out of the scene lowers the object count by exactly one.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/SceneObject.h"

namespace game {

class Food : public eng::ComponentT<Food> {
  public:
    Food() { receivesUpdates_ = false; }
    /// Animals farther than this are not called.
    static constexpr float kCallDistance = 20;

    void Start() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    /// Lowers the object count and removes the food; called when the move onto the eater ends.
    void Eat();
    bool eating() const { return isEat; }
    int misses() const { return deathCount; }

  private:
    eng::Coroutine SearchAnimal(float time1, float time2);
    void SendAnimalFood();

    std::vector<eng::SceneObject> animals;
    bool isSend = false;
    bool isEat = false;
    int deathCount = 0;
    int maxCount = 3;
    bool gone_ = false;
};

}  // namespace game
