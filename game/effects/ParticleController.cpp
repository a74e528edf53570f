/*
 * Start emits one particle per grid cell, edits a copy of the list and writes it back once, so
 * nothing here holds the grid in place afterwards.
 */
#include "game/effects/ParticleController.h"

#include <vector>

#include "engine_api/Engine.h"
#include "engine_api/ParticleSystem.h"

namespace game {

void ParticleController::Start() {
    auto ps = gameObject().GetComponent<eng::ParticleSystem>();
    if (!ps || width <= 0 || height <= 0) return;
    ps->Emit(width * height);
    std::vector<eng::Particle> particles = ps->particles();
    eng::SceneObject self = gameObject();
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            // Cells are numbered row by row: with a width of 3, row 2 and column 1 is particle 7.
            size_t i = static_cast<size_t>(row * width + column);
            // Covers a system that holds fewer particles than were asked for; the remaining cells
            // stay empty.
            if (i >= particles.size()) break;
            eng::Particle& p = particles[i];
            p.position = self.TransformPoint({static_cast<float>(column), static_cast<float>(row), 0});
            p.velocity = {0, 0, 0};
            p.startSize = 2;
            p.rotation = engine().random().Range(0.0f, 360.0f);
        }
    ps->SetParticles(std::move(particles));
}

}  // namespace game
