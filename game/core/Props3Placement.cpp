/*
 * Places a prop of the third list where the pointer ray meets the scene. Step filters the press,
 * PointerHit leaves the chosen hit in the controller's own hit field, and Place picks the template
 * by propsNum, asks the budget and creates the copy. Place reports what it made through its
 * result, from which Step chooses the sound. The name number and object count are passed by
 * reference, so the controller's static counters change directly.
 */
#include "game/core/Props3Placement.h"

#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "game/camera_ui/BGM.h"
#include "game/core/SceneBudget.h"
#include "game/core/createCube.h"

namespace game {
namespace {

eng::Ref<eng::Camera> MainCamera(eng::Engine& engine) {
    if (eng::Ref<eng::Camera> camera = engine.graphics().mainCamera()) return camera;
    return engine.FindWithTag("MainCamera").GetComponent<eng::Camera>();
}

bool Live(const eng::RaycastHit& hit) {
    eng::SceneObject object = hit.gameObject();
    return object && !object.isDestroying() && object.activeInHierarchy();
}

// The nearest live hit of the pointer ray; false when there is none.
bool PointerHit(eng::Engine& engine, eng::RaycastHit& hit) {
    hit = {};
    eng::Ref<eng::Camera> camera = MainCamera(engine);
    if (!camera) return false;
    eng::Ray ray = camera->ScreenPointToRay(engine.input().mousePosition());
    if (!engine.physics().Raycast(ray, hit)) {
        hit = {};
        return false;
    }
    // A nearest hit on an object that is inactive or being destroyed must not block the press, so
    // the ray's other hits are searched too.
    if (Live(hit)) return true;
    for (const eng::RaycastHit& h : engine.physics().RaycastAll(ray))
        if (Live(h)) {
            hit = h;
            return true;
        }
    hit = {};
    return false;
}

}  // namespace

// Off a block, x and z round to whole units and y rounds before half a cube is added: size 2 at
// (2.3, 0.1, -1.2) gives (2, 1, -1). On a block the new one goes one size beyond the face hit.
// Axes are tried in the order x, y, z, so near an edge the earlier axis wins, and a point that
// matches no face gives the block's own position.
eng::Vector3 Props3Placement::BlockPosition(const eng::RaycastHit& hit, float cubeSize) {
    const eng::Vector3 p = hit.point;
    if (!hit.gameObject().CompareTag("Craft")) {
        return {eng::Mathf::Round(p.x), eng::Mathf::Round(p.y) + cubeSize / 2, eng::Mathf::Round(p.z)};
    }
    const eng::Vector3 base = hit.transform().position();
    const eng::Vector3 face = hit.gameObject().position();
    const float half = cubeSize / 2 - cubeSize * kFaceTolerance;
    eng::Vector3 out = base;
    if (p.x >= face.x + half) {
        out.x = base.x + cubeSize;
    } else if (p.x <= face.x - half) {
        out.x = base.x - cubeSize;
    } else if (p.y >= face.y + half) {
        out.y = base.y + cubeSize;
    } else if (p.y <= face.y - half) {
        out.y = base.y - cubeSize;
    } else if (p.z >= face.z + half) {
        out.z = base.z + cubeSize;
    } else if (p.z <= face.z - half) {
        out.z = base.z - cubeSize;
    }
    return out;
}

Props3Placement::Placed Props3Placement::Place(eng::Engine& engine, const eng::RaycastHit& hit,
                                               const std::vector<eng::SceneObject>& templates, int propsNum,
                                               float cubeSize, int& nameNum, int& materialCounter) {
    if (propsNum < 0 || propsNum >= static_cast<int>(templates.size())) return Placed::Nothing;
    eng::SceneObject templ = templates[static_cast<size_t>(propsNum)];
    if (!templ) return Placed::Nothing;
    // A copy that would pass the scene's budget places nothing (the read-out says why).
    if (!SceneBudget::CanPlace(engine, templ)) return Placed::Nothing;
    if (templ.CompareTag("Craft")) {
        eng::Vector3 position = BlockPosition(hit, cubeSize);
        eng::SceneObject block = engine.Instantiate(templ);
        block.SetPosition(position);
        // Only blocks advance the name number and the object count; bombs and explosives leave
        // both as they were.
        ++nameNum;
        block.SetName(block.name() + std::to_string(nameNum));
        ++materialCounter;
        return Placed::Block;
    }
    if (templ.CompareTag("BombC")) {
        engine.Instantiate(templ).SetPosition(hit.point);
        return Placed::Bomb;
    }
    if (propsNum == kExplosiveProp) {
        engine.Instantiate(templ).SetPosition(hit.point);
        return Placed::Explosive;
    }
    return Placed::Nothing;
}

void Props3Placement::Step(createCube& controller) {
    eng::Engine& engine = controller.engine();
    if (!engine.input().GetMouseButtonDown(0) || controller.IsPointerOverUIObject()) return;
    if (!PointerHit(engine, controller.hit) || controller.hit.gameObject().CompareTag("DeletePlane")) return;
    Placed placed = Place(engine, controller.hit, controller.propsPref3, controller.propsNum,
                          controller.cubeSize, createCube::nameNum, createCube::materialCounter);
    BGM* bgm = controller.bgm.get();
    // Placement is already done here, so a missing BGM costs only the sound.
    if (!bgm) return;
    if (placed == Placed::Block) bgm->PlaySeCreate();
    if (placed == Placed::Explosive) bgm->PlaySeMissile();
}

}  // namespace game
