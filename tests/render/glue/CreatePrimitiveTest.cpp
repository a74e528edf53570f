// Primitive scene objects: name, shared mesh, renderer material and the collider that fits.

#include "engine_api/Physics.h"
#include "render/glue/GlueFixture.h"

namespace gluetest {
namespace {

// Builds every primitive type in the table on one headless engine and checks the returned object's
// name, mesh, default white material and collider against its row. The plane's box dimensions and
// the optional material and name arguments are checked separately afterwards.
TEST_F(HeadlessGraphics, CreatePrimitiveGivesNamedObjectsWithFittingColliders) {
    using T = eng::PrimitiveType;
    struct Case {
        T type;
        const char* name;
        const char* collider;
    };
    const Case cases[] = {{T::Cube, "Cube", "box"},
                          {T::Sphere, "Sphere", "sphere"},
                          {T::Cylinder, "Cylinder", "capsule"},
                          {T::Capsule, "Capsule", "capsule"},
                          {T::Cone, "Cone", "hull"},
                          {T::Wedge, "Wedge", "hull"},
                          {T::Plane, "Plane", "box"},
                          {T::Quad, "Quad", "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject o = eng::CreatePrimitive(engine, c.type);
        EXPECT_EQ(o.name(), c.name);
        auto r = o.GetComponent<eng::MeshRenderer>();
        // A failed assertion here leaves the whole test, so later rows go unchecked; it guards the
        // dereferences of r below.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->mesh, graphics().Primitive(c.type));
        ASSERT_NE(r->sharedMaterial, nullptr);
        EXPECT_EQ(r->sharedMaterial->color, eng::Color::White());
        // The first collider found decides the label, so an object with both a box and a sphere
        // would read as "box"; "none" means all four lookups came back empty.
        const char* got = o.GetComponent<eng::BoxCollider>()       ? "box"
                          : o.GetComponent<eng::SphereCollider>()  ? "sphere"
                          : o.GetComponent<eng::CapsuleCollider>() ? "capsule"
                          : o.GetComponent<eng::MeshCollider>()    ? "hull"
                                                                   : "none";
        EXPECT_STREQ(got, c.collider);
        if (auto hull = o.GetComponent<eng::MeshCollider>()) {
            EXPECT_TRUE(hull->convex());
            // One hull vertex per mesh position: points are neither merged nor dropped.
            EXPECT_EQ(hull->vertices().size(), r->mesh->positions.size());
        }
    }
    auto plane = eng::CreatePrimitive(engine, T::Plane).GetComponent<eng::BoxCollider>();
    EXPECT_EQ(plane->size(), (eng::Vector3{10, 0.01f, 10}));
    // With a thickness of 0.01, half is 0.005, so the centre must sit near y = -0.005 to bring the
    // top to 0.
    EXPECT_NEAR(plane->center().y + plane->size().y / 2, 0, 1e-6f) << "top face in the plane";

    auto red = eng::MakeMaterial("Red", eng::Color::Red());
    // Explicit arguments must replace the defaults checked above, the white material and the name
    // "Cube".
    eng::SceneObject named = eng::CreatePrimitive(engine, T::Cube, red, "Crate");
    EXPECT_EQ(named.name(), "Crate");
    EXPECT_EQ(named.GetComponent<eng::MeshRenderer>()->sharedMaterial, red);
}

}  // namespace
}  // namespace gluetest
