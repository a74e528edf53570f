// Connected-cluster demolition: two brick towers whose pieces are bonded into one body each; a blast
// beside the left one detaches the pieces in its reach (the lower side facing it), and what remains splits
// into the parts that still touch. The right tower stands untouched for comparison.

#include "content/samples/SampleStage.h"
#include "content/samples/Samples.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Engine.h"
#include "game/destruction/DetonationNames.h"

namespace content {

namespace {

class DemolitionBlast : public eng::ComponentT<DemolitionBlast> {
  public:
    void Start() override { StartCoroutine(Blast(), "Blast"); }

  private:
    eng::Coroutine Blast() {
        co_await eng::WaitForSeconds{2};
        if (eng::SceneObject blast = engine().FindTemplate(game::kCraftDetonation))
            engine().Instantiate(blast, {-11, 0.5f, 0}, eng::Quaternion::Identity());
        else
            engine().log().Warning("demolition sample: no detonation template");
    }
};

}  // namespace

void BuildDemolitionSample(eng::Engine& e) {
    BuildSampleStage(e, "Demolition", "bonded towers; a blast at 2 s takes the left one apart", {0, 8, -19},
                     {0, 3, 0});
    eng::SceneObject tower = e.FindTemplate("DemolitionTower");
    if (!tower) {
        e.log().Warning("demolition sample: no 'DemolitionTower' template");
        return;
    }
    e.Instantiate(tower, {-5, 0, 0}, eng::Quaternion::Identity());
    e.Instantiate(tower, {5, 0, 0}, eng::Quaternion::Identity());
    e.CreateObject("DemolitionBlast").AddComponent<DemolitionBlast>();
}

}  // namespace content
