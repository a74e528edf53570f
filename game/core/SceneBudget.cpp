/*
 * Decides whether a placement still fits two independent limits, one on physics bodies and one on
 * live explosives. The static checks look the budget up by object name on each call and pass when
 * there is none. The Fits methods compare, and on failure store the reason and the time through
 * Refuse, which ShownRefusal later reads. A check reserves nothing, so two checks in a row see the
 * same counts until something is really added.
 */
#include "game/core/SceneBudget.h"

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/core/CountedExplosive.h"
#include "game/core/QualityLevel.h"

namespace game {

// Copies the limits only; the running state keeps its member defaults. A new limit field must be
// added to this list or copies will lose its value.
SceneBudget::SceneBudget(const SceneBudget& other)
    : ComponentT<SceneBudget>(other),
      bodyBudget(other.bodyBudget),
      explosiveCap(other.explosiveCap),
      noteSeconds(other.noteSeconds) {}

eng::Ref<SceneBudget> SceneBudget::Of(eng::Engine& engine) {
    return engine.Find("CreateCube").GetComponent<SceneBudget>();
}

bool SceneBudget::CanAddBodies(eng::Engine& engine, int n) {
    SceneBudget* budget = Of(engine).get();
    return !budget || budget->FitsBodies(n);
}

bool SceneBudget::CanAddExplosives(eng::Engine& engine, int n) {
    SceneBudget* budget = Of(engine).get();
    return !budget || budget->FitsExplosives(n);
}

bool SceneBudget::CanPlace(eng::Engine& engine, eng::SceneObject original) {
    if (!original) return true;
    SceneBudget* budget = Of(engine).get();
    if (!budget) return true;
    // Explosives are tested first, so when both limits are exceeded the note names the blasts.
    if (original.GetComponent<CountedExplosive>() && !budget->FitsExplosives(1)) return false;
    return budget->FitsBodies(BodiesIn(original));
}

int SceneBudget::BodiesIn(eng::SceneObject original) {
    if (!original) return 0;
    int n = original.GetComponent<eng::Collider>() ? 1 : 0;
    // Recursion covers the whole hierarchy: a bare root with three children that each carry a
    // collider gives 3.
    for (int i = 0; i < original.childCount(); ++i) n += BodiesIn(original.GetChild(i));
    return n;
}

int SceneBudget::BodyLimit() const {
    int stored = QualityLevelFor(engine().settings().GetInt("QUALITY", 1)).stored;
    return stored >= 0 && stored < static_cast<int>(bodyBudget.size())
               ? bodyBudget[static_cast<size_t>(stored)]
               : 0;
}

int SceneBudget::BodyCount() const {
    return engine().physics().bodyCount();
}

bool SceneBudget::FitsBodies(int n) {
    int limit = BodyLimit();
    // The limit itself may be reached: with limit 100 and 98 bodies, 2 more pass and 3 are
    // refused.
    if (limit <= 0 || n <= 0 || BodyCount() + n <= limit) return true;
    Refuse(Refusal::Bodies);
    return false;
}

bool SceneBudget::FitsExplosives(int n) {
    if (explosiveCap <= 0 || n <= 0 || liveExplosives_ + n <= explosiveCap) return true;
    Refuse(Refusal::Explosives);
    return false;
}

void SceneBudget::CountExplosive(int delta) {
    liveExplosives_ += delta;
    if (liveExplosives_ < 0) liveExplosives_ = 0;
}

void SceneBudget::Refuse(Refusal why) {
    refusal_ = why;
    // Unscaled time lets the note expire even while the game's time scale is 0.
    refusedAt_ = engine().time().unscaledTime();
}

SceneBudget::Refusal SceneBudget::ShownRefusal() const {
    if (refusal_ == Refusal::None) return Refusal::None;
    double now = engine().time().unscaledTime();
    return now - refusedAt_ <= noteSeconds ? refusal_ : Refusal::None;
}

const char* SceneBudget::NoteFor(Refusal refusal) {
    switch (refusal) {
        case Refusal::Bodies:
            return "Too many objects";
        case Refusal::Explosives:
            return "Too many blasts";
        default:
            return "";
    }
}

}  // namespace game
