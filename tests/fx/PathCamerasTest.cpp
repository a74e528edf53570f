// Virtual cameras, dollies and the live camera on real engine frames: the highest priority is shown,
// changes blend over the set time, dollies hold cameras on their paths, look-at targets turn them.

#include <gtest/gtest.h>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/PathCameras.h"

namespace {

using eng::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class PathCamerasTest : public ::testing::Test {
  protected:
    eng::Engine e{eng::EngineOptions{}};
    eng::SceneObject real = e.CreateObject("Camera");
    eng::Ref<eng::LiveCamera> live = real.AddComponent<eng::LiveCamera>();
    eng::Ref<eng::Camera> cam = real.AddComponent<eng::Camera>();
    eng::Ref<eng::VirtualCamera> Virtual(const char* name, Vector3 at, int priority) {
        eng::SceneObject o = e.CreateObject(name);
        o.SetPosition(at);
        auto v = o.AddComponent<eng::VirtualCamera>();
        v->priority = priority;
        return v;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.RunFrame();
    }
};

TEST_F(PathCamerasTest, ShowsTheHighestPriorityAndBlendsWhenItChanges) {
    auto a = Virtual("A", {0, 0, 0}, 10);
    auto b = Virtual("B", {10, 0, 0}, 0);
    b->fieldOfView = 40;
    live->blendTime = 1;
    Frames(1);
    EXPECT_TRUE(live->activeCamera() == a);
    ExpectNear(real.position(), {0, 0, 0});  // the first camera is cut to
    a->priority = 0;
    b->priority = 10;
    Frames(30);  // half-way through a one-second blend at 1/60 s per frame
    EXPECT_TRUE(live->activeCamera() == b);
    EXPECT_TRUE(live->isBlending());
    EXPECT_NEAR(real.position().x, 5, 0.5f);
    EXPECT_NEAR(cam->fieldOfView, 50, 1.5f);
    Frames(40);
    EXPECT_FALSE(live->isBlending());
    ExpectNear(real.position(), {10, 0, 0});
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
    b.gameObject().SetActive(false);  // an inactive camera does not take part
    live->blendTime = 0;
    Frames(1);
    EXPECT_TRUE(live->activeCamera() == a);
    ExpectNear(real.position(), {0, 0, 0});
}

TEST_F(PathCamerasTest, DollyHoldsItsCameraOnThePathAndLookAtTurnsIt) {
    eng::SceneObject track = e.CreateObject("Track");
    auto path = track.AddComponent<eng::SplinePath>();
    path->waypoints = {{0, 5, 0}, {0, 5, 10}, {0, 5, 20}};
    auto v = Virtual("Rider", {}, 10);
    auto dolly = v.gameObject().AddComponent<eng::CameraDolly>();
    dolly->path = path;
    dolly->pathPosition = 1.5f;
    Frames(1);
    ExpectNear(real.position(), {0, 5, 15});
    ExpectNear(real.forward(), {0, 0, 1});  // along the path
    eng::SceneObject target = e.CreateObject("Target");
    target.SetPosition({10, 5, 15});
    v->lookAt = target;
    dolly->pathPosition = 2;
    Frames(1);
    ExpectNear(real.position(), {0, 5, 20});
    ExpectNear(real.forward(), Vector3{10, 0, -5}.Normalized());
    e.Destroy(track);
    Frames(2);  // without a path the camera stays where it was
    ExpectNear(real.position(), {0, 5, 20});
}

}  // namespace
