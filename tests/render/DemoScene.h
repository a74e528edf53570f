/*
 * Builds a fixed scene in two stages. Constructing it uploads the meshes, textures and materials
 * to a renderer and keeps only their ids; filling a render list then writes the camera, sky,
 * light, fog, instances, decal, line and particles that refer to those ids. The ids come from the
 * renderer passed in, so a filled list has to be drawn by that same renderer. Positions, colours
 * and angles are all constants or follow from loop counters, so equal sizes give equal lists, and
 * one scene can fill many lists.
 */
#pragma once
// A small toy-block playground used by the render tests: floor, stacked blocks, balls, a ramp.

#include <cmath>

#include "engine/render/MeshFactory.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer.h"

namespace eng::gfx::test {

struct DemoScene {
    MeshId box, sphere, floor, wedge, cylinder, capsule, cone;
    MaterialId ground, blocks, balls, plastic;

    explicit DemoScene(Renderer& r) {
        box = r.CreateMesh(MeshFactory::Box());
        sphere = r.CreateMesh(MeshFactory::Sphere(0.5f, 32, 20));
        floor = r.CreateMesh(MeshFactory::Plane(240, 240, 8, 1));
        wedge = r.CreateMesh(MeshFactory::Wedge());
        cylinder = r.CreateMesh(MeshFactory::Cylinder(0.5f, 2.0f, 28));
        capsule = r.CreateMesh(MeshFactory::Capsule(0.5f, 2.0f, 24, 8));
        cone = r.CreateMesh(MeshFactory::Cone(0.5f, 1.0f, 28));
        Material g;
        g.texture = r.CreateTexture(
            ProceduralTextures::SoftChecker(256, 2, {0.86f, 0.90f, 0.80f}, {0.74f, 0.80f, 0.68f}));
        // Spread over the 240-unit floor, 80 repeats make the pattern recur every 3 units; change
        // the plane's size and this together to keep the squares the same size.
        g.textureScale = {80, 80};
        g.castShadows = false;
        g.glossiness = 0.05f;
        ground = r.CreateMaterial(g);
        Material b;
        b.texture = r.CreateTexture(ProceduralTextures::ToyBlock());
        b.glossiness = 0.35f;
        blocks = r.CreateMaterial(b);
        Material s;
        s.texture = r.CreateTexture(ProceduralTextures::Grain(128, 0.06f));
        s.glossiness = 0.7f;
        balls = r.CreateMaterial(s);
        // No texture is set here, so the colour of these shapes comes from the instance tint.
        Material p;
        p.glossiness = 0.5f;
        plastic = r.CreateMaterial(p);
    }

    // Fields of the instance that are not set here keep their defaults.
    static RenderInstance Instance(MeshId m, MaterialId mat, Vector3 pos, Quaternion rot, Vector3 scale,
                                   Color tint) {
        RenderInstance i;
        i.mesh = m;
        i.material = mat;
        i.model = Matrix4x4::TRS(pos, rot, scale);
        i.tint = tint;
        return i;
    }

