#include "content/game/GameScene.h"

#include "content/camera_ui/CameraUiContent.h"
#include "content/destruction/DestructionContent.h"
#include "content/game/GameSceneContext.h"
#include "content/storage/StorageContent.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"

namespace content {

void RegisterGameTemplates(eng::Engine&) {}

void BuildGameScene(eng::Engine& e) {
    GameSceneContext scene;

    eng::SceneObject floor = eng::CreatePrimitive(
        e, eng::PrimitiveType::Cube, eng::MakeMaterial("Floor", {0.55f, 0.72f, 0.5f, 1}), "Floor");
    floor.SetTag("Floor");
    floor.SetLocalScale({200, 1, 200});
    floor.SetPosition({0, -0.5f, 0});

    eng::SceneObject sun = e.CreateObject("Sun");
    sun.SetRotation(eng::Quaternion::Euler(50, -30, 0));
    sun.AddComponent<eng::Light>();

    scene.cameraRig = e.CreateObject("CameraRig");
    scene.cameraRig.SetTag("Camera");
    scene.cameraRig.SetPosition({0, 8, -16});
    scene.cameraRig.SetRotation(eng::Quaternion::Euler(20, 0, 0));
    scene.mainCamera = e.CreateObject("Main Camera", scene.cameraRig);
    scene.mainCamera.SetTag("MainCamera");
    scene.mainCamera.AddComponent<eng::Camera>();

    // A handful of boxes that fall and settle.
    auto crate = eng::MakeMaterial("Crate", {0.9f, 0.55f, 0.2f, 1});
    for (int i = 0; i < 6; ++i) {
        eng::SceneObject box = eng::CreatePrimitive(e, eng::PrimitiveType::Cube, crate, "Box");
        box.SetPosition({static_cast<float>(i % 3) * 1.5f - 1.5f, 2.0f + static_cast<float>(i), 0});
        box.AddComponent<eng::Rigidbody>();
    }

    scene.canvas = e.CreateObject("Canvas");
    scene.canvas.AddComponent<eng::RectTransform>()->Stretch();
    scene.canvas.AddComponent<eng::Canvas>();

    BuildCameraUiScene(e, scene);
    BuildDestructionScene(e, scene);
    BuildStorageScene(e, scene);
}

}  // namespace content
