#pragma once
// The toy-block look of the sandbox: the rainbow materials of placed shapes and the surfaces of the
// game scene. Each call builds new materials (textures take a few milliseconds); templates keep them.

#include <vector>

#include "engine_api/Graphics.h"

namespace content {

/// Eight bevelled toy-block materials around the colour wheel, red first.
std::vector<eng::MaterialRef> MakeRainbowMaterials();
/// A toy-block material of one colour.
eng::MaterialRef MakeToyMaterial(const char* name, eng::Color color);
/// Warm wooden planks.
eng::MaterialRef MakeWoodMaterial();
/// Brushed dark metal for turrets and fins.
eng::MaterialRef MakeMetalMaterial(const char* name, eng::Color color);
/// The soft checkered play floor, tiled every `tiles` units of its uv.
eng::MaterialRef MakeFloorMaterial(float tiles);

}  // namespace content
