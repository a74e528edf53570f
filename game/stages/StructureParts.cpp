/*
 * Sets up newly created structures and keeps the shared `createCube::materialCounter` in step with
 * their parts. `Structure` and `StructureDemolition` add their direct children at start, while a
 * `StructurePiece` takes one off when it is destroyed. A bridge container only releases its
 * children.
 */
#include "game/stages/StructureParts.h"

#include <string>
#include <vector>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"
#include "game/core/createCube.h"

namespace game {

void Structure::Start() {
    eng::SceneObject self = gameObject();
    createCube::materialCounter += self.childCount();
    std::vector<eng::SceneObject> blocks;
    // Handles are collected before detaching, because the emptied container no longer lists the
    // blocks; detaching comes before Destroy so that they outlive it.
    for (int i = 0; i < self.childCount(); ++i) blocks.push_back(self.GetChild(i));
    self.DetachChildren();
    engine().Destroy(self);
    // The blocks rest until something touches them, so tall and overhanging shapes stand as built.
    for (eng::SceneObject b : blocks)
        if (auto body = b.GetComponent<eng::Rigidbody>()) body->Sleep();
}

void BridgeController::Start() {
    eng::SceneObject self = gameObject();
    self.DetachChildren();
    engine().Destroy(self);
}

void StructureDemolition::Start() {
    createCube::materialCounter += gameObject().childCount();
}

void StructureCount::Awake() {
    eng::SceneObject label = engine().FindWithTag("StructureCount");
    eng::Text* text = label.GetComponent<eng::Text>().get();
    if (!text) return;
    // With `structureCount` 0 and 12 direct children, the label reads "COUNT : 12".
    int n = structureCount != 0 ? structureCount : gameObject().childCount();
    text->text = "COUNT : " + std::to_string(n);
}

void StructurePiece::OnDestroy() {
    --createCube::materialCounter;
}

}  // namespace game
