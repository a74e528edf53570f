#include "engine_api/AnimalAgent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/IAnimalDeathListener.h"
#include "engine_api/IAnimalHurtListener.h"
#include "engine_api/Physics.h"

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318531f;
/// How far the mouth must come to the food (horizontally) before the animal stops and nibbles.
constexpr float kMouthReach = 0.25f;
/// Walking goals closer than this count as reached.
constexpr float kArrive = 0.4f;
/// Seconds between the ground checks of a moving animal.
constexpr float kGroundInterval = 0.25f;
/// Degrees the head drops while grazing.
constexpr float kGrazePitch = 32;

/// Yaw in degrees of a horizontal direction (0 = +z).
float YawOf(Vector3 d) {
    return std::atan2(d.x, d.z) * 57.2957795f;
}

float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}

/// The closest points `c1` on segment p1-q1 and `c2` on segment p2-q2.
void ClosestPoints(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    constexpr float kTiny = 1e-8f;
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a > kTiny && e <= kTiny) {
        s = Mathf::Clamp01(-Vector3::Dot(d1, r) / a);
    } else if (a <= kTiny && e > kTiny) {
        t = Mathf::Clamp01(f / e);
    } else if (a > kTiny) {
        float b = Vector3::Dot(d1, d2), c = Vector3::Dot(d1, r), denom = a * e - b * b;
        s = denom > kTiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
        t = (b * s + f) / e;
        if (t < 0) {
            t = 0;
            s = Mathf::Clamp01(-c / a);
        } else if (t > 1) {
            t = 1;
            s = Mathf::Clamp01((b - c) / a);
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

/// Animals whose feet are further apart in height than this stand on different floors.
constexpr float kSameGround = 1.5f;

}  // namespace

Ref<HerdRegistry> HerdRegistry::Of(Engine& e) {
    if (auto found = e.FindObjectOfType<HerdRegistry>()) return found;
    return e.CreateObject("Herds").AddComponent<HerdRegistry>();
}

void HerdRegistry::LateUpdate() {
    float dt = engine().time().deltaTime();
    if (dt <= 0 || agents.size() < 2) return;
    feet_.clear();
    for (const Ref<AnimalAgent>& ref : agents) {
        AnimalAgent* p = ref.get();
        if (!p || p->dead_ || p->footRadius_ <= 0 || !p->enabled()) continue;
        SceneObject o = p->gameObject();
        if (!o.activeInHierarchy()) continue;
        Vector3 pos = o.position();
        Quaternion rot = o.rotation();
        Vector3 c = pos + rot * p->footCentre_, d = rot * (p->footAxis_ * p->footHalf_);
        c.y = pos.y;
        d.y = 0;
        float r = p->footRadius_;
        float reach = p->footHalf_ + r;
        feet_.push_back({p,
                         c - d,
                         c + d,
                         c,
                         {},
                         r,
                         reach,
                         c.x - reach,
                         r * (r + 2 * p->footHalf_),
                         p->state_ == AnimalAgent::State::ToFood ? p->food_ : SceneObject{},
                         p->FoodGap()});
    }
    // Sorted along x, each animal meets only those whose reach along x overlaps its own; of those,
    // most are rejected on their centres' distance.
    std::sort(feet_.begin(), feet_.end(),
              [](const Footprint& a, const Footprint& b) { return a.left < b.left; });
    for (size_t i = 0; i < feet_.size(); ++i) {
        Footprint& m = feet_[i];
        const float right = m.centre.x + m.reach;
        for (size_t j = i + 1; j < feet_.size() && feet_[j].left < right; ++j) {
            Footprint& n = feet_[j];
            float dx = m.centre.x - n.centre.x, dz = m.centre.z - n.centre.z, reach = m.reach + n.reach;
            if (dx * dx + dz * dz >= reach * reach || std::fabs(m.centre.y - n.centre.y) > kSameGround)
                continue;
            Vector3 pm, pn;
            ClosestPoints(m.a, m.b, n.a, n.b, pm, pn);
            Vector3 apart{pm.x - pn.x, 0, pm.z - pn.z};
            float dist = apart.Magnitude(), overlap = m.radius + n.radius - dist;
            if (overlap <= 0) continue;
            if (dist > 1e-4f) {
                apart = apart * (1.0f / dist);
            } else {
                // Standing exactly on one another: part them in a direction of their own.
                float angle = static_cast<float>(i * 7 + j * 13);
                apart = {std::cos(angle), 0, std::sin(angle)};
            }
            // The larger animal gives way less; at food the one nearer to it does not give way.
            float share = n.weight / (m.weight + n.weight);
            if (m.food && m.food == n.food && m.foodGap != n.foodGap)
                share = m.foodGap < n.foodGap ? 0.0f : 1.0f;
            m.push += apart * (overlap * share);
            n.push -= apart * (overlap * (1 - share));
        }
    }
    float most = separationSpeed * dt;
    for (const Footprint& f : feet_) {
        float len = f.push.Magnitude();
        if (len < 1e-5f) continue;
        SceneObject o = f.agent->gameObject();
        o.SetPosition(o.position() + f.push * (std::min(len, most) / len));
    }
}

void AnimalAgent::ApplyDamage(float amount) {
    if (dead_ || !(amount >= 0)) return;
    damageTaken_ += amount;
    hp -= amount;
    for (const Ref<IAnimalHurtListener>& l : gameObject().GetComponents<IAnimalHurtListener>())
        if (IAnimalHurtListener* p = l.get()) p->OnAnimalHurt(*this);
    if (hp > 0) {
        // A hurt animal bolts from where it stands.
        if (state_ != State::ToFood) Flee(transform().position() - transform().forward());
        return;
    }
    dead_ = true;
    state_ = State::Dying;
    fallTime_ = -1;
    for (const Ref<IAnimalDeathListener>& l : gameObject().GetComponents<IAnimalDeathListener>())
        if (IAnimalDeathListener* p = l.get()) p->OnAnimalDeath(*this);
}

void AnimalAgent::Disable() {
    SetEnabled(false);
    if (!partsFound_) FindParts();
    if (!mouth_) return;
    for (const Ref<Collider>& c : mouth_.GetComponents<Collider>())
        if (Collider* p = c.get()) p->SetEnabled(false);
    if (auto body = mouth_.GetComponent<Rigidbody>()) body->SetEnabled(false);
}

void AnimalAgent::GoToFood(SceneObject target) {
    if (dead_ || !target) return;
    food_ = target;
    state_ = State::ToFood;
}

void AnimalAgent::Flee(Vector3 from) {
    if (dead_ || state_ == State::ToFood) return;
    fleeFrom_ = from;
    state_ = State::Flee;
    timer_ = fleeSeconds;
}

int AnimalAgent::Alarm(Engine& e, Vector3 center, float radius) {
    int n = 0;
    auto herd = e.FindObjectOfType<HerdRegistry>();
    if (!herd) return 0;
    for (const Ref<AnimalAgent>& a : herd->agents) {
        AnimalAgent* p = a.get();
        if (!p || p->dead_ || !p->enabled() || !p->gameObject().activeInHierarchy()) continue;
        if (Vector3::Distance(p->transform().position(), center) > radius) continue;
        p->state_ = State::Graze;  // an alarm interrupts even a walk to food
        p->food_ = {};
        p->Flee(center);
        ++n;
    }
    return n;
}

void AnimalAgent::FindParts() {
    partsFound_ = true;
    SceneObject self = gameObject();
    legs_.clear();
    for (int i = 0; i < 4; ++i) {
        SceneObject leg = self.FindChild("Leg" + std::to_string(i));
        if (!leg) continue;
        // Diagonal pairs step together; a two-legged animal alternates.
        float phase = (i == 0 || i == 3) ? 0.0f : kTwoPi * 0.5f;
        legs_.push_back({leg, leg.localRotation(), phase});
    }
    head_ = self.FindChild("Head");
    tail_ = self.FindChild("Tail");
    mouth_ = self.FindChild("Collider");
    if (head_) headRest_ = head_.localRotation();
    if (tail_) tailRest_ = tail_.localRotation();
    FindFootprint();
}

void AnimalAgent::FindFootprint() {
    // The ground the model covers as it stands (its drawn parts, seen from above, in its own space,
    // scale included), as a capsule along its longer side. The box collider may be larger than the
    // model (it is the corpse's shape), so it is used only for an animal without drawn parts.
    SceneObject self = gameObject();
    Vector3 s = self.lossyScale();
    float lo[2] = {kInfinity, kInfinity}, hi[2] = {-kInfinity, -kInfinity};
    for (const Ref<MeshRenderer>& r : self.GetComponentsInChildren<MeshRenderer>()) {
        const MeshRenderer* p = r.get();
        if (!p || !p->mesh || p->gameObject() == mouth_) continue;
        SceneObject part = p->gameObject();
        for (int i = 0; i < 8; ++i) {
            Vector3 corner{(i & 1) ? p->mesh->boundsMax.x : p->mesh->boundsMin.x,
                           (i & 2) ? p->mesh->boundsMax.y : p->mesh->boundsMin.y,
                           (i & 4) ? p->mesh->boundsMax.z : p->mesh->boundsMin.z};
            Vector3 local = Vector3::Scale(self.InverseTransformPoint(part.TransformPoint(corner)), s);
            lo[0] = std::min(lo[0], local.x), hi[0] = std::max(hi[0], local.x);
            lo[1] = std::min(lo[1], local.z), hi[1] = std::max(hi[1], local.z);
        }
    }
    if (lo[0] > hi[0]) {
        auto box = self.GetComponent<BoxCollider>();
        if (!box) return;
        Vector3 c = Vector3::Scale(box->center(), s), h = Vector3::Scale(box->size(), s) * 0.5f;
        lo[0] = c.x - std::fabs(h.x), hi[0] = c.x + std::fabs(h.x);
        lo[1] = c.z - std::fabs(h.z), hi[1] = c.z + std::fabs(h.z);
    }
    float w = hi[0] - lo[0], l = hi[1] - lo[1];
    footCentre_ = {(lo[0] + hi[0]) * 0.5f, 0, (lo[1] + hi[1]) * 0.5f};
    footAxis_ = l >= w ? Vector3::Forward() : Vector3::Right();
    footHalf_ = std::fabs(l - w) * 0.5f;
    footRadius_ = std::min(w, l) * 0.5f;
}

void AnimalAgent::Start() {
    if (!partsFound_) FindParts();
    herd_ = HerdRegistry::Of(engine());
    std::erase_if(herd_->agents, [](const Ref<AnimalAgent>& a) { return !a; });
    herd_->agents.push_back(Ref<AnimalAgent>(this));
    // Every animal starts by grazing a little while, so a freshly placed herd does not set off in step.
    if (state_ == State::Graze) timer_ = engine().random().Range(0.8f * grazeMin, grazeMax);
    clock_ = engine().random().Range(0.0f, 10.0f);
}

Vector3 AnimalAgent::HerdCentre() const {
    Vector3 me = transform().position();
    Vector3 sum = me;
    int n = 1;
    const std::string& kind = gameObject().name();
    if (!herd_) return me;
    for (const Ref<AnimalAgent>& a : herd_->agents) {
        const AnimalAgent* p = a.get();
        if (!p || p == this || p->dead_) continue;
        SceneObject o = p->gameObject();
        if (o.name() != kind) continue;
        Vector3 at = o.position();
        if (Vector3::Distance(at, me) > herdRadius) continue;
        sum += at;
        ++n;
    }
    return sum * (1.0f / static_cast<float>(n));
}

float AnimalAgent::FoodGap() const {
    if (state_ != State::ToFood || !food_) return kInfinity;
    Vector3 at = transform().position(), target = food_.position();
    Vector3 mouth = mouth_ ? mouth_.position() - at : Vector3{};
    float flat = std::hypot(target.x - at.x, target.z - at.z);
    return flat - std::hypot(mouth.x, mouth.z);
}

void AnimalAgent::StartGraze() {
    state_ = State::Graze;
    timer_ = engine().random().Range(grazeMin, grazeMax);
}

void AnimalAgent::PickWanderGoal() {
    Random& rng = engine().random();
    Vector2 c = rng.insideUnitCircle();
    Vector3 centre = HerdCentre();
    goal_ = {centre.x + c.x * wanderRadius, transform().position().y, centre.z + c.y * wanderRadius};
    state_ = State::Walk;
    timer_ = 12;  // gives up on a goal it cannot reach
}

float AnimalAgent::Steer(Vector3 goal, float speed, float dt) {
    SceneObject self = transform();
    Vector3 pos = self.position();
    Vector3 to{goal.x - pos.x, 0, goal.z - pos.z};
    float dist = to.Magnitude();
    if (dist < 1e-4f) return 0;
    float yaw = self.eulerAngles().y;
    float want = YawOf(to);
    float turn = Mathf::Clamp(DeltaAngle(yaw, want), -turnSpeed * dt, turnSpeed * dt);
    yaw += turn;
    self.SetRotation(Quaternion::Euler(0, yaw, 0));
    // Slow down while facing away, so turns are made on the spot rather than in wide circles.
    float facing = std::max(0.0f, std::cos(DeltaAngle(yaw, want) * 0.0174533f));
    float step = std::min(dist, speed * dt * (0.25f + 0.75f * facing));
    self.SetPosition(pos + self.forward() * step);
    return dist - step;
}

void AnimalAgent::FollowGround() {
    SceneObject self = transform();
    Vector3 pos = self.position();
    Ray down{pos + Vector3{0, 2.0f, 0}, Vector3::Down()};
    for (const RaycastHit& h : engine().physics().RaycastAll(down, 6.0f, kDefaultRaycastLayers, false)) {
        SceneObject o = h.gameObject();
        // Walks on the ground and what is built on it, not on loose bodies or other animals.
        if ((h.rigidbody && !h.rigidbody->isKinematic()) || o.root().GetComponent<AnimalAgent>()) continue;
        if (std::fabs(h.point.y - pos.y) > 1e-3f) self.SetPosition({pos.x, h.point.y, pos.z});
        return;
    }
}

void AnimalAgent::Animate(float moved, float dt) {
    clock_ += dt;
    cycle_ = std::fmod(cycle_ + moved / std::max(stride, 0.05f) * kTwoPi, kTwoPi);
    // Legs come back to rest when the animal stands.
    bool walking = moved > 1e-5f;
    if (walking || legsMoved_) {
        for (Leg& leg : legs_) {
            float swing = walking ? legSwing * std::sin(cycle_ + leg.phase) : 0.0f;
            leg.pivot.SetLocalRotation(leg.rest * Quaternion::Euler(swing, 0, 0));
        }
        legsMoved_ = walking;
    }
    float headTarget = state_ == State::Graze || (state_ == State::ToFood && moved < 1e-5f) ? 1.0f : 0.0f;
    headBlend_ = Mathf::MoveTowards(headBlend_, headTarget, dt * 2.5f);
    if (head_) {
        float nibble = headBlend_ * 4.0f * std::sin(clock_ * 7.0f);
        head_.SetLocalRotation(headRest_ * Quaternion::Euler(headBlend_ * kGrazePitch + nibble, 0, 0));
    }
    if (tail_) tail_.SetLocalRotation(tailRest_ * Quaternion::Euler(0, 18.0f * std::sin(clock_ * 5.0f), 0));
}

void AnimalAgent::StepFall(float dt) {
    SceneObject self = transform();
    if (fallTime_ < 0) {
        // Falls onto one side; the pose is lifted so that the box collider rests on the ground it stood on.
        fallTime_ = 0;
        fallFrom_ = self.position();
        fallFromRot_ = self.rotation();
        float side = engine().random().value() < 0.5f ? 90.0f : -90.0f;
        fallToRot_ = fallFromRot_ * Quaternion::Euler(0, 0, side);
        fallTo_ = fallFrom_;
        if (auto box = self.GetComponent<BoxCollider>()) {
            Vector3 c = box->center(), h = box->size() * 0.5f, s = self.lossyScale();
            float lowest = kInfinity;
            for (int i = 0; i < 8; ++i) {
                Vector3 corner{c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y),
                               c.z + ((i & 4) ? h.z : -h.z)};
                lowest = std::min(lowest, (fallToRot_ * Vector3::Scale(corner, s)).y);
            }
            fallTo_.y = fallFrom_.y - lowest;
        }
        for (Leg& leg : legs_) leg.pivot.SetLocalRotation(leg.rest);
    }
    fallTime_ += dt;
    float t = Mathf::Clamp01(fallTime_ / std::max(fallSeconds, 1e-3f));
    float eased = t * t;  // it topples, faster and faster
    self.SetPositionAndRotation(Vector3::Lerp(fallFrom_, fallTo_, eased),
                                Quaternion::Slerp(fallFromRot_, fallToRot_, eased));
    if (t >= 1) state_ = State::Dead;
}

