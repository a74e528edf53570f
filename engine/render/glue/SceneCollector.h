#pragma once
// Turns the engine's scene into the renderer's per-frame list: camera, sky, light, ambient, fog,
// mesh instances, lines and decals.

#include "engine/render/RenderList.h"
#include "engine/render/glue/SceneLook.h"
#include "engine_api/Graphics.h"

namespace eng {

class GpuResourceCache;

class SceneCollector {
  public:
    /// The camera that draws the screen: the enabled camera on an active object tagged "MainCamera"
    /// with the highest depth, else the first enabled camera; none when there is no camera.
    static Ref<Camera> FindMainCamera(const Engine& engine);

    /// Refills `list` for a `width` x `height` viewport seen through `camera` (a default view when
    /// null). Resources are taken from `cache`; renderers whose mesh cannot be uploaded are skipped.
    static void Collect(Engine& engine, GpuResourceCache& cache, const SceneLook& look, const Camera* camera,
                        int width, int height, gfx::RenderList& list);
};

}  // namespace eng
