#include "content/game/FarGround.h"

#include <cmath>

#include "content/core/CoreMaterials.h"
#include "engine_api/Graphics.h"

namespace content {

namespace {
/// Edge length of the far ground; the haze is complete long before its edge.
constexpr float kFarGroundSize = 4000;
/// How far under the floor's top it lies: hidden inside the floor slab, flush enough beyond it.
constexpr float kFarGroundDrop = 0.04f;
/// The plane primitive's edge length before scaling.
constexpr float kPlaneMeshSize = 10;
}  // namespace

void BuildFarGround(eng::Engine& e, float tileSize) {
    BuildFarGround(e, tileSize, {});
}

void BuildFarGround(eng::Engine& e, float tileSize, eng::SceneObject parent, eng::MaterialRef material) {
    // Whole tiles between the two edges keep the checker continuous across the floor's edge.
    float tiles = std::round(kFarGroundSize / tileSize);
    eng::SceneObject ground = parent.isTemplate() ? e.CreateTemplateChild("FarGround", parent)
                                                  : e.CreateObject("FarGround", parent);
    ground.SetLocalPosition({0, -kFarGroundDrop, 0});
    ground.SetLocalScale({kFarGroundSize / kPlaneMeshSize, 1, kFarGroundSize / kPlaneMeshSize});
    auto r = ground.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(eng::PrimitiveType::Plane);
    if (material) {
        auto own = std::make_shared<eng::Material>(*material);
        own->textureScale = {tiles, tiles};
        r->sharedMaterial = own;
    } else {
        r->sharedMaterial = MakeFloorMaterial(tiles);
    }
    r->castShadows = false;
}

}  // namespace content
