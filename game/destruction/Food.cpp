/*
 * A search coroutine waits, looks for animals and calls those in reach, or counts a miss and tries
 * again. A touch by a mouth ends the searching and starts two tweens, and the end of the move
 * calls Eat. The gone_ flag is shared by rotting and eating, so whichever comes first settles the
 * object count.
 */
#include "game/destruction/Food.h"

#include "engine_api/AnimalAgent.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/Tween.h"
#include "game/core/createCube.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 0.3f;
// The shrink ends 0.1 s before the move does, so the food is already tiny when Eat removes it.
constexpr float kShrinkSeconds = 0.2f;
constexpr eng::Vector3 kShrunk{0.02f, 0.02f, 0.02f};
}  // namespace

void Food::Start() {
    deathCount = 0;
    StartCoroutine(SearchAnimal(1, 5), "SearchAnimal");
}

eng::Coroutine Food::SearchAnimal(float time1, float time2) {
    for (;;) {
        if (isSend) co_return;
        co_await eng::WaitForSeconds{time1};
        animals = engine().FindGameObjectsWithTag("Animal");
        if (!animals.empty()) {
            SendAnimalFood();
            isSend = true;
            co_return;
        }
        ++deathCount;
        // With waits of 1 s and 5 s and no animals in the scene, the misses fall at about 1, 7 and
        // 13 s, and the third removes the food.
        if (deathCount >= maxCount) {
            if (!gone_) {
                gone_ = true;
                createCube::materialCounter -= 1;
                engine().Destroy(gameObject());
            }
            co_return;
        }
        co_await eng::WaitForSeconds{time2};
    }
}

void Food::SendAnimalFood() {
    eng::SceneObject self = gameObject();
    int called = 0;
    for (const eng::SceneObject& animal : animals) {
        if (!animal || eng::Vector3::Distance(animal.position(), self.position()) > kCallDistance) continue;
        if (auto agent = animal.GetComponent<eng::AnimalAgent>()) agent->GoToFood(self);
        ++called;
    }
    // Animals exist but none is within reach, so a new search begins with a longer first wait of
    // 10 s.
    if (called > 0) return;
    isSend = false;
    StartCoroutine(SearchAnimal(10, 5), "SearchAnimal");
}

void Food::OnCollisionEnter(const eng::Collision& collision) {
    eng::SceneObject other = collision.collider ? collision.collider.gameObject() : collision.gameObject;
    if (isEat || gone_ || !other || other.name() != "Collider") return;
    isEat = true;
    // A search still waiting could otherwise call more animals or rot the food away in the middle
    // of the move.
    StopAllCoroutines();
    eng::SceneObject self = gameObject();
    // Nothing else may touch it now; the body is held still so the move alone carries it.
    for (const eng::Ref<eng::Collider>& c : self.GetComponents<eng::Collider>())
        if (eng::Collider* p = c.get()) engine().Destroy(p);
    if (auto body = self.GetComponent<eng::Rigidbody>()) body->SetIsKinematic(true);
    // The callback runs 0.3 s later, when the food may already be gone, so it holds a reference
    // and tests it before use.
    eng::Ref<Food> me(this);
    eng::Ref<eng::Tween> move = eng::Play(self, eng::MoveTo(self, other.position(), kMoveSeconds));
    if (move)
        move->OnComplete([me] {
            if (Food* f = me.get()) f->Eat();
        });
    eng::Play(self, eng::ScaleTo(self, kShrunk, kShrinkSeconds));
}

void Food::Eat() {
    // Several ways can reach the end of the food in one frame; the count drops once.
    if (gone_) return;
    gone_ = true;
    createCube::materialCounter -= 1;
    engine().Destroy(gameObject());
}

}  // namespace game
