#include "game/diagnostics/BodyBudgetMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/Settings.h"
#include "engine_api/Time.h"
#include "game/core/SceneBudget.h"

namespace game {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

std::string BodyBudgetMeter::BudgetKey(float fixedStep, int iterations) {
    char key[48];
    std::snprintf(key, sizeof key, "BODYBUDGET_%ld_%d", std::lround(fixedStep * 1000.0f), iterations);
    return key;
}

std::string BodyBudgetMeter::Text(int awake, int budget) {
    char text[48];
    if (budget > 0)
        std::snprintf(text, sizeof text, "Bodies: %d/%d", awake, budget);
    else
        std::snprintf(text, sizeof text, "Bodies: %d", awake);
    return text;
}

eng::Color BodyBudgetMeter::ColorFor(int awake, int budget) {
    if (budget <= 0) return eng::Color::White();
    if (awake * 4 <= budget * 3) return eng::Color::Green();
    if (awake <= budget) return eng::Color::Yellow();
    return eng::Color::Red();
}

int BodyBudgetMeter::Budget() {
    eng::Engine& e = engine();
    const float step = e.time().fixedDeltaTime();
    const int iterations = e.physics().solverIterations();
    const std::string key = BudgetKey(step, iterations);
    eng::Settings& settings = e.settings();
    if (settings.HasKey(key)) return settings.GetInt(key);
    // Calibrating costs a few tens of milliseconds and its figure differs run to run: only a player's
    // real-time window measures; scripted and headless runs never write it.
    const bool realTime = !e.options().headless && e.options().fixedFrameTime <= 0;
    if (realTime) {
        // One frame of game time may need several steps when the step is shorter than a frame: the
        // steps of one frame together must fit it.
        const float perStep = kFrameSeconds / std::max(1.0f, kFrameSeconds / step);
        const int measured = e.physics().MeasureBodyBudget(step, iterations, perStep);
        if (measured > 0) {
            settings.SetInt(key, measured);
            return measured;
        }
    }
    eng::Ref<SceneBudget> budget = SceneBudget::Of(e);
    return budget ? std::max(0, budget->BodyLimit()) : 0;
}

void BodyBudgetMeter::Start() {
    label_ = gameObject().GetComponent<eng::Text>();
    nextRefresh_ = 0;
}

void BodyBudgetMeter::Update() {
    const double now = engine().time().realtimeSinceStartup();
    if (now < nextRefresh_) return;
    nextRefresh_ = now + refreshSeconds;
    auto* text = label_.get();
    if (!text) return;
    const int awake = engine().physics().awakeBodyCount();
    const int budget = Budget();
    text->text = Text(awake, budget);
    text->color = ColorFor(awake, budget);
}

}  // namespace game
