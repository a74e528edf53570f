#pragma once
// The game's own steps of a herd animal: a blood splash each time it is hurt, and after its death the
// corpse rule that turns it into a loose physical body that blasts can throw around.

#include <string>

#include "engine_api/AnimalAgent.h"
#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/IAnimalDeathListener.h"
#include "engine_api/IAnimalHurtListener.h"
#include "engine_api/Math.h"

namespace game {

class HerdAnimal : public eng::ComponentT<HerdAnimal>,
                   public eng::IAnimalHurtListener,
                   public eng::IAnimalDeathListener {
  public:
    HerdAnimal() { receivesUpdates_ = false; }
    /// The template created where the animal is hurt.
    static constexpr const char* kBloodSplash = "Blood_Splash02";
    /// Game seconds between the death and the corpse body.
    static constexpr float kCorpseDelay = 1.3f;

    /// Height above the animal's position at which its splash appears, for hit points `hp` left.
    static float SplashHeight(const std::string& objectName, float hp);
    /// The corpse's box collider and mass for an animal object's name; false for a name not in the table.
    static bool CorpseShape(const std::string& objectName, eng::Vector3& center, eng::Vector3& size,
                            float& mass);

    void OnAnimalHurt(eng::AnimalAgent& agent) override;
    void OnAnimalDeath(eng::AnimalAgent& agent) override;

  private:
    eng::Coroutine Corpse(eng::Ref<eng::AnimalAgent> agent);
};

}  // namespace game
