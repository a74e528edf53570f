#pragma once
// The scene's budget: the most physics bodies the scene may hold at each quality level and the most
// explosives and explosion effects that may be live at once. Whatever places objects asks before it
// creates anything; a refused placement places nothing and the "OB:" read-out turns red with a short
// note saying why. Lives on the placement controller's object ("CreateCube"); a scene without one has
// no limits.
//
// Placing code calls, before it instantiates:
//     if (!game::SceneBudget::CanPlace(engine(), templ)) return;         // one template copy
//     if (!game::SceneBudget::CanAddBodies(engine(), pieces)) return;    // n bodies made some other way
//     if (!game::SceneBudget::CanAddExplosives(engine(), 1)) return;     // a shot, a blast, an effect
// Templates of explosives and effects carry a CountedExplosive so that their copies are counted.

#include <array>

#include "engine_api/Component.h"
#include "engine_api/SceneObject.h"

namespace game {

class SceneBudget : public eng::ComponentT<SceneBudget> {
  public:
    /// Why the last placement was refused.
    enum class Refusal { None, Bodies, Explosives };

    SceneBudget() { receivesUpdates_ = false; }
    /// A copy starts with no live explosives and no refusal.
    SceneBudget(const SceneBudget& other);

    /// Most bodies in the physics world (static ones included) per stored "QUALITY" value (0 ultra-low,
    /// 1 low, 2 high, 3 lowest); 0 or less means no limit.
    std::array<int, 4> bodyBudget{};
    /// Most live explosives and explosion effects at once; 0 or less means no limit.
    int explosiveCap = 0;
    /// Real seconds a refusal stays shown on the read-out.
    float noteSeconds = 2.5f;

    /// The budget of the running scene (the one on the object named "CreateCube"); none when the
    /// scene has none. A checked handle: valid while the scene lives.
    static eng::Ref<SceneBudget> Of(eng::Engine& engine);
    /// Whether `n` more bodies fit under the current quality level's budget. True when the scene has
    /// no budget. On false the refusal is shown; the caller must then place nothing.
    static bool CanAddBodies(eng::Engine& engine, int n);
    /// Whether `n` more explosives or effects may go live. True when the scene has no budget. On false
    /// the refusal is shown; the caller must then place nothing.
    static bool CanAddExplosives(eng::Engine& engine, int n = 1);
    /// Whether a copy of `original` fits: its bodies (BodiesIn) and, when it carries a
    /// CountedExplosive, one more explosive. True for none and when the scene has no budget.
    static bool CanPlace(eng::Engine& engine, eng::SceneObject original);
    /// Bodies a copy of `original` can add to the physics world: every object of its hierarchy that
    /// carries a collider (a compound body that later breaks apart counts every piece). 0 for none.
    static int BodiesIn(eng::SceneObject original);

    /// The body limit of the current quality level; 0 or less means no limit.
    int BodyLimit() const;
    /// Bodies in the physics world now.
    int BodyCount() const;
    /// Explosives and effects live now.
    int liveExplosives() const { return liveExplosives_; }
    /// Counts one explosive or effect in (+1) or out (-1); the count never goes below 0.
    void CountExplosive(int delta);
    /// The refusal still to be shown (None once it has been shown for noteSeconds).
    Refusal ShownRefusal() const;
    /// The short note for a refusal ("" for None).
    static const char* NoteFor(Refusal refusal);

    bool FitsBodies(int n);
    bool FitsExplosives(int n);

  private:
    void Refuse(Refusal why);
    int liveExplosives_ = 0;
    Refusal refusal_ = Refusal::None;
    double refusedAt_ = 0;
};

}  // namespace game
