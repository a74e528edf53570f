#pragma once
// A read-out beside the frame-rate label: the awake bodies against the body budget of the running
// physics settings, "Bodies: 312/1850". The budget is the body count whose physics step still fits a
// frame on this machine: measured once per step size and solver passes by a short calibration in a
// private world (in a real-time window only, so scripted runs stay the same run to run) and kept in the
// settings, so later runs read the last measurement. Without one (a scripted run on a fresh data
// directory) it shows the scene's placement limit instead. Green up to three quarters of the budget,
// yellow up to the budget, red above it.

#include <string>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Widgets.h"

namespace game {

class BodyBudgetMeter : public eng::ComponentT<BodyBudgetMeter> {
  public:
    /// Real seconds between two refreshes of the text.
    float refreshSeconds = 0.5f;

    void Start() override;
    void Update() override;

    /// The settings key of the budget measured for a step of `fixedStep` seconds and `iterations`
    /// solver passes ("BODYBUDGET_30_30" for 0.03 s and 30 passes).
    static std::string BudgetKey(float fixedStep, int iterations);
    /// The read-out for `awake` bodies against `budget` ("Bodies: 312/1850"; "Bodies: 312" without one).
    static std::string Text(int awake, int budget);
    /// Green up to three quarters of the budget, yellow up to it, red above; white without a budget.
    static eng::Color ColorFor(int awake, int budget);

    /// The budget of the running physics settings: stored, measured now when allowed, else the scene's
    /// placement limit, else 0.
    int Budget();

  private:
    eng::Ref<eng::Text> label_;
    double nextRefresh_ = 0;
};

}  // namespace game
