#pragma once
// Quality settings of the Renderer (a graphics preset chooses them) and per-frame statistics.

namespace eng::gfx {

/// Quality knobs; Renderer::SetSettings clamps them to supported values.
struct RenderSettings {
    float renderScale = 1.0f;     ///< 0.25..2, scene resolution relative to the drawable
    int msaaSamples = 0;          ///< 0 (off), 2, 4 or 8; always off on a software rasteriser
    int shadowResolution = 2048;  ///< 0 = shadows off, else 512..4096
    bool softShadows = true;      ///< four filtered shadow taps instead of one
    bool fog = true;              ///< allow fog when the render list asks for it
    bool softParticles = true;    ///< particles fade where they meet geometry (one depth copy a frame)
};

/// Counters of the last rendered frame.
struct RenderStats {
    int drawCalls = 0;        ///< every glDraw* call of the frame, all passes
    int shadowDrawCalls = 0;  ///< of which in the shadow pass
    int shadowCasters = 0;    ///< instances drawn into the shadow map (0 when it was kept)
    int batches = 0;          ///< mesh+material groups in the main pass
    int instances = 0;        ///< instances drawn in the main pass
    long long triangles = 0;  ///< triangles submitted in the main pass
    int pointLights = 0;      ///< point lights that lit the frame (at most kMaxPointLights)
};

}  // namespace eng::gfx
