// The sky is drawn only above the rows a large solid floor hides: which meshes count as solid, and
// that the picture is the same as with the sky drawn over the whole screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "GlFixture.h"
#include "engine/render/CameraMath.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gfx/ScreenCover.h"

namespace eng::gfx::test {
namespace {

BoxFill FillOf(const MeshData& mesh, glm::vec3& front) {
    std::vector<glm::vec3> p;
    for (const Vector3& v : mesh.positions) p.emplace_back(v.x, v.y, v.z);
    Vector3 lo, hi;
    mesh.GetBounds(lo, hi);
    return ClassifyBoxFill(p.data(), mesh.indices.data(), mesh.indices.size(), {lo.x, lo.y, lo.z},
                           {hi.x, hi.y, hi.z}, front);
}

TEST(SkyCoverTest, OnlyMeshesThatFillTheirBoundsHideWhatLiesBehindThem) {
    glm::vec3 front(0);
    EXPECT_EQ(FillOf(MeshFactory::Box(), front), BoxFill::Closed);
    EXPECT_EQ(FillOf(MeshFactory::Plane(10, 10, 3, 1), front), BoxFill::FlatFront);
    EXPECT_EQ(front, glm::vec3(0, 1, 0)) << "the plane faces up";
    EXPECT_EQ(FillOf(MeshFactory::Cylinder(), front), BoxFill::None);
    EXPECT_EQ(FillOf(MeshFactory::Wedge(), front), BoxFill::None);
}

class SkyCoverRenderTest : public GlFixture {};

TEST_F(SkyCoverRenderTest, TheSkyShowsWhereverNoFloorHidesIt) {
    // The same views drawn with one floor (the sky drawn only above what it hides) and with a second,
    // hidden copy of it in the same batch (the sky drawn over the whole screen): the same picture.
    MeshId plane = renderer->CreateMesh(MeshFactory::Plane(400, 400, 1, 1));
    MeshId box = renderer->CreateMesh(MeshFactory::Box());
    Material g;
    g.castShadows = false;
    g.color = {0.5f, 0.7f, 0.4f, 1};
    MaterialId ground = renderer->CreateMaterial(g);
    struct View {
        const char* what;
        Vector3 position;
        Vector3 euler;
        bool slab;
        bool hides;  // some rows are hidden, so the sky is cut
    };
    const View views[] = {
        {"the floor's far edge below the horizon", {0, 30, -55}, {30, 0, 0}, false, true},
        {"rolled, the edge slanted", {0, 30, -55}, {25, 10, 20}, false, true},
        {"from under the floor, which hides nothing from there", {0, -5, 0}, {-30, 0, 0}, false, false},
        {"a slab seen from above", {20, 12, -60}, {10, 30, 0}, true, true},
        {"looking down at the slab", {0, 40, 0}, {89, 0, 0}, true, true},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.what);
        RenderList list;
        list.sky = SkyKind::Day;
        list.fog.enabled = true;
        list.camera.position = v.position;
        list.camera.rotation = Quaternion::Euler(v.euler.x, v.euler.y, v.euler.z);
        list.camera.farClip = 500;
        list.camera.viewportWidth = kWidth;
        list.camera.viewportHeight = kHeight;
        MeshId mesh = v.slab ? box : plane;
        Vector3 scale = v.slab ? Vector3{200, 1, 200} : Vector3::One();
        list.instances.push_back({mesh, ground,
                                  Matrix4x4::TRS({0, v.slab ? -0.5f : 0, 0}, Quaternion::Identity(), scale),
                                  Color::White(), Color::Clear()});
        renderer->Render(list);
        ImageData cut = Screenshot::Capture(kWidth, kHeight);
        list.instances.push_back(list.instances.back());
        list.instances.back().model.m[3][1] -= 50.0f;  // out of sight under the first
        renderer->Render(list);
        ImageData whole = Screenshot::Capture(kWidth, kHeight);
        ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
        EXPECT_TRUE(cut.pixels == whole.pixels);
        glm::mat4 viewProj;
        const Matrix4x4 vp = CameraViewProjectionMatrix(list.camera);
        std::memcpy(&viewProj[0][0], &vp.m[0][0], sizeof(viewProj));
        glm::mat4 model;
        std::memcpy(&model[0][0], &list.instances.front().model.m[0][0], sizeof(model));
        glm::vec3 front(0, 1, 0), lo = v.slab ? glm::vec3(-0.5f) : glm::vec3(-200, 0, -200),
                                  hi = v.slab ? glm::vec3(0.5f) : glm::vec3(200, 0, 200);
        int rows =
            CoveredBottomRows(viewProj, {v.position.x, v.position.y, v.position.z}, model,
                              v.slab ? BoxFill::Closed : BoxFill::FlatFront, front, lo, hi, kWidth, kHeight);
        EXPECT_EQ(rows > 0, v.hides) << rows << " rows hidden";
    }
}

}  // namespace
}  // namespace eng::gfx::test
