/*
 * Start emits the particles once and lays them out, then Update runs Refresh every frame to
 * overwrite their position, size, rotation and colour from the reference object. Particles are
 * told apart by index alone: the first `circleValue` are the plain copies, the next `circleValue`
 * the mirrored ones. Refresh edits a copy of the particle list, so nothing shows until
 * SetParticles hands it back.
 */
#include "game/effects/Kaleidoscope.h"

#include <cmath>

#include "engine_api/Engine.h"

namespace game {

namespace {
constexpr float kDegToRad = 3.14159265f / 180;

eng::Vector3 RotateZ(eng::Vector3 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void Kaleidoscope::Start() {
    if (!baseObject) engine().log().Error("Kaleidoscope: baseObject must be assigned");
    // Must precede the Emit below, since particleTotal() multiplies by it: 16 copies with the
    // mirror make 32 particles.
    if (xMirror) mirror_mult_ = 2;
    pe_ = gameObject().GetComponent<eng::ParticleSystem>();
    if (!pe_ || circleValue <= 0) return;
    pe_->Emit(particleTotal());
    if (baseObject) Refresh();
}

void Kaleidoscope::Update() {
    if (baseObject && pe_ && circleValue > 0) Refresh();
}

eng::Color Kaleidoscope::ColorNow() const {
    if (color.empty()) return eng::Color::White();
    // A zero duration pins t at 0 instead of dividing by it.
    float t = pe_->duration > 0 ? pe_->playTime() / pe_->duration : 0;
    if (t <= color.front().time) return color.front().color;
    for (size_t i = 1; i < color.size(); ++i)
        if (t <= color[i].time) {
            const auto& a = color[i - 1];
            const auto& b = color[i];
            // Keys must be in ascending time. Between keys at 0.2 and 0.6, t = 0.3 gives f = 0.25,
            // a quarter of the way to the later colour.
            float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1;
            return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
                    a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
        }
    return color.back().color;
}

void Kaleidoscope::Refresh() {
    std::vector<eng::Particle> particles = pe_->particles();
    size_t total = static_cast<size_t>(particleTotal());
    // Particles that aged out are replaced, so the ring always holds every copy.
    if (particles.size() < total) {
        pe_->Emit(static_cast<int>(total - particles.size()));
        particles = pe_->particles();
    }
    if (particles.size() > total) particles.resize(total);
    eng::SceneObject self = gameObject();
    eng::Vector3 local = baseObject.localPosition();
    eng::Vector3 scale = baseObject.localScale();
    // The length of the scale vector, so a scale of (1, 1, 1) gives a size of about 1.73, not 1.
    float size = std::sqrt(scale.x * scale.x + scale.y * scale.y + scale.z * scale.z);
    float baseAngle = baseObject.localEulerAngles().z;
    float step = 360.0f / static_cast<float>(circleValue);
    eng::Color now = ColorNow();
    for (int i = 0; i < circleValue && static_cast<size_t>(i) < particles.size(); ++i) {
        eng::Particle& p = particles[i];
        // With 16 copies the step is 22.5 degrees, so copy 4 sits a quarter turn from copy 0. The
        // turn is made in local space before TransformPoint, so the ring follows this object's own
        // placement.
        p.position = self.TransformPoint(RotateZ(local, step * i));
        p.velocity = {0, 0, 0};
        p.startSize = size;
        p.rotation = baseAngle + step * i;
        p.startColor = now;
        // Starting the age over at each refresh keeps the copies from expiring.
        p.age = 0;
    }
    if (xMirror) {
        eng::Vector3 mirrored{-local.x, local.y, local.z};
        for (int j = 0; j < circleValue; ++j) {
            size_t k = static_cast<size_t>(circleValue + j);
            if (k >= particles.size()) break;
            eng::Particle& p = particles[k];
            p.position = self.TransformPoint(RotateZ(mirrored, step * j));
            p.velocity = {0, 0, 0};
            p.startSize = size;
            // Mirroring in x reverses the sense of rotation, so the reference's own angle is
            // negated while the step round the ring keeps its sign.
            p.rotation = -baseAngle + step * j;
            p.startColor = now;
            p.age = 0;
        }
    }
    pe_->SetParticles(std::move(particles));
}

void Kaleidoscope::RemapReferences(const eng::CloneMap& map) {
    baseObject = map.Map(baseObject);
}

}  // namespace game
