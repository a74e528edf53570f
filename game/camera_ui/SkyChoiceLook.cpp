/*
 * Recolours both sky buttons each frame from the stored choice. Start keeps the images' original
 * colours, because Mark overwrites them and dimming an already dimmed colour would drift further
 * every frame.
 */
#include "game/camera_ui/SkyChoiceLook.h"

#include "engine_api/Engine.h"
#include "engine_api/Settings.h"

namespace game {

namespace {
constexpr float kRing = 3;
constexpr eng::Color kRingColor{1, 1, 1, 0.95f};

/// The colour at a third of its strength, a little see-through: clearly "not chosen".
eng::Color Dimmed(eng::Color c) {
    // Opaque white becomes (0.53, 0.53, 0.55, 0.8); the added amounts keep black from staying
    // fully black.
    return {c.r * 0.45f + 0.08f, c.g * 0.45f + 0.08f, c.b * 0.45f + 0.1f, c.a * 0.8f};
}

void Mark(eng::Image& image, eng::Color base, bool chosen) {
    image.color = chosen ? base : Dimmed(base);
    image.outlineWidth = chosen ? kRing : 0;
    image.outlineColor = kRingColor;
}
}  // namespace

void SkyChoiceLook::Start() {
    if (dayImage) dayColor_ = dayImage->color;
    if (nightImage) nightColor_ = nightImage->color;
}

void SkyChoiceLook::Update() {
    int sky = engine().settings().GetInt("SKYBOX", 0);
    if (auto* d = dayImage.get()) Mark(*d, dayColor_, sky == 0);
    if (auto* n = nightImage.get()) Mark(*n, nightColor_, sky == 1);
}

}  // namespace game
