#include "engine_api/WeaponVisuals.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/ParticleSystem.h"

namespace eng {

namespace {

Color Faded(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a * f};
}

/// Line renderers among the children of `o`, in hierarchy order.
std::vector<Ref<LineRenderer>> Lines(SceneObject o) {
    return o.GetComponentsInChildren<LineRenderer>(true);
}

/// The three sprites of a glow at `at`: a coloured halo blended over the scene (it shows against a
/// bright sky too), an added coloured core and an added white centre, all faded by `f`.
void AppendGlow(std::vector<Billboard>& out, Engine& e, Vector3 at, float s, Color color, float f) {
    out.push_back(
        {at, s, {color.r, color.g, color.b, color.a * 0.75f * f}, false, e.random().Range(0.0f, 360.0f)});
    out.push_back({at, s * 0.45f, Faded(color, f), true, 0});
    out.push_back({at, s * 0.22f, Faded(Color::White(), f), true, 0});
}

}  // namespace

// ---- ImpactBurst ----

void ImpactBurst::Play(Vector3 position, Quaternion rotation) {
    SceneObject self = gameObject();
    self.SetPositionAndRotation(position, rotation);
    if (auto ps = self.GetComponent<ParticleSystem>()) ps->Emit(burstCount);
    if (flashSize > 0 && flashFade > 0) flashes_.push_back({position, 0});
}

void ImpactBurst::LateUpdate() {
    if (flashes_.empty()) return;
    Engine& e = engine();
    float dt = e.time().deltaTime();
    sprites_.clear();
    for (Flash& fl : flashes_) {
        fl.age += dt;
        float f = 1.0f - fl.age / flashFade;
        if (f > 0) AppendGlow(sprites_, e, fl.position, flashSize, flashColor, f);
    }
    std::erase_if(flashes_, [&](const Flash& fl) { return fl.age >= flashFade; });
    if (!sprites_.empty()) e.graphics().DrawBillboards(sprites_);
}

// ---- GlowSprite ----

void GlowSprite::OnEnable() {
    age_ = 0;
    hasLast_ = false;
}

void GlowSprite::LateUpdate() {
    Engine& e = engine();
    age_ += e.time().deltaTime();
    float f = fadeTime > 0 ? std::max(0.0f, 1.0f - age_ / fadeTime) : 1.0f;
    if (f <= 0) return;
    Vector3 at = transform().position();
    float s = size * (1.0f + flicker * (e.random().value() - 0.5f));
    sprites_.clear();
    AppendGlow(sprites_, e, at, s, color, f);
    if (trailSprites > 0) {
        Vector3 back = hasLast_ ? (last_ - at) : Vector3{};
        float moved = back.Magnitude();
        Vector3 dir = moved > 1e-4f ? back * (1.0f / moved) : transform().forward() * -1.0f;
        float len =
            hasLast_ ? std::min(trailLength, std::max(moved, trailLength * 0.3f)) : trailLength * 0.3f;
        for (int i = 1; i <= trailSprites; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(trailSprites);
            sprites_.push_back({at + dir * (len * t),
                                s * (0.8f - 0.6f * t),
                                {color.r, color.g, color.b, color.a * 0.6f * f * (1.0f - t)},
                                false,
                                0});
        }
    }
    last_ = at;
    hasLast_ = true;
    e.graphics().DrawBillboards(sprites_);
}

// ---- BeamLine ----

void BeamLine::OnEnable() {
    age_ = 0;
}

void BeamLine::LateUpdate() {
    Engine& e = engine();
    float dt = e.time().deltaTime();
    age_ += dt;
    float f = fadeTime > 0 ? std::max(0.0f, 1.0f - age_ / fadeTime) : 1.0f;
    SceneObject self = transform();
    Vector3 from = self.position(), dir = self.forward();
    Vector3 to = from + dir * length;
    float wobble = 1.0f + pulse * std::sin(static_cast<float>(e.time().time()) * 40.0f) * 0.5f +
                   pulse * (e.random().value() - 0.5f);
    std::vector<Ref<LineRenderer>> lines = Lines(self);
    for (size_t i = 0; i < lines.size() && i < 2; ++i) {
        LineRenderer* l = lines[i].get();
        if (!l) continue;
        l->SetPositionCount(2);
        l->SetPosition(0, from);
        l->SetPosition(1, to);
        l->width = (i == 0 ? coreWidth : glowWidth * wobble) * (0.3f + 0.7f * f);
        l->color = Faded(i == 0 ? coreColor : glowColor, f);
    }
    sprites_.clear();
    // A bright bloom at the muzzle and at the far end, and a few soft sprites along the beam.
    sprites_.push_back({from, glowWidth * 3 * wobble, Faded(glowColor, f), true, 0});
    int along = std::clamp(static_cast<int>(length / 6.0f), 1, 12);
    for (int i = 1; i < along; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(along);
        sprites_.push_back(
            {from + dir * (length * t), glowWidth * 1.6f, Faded(glowColor, 0.35f * f), true, 0});
    }
    if (hitting) sprites_.push_back({to, glowWidth * 4 * wobble, Faded(glowColor, f), true, 0});
    e.graphics().DrawBillboards(sprites_);
    if (SceneObject sparks = self.FindChild("Sparks")) {
        sparks.SetPosition(to - dir * 0.05f);
        sparks.SetRotation(Quaternion::LookRotation(hitNormal.SqrMagnitude() > 0 ? hitNormal : dir * -1.0f));
        if (auto ps = sparks.GetComponent<ParticleSystem>()) {
            if (hitting && f > 0.2f && !ps->isPlaying()) ps->Play();
            if ((!hitting || f <= 0.2f) && ps->isPlaying()) ps->Stop();
        }
    }
}

