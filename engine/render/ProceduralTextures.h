#pragma once
// Generated, tileable textures for content built in code. All are deterministic for a given seed.

#include <cstdint>

#include "engine/render/ImageData.h"
#include "engine_api/Math.h"

namespace eng::gfx {

/// Generates RGBA8 images; upload them with Renderer::CreateTexture (mipmapped).
class ProceduralTextures {
  public:
    /// Two-tone checkerboard with softened edges; `cells` squares per side.
    static ImageData SoftChecker(int size = 256, int cells = kCheckerCells, Color a = kCheckerLight,
                                 Color b = kCheckerDark);
    /// The soft checker's default squares per side and tones.
    static constexpr int kCheckerCells = 8;
    static constexpr Color kCheckerLight{0.92f, 0.92f, 0.92f};
    static constexpr Color kCheckerDark{0.78f, 0.78f, 0.80f};
    /// Light toy-block face: bevelled rim darkening towards the edge; white inside so the material
    /// colour tints it.
    static ImageData ToyBlock(int size = 256, float rim = 0.1f);
    /// Wooden planks running along U, with grain and dark seams.
    static ImageData WoodPlanks(int size = 256, int planks = 4, uint32_t seed = 1);
    /// Running-bond bricks with mortar.
    static ImageData Bricks(int size = 256, int rows = 8, uint32_t seed = 2);
    /// Fine grey grain around white, for subtle surface variation.
    static ImageData Grain(int size = 256, float strength = 0.12f, uint32_t seed = 3);
    /// Green grass with darker and lighter patches.
    static ImageData Grass(int size = 256, uint32_t seed = 4);
    /// Brown earth with pebbles.
    static ImageData Ground(int size = 256, uint32_t seed = 5);
    /// Round soft spot (white, alpha falling to zero at the rim) for particles and decals.
    static ImageData SoftDisc(int size = 64);
};

}  // namespace eng::gfx
