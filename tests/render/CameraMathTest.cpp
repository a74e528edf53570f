// Camera projections without a GL context.
#include <gtest/gtest.h>

#include "engine/render/CameraMath.h"

namespace eng::gfx {
namespace {

// Every view is 1280 by 720, which is why the tests below expect (640, 360) as the centre; clip
// distances keep the defaults of CameraView.
CameraView Camera(Vector3 pos, Quaternion rot, float fov = 60.0f) {
    CameraView c;
    c.position = pos;
    c.rotation = rot;
    c.fieldOfView = fov;
    c.viewportWidth = 1280;
    c.viewportHeight = 720;
    return c;
}

TEST(CameraMath, CentreOfViewIsCentreOfScreenAndUpIsUp) {
    CameraView c = Camera({0, 1, -10}, Quaternion::Identity());
    Vector3 s = WorldToScreenPoint(c, {0, 1, 0});
    EXPECT_NEAR(s.x, 640.0f, 1e-3f);
    EXPECT_NEAR(s.y, 360.0f, 1e-3f);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    // Above the view axis is higher on screen (smaller y); to the right is larger x.
    EXPECT_LT(WorldToScreenPoint(c, {0, 2, 0}).y, 360.0f);
    EXPECT_GT(WorldToScreenPoint(c, {1, 1, 0}).x, 640.0f);
    // A point at the top edge of the vertical field of view lands on row 0.
    float up = 10.0f * std::tan(30.0f * kDeg2Rad);
    // With a 60 degree field of view the half angle is 30, so at depth 10 the top edge lies 10 *
    // tan(30) = 5.77 above the axis, at world y 6.77.
    EXPECT_NEAR(WorldToScreenPoint(c, {0, 1 + up, 0}).y, 0.0f, 1e-2f);
    // The sign of z tells front from back: this point is 10 units behind a camera at z = -10 that
    // looks along +z.
    EXPECT_LT(WorldToScreenPoint(c, {0, 1, -20}).z, 0.0f) << "behind the camera";
}

TEST(CameraMath, WorldToScreenToRayPassesThroughThePoint) {
    const CameraView cams[] = {
        Camera({0, 5, -10}, Quaternion::Euler(25, 0, 0)),
        Camera({3, 2, 7}, Quaternion::Euler(-10, 200, 15), 45.0f),
        Camera({-50, 30, 20}, Quaternion::Euler(60, 95, 0), 90.0f),
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, 2, 3}, {-4, 0.5f, 8}};
    for (const CameraView& c : cams)
        for (Vector3 p : points) {
            Vector3 s = WorldToScreenPoint(c, p);
            // A point nearer than the near plane, or behind the camera, is not in view, so the
            // round trip is only checked for points past it.
            if (s.z <= c.nearClip) continue;
            Ray ray = ScreenPointToRay(c, {s.x, s.y});
            Vector3 toP = p - ray.origin;
            // The dot product is a distance along the ray only for a unit direction, so a
            // direction that isn't normalised would fail the distance check below.
            float along = Vector3::Dot(toP, ray.direction);
            EXPECT_GT(along, 0.0f);
            // The tolerance grows with distance, since float error in the direction is multiplied
            // by the length travelled.
            EXPECT_NEAR(Vector3::Distance(ray.GetPoint(along), p), 0.0f, 1e-3f * (1 + along));
            Vector3 back = ScreenToWorldPoint(c, s);
            EXPECT_NEAR(Vector3::Distance(back, p), 0.0f, 1e-3f * (1 + s.z));
        }
}

TEST(CameraMath, ProjectionMatrixAgreesWithScreenMapping) {
    CameraView c = Camera({2, 3, -6}, Quaternion::Euler(20, -30, 5), 50.0f);
    Matrix4x4 vp = CameraViewProjectionMatrix(c);
    Vector3 p{1, 0.5f, 2};
    Vector3 ndc = vp.MultiplyPoint(p);
    Vector3 s = WorldToScreenPoint(c, p);
    // Maps -1..1 to pixels: x = 0 gives 640, while y is flipped because screen rows grow
    // downwards, so y = 1 gives row 0.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280, s.x, 1e-2f);
    EXPECT_NEAR((1 - ndc.y) * 0.5f * 720, s.y, 1e-2f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

}  // namespace
}  // namespace eng::gfx
