#pragma once
// Builds prop templates from primitive parts: a root with one rigid body whose colliders are its
// parts, or a holder of loose pieces that each carry a body of their own. Materials are shared per
// colour and texture so that equal parts draw as one batch.

#include <map>
#include <string>
#include <tuple>

#include "engine_api/Graphics.h"
#include "engine_api/Math.h"
#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
}

namespace content {

/// One drawn part of a prop, in the prop's own space (y up, origin on the ground under it).
struct Shape {
    Shape(eng::PrimitiveType type_, eng::Color color_, eng::Vector3 position_, eng::Vector3 scale_,
          eng::Vector3 euler_ = {}, bool solid_ = true, const char* texture_ = nullptr, bool glow_ = false)
        : type(type_),
          color(color_),
          position(position_),
          scale(scale_),
          euler(euler_),
          solid(solid_),
          texture(texture_),
          glow(glow_) {}
    eng::PrimitiveType type = eng::PrimitiveType::Cube;
    eng::Color color = eng::Color::White();
    eng::Vector3 position;
    /// Full size along each axis (the cylinder and capsule too: their height is scale.y).
    eng::Vector3 scale{1, 1, 1};
    eng::Vector3 euler;
    /// Takes part in collisions (small details such as eyes do not).
    bool solid = true;
    /// A generated texture by name ("Wood", "Bricks", ...), or none.
    const char* texture = nullptr;
    /// Drawn without lighting (lamps, screens, glowing gems).
    bool glow = false;
};

/// A drawn part without a collider: trim, windows, eyes and other small details.
inline Shape Detail(eng::PrimitiveType type, eng::Color color, eng::Vector3 position, eng::Vector3 scale,
                    eng::Vector3 euler = {}) {
    return {type, color, position, scale, euler, false};
}

/// A part drawn without lighting (lamps, lights, screens, glowing gems); without a collider unless
/// `solid`.
inline Shape Glowing(eng::PrimitiveType type, eng::Color color, eng::Vector3 position, eng::Vector3 scale,
                     eng::Vector3 euler = {}, bool solid = false) {
    return {type, color, position, scale, euler, solid, nullptr, true};
}

class PropBuilder {
  public:
    explicit PropBuilder(eng::Engine& engine) : e_(engine) {}

    /// A shared material of this colour and texture.
    eng::MaterialRef Material(eng::Color color, const char* texture = nullptr, bool glow = false);

    /// A new template `name` with a rigid body of `mass`; `tag` goes on the root and every part.
    eng::SceneObject Begin(const std::string& name, float mass, const std::string& tag = "");
    /// A new template `name` without a body: a holder of loose pieces (see Piece).
    eng::SceneObject BeginLoose(const std::string& name);
    /// Adds a part under `parent` (a template object) with a collider fitting its shape when solid.
    eng::SceneObject Add(eng::SceneObject parent, const Shape& shape, const std::string& name = "Part");
    /// Adds a loose piece: a part with its own body of `mass` under a loose holder.
    eng::SceneObject Piece(eng::SceneObject holder, const Shape& shape, float mass);
    /// A child that holds the drawn parts of a prop placed turned by -90 degrees about x, turned back
    /// so that the prop stands upright.
    eng::SceneObject UprightModel(eng::SceneObject root);

    eng::Engine& engine() { return e_; }

  private:
    eng::Engine& e_;
    std::string tag_;
    std::map<std::tuple<int, int, int, int, std::string, bool>, eng::MaterialRef> materials_;
};

/// Colours used across the catalogue.
namespace palette {
inline constexpr eng::Color kSkin{0.96f, 0.78f, 0.62f, 1};
inline constexpr eng::Color kDarkSkin{0.55f, 0.36f, 0.24f, 1};
inline constexpr eng::Color kBlack{0.08f, 0.08f, 0.09f, 1};
inline constexpr eng::Color kWhite{0.95f, 0.95f, 0.95f, 1};
inline constexpr eng::Color kGrey{0.55f, 0.56f, 0.6f, 1};
inline constexpr eng::Color kDarkGrey{0.25f, 0.26f, 0.28f, 1};
inline constexpr eng::Color kRed{0.86f, 0.16f, 0.14f, 1};
inline constexpr eng::Color kBlue{0.16f, 0.36f, 0.86f, 1};
inline constexpr eng::Color kNavy{0.1f, 0.14f, 0.36f, 1};
inline constexpr eng::Color kGreen{0.2f, 0.62f, 0.24f, 1};
inline constexpr eng::Color kDarkGreen{0.1f, 0.38f, 0.14f, 1};
inline constexpr eng::Color kYellow{0.98f, 0.82f, 0.16f, 1};
inline constexpr eng::Color kOrange{0.98f, 0.52f, 0.12f, 1};
inline constexpr eng::Color kBrown{0.5f, 0.32f, 0.18f, 1};
inline constexpr eng::Color kDarkBrown{0.3f, 0.19f, 0.1f, 1};
inline constexpr eng::Color kPink{0.96f, 0.6f, 0.7f, 1};
inline constexpr eng::Color kPurple{0.5f, 0.24f, 0.72f, 1};
inline constexpr eng::Color kGlass{0.55f, 0.78f, 0.95f, 1};
inline constexpr eng::Color kTyre{0.12f, 0.12f, 0.13f, 1};
}  // namespace palette

}  // namespace content
