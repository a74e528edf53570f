/*
 * Rebuilds a render list from the live scene on each call and keeps nothing between calls. The
 * list is emptied first, because the helpers then append lights, instances, lines and decals to
 * it. The look decides sky, ambient, fog and the fallback light, while the scene's own camera and
 * directional light override parts of that. Mesh and material handles come from the resource cache
 * as renderers are visited.
 */
#include "engine/render/glue/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/render/glue/CameraViewOf.h"
#include "engine/render/glue/ComponentScan.h"
#include "engine/render/glue/DecalSystem.h"
#include "engine/render/glue/GpuResourceCache.h"
#include "engine_api/Engine.h"

namespace eng {

Ref<Camera> SceneCollector::FindMainCamera(const Engine& engine) {
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    ForEachActiveComponent<Camera>(engine, [&](Camera& c) {
        // The first active camera met is remembered as the fallback for a scene without a tagged
        // one.
        if (!any) any = &c;
        // The comparison is strict, so of equally deep tagged cameras the first one visited wins:
        // depths 0, 2, 2 select the second camera.
        if (c.gameObject().CompareTag("MainCamera") && (!tagged || c.depth > tagged->depth)) tagged = &c;
    });
    return Ref<Camera>(tagged ? tagged : any);
}

namespace {

void CollectCamera(const SceneLook& look, const Camera* camera, int width, int height,
                   gfx::RenderList& list) {
    if (camera) {
        list.camera = CameraViewOf(*camera, width, height);
    } else {
        // Without a camera the view is fixed, but the viewport size must still be filled in from
        // the caller.
        list.camera = gfx::CameraView{};
        list.camera.position = {0, 1, -10};
        list.camera.viewportWidth = width;
        list.camera.viewportHeight = height;
    }
    list.sky = look.sky == SkyKind::Night ? gfx::SkyKind::Night : gfx::SkyKind::Day;
    // A solid background replaces only the sky of the list. Light, ambient and fog still follow
    // the look, so a night scene with a plain background stays lit as night. Alpha is forced to 1
    // whatever the camera's colour holds.
    if (camera && camera->clearFlags == CameraClear::SolidColor) {
        list.sky = gfx::SkyKind::Color;
        Color b = camera->backgroundColor;
        list.clearColor = {b.r, b.g, b.b, 1};
    }
}

void CollectLight(const Engine& engine, const SceneLook& look, gfx::RenderList& list) {
    const Light* sun = nullptr;
    ForEachActiveComponent<Light>(engine, [&](Light& l) {
        // The list has room for one directional light, so the first one visited is used and later
        // ones have no effect.
        if (!sun && l.type == LightType::Directional) sun = &l;
    });
    // Flashes light their surroundings strongly at night; by day the sun drowns most of it.
    const float pointScale = look.sky == SkyKind::Night ? 1.0f : 0.35f;
    ForEachActiveComponent<Light>(engine, [&](Light& l) {
        // Lights that could add nothing are dropped before an entry is appended. A kept light of
        // intensity 2 enters the list as 2 by night and as 0.7 by day.
        if (l.type != LightType::Point || l.intensity <= 0 || l.range <= 0) return;
        gfx::PointLight& p = list.pointLights.emplace_back();
        p.position = l.gameObject().position();
        p.color = l.color;
        p.intensity = l.intensity * pointScale;
        p.range = l.range;
    });
    // The default light is written first because the scene's sun overrides only some fields; the
    // shadow strength, for one, stays at the default in both branches below.
    list.light = DefaultLight(look.sky);
    if (!sun) return;
    if (look.sky == SkyKind::Night) {
        // Under the night sky the scene's sun stands in for the moon: the moon's direction and cool
        // dim colour, as bright relative to its default as the scene's light is to a plain one.
        list.light.intensity *= sun->intensity;
        // Direction and colour are left as the moon's. With the default night intensity of 0.42, a
        // scene light of intensity 1.5 gives 0.63.
        list.light.shadows = sun->shadows;
        return;
    }
    list.light.direction = sun->gameObject().forward().Normalized();
    list.light.color = sun->color;
    // The stand-in sun's 0.9 is what a light of intensity 1 means here.
    list.light.intensity = 0.9f * sun->intensity;
    list.light.shadows = sun->shadows;
}

void CollectRenderers(const Engine& engine, GpuResourceCache& cache, gfx::RenderList& list) {
    ForEachActiveComponent<MeshRenderer>(engine, [&](MeshRenderer& r) {
        if (!r.mesh) return;
        gfx::MeshId mesh = cache.MeshFor(r.mesh);
        // Both mesh checks come before the append, so a renderer that cannot be drawn leaves no
        // half-filled instance in the list.
        if (!mesh.Valid()) return;
        gfx::RenderInstance& i = list.instances.emplace_back();
        i.mesh = mesh;
        i.material = cache.MaterialFor(r.sharedMaterial, r.castShadows);
        i.model = r.gameObject().localToWorldMatrix();
        i.tint = r.tint;
        i.additive = r.additive;
    });
}

void CollectLinesAndDecals(const Engine& engine, gfx::RenderList& list) {
    ForEachActiveComponent<LineRenderer>(engine, [&](LineRenderer& l) {
        // One point makes no segment, so a strip needs at least two.
        if (l.positions.size() < 2) return;
        gfx::LineStrip& s = list.lines.emplace_back();
        s.points = l.positions;
        s.width = l.width;
        s.color = l.color;
    });
    // Decal projectors are projected onto their surfaces by the decal system.
    if (const DecalSystem* decals = EngineAccess::FindSystem<DecalSystem>(engine))
        decals->AppendTriangles(engine, list.projectedDecals);
}

}  // namespace

void SceneCollector::Collect(Engine& engine, GpuResourceCache& cache, const SceneLook& look,
                             const Camera* camera, int width, int height, gfx::RenderList& list) {
    list.Clear();
    CollectCamera(look, camera, width, height, list);
    CollectLight(engine, look, list);
    list.ambient = AmbientFor(look);
    list.fog = FogFor(look.sky);
    list.time = static_cast<float>(engine.time().unscaledTime());
    CollectRenderers(engine, cache, list);
    CollectLinesAndDecals(engine, list);
}

}  // namespace eng