void AnimalAgent::Update() {
    float dt = engine().time().deltaTime();
    if (dt <= 0) return;
    if (state_ == State::Dead) return;
    if (state_ == State::Dying) {
        StepFall(dt);
        return;
    }
    SceneObject self = transform();
    Vector3 before = self.position();
    switch (state_) {
        case State::Graze:
            timer_ -= dt;
            if (timer_ <= 0) PickWanderGoal();
            break;
        case State::Walk:
            timer_ -= dt;
            if (Steer(goal_, walkSpeed, dt) < kArrive || timer_ <= 0) StartGraze();
            break;
        case State::Flee: {
            timer_ -= dt;
            Vector3 away = before - fleeFrom_;
            away.y = 0;
            if (away.SqrMagnitude() < 1e-6f) away = self.forward();
            Steer(before + away.Normalized() * 5.0f, runSpeed, dt);
            if (timer_ <= 0) StartGraze();
            break;
        }
        case State::ToFood: {
            if (!food_ || food_.isDestroying()) {
                food_ = {};
                StartGraze();
                break;
            }
            // Steers so that the mouth, not the body's centre, comes onto the food.
            Vector3 target = food_.position();
            Vector3 mouthOffset = mouth_ ? mouth_.position() - before : Vector3{};
            mouthOffset.y = 0;
            Vector3 flat{target.x - before.x, 0, target.z - before.z};
            float reach = mouthOffset.Magnitude();
            if (flat.Magnitude() > reach + kMouthReach)
                Steer(target - flat.Normalized() * reach, walkSpeed, dt);
            else
                Steer(target, walkSpeed * 0.3f, dt);  // nudges on until the mouth touches it
            break;
        }
        default:
            break;
    }
    Vector3 after = self.position();
    float moved = Vector3::Distance(before, after);
    if (moved > 0) {
        groundTimer_ -= dt;
        if (groundTimer_ <= 0) {
            groundTimer_ = kGroundInterval;
            FollowGround();
        }
    }
    Animate(moved, dt);
}

}  // namespace eng