// ---- LightningArc ----

void LightningArc::OnEnable() {
    untilRedraw_ = 0;
}

void LightningArc::Redraw() {
    Engine& e = engine();
    Random& rng = e.random();
    SceneObject self = transform();
    Vector3 from = self.position(), dir = self.forward();
    Vector3 side = Vector3::Cross(dir, Vector3::Up());
    if (side.SqrMagnitude() < 1e-6f) side = Vector3::Right();
    side = side.Normalized();
    Vector3 up = Vector3::Cross(side, dir).Normalized();
    std::vector<Ref<LineRenderer>> lines = Lines(self);
    if (lines.empty()) return;
    // The main bolt: midpoints pushed sideways, most in the middle, pinned at both ends.
    const int segments = std::clamp(static_cast<int>(length / 1.5f), 6, 24);
    std::vector<Vector3> bolt(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float amp = jitter * length * std::sin(t * 3.14159265f);
        bolt[static_cast<size_t>(i)] =
            from + dir * (length * t) + side * (rng.Range(-amp, amp)) + up * (rng.Range(-amp, amp));
    }
    if (LineRenderer* main = lines[0].get()) {
        main->positions = bolt;
        main->width = width * rng.Range(0.8f, 1.3f);
        main->color = color;
    }
    // Branches fork off the bolt and wander away, thinner and fainter.
    for (size_t b = 1; b < lines.size(); ++b) {
        LineRenderer* l = lines[b].get();
        if (!l) continue;
        size_t at = static_cast<size_t>(rng.Range(1, segments));
        Vector3 p = bolt[at];
        Vector3 heading = (dir + side * rng.Range(-1.2f, 1.2f) + up * rng.Range(-0.8f, 0.8f)).Normalized();
        int n = rng.Range(3, 7);
        float step = length / static_cast<float>(segments) * 0.8f;
        l->positions.assign(1, p);
        for (int i = 0; i < n; ++i) {
            heading = (heading + side * rng.Range(-0.5f, 0.5f) + up * rng.Range(-0.5f, 0.5f)).Normalized();
            p = p + heading * step;
            l->positions.push_back(p);
        }
        l->width = width * 0.5f;
        l->color = {color.r, color.g, color.b, color.a * 0.7f};
    }
    sprites_.clear();
    sprites_.push_back({from, width * 8, {color.r, color.g, color.b, 0.8f}, true, 0});
    if (hitting) sprites_.push_back({bolt.back(), width * 12, {color.r, color.g, color.b, 0.9f}, true, 0});
    for (size_t i = 2; i < bolt.size(); i += 3)
        sprites_.push_back({bolt[i], width * 5, Faded(color, 0.3f), true, 0});
}

void LightningArc::LateUpdate() {
    untilRedraw_ -= engine().time().deltaTime();
    if (untilRedraw_ <= 0) {
        untilRedraw_ = redrawRate > 0 ? 1.0f / redrawRate : 0.05f;
        Redraw();
    } else if (!sprites_.empty()) {
        // Between redraws the bolt stays, pinned to the muzzle as it turns.
        std::vector<Ref<LineRenderer>> lines = Lines(transform());
        if (!lines.empty())
            if (LineRenderer* main = lines[0].get(); main && !main->positions.empty()) {
                Vector3 shift = transform().position() - main->positions.front();
                for (auto& l : lines)
                    if (LineRenderer* p = l.get())
                        for (Vector3& v : p->positions) v = v + shift;
                for (Billboard& b : sprites_) b.position = b.position + shift;
            }
    }
    engine().graphics().DrawBillboards(sprites_);
}

// ---- Homing ----

void Homing::OnEnable() {
    age_ = 0;
    hasTarget = false;
    speed_ = 0;
    last_ = transform().position();
}

void Homing::Update() {
    float dt = engine().time().deltaTime();
    SceneObject self = transform();
    Vector3 at = self.position();
    // Speed from the last frame's move: the shot's own step moves it, not this component.
    if (age_ > 0 && dt > 0) speed_ = Vector3::Distance(at, last_) / dt;
    last_ = at;
    age_ += dt;
    if (!hasTarget || age_ < armTime) return;
    Vector3 to = target - at;
    Vector3 forward = self.forward();
    float ahead = Vector3::Dot(to, forward);
    if (ahead < 0 && to.SqrMagnitude() < kPassDistance * kPassDistance) {
        hasTarget = false;  // flew by the point: nothing is there to hit any more
        return;
    }
    if (to.SqrMagnitude() < 1e-4f) return;
    // The circle it flies when turning at its fastest toward the point: a point well inside it cannot
    // be reached by turning (it would be circled for the rest of the shot's life), so the shot has
    // missed and flies on. A point outside stays outside as it turns, until it flies straight at it.
    float radius = turnSpeed > 0 ? speed_ / (turnSpeed * kDeg2Rad) : 0;
    Vector3 side = to - forward * ahead;
    float sideLength = side.Magnitude();
    if (radius > 0 && sideLength > 1e-4f) {
        float off = sideLength - radius, inner = kUnreachableShare * radius;
        if (ahead * ahead + off * off < inner * inner) {
            hasTarget = false;
            return;
        }
    }
    Quaternion want = Quaternion::LookRotation(to.Normalized());
    Quaternion now = self.rotation();
    float angle = Quaternion::Angle(now, want);
    if (angle < 1e-3f) return;
    self.SetRotation(Quaternion::Slerp(now, want, std::min(1.0f, turnSpeed * dt / angle)));
}

}  // namespace eng
