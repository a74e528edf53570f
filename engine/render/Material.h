#pragma once
// Surface description used by the Renderer; plain data, no GL state (usable headless).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/RenderIds.h"
#include "engine_api/Math.h"

namespace eng::gfx {

/// How a material is lit and blended. Colours are addressed by property name: "_Color" (base colour,
/// its alpha is the opacity of transparent materials), "_AdditiveColor" (added after lighting, for
/// hit flashes), "_EmissionColor" (added light that ignores shadows).
class Material {
  public:
    Color color = Color::White();
    Color additiveColor = Color::Clear();
    Color emissionColor = Color::Clear();
    TextureId texture;           ///< none: plain colour
    Vector2 textureScale{1, 1};  ///< UV tiling
    Vector2 textureOffset{0, 0};
    float glossiness = 0.2f;   ///< 0 = matte, 1 = sharp highlight ("_Glossiness")
    bool transparent = false;  ///< alpha blended, drawn after opaque objects, back to front
    bool unlit = false;        ///< colour x texture only, no lighting or shadows received
    bool castShadows = true;
    bool doubleSided = false;

    /// Sets a named colour; unknown names are kept (GetColor returns them) but do not affect drawing.
    void SetColor(std::string_view name, Color c);
    /// The named colour; white for a name that was never set and is not built in.
    Color GetColor(std::string_view name) const;
    /// True for "_Color", "_AdditiveColor", "_EmissionColor" and names set before.
    bool HasColor(std::string_view name) const;
    /// Sets a named float ("_Glossiness"); other names are kept but do not affect drawing.
    void SetFloat(std::string_view name, float v);
    /// The named float; 0 for an unknown name.
    float GetFloat(std::string_view name) const;

  private:
    std::vector<std::pair<std::string, Color>> otherColors_;
    std::vector<std::pair<std::string, float>> otherFloats_;
};

}  // namespace eng::gfx