    /// Fills `list` with the playground seen from a slightly raised camera.
    void Fill(RenderList& list, int width, int height) const {
        // Starts from an empty list, so filling the same list again does not pile up a second copy
        // of the scene.
        list.Clear();
        list.camera.position = {0, 5.5f, -13};
        list.camera.rotation = Quaternion::Euler(18, 0, 0);
        list.camera.fieldOfView = 55;
        list.camera.nearClip = 0.3f;
        list.camera.farClip = 400;
        list.camera.viewportWidth = width;
        list.camera.viewportHeight = height;
        list.sky = SkyKind::Day;
        // The components have a length of about 0.93, hence the normalising; the light travels
        // down, towards -x and away from the camera.
        list.light.direction = Vector3{-0.55f, -0.6f, 0.45f}.Normalized();
        list.fog.enabled = true;
        // The haze is complete at 120, short of the floor's far edge at z = 130, which is 143
        // units from the camera, so that edge does not show as a hard line.
        list.fog.start = 35;
        list.fog.end = 120;
        list.instances.push_back(Instance(floor, ground, {0, 0, 10}, {}, Vector3::One(), Color::White()));
        const Color palette[] = {{0.95f, 0.30f, 0.25f}, {0.25f, 0.55f, 0.95f}, {1.0f, 0.80f, 0.20f},
                                 {0.35f, 0.80f, 0.40f}, {0.95f, 0.55f, 0.20f}, {0.70f, 0.45f, 0.90f}};
        // Runs on through all ten tower blocks (4 + 3 + 2 + 1) and wraps round the six colours, so
        // the seventh block has the first colour again. Each row shifts by 0.51, half the 1.02
        // spacing, to sit over the gaps of the row below. The remainder keeps each yaw within -2
        // to 2 degrees: x = 3, y = 0 gives 21 % 5 - 2 = -1.
        int k = 0;
        // A stepped tower of blocks.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4 - y; ++x)
                list.instances.push_back(Instance(box, blocks, {-4.0f + x * 1.02f + y * 0.51f, 0.5f + y, 2},
                                                  Quaternion::Euler(0, (x * 7 + y * 3) % 5 - 2.0f, 0),
                                                  Vector3::One(), palette[k++ % 6]));
        // A row of scattered blocks and a big one.
        for (int i = 0; i < 6; ++i)
            list.instances.push_back(Instance(box, blocks, {-1.0f + i * 1.6f, 0.5f, 6.0f + (i % 2) * 1.5f},
                                              Quaternion::Euler(0, i * 23.0f, 0), Vector3::One(),
                                              palette[(i + 2) % 6]));
        // Scaled to 2 units, the block needs its centre at y = 1 to stand on the floor, and its
        // top is then at y = 2.
        list.instances.push_back(
            Instance(box, blocks, {5, 1, 3}, Quaternion::Euler(0, 30, 0), {2, 2, 2}, palette[1]));
        // The sphere mesh has radius 0.5, so a scale of 1.2 gives 0.6, the same as the centre
        // height, and the ball just touches the floor.
        list.instances.push_back(Instance(sphere, balls, {2, 0.6f, 0}, {}, {1.2f, 1.2f, 1.2f}, palette[0]));
        list.instances.push_back(
            Instance(sphere, balls, {-1.2f, 0.4f, -1}, {}, {0.8f, 0.8f, 0.8f}, palette[2]));
        // Rests on the big block: its top at 2 plus the radius 0.5 gives 2.5, so moving or
        // resizing that block means moving this ball.
        list.instances.push_back(Instance(sphere, balls, {5, 2.5f, 3}, {}, Vector3::One(), palette[3]));
        list.instances.push_back(
            Instance(wedge, blocks, {-0.8f, 0.5f, 2}, Quaternion::Euler(0, 90, 0), {1, 1, 2}, palette[4]));
        list.instances.push_back(Instance(cylinder, plastic, {8, 1, 8}, {}, {1, 1, 1}, palette[5]));
        list.instances.push_back(
            Instance(capsule, plastic, {-7, 1, 7}, Quaternion::Euler(0, 0, 20), {1, 1, 1}, palette[3]));
        list.instances.push_back(Instance(cone, plastic, {3.5f, 0.5f, -2}, {}, {1, 1, 1}, palette[2]));
        // Lies on the floor at the x and z around which the smoke and sparks below are placed.
        Decal d;
        d.position = {0.5f, 0, -2.5f};
        d.size = 1.8f;
        list.decals.push_back(d);
        LineStrip line;
        line.points = {{-3, 0.05f, -4}, {-1, 1.5f, -3}, {1, 2.0f, -3}, {3, 1.2f, -4}};
        line.width = 0.08f;
        line.color = {1, 0.95f, 0.3f, 1};
        list.lines.push_back(line);
        // Each pass adds two particles from one variable. The list receives the smoke puff before
        // the fields are overwritten for the spark, which keeps the puff's rotation because that
        // is not set again.
        for (int i = 0; i < 12; ++i) {
            BillboardParticle p;
            // A rising grey smoke puff with a few glowing sparks.
            p.position = {0.5f + 0.1f * std::sin(i * 1.7f), 0.3f + 0.22f * i,
                          -2.5f + 0.1f * std::cos(i * 2.3f)};
            p.size = 0.4f + 0.08f * i;
            p.rotation = i * 40.0f;
            // Alpha falls from 0.5 to 0.115 at i = 11. It would drop below zero from i = 15, so a
            // longer loop needs a smaller step.
            p.color = {0.55f, 0.55f, 0.58f, 0.5f - 0.035f * i};
            p.additive = false;
            list.particles.push_back(p);
            p.position = {0.5f + 0.3f * std::sin(i * 2.9f), 0.2f + 0.12f * i,
                          -2.5f + 0.3f * std::cos(i * 1.1f)};
            p.size = 0.12f;
            p.color = {1.0f, 0.6f, 0.2f, 1.0f};
            p.additive = true;
            list.particles.push_back(p);
        }
    }
};

}  // namespace eng::gfx::test
